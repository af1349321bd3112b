// The spend milestones as the game opens them, on the shipped milestone table: thresholds and
// progress in either currency, the buttons by state, taps ignored during a row's fade-in, a
// claim written before the reward popup grants it and granted once, the way to the shop's gem
// page, Escape, and the reward names.
#include "data/HeroDB.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "offers/catalogue/packs/Quillmoor_TotalPayDB.h"
#include "offers/popups/totalpay/UI_TotalPayGiftItem.h"
#include "offers/popups/totalpay/UI_TotalPayGiftItemToItem.h"
#include "offers/popups/totalpay/UI_TotalPayGiftPopup.h"
#include "platform/ui/Label.h"
#include "shop/UI_ShopPopup.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;
using Milestones = Quillmoor_TotalPayDB;
// Find takes these as full scene paths. The window sits below the popup's fader, and Row extends
// kWindow down to the list's Wrap.
const std::string kPopup = "UI Root/Camera/PopupNest/TotalPayPopup";
const std::string kWindow = kPopup + "/ContentFader/Window";

// Safe on a missing node: a null object, an absent child or a child without a Label gives
// "<missing name>", so a failed comparison names the child that was not there.
std::string Text(GameObject* o, const std::string& child) {
    GameObject* c = o ? o->FindChild(child) : nullptr;
    Label* l = c ? c->GetComponent<Label>() : nullptr;
    return l ? l->Text() : "<missing " + child + ">";
}

// The milestone table and the currency flag are reached through static calls and outlive a test,
// so the fixture resets the table on both sides of each test and puts the flag back at the end.
class TotalPayPopupTest : public OfferPopupTest {
protected:
    void SetUp() override {
        OfferPopupTest::SetUp();
        Quillmoor_PayConfig::Init();
        HeroDB::Init();
        Milestones::ResetForTests();
        Milestones::Init();
    }
    void TearDown() override {
        // The rows test ends on a dollar case; without this the flag would still be set for the
        // next test in the process.
        OrsinaSDK_ConfigData::SetIsUSPayPrice(false);
        Milestones::ResetForTests();
        OfferPopupTest::TearDown();
    }
    // The total is written first because CheckData brings the milestones' states up to it: after
    // Paid(12), milestone 1 with its threshold of ¥6 reads state 1, claimable.
    static void Paid(float total) {
        UserProfile::SetTotalPay(total);
        Milestones::CheckData();
    }
    // Runs a single frame, enough for the popup to exist but not for its rows to finish fading in;
    // the claim test relies on that. A failed ASSERT_TRUE returns from Open only, not from the
    // test that called it.
    void Open() {
        StateManager::GoTo(S::TotalPay);
        Frames(1);
        ASSERT_TRUE(UI_TotalPayGiftPopup::Instance());
    }
    // The shown row of a milestone.
    static GameObject* Row(int id) {
        GameObject* wrap = Find(kWindow + "/ListAnchor/List/Wrap");
        if (!wrap) return nullptr;
        for (const auto& child : wrap->Children()) {
            auto* cell = child->GetComponent<UI_TotalPayGiftItem>();
            // Matched by giftID rather than by position in the list, and only among cells that are
            // active with all their parents, so a hidden cell with the same id is passed over.
            if (cell && child->ActiveInHierarchy() && cell->giftID == id) return child.get();
        }
        return nullptr;
    }
    // A part that does not exist reads the same as one switched off. ActiveSelf looks at the
    // part's own flag, not at its parents.
    static bool On(GameObject* row, const char* part) {
        GameObject* o = row ? row->FindChild(part) : nullptr;
        return o && o->ActiveSelf();
    }
};

TEST_F(TotalPayPopupTest, RowsShowTheirThresholdProgressAndTheButtonOfTheirState) {
    struct Case {
        bool us;
        float paid;
        int id;
        const char *threshold, *progress, *button;
    };
    // The paid side stops at the threshold: 12 paid against ¥6 reads 6/6, and $5.98 against $4.99
    // reads 4.99/4.99. Below the threshold the real total stands there under the other colour tag,
    // as in 12/30.
    const Case cases[] = {
        {false, 12, 1, "¥6", "([FFFFFF]6/6[FFFFFF])", "GetButton"},
        {false, 12, 2, "¥30", "([FF7F80]12/30[FFFFFF])", "UnFinishButton"},
        {false, 30, 2, "¥30", "([FFFFFF]30/30[FFFFFF])", "GetButton"},  // exactly the threshold
        {true, 5.98f, 2, "$4.99", "([FFFFFF]4.99/4.99[FFFFFF])", "GetButton"},
        {true, 5.98f, 3, "$14.99", "([FF7F80]5.98/14.99[FFFFFF])", "UnFinishButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.us ? " $" : " ¥"));
        // The currency is set before the table is loaded and the total compared, so nothing in
        // this case is worked out in the currency of the case before.
        OrsinaSDK_ConfigData::SetIsUSPayPrice(c.us);
        Milestones::ResetForTests();
        Milestones::Init();
        Paid(c.paid);
        Open();
        GameObject* row = Row(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Text(row, "Threshold"), c.threshold);
        EXPECT_EQ(Text(row, "Progress"), c.progress);
        for (const char* button : {"GetButton", "UnFinishButton", "ReadyButton"})
            EXPECT_EQ(On(row, button), std::string(button) == c.button) << button;
        // The popup has to be gone before the next case, or Open would find the old instance and
        // pass without a new one.
        StateManager::GoTo(S::MainLobby);
        Frames(Seconds(0.5f));
        EXPECT_FALSE(UI_TotalPayGiftPopup::Instance());
    }
}

TEST_F(TotalPayPopupTest, AClaimWaitsForTheFadeInIsWrittenFirstAndGrantsOnce) {
    Paid(12);
    Open();
    GameObject* row = Row(1);
    ASSERT_NE(row, nullptr);
    // Read before the first tap, so a grant wrongly made by the ignored tap would show in the sums
    // below as well.
    const int gems = UserProfile::Gems(), gold = UserProfile::Gold();
    Tap(*row->FindChild("GetButton"));  // during the row's fade-in
    EXPECT_EQ(Milestones::GetSimpleStateTotalPayReward(1), 1) << "nothing before the fade-in ends";
    Frames(Seconds(0.5f));
    Tap(*row->FindChild("GetButton"));
    // A second tap on the same button must add nothing: the gems end at 50 more, not 100.
    Tap(*row->FindChild("GetButton"));
    EXPECT_EQ(Milestones::GetSimpleStateTotalPayReward(1), 2) << "written with the reward popup's grant, before it shows it";
    EXPECT_EQ(UserProfile::Gems(), gems + 50);
    EXPECT_EQ(UserProfile::Gold(), gold + 3000);
    EXPECT_TRUE(On(row, "ReadyButton"));
    EXPECT_FALSE(On(row, "GetButton"));
    CloseReward();
    EXPECT_TRUE(UI_TotalPayGiftPopup::Instance()) << "the popup stays open after a claim";
    EXPECT_EQ(UserProfile::Gems(), gems + 50) << "once";
    EXPECT_TRUE(On(Row(2), "UnFinishButton")) << "the other rows are unchanged";

    // Its rewards laid out 60 apart; a tap on any of them shows its information.
    GameObject* rewards = row->FindChild("Rewards");
    ASSERT_NE(rewards, nullptr);
    std::vector<float> xs;
    // Switched-off children are skipped; the three rewards left stand at 60 times their place, 0,
    // 60 and 120.
    for (const auto& child : rewards->Children())
        if (child->ActiveSelf()) xs.push_back(child->transform().LocalPosition().x);
    EXPECT_EQ(xs, (std::vector<float>{0, 60, 120}));
    Tap(*rewards->Children()[0]);
    EXPECT_TRUE(Find("UI Root/Camera/PopupNest/ItemForGameInfoPopup"));
}

TEST_F(TotalPayPopupTest, AMilestoneNotReachedLeadsToTheGemPageAndEscapeToTheLobby) {
    Paid(0);
    Open();
    Frames(Seconds(0.5f));
    // Starts on another page, so that BuyGems below can only have come from the tap.
    UI_ShopPopup::ShopPage = ShopPages::Market;
    Tap(*Row(1)->FindChild("UnFinishButton"));
    EXPECT_EQ(StateManager::ScreenState(), S::Shop);
    EXPECT_EQ(UI_ShopPopup::ShopPage, ShopPages::BuyGems);
    Frames(Seconds(0.5f));
    EXPECT_FALSE(UI_TotalPayGiftPopup::Instance());

    StateManager::GoTo(S::MainLobby);
    Open();
    Input::QueueKeyTap(KeyCode::Escape);
    Frames(Seconds(0.5f));
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby);
    EXPECT_FALSE(UI_TotalPayGiftPopup::Instance());
}

TEST(TotalPayRewardNames, RandomTokensAndFigurinesHaveTheirOwnNames) {
    using I = Enums::ItemType;
    HeroDB::Init();
    const std::shared_ptr<HeroData> hero = HeroDB::GetData(0);
    ASSERT_TRUE(hero);
    // The cast to unsigned char matters for names outside ASCII: toupper is undefined for a
    // negative char.
    auto upper = [](std::string s) {
        for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return s;
    };
    // An id of -1 stands for a random hero and gets a key of its own, while 0 is a real hero id.
    // The last argument picks ZnName over Name.
    EXPECT_EQ(UI_TotalPayGiftItemToItem::LookOf(I::Token, -1, false, false).nameKey, "randomToken");
    EXPECT_EQ(UI_TotalPayGiftItemToItem::LookOf(I::Token, 0, false, false).nameKey, "Tokens");
    EXPECT_EQ(UI_TotalPayGiftItemToItem::LookOf(I::Figurine, -1, false, false).nameKey, "randomFig");
    EXPECT_EQ(UI_TotalPayGiftItemToItem::LookOf(I::Figurine, 0, false, false).nameText, upper(hero->Name));
    EXPECT_EQ(UI_TotalPayGiftItemToItem::LookOf(I::Figurine, 0, false, true).nameText, upper(hero->ZnName));
    EXPECT_EQ(UI_TotalPayGiftItemToItem::LookOf(I::Gold, 0, true, false).sprite, "CoinIconUI3_1.5x_dark") << "by the row";
    EXPECT_EQ(UI_TotalPayGiftItemToItem::LookOf(I::XP, 0, false, false).slot, PassPayRewardDrawing::Look::Slot::None);
}

}  // namespace
}  // namespace qm::test
