// The stage packs' pager as the game opens it: a browsing showing of every pack on sale that
// starts on the last one, a forced showing of the last queued pack (a queued pack bought since
// or unknown is dropped), the headline hero and the cells of a pack, a pack bought once, and
// the pictures.
#include <filesystem>

#include "data/HeroDB.h"
#include "offers/catalogue/packs/Quillmoor_StagePayDB.h"
#include "offers/popups/frame/OfferPager.h"
#include "offers/popups/stagepack/UI_StagePayGiftItem.h"
#include "offers/popups/stagepack/UI_StagePayGiftSimplePop.h"
#include "offers/popups/stagepack/UI_StagePayPopup.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;
using IT = Enums::ItemType;
using DB = Quillmoor_StagePayDB;
const std::string kPopup = "UI Root/Camera/PopupNest/StagePayPopup";

// The path goes on to the page's ContentFader, so callers append the name of a piece such as
// "/Head". A check on the position of the page itself has to build its path without that last
// part.
std::string PagePath(int i) { return kPopup + "/Fader/ScrollView/Pages/Page" + std::to_string(i) + "/ContentFader"; }

// A missing object or label comes back as a text holding the path, so a failed comparison says
// what was not found and nothing is dereferenced.
std::string Text(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    Label* l = o ? o->GetComponent<Label>() : nullptr;
    return l ? l->Text() : "<missing " + path + ">";
}

TEST(StagePackCells, PlaceTheFurtherRewardsAndDrawThemByKind) {
    struct Place {
        int n;
        std::vector<float> xs;
    };
    // n counts all rewards of a pack with the headline one, so n - 1 cells are placed: three
    // rewards give two cells at -60 and 60, four give cells 100 apart. With five, CellX must
    // refuse each of the four cells, and with one there is no cell to ask about.
    const Place places[] = {{2, {0}}, {3, {-60, 60}}, {4, {-100, 0, 100}}, {1, {}}, {5, {}}};
    for (const Place& p : places)
        for (int i = 0; i < std::max(0, p.n - 1); ++i) {
            // The odd start value shows up in the comparison if CellX reports a place without
            // writing x.
            float x = 1234;
            const bool placed = UI_StagePayGiftSimplePop::CellX(i, p.n, 60, x);
            EXPECT_EQ(placed, !p.xs.empty()) << p.n;
            if (placed) {
                EXPECT_EQ(x, p.xs[static_cast<std::size_t>(i)]) << p.n << " " << i;
            }
        }

    // The reset comes before the table below because its captions are looked up while the table is
    // built, and they have to be in the same language as those DrawReward returns.
    LanguageManager::Reset();
    using Icon = UI_StagePayGiftItem::Icon;
    struct Case {
        IT kind;
        int isDark, bindID;
        Icon icon;
        std::string sprite, caption;
    };
    // The icon depends on kind and bindID together: material with bindID -1 gets the random
    // picture, Evo with bindID 0 a definite one, yet a DarkGemKey with bindID 0 is still random.
    // The last two kinds draw nothing, so sprite and caption stay empty.
    const Case cases[] = {
        {IT::Gems, 0, -1, Icon::Plain, "icon_gems", LanguageManager::Get("Gems")},
        {IT::Material, 1, -1, Icon::Random, "ingredient_random", LanguageManager::Get("Materials")},
        {IT::Evo, 0, 0, Icon::Other, "Evo_Red_00", Enums::GetEvoName(Enums::Evos::Evo_Red_00)},
        {IT::DarkGemKey, 1, 0, Icon::Random, "key_01_bold_dark", LanguageManager::Get("DarkGemKey")},
        {IT::SpriterRain, 0, 0, Icon::None, "", ""},
        {IT::XP, 0, 0, Icon::None, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Enums::ToString(c.kind));
        const UI_StagePayGiftItem::Drawn d = UI_StagePayGiftItem::DrawReward(Enums::ToInt(c.kind), c.isDark, c.bindID);
        EXPECT_EQ(d.icon, c.icon);
        EXPECT_EQ(d.sprite, c.sprite);
        EXPECT_EQ(d.caption, c.caption);
    }
}

class StagePackPopupTest : public OfferPopupTest {
protected:
    void SetUp() override {
        OfferPopupTest::SetUp();
        HeroDB::Init();
        DB::Init();
        // The queue is static and outlives a test. An id left in it would turn the next browsing
        // showing into a forced one, so it is emptied both before and after each test.
        GeneralManager::NowStagePayIndex.clear();
    }
    void TearDown() override {
        GeneralManager::NowStagePayIndex.clear();
        DB::ResetForTests();
        OfferPopupTest::TearDown();
    }
    // Opens the pager the way the game does, by its screen state. The queue and the bought marks
    // must be set before the call, as they decide which pages are built. After 1.2 seconds the
    // intro of a forced showing is over.
    void Open() {
        StateManager::GoTo(S::StagePay);
        Frames(Seconds(1.2f));
        ASSERT_TRUE(UI_StagePayPopup::Instance());
    }
    // Dereferences the live popup, so it may be used only between Open and the return to the
    // lobby.
    static UI_StagePayPopup& Pager() { return *UI_StagePayPopup::Instance().Get(); }
    static OfferPager& Pages() { return *Pager().pager.Get(); }
    static std::vector<int> PageIds() {
        std::vector<int> ids;
        for (const auto& h : Pager()._items) ids.push_back(h->NowGiftID());
        return ids;
    }
    // The half second lets the old pager go away, so that the next Open in a loop meets a new one.
    static void CloseToLobby() {
        StateManager::GoTo(S::MainLobby);
        Frames(Seconds(0.5f));
    }
};

TEST_F(StagePackPopupTest, BrowsingShowsEveryPackOnSaleAndStartsOnTheLast) {
    // Pack 1 is marked as bought before the list is read, so the expected pages already leave it
    // out.
    DB::SetSimpleStateStagePay(1, 1);
    const std::vector<int> onSale = DB::GetReadStagePayList();
    ASSERT_GE(onSale.size(), 2u) << "the shipped table has packs on sale for a new player";
    // Set to 0 first, so that the 1 read after opening can only come from the opening itself.
    DB::SetNotification(0);
    Open();
    EXPECT_EQ(PageIds(), onSale) << "table order, the bought pack left out";
    EXPECT_FALSE(Pager().Forced());
    const int last = static_cast<int>(onSale.size()) - 1;
    EXPECT_EQ(Pages().nowGiftIndex, last);
    EXPECT_TRUE(Shown(kPopup + "/Fader/Controls/LeftArrow"));
    EXPECT_FALSE(Shown(kPopup + "/Fader/Controls/RightArrow"));
    EXPECT_EQ(DB::GetNotification(), 1) << "every opening clears the lobby's red dot";
    // Pages lie side by side at 360 each: page 0 at x 0, page 1 at 360, page 2 at 720.
    for (int i = 0; i <= last; ++i)
        EXPECT_EQ(Find(kPopup + "/Fader/ScrollView/Pages/Page" + std::to_string(i))->transform().LocalPosition().x,
                  static_cast<float>(i * 360));
    EXPECT_FALSE(Pager().isUpData) << "no opening report before the first page change";
    TapOn(kPopup + "/Fader/Controls/LeftArrow");
    EXPECT_EQ(Pages().nowGiftIndex, last - 1);
    // nowGiftID has to follow the page index, because it names the pack on the visible page.
    EXPECT_EQ(Pager().nowGiftID, onSale[static_cast<std::size_t>(last - 1)]);
    EXPECT_TRUE(Pager().isUpData) << "the first change reports the opening";
}

TEST_F(StagePackPopupTest, AForcedShowingShowsTheLastSellableQueuedPackAlone) {
    struct Case {
        const char* what;
        std::vector<int> queue;
        std::vector<int> bought;
        int shown;  // 0: a browsing showing
    };
    // The queue is searched from its end. With {2, 5} and 5 bought, 5 is dropped and 2 is shown;
    // with {9, 0, 3}, 3 is bought and neither 9 nor 0 names a pack, so nothing is left to force.
    const Case cases[] = {
        {"the last queued pack", {2, 5}, {}, 5},
        {"a queued pack bought since is dropped", {2, 5}, {5}, 2},
        {"no pack of that id, or every queued pack bought: browsing", {9, 0, 3}, {3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one store, so the bought and shown marks of each pack go back to 0
        // before the case sets its own.
        for (int id : DB::Table().Ids()) {
            DB::SetSimpleStateStagePay(id, 0);
            DB::SetSimpleShowStateStagePay(id, 0);
        }
        for (int id : c.bought) DB::SetSimpleStateStagePay(id, 1);
        GeneralManager::NowStagePayIndex = c.queue;
        Open();
        EXPECT_EQ(Pager().Forced(), c.shown != 0);
        if (c.shown != 0) {
            EXPECT_EQ(PageIds(), std::vector<int>{c.shown});
            // The mark was cleared above, so this opening must have recorded that the pack was
            // shown.
            EXPECT_EQ(DB::GetSimpleShowStateStagePay(c.shown), 1);
            EXPECT_EQ(Pages().nowGiftIndex, 0);
            EXPECT_FALSE(Pages().strongToScreenSpecial) << "its intro played once";
            EXPECT_FALSE(Shown(kPopup + "/Fader/Controls/LeftArrow"));
            EXPECT_FALSE(Shown(kPopup + "/Fader/Controls/RightArrow"));
            EXPECT_FALSE(Pager().isUpData) << "a forced showing sends no opening report";
        } else {
            // In the browsing case the list is read after the purchases were set, so pack 3 is
            // missing on both sides.
            EXPECT_EQ(PageIds(), DB::GetReadStagePayList());
        }
        EXPECT_TRUE(GeneralManager::NowStagePayIndex.empty()) << "the queue is emptied";
        CloseToLobby();
    }
}

TEST_F(StagePackPopupTest, TheHeadlineHeroShowsItsNameClassAndStarBar) {
    // A queue of one pack gives a forced showing with a single page, so Page0 is sure to be pack
    // 1.
    GeneralManager::NowStagePayIndex = {1};
    Open();
    // The bindID of a pack's first reward row is the hero's id, which leads to the name prefix and
    // the star counts compared below.
    const std::vector<int> row = DB::GetSimpleStagePayItemInfromatinoByName(1, 0, {Enums::MatchDBItemPro::bindID});
    std::shared_ptr<HeroData> hero = HeroDB::GetData(row[0]);
    ASSERT_TRUE(hero);
    const std::string page = PagePath(0);
    EXPECT_EQ(Text(page + "/Head"), LanguageManager::Get("StagePayGift1"));
    EXPECT_EQ(Text(page + "/BigNum"), "x20");
    EXPECT_EQ(Find(page + "/Headline/BigIcon")->GetComponent<Sprite>()->SpriteName(), "fig_" + hero->Prefix);
    EXPECT_FALSE(Shown(page + "/OtherInfo"));
    Sprite* bg = Find(page + "/Stars/StarBg")->GetComponent<Sprite>();
    Sprite* star = Find(page + "/Stars/Star")->GetComponent<Sprite>();
    // Each star takes 36 in width, so a hero with at most five stars would have a background 180
    // wide, and one starting star a bar 36 wide.
    EXPECT_EQ(bg->Width(), hero->StarMax * 36);
    EXPECT_EQ(star->Width(), hero->StarStart * 36);
    EXPECT_EQ(star->gameObject().transform().LocalPosition().x, static_cast<float>(-(bg->Width() / 2)));
    // The gems row is the one cell, in the middle.
    GameObject* cell = Find(page + "/Cells/Cell1");
    ASSERT_NE(cell, nullptr);
    // Two rewards leave one cell beside the headline, and CellX puts a single cell at 0.
    EXPECT_EQ(cell->transform().LocalPosition().x, 0);
    EXPECT_EQ(cell->FindChild("Amount")->GetComponent<Label>()->Text(), "x100");
    // Products are listed from 0 and packs from 1, so pack 1 has entry 0. The same shift gives
    // entry 2 for pack 3 and entry 1 for pack 2 further down.
    EXPECT_EQ(Text(page + "/Offers"),
              Quillmoor_PayConfig::PriceText(Quillmoor_PayConfig::GetPayOffersByPayName(
                  OfferPopupFrame::ListedName(Purchaser::kProductIDStagePayGiftStandard()[0]))) + "%");
}

TEST_F(StagePackPopupTest, APackIsBoughtOnceAndThePagerCloses) {
    GeneralManager::NowStagePayIndex = {3};
    Open();
    // Read after opening and before the first tap, so the difference holds only what the purchase
    // gave.
    const int gems = UserProfile::Gems();
    const std::string buy = PagePath(0) + "/BuyButton";
    TapOn(buy);
    TapOn(buy);  // with payments off the grant came inside the first tap
    Frames(3);
    EXPECT_EQ(DB::GetSimpleStateStagePay(3), 1);
    EXPECT_EQ(UserProfile::Gems(), gems + 300) << "pack 3's gems, once";
    const float price = OfferPopupFrame::Price(Purchaser::kProductIDStagePayGiftStandard()[2]);
    // The total equals one price, so the second tap added neither gems nor payment.
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), price);
    Frames(Seconds(0.5f));
    EXPECT_FALSE(UI_StagePayPopup::Instance()) << "the pager closes under the reward popup";
    CloseReward();

    // Queued again after a later defeat: the bought pack is not offered again.
    GeneralManager::NowStagePayIndex = {3};
    StateManager::GoTo(S::StagePay);
    Frames(Seconds(1.2f));
    ASSERT_TRUE(UI_StagePayPopup::Instance());
    EXPECT_FALSE(Pager().Forced());
    for (int id : PageIds()) EXPECT_NE(id, 3);
    // Opening the pager with a bought pack in the queue must not charge or grant it again, so the
    // total stays at the one price.
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), price);
}

TEST_F(StagePackPopupTest, APaidPackIsGrantedOnceAlsoWhenTheOrderIsReplayed) {
    OnPhone();
    GeneralManager::NowStagePayIndex = {2};
    Open();
    const int gems = UserProfile::Gems();
    TapOn(PagePath(0) + "/BuyButton");
    const std::string product = Purchaser::kProductIDStagePayGiftStandard()[1];
    // The order is settled by this reply from the Java side. The gems, the bought mark and the
    // single acknowledgement are checked before any replay, so a late grant cannot hide behind the
    // later replies.
    JavaSide::Reply(JavaSide::Pay(1, PayId(product), "ORD-S2"));
    Frames(3);
    EXPECT_EQ(DB::GetSimpleStateStagePay(2), 1);
    EXPECT_EQ(UserProfile::Gems(), gems + 200);
    EXPECT_EQ(acks, 1);
    // Both replays carry the order number already settled, once with the same first argument and
    // once with 2. The gems must stay at 200 more than before, not 400 or 600, and the price must
    // count once.
    JavaSide::Reply(JavaSide::Pay(1, PayId(product), "ORD-S2"));
    JavaSide::Reply(JavaSide::Pay(2, PayId(product), "ORD-S2"));
    Frames(3);
    EXPECT_EQ(UserProfile::Gems(), gems + 200);
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), OfferPopupFrame::Price(product));
}

TEST_F(StagePackPopupTest, WithNoPackLeftThePagerGoesBackToTheLobbyAtOnce) {
    for (int id : DB::Table().Ids()) DB::SetSimpleStateStagePay(id, 1);
    // The queue is filled on purpose, so that the check for an empty queue below proves it was
    // cleared even though nothing could be shown.
    GeneralManager::NowStagePayIndex = {2};
    // Open cannot be used here, because it expects the popup to be alive after 1.2 seconds. Two
    // frames are enough for the state to be the lobby again, while the popup itself gets another
    // half second to vanish.
    StateManager::GoTo(S::StagePay);
    Frames(2);
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby);
    EXPECT_TRUE(GeneralManager::NowStagePayIndex.empty());
    Frames(Seconds(0.5f));
    EXPECT_FALSE(UI_StagePayPopup::Instance());
}

// Pictures at 720 x 1280, light and dark, in English and Simplified Chinese: a browsing
// showing on its last pack.
TEST_F(StagePackPopupTest, ScreenshotsInBothModesAndLanguages) {
    OnPhone();
    InModesAndLanguages([&](const std::string& tag, bool dark) {
        GameObject* backdrop = LobbyBackdrop(dark);
        // SetUp emptied the queue and nothing fills it here, so each round opens a browsing
        // showing.
        Open();
        const std::string shot = ShotPath("quillmoor_stagepack_" + tag + ".png");
        ASSERT_TRUE(Screenshot::Save(shot));
        EXPECT_GT(std::filesystem::file_size(shot), 1000u);
        CloseToLobby();
        // The backdrop is made anew for each mode, so the old one goes, and a frame passes, before
        // the next round builds its own.
        Destroy(backdrop);
        Frames(1);
    });
}

}  // namespace
}  // namespace qm::test
