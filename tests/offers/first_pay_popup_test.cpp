// The first-pay popup, which no screen opens: built from its template under the popup nest
// as whoever opens it would, with the first-pay table of the test. Which button shows, the
// gold and hero display, and a reward taken exactly once.
#include "offers/catalogue/packs/Quillmoor_FirstPayDB.h"
#include "offers/popups/firstpay/UI_FirstPayGiftPopup.h"
#include "data/HeroDB.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shop/UI_ShopPopup.h"
#include "shell/popups/PopupRegistry.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;

// The tests write the first-pay table as JSON text with Pack and Row; Open loads it, enters the
// FirstPay state and builds the popup by hand under the nest. They then read the popup's public
// members and call its methods directly, which also reaches actions whose button is hidden. The
// total paid and the taken state live outside the popup and carry over from one opening to the
// next, so the order of the openings within a test matters. Before a popup is opened again the
// earlier one is closed and the lobby state restored.
std::string Pack(const std::string& rows) { return R"([{"id":1,"money":0,"reward":[)" + rows + "]}]"; }
// Row(6, 5, -1) gives {"id":6,"num":5,"isDark":0,"bindID":-1}. In these tests kind 1 is gold, 2 is
// gems and 6 is a hero, where bindID -1 means a random one.
std::string Row(int kind, int num, int bindID) {
    return R"({"id":)" + std::to_string(kind) + R"(,"num":)" + std::to_string(num) + R"(,"isDark":0,"bindID":)" +
           std::to_string(bindID) + "}";
}

class FirstPayPopupTest : public OfferPopupTest {
protected:
    // Returns null if the popup component is missing, so callers assert the result first. The
    // pointer is not owned and is good only until that popup closes. The table load is checked
    // with EXPECT because a fatal assertion cannot stand in a function that returns a value.
    UI_FirstPayGiftPopup* Open(const std::string& table) {
        Quillmoor_FirstPayDB::Table().Clear();
        EXPECT_TRUE(Quillmoor_FirstPayDB::Table().LoadText(table, "test first-pay table"));
        StateManager::GoTo(S::FirstPay);
        GameObject* root = GameObject::Create("FirstPayGiftPopup", Find("UI Root/Camera/PopupNest")).Get();
        PopupRegistry::Built<UI_FirstPayGiftPopup>()(*root);
        Frames(Seconds(0.5f));
        return root->GetComponent<UI_FirstPayGiftPopup>();
    }
    // Reads only the first label of the set. An unset label gives "<missing>", which keeps it
    // apart from a label that is there but empty, as the random hero's count is expected to be.
    static std::string Text(const UI_FirstPayGiftPopup::Labels& set) {
        Label* l = set[0].Get();
        return l ? l->Text() : "<missing>";
    }
};

TEST_F(FirstPayPopupTest, GoldReadsAbbreviatedAndARandomHeroLeavesTheDisplayAsItIs) {
    struct Case {
        int gold;
        const char* shown;
    };
    // The shortened amount is cut, not rounded: 1500 reads "+1K". Below a thousand the number
    // stands in full.
    for (const Case& c : {Case{20000, "+20K"}, Case{1500, "+1K"}, Case{800, "+800"}, Case{2000000, "+2M"}}) {
        UI_FirstPayGiftPopup* popup = Open(Pack(Row(6, 5, -1) + "," + Row(1, c.gold, -1)));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Text(popup->otherRewardLabels), c.shown);
        EXPECT_EQ(Text(popup->figLabels), "") << "a random hero shows nothing";
        EXPECT_EQ(popup->bigRewardSprite->SpriteName(), "fig_random");
        // Closed and given time to go, so that the next round does not build a second object of
        // the same name in the nest.
        popup->CallItQuits();
        StateManager::GoTo(S::MainLobby);
        Frames(Seconds(0.5f));
    }
}

TEST_F(FirstPayPopupTest, AKnownHeroShowsItsNameCountAndStartingStars) {
    HeroDB::Init();
    const std::shared_ptr<HeroData> hero = HeroDB::GetData(10);
    ASSERT_TRUE(hero);
    UI_FirstPayGiftPopup* popup = Open(Pack(Row(6, 5, 10)));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->figLabels), "x5");
    EXPECT_EQ(Text(popup->herosTitleUILabels), hero->Name);
    EXPECT_EQ(popup->bigRewardSprite->SpriteName(), "fig_" + hero->Prefix);
    // A star takes 36 units of width. For a hero with StarMax 5 and StarStart 2 the background is
    // 180 wide, the stars 72, and the stars' x is -90, minus half the background.
    EXPECT_EQ(popup->bigRewardStarBg->Width(), hero->StarMax * 36);
    EXPECT_EQ(popup->bigRewardStar->Width(), hero->StarStart * 36);
    EXPECT_FLOAT_EQ(popup->bigRewardStar->gameObject().transform().LocalPosition().x,
                    static_cast<float>(-(hero->StarMax * 36 / 2)));
}

TEST_F(FirstPayPopupTest, TheRewardOpensAfterAPurchaseAndIsTakenOnce) {
    const std::string table = Pack(Row(2, 200, -1) + "," + Row(1, 5000, -1));
    UI_FirstPayGiftPopup* popup = Open(table);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->goGems->ActiveInHierarchy()) << "nothing paid: only the shop button";
    EXPECT_FALSE(popup->getReward->ActiveInHierarchy());
    EXPECT_TRUE(UserProfile::IsFirstPopFirstPayOver());
    // Called directly although its button is hidden: the method itself has to refuse while nothing
    // is paid.
    popup->GetReward();
    EXPECT_EQ(Quillmoor_FirstPayDB::getFirstPayLocal(), 0) << "nothing paid, nothing taken";
    popup->CallItQuits();
    StateManager::GoTo(S::MainLobby);
    Frames(Seconds(0.5f));

    UserProfile::SetTotalPay(6);
    // Both balances start at zero, so the sums checked below are exactly the pack's 200 gems and
    // 5000 gold.
    UserProfile::SetGems(0);
    UserProfile::SetGold(0);
    popup = Open(table);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->goGems->ActiveInHierarchy());
    EXPECT_TRUE(popup->getReward->ActiveInHierarchy());
    Tap(*popup->getReward.Get());
    // No frame runs between the tap and this call, so the first claim must already have barred the
    // second.
    popup->GetReward();  // a second tap
    Frames(Seconds(0.5f));
    EXPECT_EQ(Quillmoor_FirstPayDB::getFirstPayLocal(), 2);
    EXPECT_TRUE(UserProfile::isGetFirstPay());
    EXPECT_EQ(UserProfile::Gems(), 200);
    EXPECT_EQ(UserProfile::Gold(), 5000);
    EXPECT_TRUE(UI_RewardPopup::Instance);
    CloseReward();
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby) << "closing the reward returns to the lobby";

    // Opened again, the taken reward grants nothing more.
    popup = Open(table);
    ASSERT_NE(popup, nullptr);
    // The total paid is still 6 here, so only the taken state, 2, can stop this claim.
    popup->GetReward();
    Frames(Seconds(0.5f));
    EXPECT_EQ(UserProfile::Gems(), 200);
    EXPECT_EQ(UserProfile::Gold(), 5000);
}

TEST_F(FirstPayPopupTest, TheShopButtonGoesToTheGemPageOnceAndClosesThePopupOnce) {
    UI_FirstPayGiftPopup* popup = Open(Pack(Row(1, 5000, -1)));
    ASSERT_NE(popup, nullptr);
    Tap(*popup->goGems.Get());
    // Repeats the button's action before the popup has had a frame to close.
    popup->GoGems();
    EXPECT_EQ(StateManager::ScreenState(), S::Shop);
    EXPECT_EQ(UI_ShopPopup::ShopPage, ShopPages::BuyGems);
    Frames(Seconds(0.5f));
    EXPECT_EQ(Find("UI Root/Camera/PopupNest/FirstPayGiftPopup"), nullptr);
}

}  // namespace
}  // namespace qm::test
