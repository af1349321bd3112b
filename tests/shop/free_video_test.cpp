// The free gold tile and the free video chests: their states on the rewarded-video counters,
// each claim granted once (also under quick double taps and a video answered late), failed
// videos granting nothing, the month card offered before a day's first video, and the chest
// waits counted per page and side on the game clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Tuning.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "platform/core/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "profile/UserProfile.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/Events.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shop/Quillmoor_ChestItem.h"
#include "shop/Quillmoor_ShopGoldItem.h"
#include "shop/Quillmoor_VideoTime.h"
#include "shop/UI_ChestPopup.h"
#include "tests/profile/economy_test_support.h"

namespace qm::test {
namespace {

using GoldState = Quillmoor_ShopGoldItem::State;
using Result = DataUpEnums::CompleteOrNot;
using Point = DataUpEnums::VideoPointID;

class FreeVideoTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Quillmoor_VideoTime::ResetForTests();
        Quillmoor_VideoTime::GetInstance().InitData();
        UI_ChestPopup::Reset();
        GeneralManager::Reset();
        GameObject::Create("Events")->AddComponent<Events>();
    }
    void TearDown() override {
        GeneralManager::AdsWaived = nullptr;
        GeneralManager::CreateBuyMonthADPopup = nullptr;
        StateManager::SetDarkMode(false);
        UI_ChestPopup::Reset();
        Quillmoor_VideoTime::ResetForTests();
        EconomyTest::TearDown();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Frame(1.0 / 60.0);
    }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }
    // Videos answer: watched (through the month card's waiver, which answers at once) or,
    // without the manager that plays them, not watched.
    static void VideosWatched() {
        GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
        GeneralManager::AdsWaived = [] { return true; };
    }
    static Quillmoor_VideoTime& Video() { return Quillmoor_VideoTime::GetInstance(); }
    static std::vector<Quillmoor_DataUpLoading::Report> VideoReports() { return Reports("WatchVideo"); }
    static bool Shown(const Handle<GameObject>& h) { return h.Get() && h.Get()->ActiveInHierarchy(); }

    // A gold tile as the shop's gold page makes it for package 0.
    static Quillmoor_ShopGoldItem* GoldTile() {
        GameObject* tile = GameObject::Create("GoldTile0").Get();
        GameObject* price = GameObject::Create("Price", tile).Get();
        auto* item = tile->AddComponent<Quillmoor_ShopGoldItem>();
        Quillmoor_ShopGoldItem::Build(*tile, *item, price);
        item->InitData(0);
        return item;
    }
    static std::string CountText(const Quillmoor_ShopGoldItem& item) {
        const Label* l = item.freeADGoldInfoLabel.empty() ? nullptr : item.freeADGoldInfoLabel[0].Get();
        return l ? l->Text() : "";
    }

    // The chests page as its template builds it, set up by its first frame.
    static UI_ChestPopup* ChestsPage() {
        StateManager::SetScreenState(Enums::ScreenState::Chests);
        GameObject* root = GameObject::Create("ChestsPopup").Get();
        auto* page = root->AddComponent<UI_ChestPopup>();
        UI_ChestPopup::Build(*root, *page);
        Frames(1);
        return page;
    }
    static Quillmoor_ChestItem* ChestItem(UI_ChestPopup& page, int index) {
        GameObject* p = page.gameObject().FindChild("Page" + std::to_string(index));
        return p ? p->GetComponent<Quillmoor_ChestItem>() : nullptr;
    }
};

TEST_F(FreeVideoTest, GoldTileIsFreeOnceThenTwoVideosADayThenExhausted) {
    VideosWatched();
    const int gold = UserProfile::Gold();
    Quillmoor_ShopGoldItem* tile = GoldTile();
    ASSERT_EQ(tile->GoldPerClaim(), 2000) << "package 0's gold";
    EXPECT_EQ(Quillmoor_ShopGoldItem::CurrentState(), GoldState::Free);
    EXPECT_TRUE(Shown(tile->ShopNotificationPin));
    EXPECT_TRUE(Shown(tile->freeBadge));
    EXPECT_FALSE(Shown(tile->gemPrice)) << "the package is not sold for gems";

    tile->FreeOrADGetGold(0);
    tile->FreeOrADGetGold(0);  // within the tap guard: ignored
    EXPECT_EQ(UserProfile::Gold(), gold + 2000);
    EXPECT_FALSE(Video().GoldFreeGet());
    EXPECT_FALSE(Shown(tile->ShopNotificationPin));
    EXPECT_TRUE(Shown(tile->videoBadge));
    EXPECT_EQ(CountText(*tile), LanguageManager::Get("free_energyVideo") + "(0/2)" + LanguageManager::Get("timer"));
    EXPECT_TRUE(VideoReports().empty()) << "the free claim reports no video";

    for (int watched = 1; watched <= 2; ++watched) {
        Seconds(0.2f);
        tile->FreeOrADGetGold(0);
        EXPECT_TRUE(Shown(tile->Mask));
        Seconds(0.5f);
        EXPECT_EQ(UserProfile::Gold(), gold + 2000 * watched) << "the gold comes after the 1 s wait";
        Seconds(0.6f);
        EXPECT_EQ(UserProfile::Gold(), gold + 2000 * (watched + 1));
        EXPECT_EQ(Video().GoldADTime(), watched);
        EXPECT_FALSE(Shown(tile->Mask));
    }
    EXPECT_EQ(Quillmoor_ShopGoldItem::CurrentState(), GoldState::Exhausted);
    EXPECT_TRUE(Shown(tile->noMoreState));
    EXPECT_FALSE(Shown(tile->priceBackground));
    Seconds(0.2f);
    tile->FreeOrADGetGold(0);
    Seconds(1.5f);
    EXPECT_EQ(UserProfile::Gold(), gold + 6000) << "an exhausted tile grants nothing";
    const auto reports = VideoReports();
    ASSERT_EQ(reports.size(), 2u);
    for (const auto& r : reports) {
        EXPECT_EQ(r.args[r.args.size() - 2], static_cast<int>(Point::Gold));
        EXPECT_EQ(r.args.back(), static_cast<int>(Result::Complete));
    }

    // A new day reopens the free claim.
    Video().DealNewDayGoldTime();
    tile->Reflash();
    EXPECT_EQ(Quillmoor_ShopGoldItem::CurrentState(), GoldState::Free);
    EXPECT_TRUE(Shown(tile->freeBadge));
}

TEST_F(FreeVideoTest, GoldTileVideoFailsOrWaitsForTheMonthCardAndGrantsOnce) {
    Video().SetGoldFreeGet(false);
    Video().SetIsMonthADPop(false);
    const int gold = UserProfile::Gold();
    Quillmoor_ShopGoldItem* tile = GoldTile();
    // Not watched (no video can be played): nothing granted, the count kept, NotComplete.
    tile->FreeOrADGetGold(0);
    Seconds(1.5f);
    EXPECT_EQ(UserProfile::Gold(), gold);
    EXPECT_EQ(Video().GoldADTime(), 0);
    ASSERT_EQ(VideoReports().size(), 1u);
    EXPECT_EQ(VideoReports()[0].args.back(), static_cast<int>(Result::NotComplete));
    EXPECT_FALSE(tile->VideoPending());

    // The month card is offered before the day's first video; its decline plays the video.
    GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
    Video().SetIsMonthADPop(true);
    std::function<void()> decline;
    int offers = 0;
    Component* offerPopup = GameObject::Create("BuyMonthADPopup")->AddComponent<Events>();
    GeneralManager::CreateBuyMonthADPopup = [&](std::function<void()>, std::function<void()> cancel) -> Component* {
        ++offers;
        decline = std::move(cancel);
        return offerPopup;
    };
    tile->FreeOrADGetGold(0);
    Seconds(1.5f);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(UserProfile::Gold(), gold) << "no video before the offer is answered";
    GeneralManager::AdsWaived = [] { return true; };
    ASSERT_TRUE(decline);
    decline();
    decline();  // a second answer while the first video is pending grants nothing more
    Seconds(1.5f);
    EXPECT_EQ(UserProfile::Gold(), gold + 2000);
    EXPECT_EQ(Video().GoldADTime(), 1);
}

TEST_F(FreeVideoTest, ChestVideoOpensTheChestOnceAndStartsThePagesWaitOnItsSide) {
    VideosWatched();
    UI_ChestPopup* page = ChestsPage();
    Quillmoor_ChestItem* golden = ChestItem(*page, 0);
    Quillmoor_ChestItem* gem = ChestItem(*page, 1);
    ASSERT_TRUE(golden && gem);
    EXPECT_EQ(ChestItem(*page, 2), nullptr) << "the super-gem chest has no video";
    EXPECT_TRUE(Shown(golden->videoButton));
    EXPECT_TRUE(Shown(gem->videoButton));
    EXPECT_FALSE(Shown(gem->timerButton));

    const int pity = UserProfile::GetChestLastNum(1, false), darkPity = UserProfile::GetChestLastNum(1, true);
    gem->OpenADClicked();
    gem->OpenADClicked();  // a second tap while the video is pending
    Seconds(1.2f);
    EXPECT_FALSE(Video().GemChestADTimeGet());
    EXPECT_TRUE(Video().DarkGemChestADTimeGet()) << "the dark gem chest keeps its own video";
    EXPECT_FALSE(Video().GemChestADTimeGetRedDot());
    EXPECT_EQ(UserProfile::GetChestLastNum(1, false), pity + 1) << "one chest opened";
    EXPECT_EQ(UserProfile::GetChestLastNum(1, true), darkPity);
    EXPECT_EQ(UI_ChestPopup::ChestsPage, UI_ChestPopup::ChestsPages::GemChest);
    EXPECT_TRUE(gem->CountingDown());
    EXPECT_GT(gem->SecondsLeft(), 3 * kDay - 5);
    EXPECT_LE(gem->SecondsLeft(), 3 * kDay);
    EXPECT_TRUE(Shown(gem->timerButton));
    EXPECT_FALSE(Shown(gem->videoButton));
    const Label* text = gem->timeLabel[0].Get();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text().substr(0, 3), "71:") << "hours run on past a day";
    EXPECT_TRUE(Shown(golden->videoButton)) << "the golden chest's video is untouched";
    ASSERT_EQ(VideoReports().size(), 1u);
    EXPECT_EQ(VideoReports()[0].args[VideoReports()[0].args.size() - 2], static_cast<int>(Point::GemChest));

    // The dark side shows its own slot; back on the light side the wait goes on.
    StateManager::SetDarkMode(true);
    gem->OnDarkMode(true);
    EXPECT_TRUE(Shown(gem->videoButton));
    EXPECT_FALSE(gem->CountingDown());
    StateManager::SetDarkMode(false);
    gem->OnDarkMode(false);
    EXPECT_TRUE(Shown(gem->timerButton));

    // On the dark side the video opens the dark chest: its own pity and wait, the light ones kept.
    StateManager::SetDarkMode(true);
    golden->OnDarkMode(true);
    const int lightPity = UserProfile::GetChestLastNum(0, false), darkGoldPity = UserProfile::GetChestLastNum(0, true);
    Seconds(0.2f);
    golden->OpenADClicked();
    Seconds(1.2f);
    EXPECT_EQ(UserProfile::GetChestLastNum(0, true), darkGoldPity + 1);
    EXPECT_EQ(UserProfile::GetChestLastNum(0, false), lightPity);
    EXPECT_FALSE(Video().DarkGoldChestADTimeGet());
    EXPECT_TRUE(Video().GoldChestADTimeGet());
    ASSERT_EQ(VideoReports().size(), 2u);
    EXPECT_EQ(VideoReports()[1].args[VideoReports()[1].args.size() - 2], static_cast<int>(Point::DarkKeyChest));
}

TEST_F(FreeVideoTest, ChestWaitEndsOnTheClockAndTheVideoComesBackOnThePage) {
    VideosWatched();
    UI_ChestPopup* page = ChestsPage();
    Quillmoor_ChestItem* golden = ChestItem(*page, 0);
    ASSERT_NE(golden, nullptr);
    golden->OpenADClicked();
    Seconds(1.2f);
    ASSERT_FALSE(Video().GoldChestADTimeGet());
    // A golden chest taken now comes back a day later, not at midnight.
    EXPECT_EQ(Video().GoldChestADNextTime().MillisecondsSince(Clock()), kDay * 1000);
    Advance(kDay - 2);
    golden->ResetData();
    EXPECT_TRUE(golden->CountingDown());
    Seconds(1);
    EXPECT_TRUE(Shown(golden->timerButton));
    Seconds(2);
    EXPECT_FALSE(golden->CountingDown());
    EXPECT_TRUE(Video().GoldChestADTimeGet());
    EXPECT_TRUE(Shown(golden->videoButton));
    EXPECT_FALSE(Shown(golden->timerButton));
}

TEST_F(FreeVideoTest, FailedChestVideoOpensNothingAndKeepsTheVideo) {
    Video().SetIsMonthADPop(false);
    UI_ChestPopup* page = ChestsPage();
    Quillmoor_ChestItem* golden = ChestItem(*page, 0);
    ASSERT_NE(golden, nullptr);
    const int pity = UserProfile::GetChestLastNum(0, false);
    golden->OpenADClicked();
    Seconds(1.5f);
    EXPECT_TRUE(Video().GoldChestADTimeGet());
    EXPECT_EQ(UserProfile::GetChestLastNum(0, false), pity);
    EXPECT_TRUE(Shown(golden->videoButton));
    EXPECT_FALSE(Shown(golden->Mask));
    ASSERT_EQ(VideoReports().size(), 1u);
    EXPECT_EQ(VideoReports()[0].args.back(), static_cast<int>(Result::NotComplete));
    EXPECT_FALSE(page->isShowingChest());
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The chests' diagnostic lines tell the device's time apart from the server's: taken an hour
// after the server's last answer (the device clock moved on meanwhile), a chest writes both,
// and its renewal and the side switch of the chests page write the same three times.
TEST_F(FreeVideoTest, ChestLinesWriteTheDeviceTimeBesideTheServerTime) {
    OrsinaSDK_TimeTool::SetServerTimeRequests(false);  // the device's time is the clock's base
    Quillmoor_LoadTime::Create();
    const LocalDateTime server = Quillmoor_LoadTime::Now();
    Advance(kHour);
    const LocalDateTime device = OrsinaSDK_TimeTool::LocalNow();
    ASSERT_EQ(Quillmoor_LoadTime::Now(), server);
    const std::string times = device.ToString() + " server:" + server.ToString() + " server1:" + server.ToString();
    std::vector<std::string> lines;
    Log::SetSink([&lines](LogLevel, const std::string& line) {
        if (line.find("+++++++") != std::string::npos) lines.push_back(line);
    });
    Video().SetGemChestADTimeGet(false);
    Video().DealNewGemChestAD();
    Video().SetDarkGemChestADTimeGet(false);
    Video().DealNewDarkGemChestAD();  // logs nothing
    Log::SetSink({});
    OrsinaSDK_TimeTool::SetServerTimeRequests(true);
    const std::vector<std::string> expected = {"+++++++GemChestADTimeGet.local:" + times + " value:False",
                                               "+++++++DealNewGemChestAD.local:" + times,
                                               "+++++++DarkGemChestADTimeGet.local:" + times + " value:False"};
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find(expected[i]), std::string::npos) << lines[i];
}

}  // namespace
}  // namespace qm::test
