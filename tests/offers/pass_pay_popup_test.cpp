// The battle pass and its purchase sheet as the game opens them, on the shipped tables: the
// chapter it opens on, the arrows and their slide, a tier bought through the sheet on the
// phone and granted from its result once however often and however late the answer comes,
// claims of one reward and of everything, the pay switch off, Escape, and the reward
// display rules.
#include "offers/catalogue/packs/Quillmoor_PassPayDB.h"
#include "offers/popups/pass/PassPayCell.h"
#include "offers/popups/pass/PassPayRewardDrawing.h"
#include "offers/popups/pass/UI_PassPayGiftPopup.h"
#include "offers/popups/pass/UI_PassPayPayPopInsider.h"
#include "battle/flow/LevelManager.h"
#include "data/HeroDB.h"
#include "data/Quillmoor_ItemForGame.h"
#include "platform/ui/Label.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;
using St = Enums::StageType;
using T = Enums::MatchDBPassPayGiftType;
using Pass = Quillmoor_PassPayDB;
// The tests find objects by these paths, so renaming a node breaks them. The sheet hangs beside
// the pass under PopupNest, not inside it.
const std::string kPopup = "UI Root/Camera/PopupNest/PassPayPopup";
const std::string kWindow = kPopup + "/ContentFader/Window";
const std::string kSheet = "UI Root/Camera/PopupNest/PassPayFaderPopup";

// For a missing object or label it returns a text with the path in it, so a failed comparison
// shows which node was not found.
std::string Text(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    Label* l = o ? o->GetComponent<Label>() : nullptr;
    return l ? l->Text() : "<missing " + path + ">";
}

// Only the length of the list matters here: n default records mean n levels reached on that stage.
void Records(St stage, int n) {
    UserProfile::SetLevelProgress(Enums::ModeType::Light, stage, std::vector<UserProfile::LevelProgress>(n));
}

// Runs the popup on the shipped tables. The item catalogue and the pass keep static state that
// outlives a test, so both are reset before and after each one.
class PassPayPopupTest : public OfferPopupTest {
protected:
    void SetUp() override {
        OfferPopupTest::SetUp();
        Quillmoor_PayConfig::Init();
        Quillmoor_ItemForGame::ResetForTests();
        Quillmoor_ItemForGame::GetInstance().Init();
        HeroDB::Init();
        Pass::ResetForTests();
        Pass::Init();
    }
    void TearDown() override {
        Quillmoor_ItemForGame::ResetForTests();
        Pass::ResetForTests();
        OfferPopupTest::TearDown();
    }
    // The player's light book: `stages` stages unlocked, with `records` level records in each.
    static void Book(int stages, int records) {
        // Stages count from 0 and chapters from 1, so Book(3, 1) fills chapters 1 to 3. CheckData
        // comes last because it turns the records into open levels. With 0 stages it still runs,
        // on an empty book.
        for (int s = 0; s < stages; ++s) Records(static_cast<St>(s), records);
        Pass::CheckData();
    }
    void Open() {
        // Entering the state creates the popup, and the frames let it finish opening. A failed
        // assert leaves only this helper and not the test, so Popup() must not be used after one.
        StateManager::GoTo(S::PassPay);
        Frames(Seconds(0.5f));
        ASSERT_TRUE(UI_PassPayGiftPopup::Instance());
    }
    static UI_PassPayGiftPopup& Popup() { return *UI_PassPayGiftPopup::Instance().Get(); }
    // The reward item of a tier on the shown cell of a pass level.
    static GameObject* Item(int level, const char* tier) {
        // A cell is matched by the level in its data and must be active, because a child's
        // position does not tell which level it shows. The result is null for a level that is not
        // on show, so callers check it before using it.
        GameObject* wrap = Find(kWindow + "/ListAnchor/List/Wrap");
        if (!wrap) return nullptr;
        for (const auto& child : wrap->Children()) {
            auto* cell = child->GetComponent<PassPayCell>();
            if (cell && child->ActiveInHierarchy() && cell->_data.id == level) return child->FindChild(tier);
        }
        return nullptr;
    }
    // Opens the sheet of a tier from its button and taps its pay button once it answers.
    void BuyThroughSheet(const char* button) {
        TapOn(kWindow + "/" + button);
        ASSERT_TRUE(UI_PassPayPayPopInsider::Instance()) << "the sheet opens over the pass";
        // The wait is needed because the sheet ignores its pay button during the first 0.1 s.
        Frames(Seconds(0.4f));
        TapOn(kSheet + "/ContentFader/PayButton");
    }
};

TEST_F(PassPayPopupTest, OpensOnTheNewestLightChapterWithinTheTabsAndNeverBeforeTheFirst) {
    struct Case {
        int unlocked, chapter;
    };
    // With no stage unlocked the popup still opens on chapter 1. From one stage on, the chapter
    // equals the number of unlocked stages.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}, Case{6, 6}}) {
        UserProfile::Reset();
        Book(c.unlocked, 1);
        Open();
        EXPECT_EQ(Popup().nowStageID(), c.chapter) << c.unlocked << " stages unlocked";
        EXPECT_TRUE(Shown(kWindow + "/TopStage/Tab" + std::to_string(c.chapter)));
        // Tabs are numbered like chapters, while the stage value is one lower: Tab3 must carry the
        // name of stage 2.
        EXPECT_EQ(Text(kWindow + "/TopStage/Tab" + std::to_string(c.chapter) + "/ZoneLabel" + std::to_string(c.chapter)),
                  LevelManager::GetStageName(static_cast<St>(c.chapter - 1), false));
        // The strip moves 450 to the left for each chapter, so chapter 3 stands at -900 and
        // chapter 6 at -2250.
        EXPECT_FLOAT_EQ(Find(kWindow + "/TopStage")->transform().LocalPosition().x, -450.0f * (c.chapter - 1));
        // Without an unlocked stage the chapter's rows show, but nothing can be bought.
        EXPECT_EQ(Shown(kWindow + "/PayButton"), c.unlocked >= c.chapter);
        // Leaving the state closes the popup, so that the next case opens a new one and picks its
        // chapter again.
        StateManager::GoTo(S::MainLobby);
        Frames(Seconds(0.5f));
        EXPECT_FALSE(UI_PassPayGiftPopup::Instance()) << "closed by leaving its state";
    }
}

TEST_F(PassPayPopupTest, ArrowsFollowTheUnlockedStagesAndASlideMovesOneChapterPerTap) {
    Book(3, 1);
    Open();
    EXPECT_EQ(Popup().nowStageID(), 3);
    EXPECT_FALSE(Shown(kWindow + "/RightArrow")) << "Snow is not unlocked";
    EXPECT_TRUE(Shown(kWindow + "/LeftArrow"));

    GameObject* left = Find(kWindow + "/LeftArrow");
    // The method is called directly so that both calls fall into the same frame. If the second one
    // counted, the pass would land on chapter 1 instead of 2.
    Popup().SwitchTopIndex(left);
    Popup().SwitchTopIndex(left);  // within the 0.2 s slide: ignored
    EXPECT_EQ(Popup().nowStageID(), 2);
    // 0.3 s is longer than the slide, so the strip has come to rest and the next tap on an arrow
    // is accepted again.
    Frames(Seconds(0.3f));
    EXPECT_FLOAT_EQ(Find(kWindow + "/TopStage")->transform().LocalPosition().x, -450.0f);
    EXPECT_FALSE(Shown(kWindow + "/TopStage/Tab3")) << "the tab left behind is put away after the slide";
    TapOn(kWindow + "/LeftArrow");
    Frames(Seconds(0.3f));
    EXPECT_EQ(Popup().nowStageID(), 1);
    EXPECT_FALSE(Shown(kWindow + "/LeftArrow"));
    EXPECT_TRUE(Shown(kWindow + "/RightArrow"));
    ASSERT_NE(Item(1, "Free"), nullptr) << "chapter 1's rows are listed";
}

// Follows one order from the pass over the sheet to the bridge and back. The chapter that is paid
// for, the newest one and the one on screen at the answer are kept apart, so a grant that goes by
// the screen instead of the product would fail.
TEST_F(PassPayPopupTest, ATierBoughtOnThePhoneUnlocksTheChapterOfItsResultOnce) {
    // On the phone a purchase goes out through JavaBridge and waits for an answer. Without this
    // call payments are off and the sheet grants the tier itself, as in the claim test below.
    OnPhone();
    Book(2, 12);  // chapters 1 and 2: levels 1 and 2 reached
    Open();
    EXPECT_EQ(Popup().nowStageID(), 2);
    GameObject* left = Find(kWindow + "/LeftArrow");
    // The pass opens on chapter 2, so it is paged back to buy chapter 1.
    Popup().SwitchTopIndex(left);
    Frames(Seconds(0.3f));
    const std::string product = Purchaser::kProductIDPassPayGiftStandard()[0];
    EXPECT_EQ(Text(kWindow + "/PayButton/Face/Caption"), "¥30") << "the chapter's first-tier pay id's price";

    TapOn(kWindow + "/PayButton");
    ASSERT_TRUE(UI_PassPayPayPopInsider::Instance());
    UI_PassPayPayPopInsider& sheet = *UI_PassPayPayPopInsider::Instance().Get();
    EXPECT_EQ(Text(kSheet + "/ContentFader/Head"), LanguageManager::Get("passPayLabel_btn"));
    EXPECT_EQ(Text(kSheet + "/ContentFader/PayButton/Face/Caption"), Quillmoor_PayConfig::GetShowPriceByPayName("passpay00"));
    // The bridge may have been used already, so the test keeps the present count and looks only at
    // whether it grows.
    const std::size_t calls = JavaBridge::Calls().size();
    sheet.PayPassPay();  // within 0.1 s of opening: nothing
    Frames(Seconds(0.4f));
    EXPECT_EQ(JavaBridge::Calls().size(), calls) << "no payment asked before the guard";
    TapOn(kSheet + "/ContentFader/PayButton");
    EXPECT_GT(JavaBridge::Calls().size(), calls);
    EXPECT_EQ(Pass::GetSimpleStatePassPayStage(1), 0) << "nothing before the answer";

    // The sheet closed and the pass paged on before the answer comes (the payer's wait is
    // over, the answer is late): the answer's product still decides.
    sheet.BackClicked();
    // By now the sheet is gone, so the result can no longer rely on anything the sheet remembered.
    Frames(Seconds(0.5f));
    EXPECT_FALSE(UI_PassPayPayPopInsider::Instance());
    Popup().SwitchTopIndex(Find(kWindow + "/RightArrow"));
    Frames(Seconds(0.3f));
    EXPECT_EQ(Popup().nowStageID(), 2);
    // The answer carries the pay id and the order id. The pay id alone leads to the first tier of
    // chapter 1.
    JavaSide::Reply(JavaSide::Pay(1, PayId(product), "ORD-P1"));
    Frames(Seconds(0.5f));
    EXPECT_FALSE(UI_PassPayPayPopInsider::Instance()) << "the sheet closes on success";
    EXPECT_EQ(Pass::GetSimpleStatePassPayStage(1), 1);
    EXPECT_EQ(Pass::GetSimpleStatePassPayStage(2), 0) << "not the chapter shown at the answer";
    // Twelve records reach levels 1 and 2, so the purchase makes just these two claimable in the
    // first paid tier.
    EXPECT_EQ(Pass::GetPassPayStageLevelItemRewardState(1, 1, 1), 1);
    EXPECT_EQ(Pass::GetPassPayStageLevelItemRewardState(1, 2, 1), 1);
    EXPECT_EQ(Pass::GetPassPayStageLevelItemRewardState(1, 3, 1), 0) << "level 3 is not reached";
    EXPECT_EQ(Pass::GetSimpleStateSecPassPayStage(1), 0);
    // The listed price is added to the paid total once and the order is acknowledged once. Both
    // are compared again after the repeated answers.
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), Quillmoor_PayConfig::GetPriceByPayName("passpay00"));
    EXPECT_EQ(acks, 1);
    EXPECT_FALSE(UI_RewardPopup::Instance) << "a bought tier opens no reward popup";

    // The same order answered again and re-issued: nothing more.
    JavaSide::Reply(JavaSide::Pay(1, PayId(product), "ORD-P1"));
    // The same order id comes back a second time under another result code. Counting it as new
    // would add its price to the total again.
    JavaSide::Reply(JavaSide::Pay(2, PayId(product), "ORD-P1"));
    Frames(2);
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), Quillmoor_PayConfig::GetPriceByPayName("passpay00"));
    EXPECT_TRUE(replays.empty());

    // Paging back to chapter 1 makes the popup draw the state that was granted while chapter 2 was
    // on screen.
    Popup().SwitchTopIndex(Find(kWindow + "/LeftArrow"));
    Frames(Seconds(0.3f));
    // The buttons of the two tiers change separately: the first one gives way to its bought mark,
    // while the second tier can still be bought.
    EXPECT_FALSE(Shown(kWindow + "/PayButton"));
    EXPECT_TRUE(Shown(kWindow + "/PayBought"));
    EXPECT_TRUE(Shown(kWindow + "/SecPayButton"));
    EXPECT_FALSE(Shown(kWindow + "/SecPayBought"));
    EXPECT_TRUE(Shown(kWindow + "/GetAllButton")) << "a tier is bought and something is claimable";
    ASSERT_NE(Item(2, "Pass"), nullptr);
    // A bought tier loses its lock and, on a level already reached, shows that it can be claimed.
    // The second tier of the same level stays locked.
    EXPECT_FALSE(Item(2, "Pass")->FindChild("Lock")->ActiveSelf());
    EXPECT_TRUE(Item(2, "Pass")->FindChild("ReadyGet")->ActiveSelf());
    EXPECT_TRUE(Item(2, "SuperPass")->FindChild("Lock")->ActiveSelf());
}

TEST_F(PassPayPopupTest, ARewardIsClaimedOnceAndClaimAllTakesEveryClaimableTierOfTheChapter) {
    Book(1, 12);
    Open();
    EXPECT_FALSE(Shown(kWindow + "/GetAllButton")) << "a free-only player claims from the rows";
    ASSERT_NE(Item(3, "Free"), nullptr);
    // The balance is noted before the tap, so the check measures the gain and does not depend on
    // the starting gold.
    const int gold = UserProfile::Gold();
    GameObject* free1 = Item(1, "Free");
    ASSERT_NE(free1, nullptr);
    EXPECT_TRUE(free1->FindChild("ReadyGet")->ActiveSelf());
    // Two taps in the same frame must grant once. If the second one counted, the gain would be
    // 1000 instead of 500.
    Tap(*free1);
    Tap(*free1);  // within 0.1 s
    EXPECT_EQ(Pass::GetPassPayStageLevelItemRewardState(1, 1, 0), 2) << "written with the reward popup's grant, before it shows it";
    EXPECT_EQ(UserProfile::Gold(), gold + 500) << "level 1's free gold, once";
    EXPECT_TRUE(free1->FindChild("Claimed")->ActiveSelf());
    // The reward popup has to be closed first, as the next steps tap buttons of the pass beneath
    // it.
    CloseReward();
    EXPECT_TRUE(UI_PassPayGiftPopup::Instance()) << "the pass stays open under its claims";
    const GameObject* mask3 = Item(3, "Free")->Parent()->FindChild("HideMask");
    EXPECT_TRUE(mask3 && mask3->ActiveSelf()) << "level 3 is not reached: under the overlay";

    // Both tiers bought with payments off: claim-all takes every claimable tier at once.
    BuyThroughSheet("PayButton");
    // The first sheet gets time to close before the second one is opened, since both use the same
    // popup and path.
    Frames(Seconds(0.5f));
    BuyThroughSheet("SecPayButton");
    Frames(Seconds(0.5f));
    EXPECT_EQ(Pass::GetSimpleStatePassPayStage(1), 1);
    EXPECT_EQ(Pass::GetSimpleStateSecPassPayStage(1), 1);
    const float paid = Quillmoor_PayConfig::GetPriceByPayName("passpay00") + Quillmoor_PayConfig::GetPriceByPayName("secpasspay00");
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), paid) << "each listed price once, payments off";
    // Success is reported to the popup again with no purchase under way, and the price must not be
    // added a second time.
    Popup().OnPurchaseFinished(true);  // a late second answer of the same unpaid claim
    EXPECT_FLOAT_EQ(UserProfile::TotalPay(), paid);

    // Both balances are taken after the purchases and just before the claim, so the differences
    // below come from claim-all alone.
    const int gems = UserProfile::Gems(), energy = UserProfile::Energy();
    TapOn(kWindow + "/GetAllButton");
    // Level 1's free gold is already claimed, so claim-all takes five rewards: both paid tiers of
    // level 1 and all three tiers of level 2. The first paid tier gives 30 and 40 gems.
    EXPECT_EQ(UserProfile::Gems(), gems + 30 + 40) << "levels 1 and 2 of the first tier";
    EXPECT_EQ(UserProfile::Energy(), energy + 10) << "level 2's free energy";
    for (int level = 1; level <= 2; ++level)
        for (int tier = 0; tier < 3; ++tier) EXPECT_EQ(Pass::GetPassPayStageLevelItemRewardState(1, level, tier), 2);
    // Both tiers are bought, yet level 3 stays at 0 because its records are missing, and claim-all
    // must not touch it.
    EXPECT_EQ(Pass::GetPassPayStageLevelItemRewardState(1, 3, 0), 0);
    CloseReward();
    EXPECT_FALSE(Shown(kWindow + "/GetAllButton")) << "nothing left to claim";
}

TEST_F(PassPayPopupTest, EscapeClosesAnOpenSheetFirstThenLeavesForTheLobby) {
    Book(1, 1);
    Open();
    EXPECT_EQ(Text(kWindow + "/SecPayButton/Face/Caption"), "¥68");
    TapOn(kWindow + "/SecPayButton");
    Frames(Seconds(0.5f));
    EXPECT_EQ(Text(kSheet + "/ContentFader/Head"), LanguageManager::Get("secpassPayLabel_btn"));
    // The pass button behind shows a price, but with payments off the sheet's own button offers a
    // plain claim.
    EXPECT_EQ(Text(kSheet + "/ContentFader/PayButton/Face/Caption"), "Claim") << "payments off";
    // One key press may close one layer only. If the pass took the same press as its sheet, the
    // screen would already be the lobby here.
    Input::QueueKeyTap(KeyCode::Escape);
    Frames(Seconds(0.5f));
    EXPECT_FALSE(UI_PassPayPayPopInsider::Instance());
    EXPECT_EQ(StateManager::ScreenState(), S::PassPay);
    // With the sheet gone the second press reaches the pass, which leaves for the lobby and closes
    // with its state.
    Input::QueueKeyTap(KeyCode::Escape);
    Frames(Seconds(0.5f));
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby);
    EXPECT_FALSE(UI_PassPayGiftPopup::Instance());
}

// A plain TEST is enough, as LookOf works out slot, sprite and name key from its three arguments
// and needs no popup.
TEST(PassPayRewardDrawingRules, EachItemTypeDrawsItsSlotSpriteAndName) {
    using I = Enums::ItemType;
    using Slot = PassPayRewardDrawing::Look::Slot;
    struct Case {
        I type;
        int bind;
        bool dark;
        Slot slot;
        const char* sprite;
        const char* key;
    };
    // Gold changes both sprite and name key with the dark flag, while a dark Material keeps the
    // sprite that Spice has too. XP and SpriterRain have no slot in this drawing and must return
    // empty texts, not a leftover sprite.
    const Case cases[] = {
        {I::Gold, -1, true, Slot::Icon, "CoinIconUI3_1.5x_dark", "chest_gold_dark"},
        {I::Gold, -1, false, Slot::Icon, "CoinIconUI3_1.5x", "chest_gold"},
        {I::Evo, 7, false, Slot::Other, "Evo_Blue_01", ""},
        {I::Token, -1, false, Slot::Random, "token_random", "Tokens"},
        {I::Figurine, -2, false, Slot::Random, "fig_random", "chest_figurines"},
        {I::Material, 0, true, Slot::Random, "ingredient_random", "Materials"},
        {I::Spice, 0, false, Slot::Random, "ingredient_random", "Spices"},
        {I::DarkGemKey, 0, true, Slot::Random, "key_01_bold_dark", "DarkGemKey"},
        {I::SuperGemKey, 0, false, Slot::Random, "key_02_bold", "SuperGemKey"},
        {I::Key, 0, false, Slot::Icon, "key_00_bold", "Key"},
        {I::Energy, 0, false, Slot::Icon, "icon_energy", "gift_pop_stamina"},
        {I::ArenaCoins, 0, false, Slot::Icon, "skull_coin", "arena_coins"},
        {I::XP, 0, false, Slot::None, "", ""},
        {I::SpriterRain, 3, false, Slot::None, "", ""},
    };
    for (const Case& c : cases) {
        const PassPayRewardDrawing::Look look = PassPayRewardDrawing::LookOf(c.type, c.bind, c.dark);
        EXPECT_EQ(look.slot, c.slot) << Enums::ToString(c.type);
        EXPECT_EQ(look.sprite, c.sprite) << Enums::ToString(c.type);
        EXPECT_EQ(look.nameKey, c.key) << Enums::ToString(c.type);
    }
    // Evo has no name key to look up, so its name comes as ready text, and a caller has to handle
    // both ways.
    EXPECT_EQ(PassPayRewardDrawing::LookOf(I::Evo, 7, false).nameText, "EVO");
}

}  // namespace
}  // namespace qm::test
