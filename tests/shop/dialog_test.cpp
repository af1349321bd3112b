// The confirmation dialog's screens: what each main button does (prices from the balance
// tables, the gem check that turns a short purchase into the out-of-gems screen), the input
// lock of the opening, the back key by screen, and the rewarded-video counters it shares.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "arena/UI_ArenaWidget.h"
#include "battle/effects/FXManager.h"
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/Tuning.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "heroes/growth/UI_EvolutionPopup.h"
#include "platform/core/Application.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "heroes/widgets/UI_RecipeItemWidget.h"
#include "platform/device/Preferences.h"
#include "platform/core/GameObject.h"
#include "platform/device/AnalyticsRecorder.h"
#include "profile/Quillmoor_UserDataMgr.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/state/Events.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shop/Quillmoor_VideoTime.h"
#include "shop/UI_ChestPopup.h"
#include "shop/UI_ConfirmationPopup.h"
#include "shop/UI_NotEnoughPopup.h"
#include "shell/popups/UI_SettingsPopup.h"
#include "shell/text/LanguageManager.h"
#include "shell/state/StateManager.h"
#include "shop/UI_ShopPopup.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_StorePopup.h"
#include "tests/profile/economy_test_support.h"

namespace qm::test {
namespace {

using T = UI_ConfirmationPopup::ScreenType;

// Fixture for the dialog tests. The popup made here is a bare component, enough for tests of
// states, balances and routing. Tests that look at labels, sprites or buttons build a full popup
// with Build on their own "Camera" object; that one takes over as Instance(), so the static Launch
// calls then act on it and not on the fixture's.
class Dialog : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The statics are cleared before the new popup and the video counters are set up, so
        // neither starts from what an earlier test left behind.
        UI_ConfirmationPopup::Reset();
        Quillmoor_VideoTime::ResetForTests();
        GameObject::Create("Events")->AddComponent<Events>();
        dialog = GameObject::Create("Dialog")->AddComponent<UI_ConfirmationPopup>();
        // Fills the video counters and flags with their starting values. The counter test depends
        // on this call: it reads the stored defaults without initialising anything itself.
        Quillmoor_VideoTime::GetInstance().InitData();
    }
    void TearDown() override {
        UI_ConfirmationPopup::Reset();
        Quillmoor_VideoTime::ResetForTests();
        // The shop and chest pages are static and outlive the dialog. The shortfall test moves
        // them to the gem page and the gem chest, so they are put back here for the next test.
        UI_ShopPopup::ShopPage = ShopPages::Market;
        UI_ChestPopup::ChestsPage = UI_ChestPopup::ChestsPages::GoldenChest;
        EconomyTest::TearDown();
    }
    // Runs the engine in steps of 1/60 s, which is how locks, tweens and countdowns move on. Ten
    // frames, about 0.17 s, outlast the opening's input lock; 60 make one countdown step; 120 give
    // a video two seconds to finish.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Frame(1.0 / 60.0);
    }
    // The game-event reports since the last reset: "Event change/cost/addition" for a currency
    // change, else the event's name.
    static std::vector<std::string> ReportLines() {
        std::vector<std::string> lines;
        for (const auto& r : Quillmoor_DataUpLoading::GetInstance().Reports()) {
            // Currency events carry numbers worth comparing, so they are written out: a "Gem"
            // report starting with -80, 3, 0 becomes "Gem -80/3/0". Arguments after the third are
            // left out, and a currency report with fewer than three adds no line at all. Any other
            // event is reduced to its name.
            const bool currency = r.event == "Gold" || r.event == "Gem" || r.event == "Energy";
            if (currency && r.args.size() >= 3)
                lines.push_back(r.event + " " + std::to_string(r.args[0]) + "/" + std::to_string(r.args[1]) + "/" +
                                std::to_string(r.args[2]));
            else if (!currency)
                lines.push_back(r.event);
        }
        return lines;
    }
    // Set anew by SetUp for every test. The component belongs to its game object, so nothing here
    // deletes it.
    UI_ConfirmationPopup* dialog = nullptr;
};

// Runs each purchase screen through one tap of the main button and compares balances, reports and
// the screen left behind. All balances are set at the start of a row, so the expected gains are
// also the final amounts: the gold pouch starts with 100 gems and 0 gold, costs 80 and ends at 20
// gems and 2,000 gold. A row short of gems must change nothing and report nothing.
TEST_F(Dialog, EachMainButtonSpendsWhatItsScreenPrices) {
    struct Case {
        const char* name;
        // The level decides only the energy rows here: at 49 the pack is 80 energy for 100 gems
        // (150 leaves 50), at 50 it is 250 energy for 200 gems (250 leaves 50).
        int gems, xpLevel;
        // Receives the fixture's dialog. The token sale ignores it, because its launch is static
        // and finds the current popup by itself.
        std::function<void(UI_ConfirmationPopup&)> open;
        T after;  // the screen left open afterwards (None: closed)
        int gemsAfter, goldGain, darkGoldGain, energyGain;
        std::vector<std::string> engineEvents;  // the analytics events of the purchase, in order
        // The game-event reports, in order: "Event change/cost/addition" for a currency,
        // else the event's name.
        std::vector<std::string> reports;
    };
    // Counts the runs of the token sale's callback, which holds a reference to it. It is declared
    // outside the loop because it is checked only after all rows have run.
    int sold = 0;
    const std::vector<std::string> goldReports = {"Gold 2000/0/4", "GoldShopBuy", "Gem -80/3/0"};
    const Case cases[] = {
        {"gold pouch", 100, 5, [](auto& d) { d.LaunchBuyCoins(0); }, T::None, 20, 2000, 0, 0, {"Purchase_Gold", "Gems_Spent"},
         goldReports},
        {"gold wagon", 5400, 5, [](auto& d) { d.LaunchBuyCoins(2); }, T::None, 0, 500000, 0, 0, {"Purchase_Gold", "Gems_Spent"},
         {"Gold 500000/0/4", "GoldShopBuy", "Gem -5400/3/0"}},
        {"gold bucket without the gems", 599, 5, [](auto& d) { d.LaunchBuyCoins(1); }, T::OutOfGems, 599, 0, 0, 0, {}, {}},
        {"dark-gold pouch", 200, 5, [](auto& d) { d.LaunchBuyDarkCoins(0); }, T::None, 80, 0, 500, 0, {"Purchase_DarkGold", "Gems_Spent"},
         {"Gem -120/4/0"}},
        {"dark-gold bucket", 800, 5, [](auto& d) { d.LaunchBuyDarkCoins(1); }, T::None, 0, 0, 5000, 0, {"Purchase_DarkGold", "Gems_Spent"},
         {"Gem -800/4/0"}},
        {"energy pack at level 49", 150, 49, [](auto& d) { d.OpenOutOfEnergy(); }, T::None, 50, 0, 0, 80, {"Purchase_Energy", "Gems_Spent"},
         {"Gem -100/13/0", "Energy 80/0/38", "GemBuyEnergy"}},
        {"energy pack at level 50", 250, 50, [](auto& d) { d.OpenOutOfEnergy(); }, T::None, 50, 0, 0, 250, {"Purchase_Energy", "Gems_Spent"},
         {"Gem -200/13/0", "Energy 250/0/38", "GemBuyEnergy"}},
        {"energy pack without the gems", 99, 5, [](auto& d) { d.OpenOutOfEnergy(); }, T::OutOfGems, 99, 0, 0, 0, {}, {}},
        {"token sale", 10, 5, [&sold](auto&) { UI_ConfirmationPopup::LaunchSellTokens([&sold] { ++sold; }, 0); },
         T::None, 10, 0, 0, 0, {}, {}},
        {"quit question: never mind", 10, 5, [](auto& d) { d.LaunchAndroidQuitsies(); }, T::None, 10, 0, 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::SetXPLevel(c.xpLevel);
        UserProfile::SetGems(c.gems);
        UserProfile::SetGold(0);
        UserProfile::SetDarkGold(0);
        UserProfile::SetEnergy(0);
        c.open(*dialog);
        Frames(10);  // past the opening's input lock
        // Both recorders are emptied after the balances are set and the screen is open, so what
        // they hold afterwards comes from the tap alone.
        AnalyticsRecorder::ClearRecent();
        Quillmoor_DataUpLoading::Reset();
        dialog->MainButtonClicked();
        std::vector<std::string> events;
        // Other services may record events too; only those of "engine" are compared. A record
        // without a service name reads as "" and is skipped.
        for (const Json& r : AnalyticsRecorder::Recent())
            if (r.value("service", "") == "engine") {
                events.push_back(r.value("event", ""));
                // The gem pack is package 1 while the screen offers its video beside it.
                if (events.back() == "Purchase_Energy") {
                    EXPECT_EQ(r["values"].value("package", 0), 1);
                }
            }
        EXPECT_EQ(events, c.engineEvents);
        EXPECT_EQ(ReportLines(), c.reports);
        EXPECT_EQ(dialog->ConfirmationState, c.after);
        EXPECT_EQ(UserProfile::Gems(), c.gemsAfter);
        EXPECT_EQ(UserProfile::Gold(), c.goldGain);
        EXPECT_EQ(UserProfile::DarkGold(), c.darkGoldGain);
        EXPECT_EQ(UserProfile::Energy(), c.energyGain);
        // Rows short of gems still show the out-of-gems screen here. Closing it lets the next row
        // open its own screen from a closed dialog.
        dialog->CallItQuits();
    }
    // One run over the whole table: the sale's callback ran on its tap and was not run again by
    // the rows after it.
    EXPECT_EQ(sold, 1);
}

// The main button of a shortfall screen does not buy anything; it picks a page and closes the
// dialog. Missing gems lead to the gem page of the shop, missing tokens to the gem chest.
TEST_F(Dialog, ShortfallsLeadToTheShopPageOrChestThatFillsThem) {
    dialog->LaunchOutOfGems();
    Frames(10);
    dialog->MainButtonClicked();
    EXPECT_EQ(UI_ShopPopup::ShopPage, ShopPages::BuyGems);
    EXPECT_EQ(dialog->ConfirmationState, T::None);

    // The second argument chooses the item: true is tokens, false figurines.
    UI_ConfirmationPopup::LaunchOutOfTokens(0, true);
    EXPECT_EQ(dialog->ConfirmationState, T::OutOfTokens);
    Frames(10);
    dialog->MainButtonClicked();
    EXPECT_EQ(UI_ChestPopup::ChestsPage, UI_ChestPopup::ChestsPages::GemChest);
    EXPECT_EQ(dialog->ConfirmationState, T::None);
}

TEST_F(Dialog, ATapDuringTheOpeningDoesNothing) {
    UserProfile::SetGems(100);
    dialog->LaunchBuyCoins(0);
    // No frame has run since the launch, so this tap meets the input lock and is dropped. The same
    // tap ten frames later buys the pouch, 100 - 80 = 20 gems, which shows that the lock and not
    // the price stopped the first one.
    dialog->MainButtonClicked();
    EXPECT_EQ(UserProfile::Gems(), 100);
    EXPECT_EQ(dialog->ConfirmationState, T::BuyCoins);
    Frames(10);
    dialog->MainButtonClicked();
    EXPECT_EQ(UserProfile::Gems(), 20);
}

// The close keeps the opening's lock: a cancel during the opening runs its screen's own
// effects but not the close it ends with; a failed purchase result closes at once (it ends a
// wait, whatever the lock says); after the opening the same taps close.
TEST_F(Dialog, TheCloseIsIgnoredWhileAScreenOpensButAFailedPurchaseAlwaysCloses) {
    // Each row's tap is made twice, once with no frame run since the opening and once after the
    // lock has ended. The two middle fields describe the first tap; after the second the dialog
    // must be closed in every row.
    struct Case {
        const char* name;
        std::function<void(UI_ConfirmationPopup&)> open, tap;
        T duringOpening;  // what is shown after the tap during the opening
        bool remembered;  // the rate prompt's answer is stored
    };
    const Case cases[] = {
        {"rate prompt's never", [](auto& d) { d.LaunchRateUs(); }, [](auto& d) { d.OnCancelClicked(); }, T::RateUs,
         true},
        {"gold package's cancel", [](auto& d) { d.LaunchBuyCoins(0); }, [](auto& d) { d.OnCancelClicked(); },
         T::BuyCoins, false},
        {"quit question's back key", [](auto& d) { d.LaunchAndroidQuitsies(); }, [](auto& d) { d.OnAndroidBack(); },
         T::AndroidQuit, false},
        {"failed purchase over a gold package", [](auto& d) { d.LaunchBuyCoins(0); },
         [](auto& d) { d.OnPurchaseFinished(0, false, false, false); }, T::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored answer would otherwise carry over from the rate prompt's row to the rows that
        // expect none.
        Preferences::DeleteKey(UI_SettingsPopup::kRateUsKey);
        c.open(*dialog);
        c.tap(*dialog);
        EXPECT_EQ(dialog->ConfirmationState, c.duringOpening);
        // Read before the second tap, so the stored answer can only come from the first one: the
        // cancel saved it although its close was ignored.
        EXPECT_EQ(Preferences::GetInt(UI_SettingsPopup::kRateUsKey, 0), c.remembered ? 1 : 0);
        Frames(10);
        // In the failed purchase row the dialog is already closed, so this also checks that a
        // second failure result leaves it closed.
        c.tap(*dialog);
        EXPECT_EQ(dialog->ConfirmationState, T::None) << "after the opening it closes";
        EXPECT_FALSE(dialog->IsOn());
    }
}

// The dialog is on while its main panel shows: the not-enough list that stands in its place
// for a light gold or spirit-rain shortfall leaves it off (the back key reaches the screen
// below), the dark-gold conversion shows the panel itself.
TEST_F(Dialog, TheNotEnoughListInThePanelsPlaceLeavesTheDialogOff) {
    // The list and the main panel exist only on a built popup. It is now the current instance, so
    // the static launch below opens on it.
    UI_ConfirmationPopup* built = UI_ConfirmationPopup::Build(*GameObject::Create("Camera").Get());
    using N = UI_ConfirmationPopup::NOT_ENOUGH;
    const struct {
        const char* name;
        bool dark;
        N type;
        bool on;
    } cases[] = {{"light gold", false, N::Gold, false}, {"spirit rain", false, N::Spirite, false},
                 {"dark gold", true, N::Gold, true}};
    UserProfile::SetGold(0);
    UserProfile::SetDarkGold(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UI_ConfirmationPopup::LaunchConvertCoins([] {}, 5000, c.dark, c.type);
        Frames(10);
        // The state and IsOn() answer different questions. A light gold shortfall has a screen
        // open, so its state is not None, while IsOn() is false because the list shows in place of
        // the main panel. Code that needs to know whether a screen is open cannot rely on IsOn()
        // alone.
        ASSERT_NE(built->ConfirmationState, T::None);
        EXPECT_EQ(built->IsOn(), c.on);
        // Exactly one of the two shows: the list when the dialog counts as off, the panel when it
        // counts as on.
        EXPECT_EQ(built->notEnoughList->gameObject().ActiveInHierarchy(), !c.on);
        built->OnCancelClicked();
        EXPECT_FALSE(built->IsOn());
    }
}

// The back key closes the plain purchase, energy and quit screens, but leaves the gem conversions
// and the arena screens open, so that those end only through their own buttons.
TEST_F(Dialog, TheBackKeyClosesOnlyTheScreensThatAllowIt) {
    struct Case {
        std::function<void(UI_ConfirmationPopup&)> open;
        T shown;
        bool closes;
    };
    const Case cases[] = {
        {[](auto& d) { d.LaunchOutOfGems(); }, T::OutOfGems, true},
        {[](auto& d) { d.LaunchBuyCoins(0); }, T::BuyCoins, true},
        {[](auto& d) { d.LaunchBuyDarkCoins(0); }, T::BuyDarkGold, true},
        {[](auto& d) { d.LaunchAndroidQuitsies(); }, T::AndroidQuit, true},
        {[](auto& d) { d.OpenOutOfEnergy(); }, T::OutOfEnergy, true},
        {[](auto&) { UI_ConfirmationPopup::LaunchConvertCoins({}, 10000, false, UI_ConfirmationPopup::NOT_ENOUGH::Gold); },
         T::ConvertGemToCoins, false},
        {[](auto&) { UI_ConfirmationPopup::LaunchConvertCoins({}, 10000, true, UI_ConfirmationPopup::NOT_ENOUGH::Gold); },
         T::ConvertGemToDarkCoins, false},
        {[](auto& d) { d.LaunchArenaCooldown(); }, T::ArenaCooldown, false},
        {[](auto& d) { d.LaunchBuyArenaItem({100, 20, 0, Enums::ItemType::Energy, 0}); }, T::ArenaPurchase, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shown));
        c.open(*dialog);
        // The lock has to be over first. During the opening the back key is ignored on every
        // screen tried, and a screen that allows it would look like one that does not.
        Frames(10);
        ASSERT_EQ(dialog->ConfirmationState, c.shown);
        dialog->OnAndroidBack();
        EXPECT_EQ(dialog->ConfirmationState == T::None, c.closes);
        // Closes the screens the back key left open, so that each row starts from a closed dialog.
        dialog->CallItQuits();
    }
}

// Follows one player through the cases of the free energy video in order: month card offered and
// taken, offer declined and video watched, video not watched, daily cap reached. The steps build
// on each other, as energy and the day's count carry over: both are 0 after the first, 20 and 1
// after the second, and unchanged after the third.
TEST_F(Dialog, TheEnergyVideoIsCappedPerDayAndGrantsOncePerWatchedVideo) {
    Quillmoor_VideoTime& video = Quillmoor_VideoTime::GetInstance();
    // The top bar, whose banner says why a video gave nothing.
    UI_HUD* hud = GameObject::Create("HUD")->AddComponent<UI_HUD>();
    Label* banner = GameObject::Create("Banner")->AddComponent<Label>();
    // The top bar is a bare component here, so its banner label is connected by hand. The later
    // checks read the banner's text through this label.
    hud->messagerLabel = banner->GetHandle<Label>();
    UserProfile::SetEnergy(0);
    GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
    int offers = 0;
    // Hold the two answers of the month card offer, so that the test can give them at a moment of
    // its choosing instead of through a real popup.
    std::function<void()> go, decline;
    // The hook has to return some component. Which one does not matter here, since the test
    // answers through the stored callbacks and never touches the popup.
    Component* offerPopup = GameObject::Create("BuyMonthADPopup")->AddComponent<Events>();
    // The hook is static but captures this test's locals by reference, so it must be cleared
    // before the test returns; a later call would reach variables that no longer exist.
    GeneralManager::CreateBuyMonthADPopup = [&](std::function<void()> confirm, std::function<void()> cancel) -> Component* {
        ++offers;
        go = std::move(confirm);
        decline = std::move(cancel);
        return offerPopup;
    };

    // The day's first video without a month card: the card is offered first; taking it leaves
    // the dialog for the card without a video.
    dialog->OpenOutOfEnergy();
    Frames(10);
    dialog->EnergyClickedFree();
    // Two seconds are enough for a video to finish, as the later steps show. The screen still
    // being open after them means that none was started.
    Frames(120);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(dialog->ConfirmationState, T::OutOfEnergy) << "no video before the offer is answered";
    ASSERT_TRUE(go);
    go();
    EXPECT_EQ(dialog->ConfirmationState, T::None);
    Frames(120);
    EXPECT_EQ(UserProfile::Energy(), 0);
    EXPECT_EQ(video.EnergyADTime(), 0);

    // Declined, the offer plays the video (a month-card holder's counts as watched at once);
    // a second tap while it runs grants nothing more.
    dialog->OpenOutOfEnergy();
    Frames(10);
    dialog->EnergyClickedFree();
    ASSERT_TRUE(decline);
    // Set before the offer is declined, because declining starts the video at once. With ads
    // waived it counts as watched without being played.
    GeneralManager::AdsWaived = [] { return true; };
    Quillmoor_DataUpLoading::Reset();
    decline();
    // The second tap comes while the first video is still pending. Energy of 20 and a count of 1
    // after the wait show that it was not paid twice.
    dialog->EnergyClickedFree();
    Frames(120);
    EXPECT_EQ(UserProfile::Energy(), 20);
    EXPECT_EQ(video.EnergyADTime(), 1);
    EXPECT_EQ(UserProfile::getOtherLocalStorage(Quillmoor_VideoTime::kEnergyADTimeName), "1");
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{"WatchVideo", "Energy 20/0/39", "AdGetEnergy"}));
    const auto watched = Reports("WatchVideo");
    ASSERT_EQ(watched.size(), 1u);
    // Only the last two arguments are compared: the video point and whether the video was
    // completed, 1 here and 0 in the step below.
    EXPECT_EQ(std::vector<int>(watched[0].args.end() - 2, watched[0].args.end()), (std::vector<int>{8, 1}))
        << "the energy video point, complete";
    EXPECT_EQ(dialog->ConfirmationState, T::None);

    // Not watched: nothing granted or counted, the banner says so and the dialog closes.
    GeneralManager::AdsWaived = nullptr;
    // With this flag off the tap goes straight to the video instead of offering the month card
    // first, so no answer has to be given in this step.
    video.SetIsMonthADPop(false);
    dialog->OpenOutOfEnergy();
    Frames(10);
    Quillmoor_DataUpLoading::Reset();
    dialog->EnergyClickedFree();
    Frames(120);
    EXPECT_EQ(UserProfile::Energy(), 20);
    EXPECT_EQ(video.EnergyADTime(), 1);
    EXPECT_EQ(banner->Text(), LanguageManager::Get("error_message"));
    ASSERT_EQ(Reports("WatchVideo").size(), 1u);
    EXPECT_EQ(Reports("WatchVideo")[0].args.back(), 0) << "not complete";
    EXPECT_EQ(dialog->ConfirmationState, T::None);

    // The daily cap: the banner names it and the screen stays open.
    video.SetEnergyADTime(10);
    dialog->OpenOutOfEnergy();
    Frames(10);
    dialog->EnergyClickedFree();
    Frames(120);
    EXPECT_EQ(UserProfile::Energy(), 20) << "the daily cap";
    EXPECT_EQ(banner->Text(), LanguageManager::Get("error_DailyLimitMax"));
    EXPECT_EQ(dialog->ConfirmationState, T::OutOfEnergy) << "the screen stays open on the cap";
    // Drops the hook and, with it, the references to this test's locals. The fixture's TearDown
    // does not clear it.
    GeneralManager::CreateBuyMonthADPopup = nullptr;
    GeneralManager::Reset();
}

TEST_F(Dialog, VideoCountersStartOpenResetEachDayAndChestsWaitOnTheirOwn) {
    Quillmoor_VideoTime& video = Quillmoor_VideoTime::GetInstance();
    // The profile keeps the counters and flags as text, so the defaults are compared as the
    // strings "0" and "True". The key names are written out here because they are the stored form:
    // renaming one would lose what a player already has saved.
    for (const char* key : {"EnergyADTimeNum", "GemADTimeNum", "GoldADTimeNum", "LootADTimeNum"})
        EXPECT_EQ(UserProfile::getOtherLocalStorage(key), "0") << key;
    for (const char* key : {"GemFreeGet", "GoldFreeGet", "GoldChestADGet", "DarkGoldChestADGet", "GemChestADGet",
                            "DarkGemChestADGet", "IsMonthADPopName"})
        EXPECT_EQ(UserProfile::getOtherLocalStorage(key), "True") << key;
    // A chest that was never taken has the current time as its next time, so it is available at
    // once.
    for (const char* key : {"GoldChestADNextTime", "DarkGoldChestADNextTime", "GemChestADNextTime", "DarkGemChestADNextTime"})
        EXPECT_EQ(UserProfile::getOtherLocalStorage(key), Quillmoor_LoadTime::Now().ToString()) << key;

    // Kept for the whole test: the next times are compared with it here and again after the
    // counters are read back.
    const LocalDateTime now = Quillmoor_LoadTime::Now();
    // Setting a chest's flag to false marks it as taken and starts its wait. The gem chest waits
    // three days (259,200 s), the dark golden chest one (86,400 s). The other two chests keep
    // their flags, so their red dots stay on.
    video.SetGemChestADTimeGet(false);
    video.SetDarkGoldChestADTimeGet(false);
    EXPECT_EQ(video.GemChestADNextTime().ToString(), now.AddSeconds(3 * 86400.0).ToString());
    EXPECT_EQ(video.DarkGoldChestADNextTime().ToString(), now.AddSeconds(86400.0).ToString());
    EXPECT_FALSE(video.GemChestADTimeGetRedDot());
    EXPECT_TRUE(video.DarkGemChestADTimeGetRedDot()) << "an available chest is flagged";
    EXPECT_TRUE(video.GoldChestADTimeGetRedDot());

    video.SetGoldFreeGet(false);
    video.SetGoldADTime(2);
    video.SetEnergyADTime(10);
    video.SetIsMonthADPop(false);
    // Each kind of video has its own daily reset and all five are called. None of them touches the
    // chests, whose waits run from the moment they were taken and not from midnight.
    video.DealNewDayEnergyADTime();
    video.DealNewDayGemTime();
    video.DealNewDayGoldTime();
    video.DealNewDayLootADTime();
    video.DealNewDayIsMonthADPop();
    EXPECT_EQ(video.EnergyADTime(), 0);
    EXPECT_EQ(video.GoldADTime(), 0);
    EXPECT_TRUE(video.GoldFreeGet());
    EXPECT_TRUE(video.IsMonthADPop());
    EXPECT_FALSE(video.GemChestADTimeGet()) << "a new day leaves the chests alone";

    // A later run reads back what was stored; an edited counter reads as none watched.
    UserProfile::setOtherLocalStorage("EnergyADTimeNum", "-4");
    // Neither stored text is a valid count. Dropping the instance and calling InitData again
    // forces both to be parsed, and each must come back as 0 so that an unreadable or negative
    // number cannot disturb the daily cap.
    UserProfile::setOtherLocalStorage("GoldADTimeNum", "x");
    Quillmoor_VideoTime::ResetForTests();
    Quillmoor_VideoTime::GetInstance().InitData();
    EXPECT_EQ(Quillmoor_VideoTime::GetInstance().EnergyADTime(), 0);
    EXPECT_EQ(Quillmoor_VideoTime::GetInstance().GoldADTime(), 0);
    // What was valid survives the same restart: the gem chest is still taken, and its next time is
    // still three days from the first moment and not from the reload.
    EXPECT_FALSE(Quillmoor_VideoTime::GetInstance().GemChestADTimeGet());
    EXPECT_EQ(Quillmoor_VideoTime::GetInstance().GemChestADNextTime().ToString(),
              now.AddSeconds(3 * 86400.0).ToString());
}

TEST_F(Dialog, MissingEvosAreBoughtAtTheirOwnPricesThenTheEvolutionResumes) {
    const std::shared_ptr<HeroData> hero = HeroDB::GetData(0);
    ASSERT_TRUE(hero && !hero->EvoRequirements.empty());
    // Two evos short of the first kind, the other kinds covered.
    auto stock = [&hero](int shortOfFirst) {
        bool first = true;
        for (const auto& [kind, required] : hero->EvoRequirements) {
            UserProfile::SetEvo(kind, first ? std::max(0, required - shortOfFirst) : required);
            first = false;
        }
    };
    // The first entry in iteration order, the same one the helper above leaves short. The two have
    // to agree for the price below to match.
    const auto& [firstKind, firstRequired] = *hero->EvoRequirements.begin();
    // With fewer than 2 required, the helper would stop at 0 and fewer than two evos would be
    // missing, so the price of two would be wrong.
    ASSERT_GE(firstRequired, 2);
    const int price = 2 * Tuning::GetEvoPrice(static_cast<int>(firstKind));
    ASSERT_GT(price, 0);
    int resumed = 0;
    struct Case {
        const char* name;
        int gems;
        bool bought;
    };
    for (const Case& c : {Case{"short of gems", price - 1, false}, Case{"with the gems", price + 7, true}}) {
        SCOPED_TRACE(c.name);
        stock(2);
        UserProfile::SetGems(c.gems);
        // A static flag that the purchase raises. It is lowered for each row, so that the row's
        // result is its own.
        UI_EvolutionPopup::BoughtOut = false;
        resumed = 0;
        UI_ConfirmationPopup::LaunchOutOfEvos([&resumed] { ++resumed; }, 0);
        ASSERT_EQ(dialog->ConfirmationState, T::OutOfEvos);
        // The missing evos and their price are worked out when the screen opens, so they can be
        // checked before anything is tapped.
        EXPECT_EQ(dialog->PendingEvos().gemCost, price) << "each missing evo at its kind's price";
        ASSERT_EQ(dialog->PendingEvos().missing.size(), 1u);
        EXPECT_EQ(dialog->PendingEvos().missing[0].second, 2);
        Frames(10);
        dialog->MainButtonClicked();
        EXPECT_EQ(dialog->ConfirmationState, c.bought ? T::None : T::OutOfGems);
        // One gem short leaves the balance as it was; seven gems over the price leave 7.
        EXPECT_EQ(UserProfile::Gems(), c.bought ? 7 : c.gems);
        EXPECT_EQ(UserProfile::GetEvo(firstKind), c.bought ? firstRequired : firstRequired - 2);
        EXPECT_EQ(UI_EvolutionPopup::BoughtOut, c.bought);
        EXPECT_EQ(resumed, c.bought ? 1 : 0);
        dialog->CallItQuits();
    }
    // A cancelled shortfall forgets its action: a later purchase does not resume it.
    stock(2);
    // Enough gems for the missing evos, so it is the cancel and not a shortage that ends this
    // attempt.
    UserProfile::SetGems(price);
    resumed = 0;
    UI_ConfirmationPopup::LaunchOutOfEvos([&resumed] { ++resumed; }, 0);
    Frames(10);
    dialog->OnCancelClicked();
    UserProfile::SetGems(5000);
    // An unrelated purchase that succeeds. If the cancelled screen had kept its callback, this one
    // could run it and start an evolution nobody asked for.
    dialog->LaunchBuyCoins(0);
    Frames(10);
    dialog->MainButtonClicked();
    EXPECT_EQ(resumed, 0);
}

// Rating and the cancel button both store an answer, so the prompt counts as answered; the back
// key stores none. The screen afterwards depends on the way out: cancelling over the map stays on
// the map, while cancelling during loading, rating and the back key all end in the lobby.
TEST_F(Dialog, TheRatePromptRemembersItsAnswerAndLeadsToTheLobby) {
    struct Case {
        const char* name;
        Enums::ScreenState from;
        std::function<void(UI_ConfirmationPopup&)> answer;
        bool remembered, storePage;
        Enums::ScreenState after;
    };
    const Case cases[] = {
        {"rate", Enums::ScreenState::Loading, [](auto& d) { d.MainButtonClicked(); }, true, true,
         Enums::ScreenState::MainLobby},
        {"never, while loading", Enums::ScreenState::Loading, [](auto& d) { d.OnCancelClicked(); }, true, false,
         Enums::ScreenState::MainLobby},
        {"never, over the map", Enums::ScreenState::Zone, [](auto& d) { d.OnCancelClicked(); }, true, false,
         Enums::ScreenState::Zone},
        {"back key", Enums::ScreenState::Zone, [](auto& d) { d.OnAndroidBack(); }, false, false,
         Enums::ScreenState::MainLobby},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::DeleteKey(UI_SettingsPopup::kRateUsKey);
        StateManager::SetScreenState(c.from);
        // The list of opened addresses grows through the whole run, so a row compares with its
        // length at the start instead of expecting one entry.
        const std::size_t urls = Application::OpenedURLs().size();
        dialog->LaunchRateUs();
        ASSERT_EQ(dialog->ConfirmationState, T::RateUs);
        Frames(10);
        c.answer(*dialog);
        EXPECT_EQ(dialog->ConfirmationState, T::None);
        EXPECT_EQ(Preferences::GetInt(UI_SettingsPopup::kRateUsKey, 0), c.remembered ? 1 : 0);
        ASSERT_EQ(Application::OpenedURLs().size(), urls + (c.storePage ? 1 : 0));
        if (c.storePage) {
            EXPECT_EQ(Application::OpenedURLs().back(), Tuning::AppStoreLinkANDROID);
        }
        EXPECT_EQ(StateManager::ScreenState(), c.after);
    }
}

// The cool-down's countdown, stepped once a second through the frame loop: it counts the
// widget's remaining seconds and stops below 0 seconds.
TEST_F(Dialog, TheCooldownCountdownStepsEachSecondAndStopsBelowZero) {
    GameObject* root = GameObject::Create("Camera").Get();
    UI_ConfirmationPopup* built = UI_ConfirmationPopup::Build(*root);
    ASSERT_EQ(UI_ConfirmationPopup::Instance().Get(), built);
    const Label* timer = built->arenaTimerLabel.Get();
    ASSERT_NE(timer, nullptr);

    // The test plays the part of the arena widget's clock and sets the remaining seconds itself.
    // 62 s are shown as "01:02".
    UI_ArenaWidget::_remaining = 62;
    built->LaunchArenaCooldown();
    EXPECT_TRUE(timer->gameObject().ActiveInHierarchy());
    EXPECT_EQ(timer->GetColor(), ColorList::GetFontColor(Enums::TileType::Purple, 1));
    Frames(1);
    EXPECT_EQ(timer->Text(), "01:02");
    UI_ArenaWidget::_remaining = 61;  // the widget's own clock moves on
    // Sixty frames make one step of the countdown, which reads the value again: 61 gives "01:01".
    Frames(60);
    EXPECT_EQ(timer->Text(), "01:01");
    // The next step finds a value below 0 and stops the countdown without writing it, so the label
    // keeps "01:01".
    UI_ArenaWidget::_remaining = -1;
    Frames(60);
    EXPECT_FALSE(built->ArenaClockRunning()) << "below 0 seconds it stops";
    // A positive value again, and time for two more steps. The label not changing to "00:30" shows
    // that the countdown has ended and does not start again by itself.
    UI_ArenaWidget::_remaining = 30;
    Frames(120);
    EXPECT_EQ(timer->Text(), "01:01") << "and no longer updates";
    built->CallItQuits();

    // The seconds are static, so the 30 set above is not left for later tests.
    UI_ArenaWidget::_remaining = 1;
}

TEST_F(Dialog, TheEnergyScreenOffersItsGemPackAndVideoOnItsOwnTwoButtons) {
    GameObject* root = GameObject::Create("Camera").Get();
    UI_ConfirmationPopup* built = UI_ConfirmationPopup::Build(*root);
    ASSERT_EQ(UI_ConfirmationPopup::Instance().Get(), built);
    // An unconnected label reads as "-", which makes the comparison fail with a message instead of
    // following a null pointer.
    auto text = [](const Handle<Label>& h) { return h.Get() ? h.Get()->Text() : std::string("-"); };
    struct Case {
        int xpLevel, gems;
        const char* amount;
        const char* price;
        bool red;
    };
    // The pack's size and price are fixed when the buttons are first built (XP level 49);
    // a price the gems just cover is not red.
    for (const Case& c : {Case{49, 99, "80", "100", true}, Case{49, 100, "80", "100", false}}) {
        SCOPED_TRACE(c.gems);
        UserProfile::SetXPLevel(c.xpLevel);
        UserProfile::SetGems(c.gems);
        built->OpenOutOfEnergy();
        ASSERT_EQ(built->ConfirmationState, T::OutOfEnergy);
        EXPECT_TRUE(built->energyPanel->ActiveSelf());
        EXPECT_FALSE(built->mainButton->ActiveSelf()) << "the energy buttons stand in for the main and cancel buttons";
        EXPECT_EQ(text(built->energyAmountLabels[0]), c.amount);
        EXPECT_EQ(text(built->energyCostLabels[0]), c.price);
        EXPECT_EQ(text(built->energyAmountLabels[1]), "20");
        // The exact red of a price the player cannot pay. At a price of 100, 99 gems show it and
        // 100 do not.
        const Color red{0.87f, 0.27f, 0.27f, 1};
        EXPECT_EQ(built->energyCostLabels[0]->GetColor() == red, c.red);
        built->CloseButtonClicked();
        Frames(10);
    }
    // The lobby's stall rain waits while the screen is open and resumes with its close.
    StateManager::SetScreenState(Enums::ScreenState::MainLobby);
    // The rain has to be running in the lobby before the screen opens; otherwise there is nothing
    // to hold back and resume.
    StoreManager::IsRaining = true;
    built->OpenOutOfEnergy();
    EXPECT_TRUE(StoreManager::ResumeRaining) << "the rain waits";
    Frames(10);
    built->CloseButtonClicked();
    EXPECT_FALSE(StoreManager::ResumeRaining) << "the rain resumes";
    StoreManager::IsRaining = false;
    // A tap on the video button flashes it, also when the day's videos are used up.
    Quillmoor_VideoTime::GetInstance().SetEnergyADTime(Tuning::EnergyADGetMaxNum);
    built->OpenOutOfEnergy();
    Frames(10);
    Sprite* videoFace = built->energyButtons[1]->GetComponent<Sprite>();
    ASSERT_NE(videoFace, nullptr);
    const Color face = videoFace->GetColor();
    built->EnergyClickedFree();
    Frames(1);
    // One frame after the tap the button is brighter than at rest; half a second later its colour
    // must be exactly the old one, or repeated taps would slowly change it.
    EXPECT_GT(videoFace->GetColor().r, face.r) << "flashed";
    Frames(30);
    EXPECT_EQ(videoFace->GetColor(), face) << "and back";
    built->CloseButtonClicked();
    Frames(10);
    Quillmoor_VideoTime::GetInstance().SetEnergyADTime(0);
    // Bought at XP level 55: the purchase takes the level's pack, whatever the buttons read.
    UserProfile::SetEnergy(0);
    UserProfile::SetGems(200);
    // The level changes after the buttons were built, so they still read 80 energy. The purchase
    // looks the pack up again and gives 250 energy for all 200 gems. The text on the button is
    // therefore no source for the amount that is granted.
    UserProfile::SetXPLevel(55);
    built->OpenOutOfEnergy();
    EXPECT_EQ(text(built->energyAmountLabels[0]), "80");
    Frames(10);
    built->EnergyClickedPremium();
    EXPECT_EQ(UserProfile::Energy(), 250);
    EXPECT_EQ(UserProfile::Gems(), 0);
    EXPECT_EQ(built->ConfirmationState, T::None);
    // Another screen brings the main and cancel buttons back.
    built->LaunchOutOfGems();
    // The two energy buttons and the main and cancel buttons share the dialog. Each opening has to
    // set both groups, or a screen would keep the buttons of the one before it.
    EXPECT_FALSE(built->energyPanel->ActiveSelf());
    EXPECT_TRUE(built->mainButton->ActiveSelf());
}

TEST_F(Dialog, ThePurchaseResultSaysWhatWasBoughtAndContinueCloses) {
    GameObject* root = GameObject::Create("Camera").Get();
    UI_ConfirmationPopup* built = UI_ConfirmationPopup::Build(*root);
    struct Case {
        int index;
        bool bundle;
        std::string text;
    };
    std::string first = LanguageManager::Get("confirm_gemsuccessful");
    // Fills the "_X_" in the language text as the dialog does, with the thousands separated. The
    // text must contain that mark: without it find returns npos and replace throws.
    first.replace(first.find("_X_"), 3, "1,000");  // pack 1's 500 gems, doubled on its first purchase
    const Case cases[] = {{1, false, first}, {-1, true, LanguageManager::Get("confirm_bundle_successful")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // A bundle has no gem pack, so its index is -1 and the flag alone selects the text.
        built->LaunchPurchasedGemsSuccessful(c.index, c.bundle, false);
        EXPECT_EQ(built->ConfirmationState, T::GemsPurchased);
        EXPECT_EQ(built->Title->Text(), LanguageManager::Get("confirm_purchasesuccess"));
        // The title in the purple tile's font colour over its idle colour.
        EXPECT_EQ(built->Title->GetColor(), ColorList::GetFontColor(Enums::TileType::Purple, 1));
        EXPECT_EQ(built->Title->EffectColor(), ColorList::GetIdleColor(Enums::TileType::Purple, 1));
        EXPECT_EQ(built->Text->Text(), c.text);
        EXPECT_EQ(built->ContinueLabel->Text(), LanguageManager::Get("btn_continue"));
        EXPECT_TRUE(built->continueButton->ActiveSelf());
        EXPECT_FALSE(built->cancelButton->ActiveSelf());
        built->ContinueClicked();
        EXPECT_EQ(built->ConfirmationState, T::GemsPurchased) << "ignored during the opening";
        Frames(10);
        built->ContinueClicked();
        EXPECT_EQ(built->ConfirmationState, T::None);
    }
}

TEST_F(Dialog, TheChapterPrizeIsCollectedOnceByContinue) {
    GameObject* root = GameObject::Create("Camera").Get();
    UI_ConfirmationPopup* built = UI_ConfirmationPopup::Build(*root);
    int granted = 0;
    // The grant is counted instead of paid. It must run once, although Continue is tapped twice.
    built->LaunchGemReward([&granted] { ++granted; });
    EXPECT_EQ(built->ConfirmationState, T::GemPrize);
    EXPECT_TRUE(built->continueButton->ActiveSelf());
    EXPECT_EQ(built->ContinueLabel->Text(), LanguageManager::Get("btn_collect"));
    EXPECT_NE(built->Text->Text().find(std::to_string(UI_ConfirmationPopup::ChapterPrizeGems())), std::string::npos);
    // The title in white over the purple tile's idle colour.
    EXPECT_EQ(built->Title->GetColor(), Color::White());
    EXPECT_EQ(built->Title->EffectColor(), ColorList::GetIdleColor(Enums::TileType::Purple, 1));
    Frames(10);
    built->ContinueClicked();
    built->ContinueClicked();  // a second tap during the pay-out
    // Two frames are enough for the grant to run, but not for the gems to land. The dialog may
    // close only after the flight, which the further 125 frames (about 2.1 s) cover.
    Frames(2);
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(built->IsOn()) << "the dialog stays up while the gems fly";
    Frames(125);
    EXPECT_FALSE(built->IsOn());
    EXPECT_EQ(granted, 1);

    // Without a pending grant Continue only closes.
    built->LaunchGemReward(nullptr);
    Frames(10);
    // With no grant there is no flight to wait for, so the dialog is already closed when the tap
    // returns, without another frame.
    built->ContinueClicked();
    EXPECT_FALSE(built->IsOn());
    EXPECT_EQ(granted, 1);

    // The prize shows what the map's grant gives: the dark side's is the smaller one.
    StateManager::SetDarkMode(true);
    // The amount is worked out on each call from the current side, so switching the side changes
    // it without opening the screen again.
    EXPECT_EQ(UI_ConfirmationPopup::ChapterPrizeGems(), Tuning::ChapterReward);
    StateManager::SetDarkMode(false);
}

TEST_F(Dialog, TheNotEnoughListsRoutingRowsLeadWhereTheMissingItemsAreFound) {
    struct Case {
        T row;
        Enums::ScreenState screen;
        Enums::ScreenState strong;  // the offer the lobby opens when entered
    };
    const Case cases[] = {
        {T::OutOfMain, Enums::ScreenState::MainLobby, Enums::ScreenState::None},
        {T::OutOfBettle, Enums::ScreenState::Arena, Enums::ScreenState::None},
        {T::OutOfMoppingUp, Enums::ScreenState::Zone, Enums::ScreenState::None},
        {T::OutOfKeyGift, Enums::ScreenState::MainLobby, Enums::ScreenState::KeyStorePay},
        {T::OutOfGrowthFund, Enums::ScreenState::MainLobby, Enums::ScreenState::GrowthFund},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.row));
        // The offer to open is static and is set only by some rows, so it is cleared for each row.
        GeneralManager::ToStrongScreen = Enums::ScreenState::None;
        // No row leads to the heroes screen, so ending on the expected screen means that the tap
        // moved there. The dark side is chosen for the same reason: only from there can a switch
        // to the light side be seen.
        StateManager::SetScreenState(Enums::ScreenState::Heroes);
        StateManager::SetDarkMode(true);
        // A row sets its type and presses the main button at once.
        dialog->LaunchOutOfGems();
        Frames(10);
        // The rows have no launch of their own. An ordinary screen is opened first and its lock
        // waited out, then the type is replaced, so that the main button acts on the row's type
        // and is not ignored.
        dialog->ConfirmationState = c.row;
        dialog->MainButtonClicked();
        EXPECT_EQ(dialog->ConfirmationState, T::None);
        EXPECT_EQ(StateManager::ScreenState(), c.screen);
        EXPECT_EQ(GeneralManager::ToStrongScreen, c.strong);
        EXPECT_EQ(StateManager::DarkMode(), c.strong == Enums::ScreenState::None)
            << "the offers' rows switch to the light side, the others keep the side";
    }
    StateManager::SetDarkMode(false);
    GeneralManager::ToStrongScreen = Enums::ScreenState::None;
}

TEST_F(Dialog, AFigurineBundleIsPaidInGemsAndGrantedTogetherOnce) {
    // A new player is first offered the starter pack. Marking it as bought lets the bundles
    // created below be of another kind.
    UserProfile::PurchaseStarterBundle(false, false, true);
    // Every locked hero lacks just the figurines a bundle of its tier offers.
    for (const auto& hero : HeroDB::GetAllData())
        if (hero && hero->IsLocked()) {
            // The range holds the fewest and most figurines a bundle of the tier brings. The hero
            // is left short by the fewest: with a cost of 30 and a least reward of 10, the player
            // holds 20. Heroes of tiers without a range are left alone.
            const auto range = Tuning::FigBundleTierPackagesMinMax.find(hero->Tier);
            if (range != Tuning::FigBundleTierPackagesMinMax.end())
                UserProfile::SetFigurines(hero->Index, std::max(0, hero->FigCost() - range->second[0]));
        }
    const BundleData* onSale = nullptr;
    // One call need not give a figurine bundle, so up to four are created until one turns up. The
    // pointer is read again after each call, since the bundle on sale has changed.
    for (int i = 0; i < 4 && !(onSale && onSale->BundleType == Enums::BundleTypes::Fig); ++i) {
        UserProfile::CreateBundle(false);
        onSale = UserProfile::GetBundleData(false);
    }
    ASSERT_TRUE(onSale && onSale->BundleType == Enums::BundleTypes::Fig);
    UserProfile::SetBundlePurchased(false);  // the new bundle's cycle: not sold out
    // A copy, because the purchase changes the bundle held by the profile. All three rows have to
    // launch the same offer, also after it is sold out.
    const BundleData bundle = *onSale;
    // A free bundle would leave no way to be one gem short.
    ASSERT_GT(bundle.GemCost, 0);
    struct Case {
        const char* name;
        int gems;
        T after;
        int figurines;
    };
    // Taken once before all rows, so the expected figurines are totals. The sold-out row expects
    // the same total as the row before it: one reward, not two.
    const int figs = UserProfile::GetFigurines(bundle.HeroIndex);
    for (const Case& c : {Case{"short of gems", bundle.GemCost - 1, T::OutOfGems, 0},
                          Case{"with the gems", bundle.GemCost + 3, T::None, bundle.FigReward},
                          Case{"sold out: nothing taken", bundle.GemCost + 3, T::None, bundle.FigReward}}) {
        SCOPED_TRACE(c.name);
        const bool soldOut = std::string(c.name).rfind("sold", 0) == 0;
        UserProfile::SetGems(c.gems);
        // Cleared for each row; the hero of an earlier purchase would otherwise pass for a new
        // flight.
        FXManager::FigData = nullptr;
        dialog->LaunchFigBundlePrompt(bundle);
        EXPECT_EQ(dialog->ConfirmationState, T::BundlePrompted);
        Frames(10);
        dialog->MainButtonClicked();
        EXPECT_EQ(dialog->ConfirmationState, c.after);
        // Only the real purchase changes the gems, leaving the 3 above the price. In the sold-out
        // row the dialog closes just the same, but the gems stay, so a closed dialog alone does
        // not prove a purchase.
        EXPECT_EQ(UserProfile::Gems(), c.after == T::None && !soldOut ? 3 : c.gems);
        EXPECT_EQ(UserProfile::GetFigurines(bundle.HeroIndex), figs + c.figurines);
        // The bought figurines fly as the bundle's hero.
        const bool bought = c.after == T::None && !soldOut;
        EXPECT_EQ(FXManager::FigData != nullptr && FXManager::FigData->Index == bundle.HeroIndex, bought);
        dialog->CallItQuits();
    }
    FXManager::FigData = nullptr;
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// Amounts are written in their screens' formats: the token sale's gold as "#,##0" (0 written),
// the chapter prize's gems as "#,###" (nothing for 0, the prize of a mode without one).
TEST_F(Dialog, AmountsAreWrittenInTheirScreensFormats) {
    GameObject* root = GameObject::Create("Camera").Get();
    UI_ConfirmationPopup* built = UI_ConfirmationPopup::Build(*root);
    const std::shared_ptr<HeroData> hero = HeroDB::GetData(0);
    ASSERT_NE(hero, nullptr);
    // The expected text rests on this price: 1,000 tokens at 125 gold are 125,000. If the balance
    // table changes, the test stops here instead of failing on a formatted string.
    ASSERT_EQ(Tuning::TokenSellPrice[static_cast<std::size_t>(hero->TierValue())], 125) << "hero 0's tier sells at 125";
    const std::string sellFor = "  " + LanguageManager::Get("sell_for") + " ";
    struct Case {
        const char* name;
        std::function<void()> open;
        std::string startsWith;
    };
    const Case cases[] = {
        {"no tokens to sell", [] { UserProfile::SetTokens(0, 0); UI_ConfirmationPopup::LaunchSellTokens([] {}, 0); },
         "x0" + sellFor + "0"},
        {"a thousand tokens", [] { UserProfile::SetTokens(0, 1000); UI_ConfirmationPopup::LaunchSellTokens([] {}, 0); },
         "x1000" + sellFor + "125,000"},
        {"chapter prize, normal", [&] {
             // The level mode is set before the launch because the prize text is written when the
             // screen opens: 150 gems in the normal mode, 100 in the easy one and none in the
             // difficult one, where only the blank before the word remains.
             Quillmoor_UserDataMgr::GetInstance().SetLevelModeIndex(Enums::LevelMode::Normal);
             built->LaunchGemReward(nullptr);
         },
         "150 " + LanguageManager::Get("Gems")},
        {"chapter prize, easy", [&] {
             Quillmoor_UserDataMgr::GetInstance().SetLevelModeIndex(Enums::LevelMode::Easy);
             built->LaunchGemReward(nullptr);
         },
         "100 " + LanguageManager::Get("Gems")},
        {"chapter prize, difficult: none", [&] {
             Quillmoor_UserDataMgr::GetInstance().SetLevelModeIndex(Enums::LevelMode::Difficult);
             built->LaunchGemReward(nullptr);
         },
         " " + LanguageManager::Get("Gems")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        // Only the start of the text is compared; what a screen writes after the amount is left
        // open.
        EXPECT_EQ(built->Text->Text().substr(0, c.startsWith.size()), c.startsWith);
        Frames(10);
        built->CallItQuits();
    }
    // The mode lives in a singleton that outlasts the test, so the normal mode is set again.
    Quillmoor_UserDataMgr::GetInstance().SetLevelModeIndex(Enums::LevelMode::Normal);
}

// The stalls' screens on the dialog as the lobby builds it. Blob's stall at 6 stars sells for
// 1,440 s and pays 120 gold: the speed-up prices the gold still to come.
class StallDialog : public Dialog {
protected:
    void SetUp() override {
        Dialog::SetUp();
        // Built after the base fixture has made its own popup, so that this one is the current
        // instance and the static launches of the stall tests open on it.
        built = UI_ConfirmationPopup::Build(*GameObject::Create("Camera").Get());
        StoreManager::Reset();
    }
    void TearDown() override {
        // The stalls' static state is cleared while the base fixture still stands; the base is
        // taken down last, in the reverse order of the set-up.
        StoreManager::Reset();
        UI_StorePopup::Reset();
        Dialog::TearDown();
    }
    static void SetSpice(Enums::LevelDrop drop, int count) {
        // The profile offers a change and not a set, so the difference is added: to reach 0 from 5
        // it adds -5.
        UserProfile::AddRecipeItem(drop, count - UserProfile::GetRecipeItem(drop), false);
    }
    // A reference into the profile, so stars and bubbles set through it belong to the same stall
    // that is handed to the dialog.
    static StoreData& Blob() { return *UserProfile::GetStoreData(Enums::EnemyType::Blob); }
    static std::string Caption(const Handle<Label>& l) { return l.Get() ? l->Text() : "<none>"; }
    UI_ConfirmationPopup* built = nullptr;
};

TEST_F(StallDialog, TheSpeedUpShowsTheTimeLeftAndItsPriceFromTheGoldStillToCome) {
    struct Case {
        int elapsed;
        const char* title;
        // Example for 720 s elapsed: 720 s are left, half of 1,440, so 60 of the 120 gold are
        // still to come and the price is 6. At 1,379 s, 61 s are left and 61 / 1440 x 120 = 5.08
        // is cut to 5 gold. The price never falls below 5 in these rows, even one second before
        // the end.
        int gems;  // GetSpeedUpCost of the gold still to come: trunc(left / 1440 x 120)
    };
    const Case cases[] = {
        {0, "24 min left", 8},      // 120 gold to come: 5 gems of conversion x 0.75, + 5
        {720, "12 min left", 6},    // 60 gold
        {1379, "1 min left", 5},    // 61 s: 5 gold, no conversion gems
        {1380, "60 s left", 5},     // 60 s: seconds from here
        {1439, "1 s left", 5},
    };
    StoreData& blob = Blob();
    blob.SetStars(6);
    // The rows' times and prices are worked out from these two values, so they are checked before
    // the table is run.
    ASSERT_EQ(blob.GetDuration(-1), 1440);
    ASSERT_EQ(blob.GetPayout(-1), 120);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The clock is set back and the stall opened before the time is advanced, so each row's
        // elapsed seconds count from its own opening and do not add up over the table.
        SetClock(Date(2024, 3, 7, 14, 5, 9));
        blob.OpenStore(true);
        Advance(c.elapsed);
        // One gem short of the price, which is what turns the price on the button red.
        UserProfile::SetGems(c.gems - 1);
        ASSERT_TRUE(UI_ConfirmationPopup::LaunchSpeedUpStore([] {}, blob));
        EXPECT_TRUE(UI_ConfirmationPopup::IsOnSpeedUp());
        EXPECT_EQ(Caption(built->Title), c.title);
        EXPECT_EQ(Caption(built->Text), "Finish the sale now?");
        EXPECT_EQ(Caption(built->goldRowLabel), "120");
        EXPECT_EQ(built->missingGemCost, c.gems);
        EXPECT_EQ(Caption(built->MainLabel), std::to_string(c.gems));
        EXPECT_NE(built->MainLabel->GetColor(), ColorList::GemFontColor()) << "red while the gems are short";
        EXPECT_EQ(built->topSprite->SpriteName(), "clock_big");
        Frames(10);
        built->CallItQuits();
        EXPECT_FALSE(UI_ConfirmationPopup::IsOnSpeedUp());
        // Ends this sale, so that the next row's opening starts a new one with its full time.
        blob.CloseStore();
    }
}

// The main button runs the stall's callback only when the gems cover the price; short of them
// it opens the out-of-gems screen; without a callback the screen stays.
TEST_F(StallDialog, TheSpeedUpRunsItsCallbackOnlyWhenTheGemsCoverIt) {
    StoreData& blob = Blob();
    blob.SetStars(6);
    // Just opened, so the whole 120 gold is still to come and the price is 8 in every row, with 7
    // gems as the amount just short of it.
    blob.OpenStore(true);
    struct Case {
        const char* name;
        int gems;
        bool withCallback;
        T after;
        int runs;
    };
    const Case cases[] = {{"short of gems", 7, true, T::OutOfGems, 0},
                          {"with the gems", 8, true, T::SpeedUpStall, 1},
                          {"without a callback", 8, false, T::SpeedUpStall, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::SetGems(c.gems);
        int runs = 0;
        std::function<void()> callback;
        if (c.withCallback) callback = [&runs] { ++runs; };
        UI_ConfirmationPopup::LaunchSpeedUpStore(callback, blob);
        ASSERT_EQ(built->missingGemCost, 8);
        Frames(10);
        built->MainButtonClicked();
        // With the gems, this tap shows that the callback is dropped after its first run. In the
        // row short of gems it falls into the opening of the out-of-gems screen that the first tap
        // brought up, and is ignored; otherwise it would lead on to the shop.
        built->MainButtonClicked();  // the callback has been used up
        EXPECT_EQ(built->ConfirmationState, c.after);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(UserProfile::Gems(), c.gems) << "the stall spends the gems, not the dialog";
        built->CallItQuits();
    }
}

TEST_F(StallDialog, MissingBubblesShowTheCountAndLeadToTheLevelListPausingTheRain) {
    StoreData& blob = Blob();
    blob.SetStars(1);
    // One star asks for 6 bubbles, so the count reads 2/6 with the short number in red.
    blob.SetEnemyBubbles(2);
    StateManager::SetScreenState(Enums::ScreenState::MainLobby);
    StoreManager::IsRaining = true;
    StoreManager::ToggleRain(true);
    // Both ids are cleared first, so that the values found after the tap were set by it.
    GeneralManager::QuickLootEnterPointID = GeneralManager::QuickLootEnterPointIDReflash = DataUpEnums::EnterPointID::None;
    ASSERT_TRUE(UI_ConfirmationPopup::LaunchNotEnoughBubbles(blob, "blob_bubble"));
    EXPECT_EQ(built->ConfirmationState, T::OutOfBubbles);
    EXPECT_EQ(Caption(built->Title), "Capture more enemies");
    EXPECT_EQ(Caption(built->countRowLabel), "[FF0000]2[-]/6");
    EXPECT_EQ(Caption(built->MainLabel), "Select");
    EXPECT_EQ(built->topSprite->SpriteName(), "blob_bubble");
    EXPECT_FALSE(StoreManager::RainShowing()) << "the stall rain pauses under the screen";

    // The back key closes it and the rain goes on.
    Frames(10);
    built->OnAndroidBack();
    EXPECT_FALSE(built->IsOn());
    EXPECT_TRUE(StoreManager::RainShowing());

    // The back key used up the first launch; the screen is opened again to try the main button.
    // This time the dialog closes into the level list, and the two ids record that the player came
    // from the lobby's bubble.
    UI_ConfirmationPopup::LaunchNotEnoughBubbles(blob, "blob_bubble");
    Frames(10);
    built->MainButtonClicked();
    EXPECT_FALSE(built->IsOn());
    EXPECT_EQ(StateManager::ScreenState(), Enums::ScreenState::ItemDetails);
    EXPECT_EQ(GeneralManager::QuickLootEnterPointID, DataUpEnums::EnterPointID::MainLobbyBubble);
    EXPECT_EQ(GeneralManager::QuickLootEnterPointIDReflash, DataUpEnums::EnterPointID::MainLobbyBubble);
    EXPECT_EQ(blob.EnemyBubbles(), 2) << "nothing spent";
    StoreManager::IsRaining = false;
}

// Leaving from the quit question lets the lobby's stall rain go on (the game comes back to
// it from the background); the energy screen's back key is its close button: the button
// punches and the dialog closes.
TEST_F(StallDialog, TheQuitLetsTheRainGoOnAndTheEnergyBackKeyIsItsCloseButton) {
    StateManager::SetScreenState(Enums::ScreenState::MainLobby);
    StoreManager::IsRaining = true;
    StoreManager::ToggleRain(true);
    // Pauses the rain by hand, as an open screen would, so that its return below is the work of
    // the quit.
    StoreManager::CheckForRain(true);
    ASSERT_FALSE(StoreManager::RainShowing());
    built->LaunchAndroidQuitsies();
    Frames(10);
    // On the quit question the buttons are the other way round: the main button means never mind,
    // and the cancel button leaves the game.
    built->OnCancelClicked();
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_TRUE(StoreManager::RainShowing());

    built->OpenOutOfEnergy();
    Frames(10);
    GameObject* close = built->energyCloseButton.Get();
    ASSERT_NE(close, nullptr);
    // The button must be at rest first, or the punch seen after the back key could be left over
    // from the opening.
    ASSERT_FALSE(Tweens::IsTweening(close, TweenPart::Transform));
    built->OnAndroidBack();
    EXPECT_TRUE(Tweens::IsTweening(close, TweenPart::Transform)) << "the close button's punch";
    EXPECT_EQ(built->ConfirmationState, T::None);
    EXPECT_TRUE(StoreManager::RainShowing());
    StoreManager::IsRaining = false;
}

// Needs no dialog or profile, since the tier comes from the name alone: the number after
// "ingredient_", so ingredient_03_Cocoa gives 3. Names that are too short or have no number in
// that place give tier 0.
TEST(StallDialogPrices, ASpicesTierIsReadFromItsName) {
    using D = Enums::LevelDrop;
    const std::pair<D, int> cases[] = {
        {D::ingredient_00_Basil, 0},   {D::ingredient_01_Nutmeg, 1}, {D::ingredient_00_Sage, 0},
        {D::ingredient_03_Cocoa, 3},   {D::ingredient_04_Wasabi, 4}, {D::gold_2x, 0} /* too short */,
        {D::token_DARK_Samurai, 0} /* no number there */,
    };
    for (const auto& [drop, tier] : cases) EXPECT_EQ(UI_ConfirmationPopup::SpiceTier(drop), tier) << Enums::ToString(drop);
}

// Each missing spice is priced by its own tier and shown as a row of its missing count.
TEST_F(StallDialog, MissingSpicesArePricedByTheirOwnTier) {
    using D = Enums::LevelDrop;
    // If both tiers cost the same, pricing a spice by the wrong tier would go unnoticed.
    ASSERT_NE(Tuning::GetSpicePrice(1), Tuning::GetSpicePrice(0));
    SetSpice(D::ingredient_01_Nutmeg, 1);
    SetSpice(D::ingredient_00_Sage, 0);
    SetSpice(D::ingredient_00_Basil, 5);
    // The rows are set up directly, without the launch that normally comes first, so the total is
    // set to 0 by hand.
    built->missingSpicesCost = 0;
    // The nutmeg is short by 3 - 1 = 2 and the sage by 1 - 0 = 1. The basil is covered, 5 held for
    // 2 needed, so it gets neither a row nor a price. The total is two of tier 1 and one of tier
    // 0.
    built->SetupSpices({{D::ingredient_01_Nutmeg, 3}, {D::ingredient_00_Sage, 1}, {D::ingredient_00_Basil, 2}});
    const std::map<D, int> missing = {{D::ingredient_01_Nutmeg, 2}, {D::ingredient_00_Sage, 1}};
    EXPECT_EQ(built->missingSpices, missing);
    EXPECT_EQ(built->missingSpicesCost, 2 * Tuning::GetSpicePrice(1) + Tuning::GetSpicePrice(0));
    ASSERT_EQ(built->spiceWidgets.size(), 2u);
    EXPECT_EQ(built->spiceWidgets[0]->IconCountLabel[0]->Text(), "2x");
    EXPECT_EQ(built->spiceWidgets[1]->IconCountLabel[0]->Text(), "1x");
    // A second shortfall replaces the rows of the first.
    built->SetupSpices({{D::ingredient_00_Sage, 1}});
    EXPECT_EQ(built->spiceWidgets.size(), 1u);
}

// The purchase adds exactly the missing spices, takes the gems once and resumes the upgrade;
// short of gems nothing is bought and the out-of-gems screen opens.
TEST_F(StallDialog, MissingSpicesAreBoughtAtOnceAndTheUpgradeResumes) {
    StoreData& blob = Blob();
    blob.SetStars(2);
    // Kept as a copy, so the rows compare with the needs as they were before the purchase.
    const auto required = blob.RecipeItemsRequirements();
    ASSERT_FALSE(required.empty());
    struct Case {
        const char* name;
        int extraGems;  // over the price
        bool bought;
    };
    for (const Case& c : {Case{"short of gems", -1, false}, Case{"with the gems", 3, true}}) {
        SCOPED_TRACE(c.name);
        for (const auto& [drop, count] : required) SetSpice(drop, 0);
        UI_StorePopup::BoughtOut = false;
        int resumed = 0;
        UserProfile::SetGems(0);
        ASSERT_TRUE(UI_ConfirmationPopup::LaunchOutOfSpices([&resumed] { ++resumed; }, blob));
        ASSERT_EQ(built->ConfirmationState, T::OutOfSpices);
        const int price = built->missingSpicesCost;
        ASSERT_GT(price, 0);
        EXPECT_EQ(Caption(built->MainLabel), std::to_string(price));
        EXPECT_EQ(Caption(built->missingItemsLabel), "Missing spices");
        EXPECT_EQ(built->spiceWidgets.size(), required.size());
        // The price is known only once the screen is open, so the gems are set after the launch.
        // That the purchase then goes through shows that the balance is checked at the tap and not
        // when the screen opens.
        UserProfile::SetGems(price + c.extraGems);
        Frames(10);
        built->MainButtonClicked();
        EXPECT_EQ(built->ConfirmationState, c.bought ? T::None : T::OutOfGems);
        // One gem short leaves all gems in place; three above the price leave 3.
        EXPECT_EQ(UserProfile::Gems(), c.bought ? c.extraGems : price + c.extraGems);
        for (const auto& [drop, count] : required) EXPECT_EQ(UserProfile::GetRecipeItem(drop), c.bought ? count : 0);
        EXPECT_EQ(UI_StorePopup::BoughtOut, c.bought);
        EXPECT_EQ(resumed, c.bought ? 1 : 0);
        // After a purchase the list of missing spices must be empty, so that a further tap has
        // nothing left to buy.
        EXPECT_TRUE(built->missingSpices.empty() || !c.bought);
        built->CallItQuits();
    }
}

// The top picture and the fairy as each screen sets them on the dialog the game builds: the
// picture with its glow's colour and alpha, and the fairy on the shortfall and prompt screens
// alone. The opening punches the picture (back at its scale within 0.7 s); the fairy floats.
TEST_F(Dialog, EachScreenShowsItsOwnTopPictureAndTheFairyWhereSheHelps) {
    GameObject* root = GameObject::Create("Camera").Get();
    UI_ConfirmationPopup* built = UI_ConfirmationPopup::Build(*root);
    const std::shared_ptr<HeroData> hero = HeroDB::GetData(0);
    ASSERT_TRUE(hero);
    const Color red = ColorList::GetIdleColor(Enums::TileType::Red, 1);
    const Color yellow = ColorList::GetIdleColor(Enums::TileType::Yellow, 1);
    const Color purple = ColorList::GetIdleColor(Enums::TileType::Purple, 1);
    struct Case {
        const char* name;
        std::function<void()> open;
        std::string picture;  // empty: none
        Color glow;
        float alpha;
        bool fairy;
    };
    const Case cases[] = {
        {"out of gems", [&] { built->LaunchOutOfGems(); }, "", {}, 0, true},
        {"gold package", [&] { built->LaunchBuyCoins(1); }, "shop_coins_1", yellow, 0.15f, false},
        {"dark-gold package", [&] { built->LaunchBuyDarkCoins(2); }, "dark_shop_coins_2", Color::White(), 0.1f, false},
        {"gem pack bought", [&] { built->LaunchPurchasedGemsSuccessful(2, false, false); }, "shop_gems_2", purple, 0.15f,
         false},
        {"starter pack bought", [&] { built->LaunchPurchasedGemsSuccessful(-1, true, false); }, "shop_gems_3", purple,
         0.15f, false},
        {"tokens missing", [] { UI_ConfirmationPopup::LaunchOutOfTokens(0, true); }, "token_" + hero->Prefix, red, 0.1f,
         false},
        {"figurines missing", [] { UI_ConfirmationPopup::LaunchOutOfTokens(0, false); }, "fig_" + hero->Prefix, red, 0.1f,
         false},
        {"token sale", [] { UI_ConfirmationPopup::LaunchSellTokens({}, 0); }, "token_" + hero->Prefix, red, 0.1f, false},
        {"dark gold to convert",
         [] { UI_ConfirmationPopup::LaunchConvertCoins({}, 10000, true, UI_ConfirmationPopup::NOT_ENOUGH::Gold); }, "", {},
         0, true},
        {"energy", [&] { built->OpenOutOfEnergy(); }, "", {}, 0, true},
        {"chapter prize", [&] { built->LaunchGemReward(nullptr); }, "", {}, 0, true},
        {"quit question", [&] { built->LaunchAndroidQuitsies(); }, "", {}, 0, true},
        {"rate prompt", [&] { built->LaunchRateUs(); }, "", {}, 0, true},
        {"arena cool-down", [&] { built->LaunchArenaCooldown(); }, "clock_big_arena", purple, 0.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        Sprite* top = built->topSprite.Get();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->gameObject().ActiveSelf(), !c.picture.empty());
        if (!c.picture.empty()) {
            EXPECT_EQ(top->SpriteName(), c.picture);
            Color glow = c.glow;
            glow.a = c.alpha;
            EXPECT_EQ(built->topGlow->GetColor(), glow);
        } else {
            // The glow belongs to the picture. A screen without one has to hide it, or the glow of
            // the screen before would remain.
            EXPECT_FLOAT_EQ(built->topGlow->Alpha(), 0.0f);
        }
        EXPECT_EQ(built->FairyOn(), c.fairy);
        EXPECT_FLOAT_EQ(built->fairySprite->Alpha(), c.fairy ? 1.0f : 0.0f);
        // Taken before any frame runs, as the place she rests at. After ten frames she must have
        // left it where she is shown, and must still be there where she is not.
        const float restY = built->fairySprite->gameObject().transform().LocalPosition().y;
        Frames(10);
        EXPECT_NE(top->gameObject().transform().LocalScale().x, 1.0f) << "the opening's punch";
        EXPECT_EQ(built->fairySprite->gameObject().transform().LocalPosition().y != restY, c.fairy) << "she floats";
        // With the ten frames before, this makes 43, about 0.72 s, just past the punch's 0.7 s, so
        // the scale must be back at exactly 1 for the next row.
        Frames(33);
        EXPECT_FLOAT_EQ(top->gameObject().transform().LocalScale().x, 1.0f);
        built->CallItQuits();
    }
}

}  // namespace
}  // namespace qm::test
