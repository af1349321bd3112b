// The growth fund popup and its purchase sheet as the game opens them, on the shipped tables:
// the fund a payload opens, the tabs in light and dark mode, masked rows, claims of one cell
// and of everything claimable, a tier bought through the sheet on the phone and granted from
// its result once however often and however late the answer comes, the pay switch off, Back,
// and the reward display rules.
#include "data/HeroDB.h"
#include "data/Quillmoor_ItemForGame.h"
#include "offers/catalogue/tables/GrowthFundDB.h"
#include "offers/popups/funds/GrowFundItem.h"
#include "offers/popups/funds/GrowFundRewardItem.h"
#include "offers/popups/funds/UI_GrowthFundPopup.h"
#include "offers/popups/pass/UI_PassPayPayPopInsider.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;
using G = Enums::MatchDBGrowthFundType;
using Fund = GrowthFundDB;
// The fixture makes a fresh fund state for a player of level 10, opens the popup through its
// screen state and checks the results in GrowthFundDB, UserProfile and the scene objects found by
// path. A purchase runs from a tier button to the sheet and its pay button; the answer comes back
// inside that tap when payments are off, or on the phone as a later reply from the Java side. A
// reward's state is asked by fund (0 gems, 1 gold, 2 dark gold), level and column (0 free, 1
// cheap, 2 expensive), and reads 0 when not claimable, 1 when claimable and 2 when claimed. The
// drawing rules at the end need neither scene nor fixture.
const std::string kPopup = "UI Root/Camera/PopupNest/GrowthFundPopup";
const std::string kWindow = kPopup + "/ContentFader/Window";
const std::string kSheet = "UI Root/Camera/PopupNest/PassPayFaderPopup";

// A missing object or label yields its own path in the text, so a failed comparison names what was
// not found and never passes for an empty label.
std::string Text(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    Label* l = o ? o->GetComponent<Label>() : nullptr;
    return l ? l->Text() : "<missing " + path + ">";
}

class GrowthFundPopupTest : public OfferPopupTest {
protected:
    void SetUp() override {
        OfferPopupTest::SetUp();
        Quillmoor_PayConfig::Init();
        Quillmoor_ItemForGame::ResetForTests();
        Quillmoor_ItemForGame::GetInstance().Init();
        HeroDB::Init();
        // Level 10 reaches the rows of levels 5 and 10 but not that of 15; the masks, claimable
        // states and sums in the tests rest on this.
        Level(10);
    }
    void TearDown() override {
        Quillmoor_ItemForGame::ResetForTests();
        Fund::ResetForTests();
        OfferPopupTest::TearDown();
    }
    // A player at that XP level with the fund state made afresh for it.
    static void Level(int xp) {
        // The level has to be set before Init, which makes the fund state for the level the player
        // has at that moment.
        UserProfile::SetXPLevel(xp);
        Fund::ResetForTests();
        Fund::Init();
    }
    // An empty payload names no fund and opens gems; an int is the fund's index.
    void Open(std::any payload = {}) {
        StateManager::GoTo(S::GrowthFund, std::move(payload));
        Frames(Seconds(0.6f));
        ASSERT_TRUE(UI_GrowthFundPopup::Instance());
    }
    // Dereferences the instance without a check, so it may be called only while the popup is open.
    static UI_GrowthFundPopup& Popup() { return *UI_GrowthFundPopup::Instance().Get(); }
    // The reward cell of a column on the shown row of that id.
    static GameObject* Item(int rowId, const char* column) {
        GameObject* wrap = Find(kWindow + "/ListAnchor/List/Wrap");
        if (!wrap) return nullptr;
        // Rows are matched by the id in their data, not by their place in the list, and inactive
        // cells are passed over. The result is null when the row is not listed or has no such
        // column.
        for (const auto& child : wrap->Children()) {
            auto* cell = child->GetComponent<GrowFundItem>();
            if (cell && child->ActiveInHierarchy() && cell->_data.id == rowId) return child->FindChild(column);
        }
        return nullptr;
    }
    // A missing item or part counts as off. An expectation that a part is off therefore means
    // something only once the item is known to exist, which is why the tests assert the cell
    // first. ActiveSelf looks at the part alone, whether or not its parents are shown.
    static bool On(GameObject* item, const char* part) {
        GameObject* o = item ? item->FindChild(part) : nullptr;
        return o && o->ActiveSelf();
    }
    // Opens the sheet of a tier from its button and taps its pay button once it answers.
    void BuyThroughSheet(const char* button) {
        TapOn(kWindow + "/" + button);
        ASSERT_TRUE(UI_PassPayPayPopInsider::Instance()) << "the sheet opens over the fund";
        Frames(Seconds(0.4f));
        TapOn(kSheet + "/ContentFader/PayButton");
    }
};

TEST_F(GrowthFundPopupTest, APayloadPicksTheFundAndTheModeDecidesWhichGoldTabShows) {
    struct Case {
        std::any payload;
        bool dark;
        int fund;
        const char* icon;
    };
    // The three funds with the mode that shows their tab, then a payload of the wrong type, which
    // has to fall back to fund 0 as an empty one does.
    const Case cases[] = {{{}, false, 0, "shop_gems_5"},
                          {1, false, 1, "shop_coins_2"},
                          {2, true, 2, "dark_shop_coins_2"},
                          {std::string("gold"), false, 0, "shop_gems_5"}};  // no index: logged, gems
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fund);
        StateManager::SetDarkMode(c.dark);
        Open(c.payload);
        EXPECT_EQ(Popup().CurrentIndex, c.fund);
        EXPECT_EQ(Popup().Icon->SpriteName(), c.icon);
        EXPECT_EQ(Text(kWindow + "/Title"), UI_GrowthFundPopup::TitleOf(c.fund));
        EXPECT_EQ(Shown(kWindow + "/GoldBtn"), !c.dark);
        EXPECT_EQ(Shown(kWindow + "/DarkGoldBtn"), c.dark);
        EXPECT_EQ(Shown(kWindow + "/GemBtn/Check"), c.fund == 0);
        EXPECT_EQ(Popup().BG->SpriteName(), c.dark ? "StoneBGframeDark" : "StoneBGframeButton");
        // The tiers' prices are those of the fund's first row, whatever the pay switch.
        const std::pair<int, int> ids = Fund::GetPriceByType(c.fund);
        // The first id of the pair is the cheap tier's, and its caption is worked out from the
        // price list. The expensive tier is expected at the same fixed ¥128 for each of the three
        // funds.
        EXPECT_EQ(Text(kWindow + "/CheapButton/Face/Caption"),
                  "¥" + Quillmoor_PayConfig::PriceText(Quillmoor_PayConfig::GetPayGamePriceByPayID(ids.first)));
        EXPECT_EQ(Text(kWindow + "/ExpensiveButton/Face/Caption"), "¥128");
        StateManager::GoTo(S::MainLobby);
        Frames(Seconds(0.5f));
        EXPECT_FALSE(UI_GrowthFundPopup::Instance()) << "closed by leaving its state";
    }
    StateManager::SetDarkMode(false);
}

TEST_F(GrowthFundPopupTest, SwitchingDarkModeMovesTheGoldSelectionAndKeepsTheGemsSelection) {
    Open(1);
    StateManager::SetDarkMode(true);
    // Setting the mode and telling the open popup are two steps here: the mode is stored first,
    // then the event announces it. The hub is checked for null because it may be absent.
    if (Events* hub = Events::Instance().Get()) hub->UI_TOGGLE_DARKMODE(true);
    EXPECT_EQ(Popup().CurrentIndex, 2) << "gold becomes dark gold";
    EXPECT_TRUE(Shown(kWindow + "/DarkGoldBtn/Check"));
    EXPECT_EQ(Text(kWindow + "/Title"), UI_GrowthFundPopup::TitleOf(2));
    Frames(2);
    // Row ids run on across the funds: in these tests row 1 belongs to gems, row 9 to gold and row
    // 17 to dark gold, each being the level 5 row or listed with its fund. Finding 17 shows that
    // the list itself was refilled, not just the tab and title.
    ASSERT_NE(Item(17, "Free"), nullptr) << "the dark gold fund's rows are listed";
    EXPECT_EQ(Find(kWindow + "/ListAnchor/List/Wrap")->ChildCount() > 0, true);
    TapOn(kWindow + "/GemBtn/UnCheck");
    EXPECT_EQ(Popup().CurrentIndex, 0);
    StateManager::SetDarkMode(false);
    if (Events* hub = Events::Instance().Get()) hub->UI_TOGGLE_DARKMODE(false);
    // Only a gold selection follows the mode; with gems selected the switch merely brings the
    // light gold tab back, unchecked.
    EXPECT_EQ(Popup().CurrentIndex, 0) << "the gems tab stays";
    EXPECT_TRUE(Shown(kWindow + "/GoldBtn/UnCheck"));
}

TEST_F(GrowthFundPopupTest, FreeRewardsAreClaimedOneCellAtATimeAndRowsAboveTheLevelAreMasked) {
    Open();
    EXPECT_FALSE(Shown(kWindow + "/GetAllButton")) << "no tier bought: claim-all stays hidden";
    EXPECT_TRUE(Shown(kPopup + "/ContentFader/Window/GemBtn/NotificationPin"));
    // Row 1 is the level 5 row of the gems fund and row 3 its level 15 row, so at level 10 the
    // first can be claimed and the second is masked.
    GameObject* free1 = Item(1, "Free");
    ASSERT_NE(free1, nullptr);
    EXPECT_TRUE(On(free1, "ReadyGet"));
    EXPECT_FALSE(On(free1, "Lock"));
    EXPECT_TRUE(On(Item(1, "Cheap"), "Lock")) << "the cheap tier is not bought";
    EXPECT_EQ(Text(free1->Path() + "/Amount"), "x10");
    const GameObject* mask3 = Item(3, "Free")->Parent()->FindChild("HideMask");
    EXPECT_TRUE(mask3 && mask3->ActiveSelf()) << "level 15 is above the player's 10";
    EXPECT_FALSE(Item(1, "Free")->Parent()->FindChild("HideMask")->ActiveSelf());

    const int gems = UserProfile::Gems();
    Tap(*free1);
    Tap(*free1);  // within 0.1 s
    // Checked without running a frame after the taps: state and gems must change within the tap
    // itself, not when the reward popup is closed.
    EXPECT_EQ(Fund::GetGrowthFundRewardState(0, 5, 0), 2) << "written with the reward popup's grant, before it shows it";
    EXPECT_EQ(UserProfile::Gems(), gems + 10) << "row 1's free gems, once";
    EXPECT_TRUE(On(free1, "Claimed"));
    CloseReward();
    EXPECT_TRUE(UI_GrowthFundPopup::Instance()) << "the popup stays open under its claims";
    // A locked or claimed cell shows the item's information instead of claiming.
    Frames(Seconds(0.2f));
    // The 0.2 s before this outlast the 0.1 s in which a repeated tap is dropped, so this tap does
    // count and its lack of a claim comes from the locked level.
    Tap(*Item(3, "Free"));
    EXPECT_EQ(Fund::GetGrowthFundRewardState(0, 15, 0), 0);
    EXPECT_EQ(UserProfile::Gems(), gems + 10);
    EXPECT_TRUE(Find("UI Root/Camera/PopupNest/ItemForGameInfoPopup")) << "the item information opens";
}

TEST_F(GrowthFundPopupTest, ACheapTierBoughtOnThePhoneOpensTheFundOfItsResultOnce) {
    OnPhone();
    Open(1);
    // Each fund has two products in this list, so fund 1's cheap one is entry 1 * 2 = 2; the gems
    // fund's cheap one is entry 0.
    const std::string product = Purchaser::kProductIDGrowthFundStandard()[2];  // gold, cheap
    TapOn(kWindow + "/CheapButton");
    ASSERT_TRUE(UI_PassPayPayPopInsider::Instance());
    UI_PassPayPayPopInsider& sheet = *UI_PassPayPayPopInsider::Instance().Get();
    EXPECT_EQ(Text(kSheet + "/ContentFader/PayButton/Face/Caption"), "¥68");
    Frames(Seconds(0.4f));
    // The number of bridge calls before the tap; a higher number after it shows that the payment
    // went out to the phone.
    const std::size_t calls = JavaBridge::Calls().size();
    TapOn(kSheet + "/ContentFader/PayButton");
    EXPECT_GT(JavaBridge::Calls().size(), calls);
    EXPECT_FALSE(Fund::GetBuyGrowthFundState(1, 1)) << "nothing before the answer";

    // The sheet closed and the gems tab chosen before the answer comes: the answer's product
    // still decides.
    sheet.BackClicked();
    Frames(Seconds(0.5f));
    Popup().BtnClick(0);  // the payment's mask keeps taps off the popup meanwhile
    JavaSide::Reply(JavaSide::Pay(1, PayId(product), "ORD-F1"));
    Frames(Seconds(0.5f));
    // The grant goes to the fund of the answered product, gold, although the popup now has gems
    // selected.
    EXPECT_TRUE(Fund::GetBuyGrowthFundState(1, 1));
    EXPECT_FALSE(Fund::GetBuyGrowthFundState(0, 1)) << "not the fund shown at the answer";
    // Buying a tier makes its rewards claimable only for levels already reached: 5 and 10 turn to
    // 1, while 15 stays 0. The expensive column stays 0 as well, since each tier is bought
    // separately.
    EXPECT_EQ(Fund::GetGrowthFundRewardState(1, 5, 1), 1);
    EXPECT_EQ(Fund::GetGrowthFundRewardState(1, 10, 1), 1);
    EXPECT_EQ(Fund::GetGrowthFundRewardState(1, 15, 1), 0) << "level 15 is not reached";
    EXPECT_EQ(Fund::GetGrowthFundRewardState(1, 5, 2), 0);
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 68);
    EXPECT_EQ(acks, 1);
    EXPECT_FALSE(UI_RewardPopup::Instance) << "a bought tier opens no reward popup";

    // Its cheap reward claimed, then the same order answered again and re-issued: nothing
    // more, and the claimed reward stays claimed.
    TapOn(kWindow + "/GoldBtn/UnCheck");
    Frames(Seconds(0.5f));
    EXPECT_TRUE(Shown(kWindow + "/CheapBought"));
    EXPECT_FALSE(Shown(kWindow + "/CheapButton"));
    EXPECT_TRUE(Shown(kWindow + "/ExpensiveButton"));
    EXPECT_TRUE(Shown(kWindow + "/GetAllButton"));
    // Row 9 is the gold fund's level 5 row, whose cheap reward is 6000 gold.
    GameObject* cheap9 = Item(9, "Cheap");
    ASSERT_NE(cheap9, nullptr);
    EXPECT_FALSE(On(cheap9, "Lock"));
    EXPECT_TRUE(On(Item(9, "Expensive"), "Lock"));
    const int gold = UserProfile::Gold();
    Tap(*cheap9);
    EXPECT_EQ(UserProfile::Gold(), gold + 6000);
    CloseReward();
    JavaSide::Reply(JavaSide::Pay(1, PayId(product), "ORD-F1"));
    JavaSide::Reply(JavaSide::Pay(2, PayId(product), "ORD-F1"));
    Frames(2);
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 68);
    // The first grant set this state to 1 and the claim raised it to 2. If a replay ran the grant
    // again it would fall back to 1 and the 6000 gold could be claimed twice.
    EXPECT_EQ(Fund::GetGrowthFundRewardState(1, 5, 1), 2) << "a claimed reward never becomes claimable again";
    EXPECT_TRUE(replays.empty());
    EXPECT_EQ(UserProfile::Gold(), gold + 6000);
}

TEST_F(GrowthFundPopupTest, ClaimAllWithOnlyTheCheapTierTakesTheFreeAndCheapRewardsOnce) {
    Open();
    BuyThroughSheet("CheapButton");  // payments off: granted inside the tap
    Frames(Seconds(0.5f));
    EXPECT_TRUE(Fund::GetBuyGrowthFundState(0, 1));
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 68) << "the listed price once, payments off";
    // Calls the popup's handler directly with the gems fund's cheap product, already bought above;
    // the total must stay at 68 instead of rising to 136.
    Popup().OnPurchaseFinished(true, Purchaser::kProductIDGrowthFundStandard()[0]);  // a late second answer
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 68);
    Popup().OnPurchaseFinished(true, "quillmoor.unknown");  // no fund product: logged, nothing
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), 68);

    const int gems = UserProfile::Gems();
    ASSERT_TRUE(Shown(kWindow + "/GetAllButton"));
    TapOn(kWindow + "/GetAllButton");
    // Row 1 gives 10 free and 30 cheap gems, row 2 gives 20 and 60, so one tap brings 120.
    EXPECT_EQ(UserProfile::Gems(), gems + (10 + 20) + (30 + 60)) << "rows 1 and 2, free and cheap";
    for (int level : {5, 10}) {
        EXPECT_EQ(Fund::GetGrowthFundRewardState(0, level, 0), 2);
        EXPECT_EQ(Fund::GetGrowthFundRewardState(0, level, 1), 2);
        EXPECT_EQ(Fund::GetGrowthFundRewardState(0, level, 2), 0) << "the expensive tier stays locked";
    }
    // Emptied lists keep the claimed rows from being handed out again with a later reward.
    EXPECT_EQ(GeneralManager::GrowthFundCheapGiftIndex, std::vector<int>{}) << "the reward popup took the lists";
    CloseReward();
    EXPECT_FALSE(Shown(kWindow + "/GetAllButton")) << "nothing left to claim";
    EXPECT_TRUE(Item(2, "Cheap") && On(Item(2, "Cheap"), "Claimed"));
}

TEST_F(GrowthFundPopupTest, BackClosesInABattleAndOtherwiseReturnsWhereThePlayerCameFrom) {
    struct Case {
        S before;
        bool battle;
        S after;
    };
    // The third case opens the fund from the lobby and expects Gameplay after Back, not the lobby:
    // in a battle Back only closes the popup and leaves the state alone.
    for (const Case c : {Case{S::MainLobby, false, S::MainLobby}, Case{S::LevelDetails, false, S::LevelDetails},
                         Case{S::MainLobby, true, S::Gameplay}}) {
        SCOPED_TRACE(Enums::ToString(c.before));
        StateManager::GoTo(c.before);
        Open();
        Frames(Seconds(0.6f));  // the back button's slide
        // SetScreenState changes the state while the popup stays open. GoTo would not do here,
        // since leaving the fund's state that way closes the popup before Back can be tapped.
        if (c.battle) StateManager::SetScreenState(S::Gameplay);
        TapOn(kPopup + "/BackButtonNode/BackButton");
        Frames(Seconds(0.5f));
        EXPECT_FALSE(UI_GrowthFundPopup::Instance());
        EXPECT_EQ(StateManager::ScreenState(), c.after);
    }
}

TEST(GrowFundRewardDrawingRules, EachItemTypeDrawsItsSlotAndSprite) {
    using I = Enums::ItemType;
    using Slot = PassPayRewardDrawing::Look::Slot;
    struct Case {
        I type;
        int bind;
        bool dark, darkMode;
        Slot slot;
        const char* sprite;
    };
    // Two flags can ask for a dark sprite. Coins follow the mode: Gold in dark mode is dark,
    // DarkGold in light mode is not. The key follows the item: DarkKey has its dark sprite in
    // light mode. The bind value also reads differently by type: 0 is a random ingredient for
    // Spice but a particular hero for Figurine, whose random case here is -2.
    const Case cases[] = {
        {I::Gold, -1, false, true, Slot::Icon, "CoinIconUI3_1.5x_dark"},  // the mode decides, not the item
        {I::DarkGold, -1, true, false, Slot::Icon, "CoinIconUI3_1.5x"},
        {I::Gems, 0, false, false, Slot::Icon, "icon_gems"},
        {I::Figurine, -2, false, false, Slot::Random, "fig_random"},
        {I::Token, -1, false, false, Slot::Random, "token_random"},
        {I::Spice, 0, false, false, Slot::Random, "ingredient_random"},
        {I::DarkKey, 0, true, false, Slot::Icon, "key_00_bold_dark"},
        {I::SuperGemKey, 0, false, false, Slot::Random, "key_02_bold"},
        {I::Evo, 7, false, false, Slot::Other, "Evo_Blue_01"},
        {I::ArenaCoins, 0, false, false, Slot::Icon, "skull_coin"},
        {I::XP, 0, false, false, Slot::None, ""},
        {I::Bundle, 0, false, false, Slot::None, ""},
        {I::SpriterRain, 3, false, false, Slot::None, ""},  // no rule: logged
    };
    for (const Case& c : cases) {
        const PassPayRewardDrawing::Look look = GrowFundRewardItem::LookOf(c.type, c.bind, c.dark, c.darkMode);
        EXPECT_EQ(look.slot, c.slot) << Enums::ToString(c.type);
        EXPECT_EQ(look.sprite, c.sprite) << Enums::ToString(c.type);
    }
    // Of the looks checked here only a named figurine needs the hero table, as its sprite is built
    // from the hero's prefix.
    HeroDB::Init();
    const std::shared_ptr<HeroData> hero = HeroDB::GetData(0);
    ASSERT_TRUE(hero);
    EXPECT_EQ(GrowFundRewardItem::LookOf(I::Figurine, 0, false, false).sprite, "fig_" + hero->Prefix);
}

}  // namespace
}  // namespace qm::test
