// The dormant online gifts popup, entered directly as nothing in the game does: the grid of
// three to a row, the countdown on the first locked gift only and the gift it turns
// claimable, a single claim, claim-all handing over the claimable ids in order and closing,
// and the amount tints.
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "offers/catalogue/tables/Quillmoor_OnLineDB.h"
#include "offers/popups/online/UI_OnLineGiftItem.h"
#include "offers/popups/online/UI_OnLineGiftPopup.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;
using O = Quillmoor_OnLineDB;
const std::string kPopup = "UI Root/Camera/PopupNest/OnLinePopup";
const std::string kItems = kPopup + "/ContentFader/Window/Items";

// Adds the hero and online gift tables to the popup world. The base SetUp has to run first,
// because it resets the profile that these tables are then set up over.
class OnLineGiftPopupTest : public OfferPopupTest {
protected:
    void SetUp() override {
        OfferPopupTest::SetUp();
        HeroDB::Init();
        O::ResetForTests();
        O::Init();
    }
    void TearDown() override {
        O::ResetForTests();
        OfferPopupTest::TearDown();
    }
    // That much online time, counted already.
    static void Online(std::int64_t ms) { UserProfile::setOtherLocalStorage(O::kAccumulated, std::to_string(ms)); }
    void Open() {
        StateManager::GoTo(S::OnLine);
        Frames(Seconds(0.8f));  // past every cell's fade-in
        ASSERT_TRUE(UI_OnLineGiftPopup::Instance());
    }
    // Finds a cell by its object name, Gift plus the id, and gives null when there is no such
    // object.
    static UI_OnLineGiftItem* Cell(int id) {
        GameObject* o = Find(kItems + "/Gift" + std::to_string(id));
        return o ? o->GetComponent<UI_OnLineGiftItem>() : nullptr;
    }
};

TEST_F(OnLineGiftPopupTest, OnlyTheFirstLockedGiftCountsDownAndTurnsClaimableWhenItsTimeHasCome) {
    Online(200000);  // 200 s of gift 1's 300
    Open();
    ASSERT_EQ(UI_OnLineGiftPopup::Instance()->childItems.size(), 4u);
    // Ids start at 1, columns are 90 apart and rows 95. Integer division gives the row, so gift 4
    // sits at x 0, y -95, under gift 1.
    for (int id = 1; id <= 4; ++id) {
        const Vec3 p = Cell(id)->gameObject().transform().LocalPosition();
        EXPECT_EQ(p.x, ((id - 1) % 3) * 90.0f) << id;
        EXPECT_EQ(p.y, -((id - 1) / 3) * 95.0f) << id;
    }
    EXPECT_TRUE(Cell(1)->ableShowTime);
    // 300 s needed less 200 s online leaves 100 s, shown as 1 min 40 s.
    EXPECT_EQ(Cell(1)->timeOutLabels->Text(), "00:01:40");
    EXPECT_FALSE(Cell(2)->ableShowTime) << "later locked gifts show no countdown";
    EXPECT_EQ(Cell(2)->timeOutLabels->Alpha(), 0);

    // The time is raised in storage while the popup is open, so the change has to be noticed by
    // the running countdown and not by a fresh opening.
    Online(300000);
    Frames(2);  // the countdown turns gift 1 claimable, then moves on to gift 2
    EXPECT_EQ(O::GetSimpleStateOnLineReward(1), 1);
    EXPECT_TRUE(Cell(1)->lightSprite->gameObject().ActiveSelf());
    EXPECT_EQ(Cell(1)->getButton->Alpha(), 1);
    EXPECT_TRUE(Cell(2)->ableShowTime) << "the next locked gift counts down now";

    // The second tap lands when the gift is already at state 2, so its 10 gems must be added only
    // once.
    const int gems = UserProfile::Gems();
    Tap(Cell(1)->gameObject());
    Tap(Cell(1)->gameObject());
    EXPECT_EQ(O::GetSimpleStateOnLineReward(1), 2) << "written with the reward popup's grant, before it shows it";
    EXPECT_EQ(UserProfile::Gems(), gems + 10) << "once";
    EXPECT_TRUE(Cell(1)->readlyGameObject->ActiveSelf());
    CloseReward();
    EXPECT_TRUE(UI_OnLineGiftPopup::Instance()) << "a single claim leaves the popup open";
}

TEST_F(OnLineGiftPopupTest, ClaimAllHandsOverTheClaimableGiftsInOrderAndCloses) {
    // With no time online, no gift becomes claimable by itself. Gifts 1 and 3 are set to 1 by hand
    // and gift 2 stays locked at 0, so the claim has to skip over a gap.
    Online(0);
    O::setOnLineReWard(1, 1);
    O::setOnLineReWard(3, 1);
    Open();
    const int gems = UserProfile::Gems();
    TapOn(kPopup + "/ContentFader/Window/AllGetButton");
    EXPECT_EQ(GeneralManager::NowStoreGiftIndex, (std::vector<int>{1, 3}));
    // The tap only leaves the ids in NowStoreGiftIndex. The states move to 2 a moment later, which
    // is why the checks are split by short waits.
    EXPECT_EQ(O::GetSimpleStateOnLineReward(1), 1) << "nothing is claimed before the reward popup opens";
    Frames(Seconds(0.15f));
    EXPECT_EQ(O::GetSimpleStateOnLineReward(1), 2);
    EXPECT_EQ(O::GetSimpleStateOnLineReward(3), 2);
    EXPECT_EQ(O::GetSimpleStateOnLineReward(2), 0);
    Frames(Seconds(0.3f));
    EXPECT_FALSE(UI_OnLineGiftPopup::Instance()) << "claim-all closes the popup";
    // Gift 1 gives 10 gems and gift 3 gives 30.
    EXPECT_EQ(UserProfile::Gems(), gems + 10 + 30);
    CloseReward();
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby) << "the reward popup returns to the lobby";
}

TEST(OnLineGiftTints, AmountLabelsAreTintedByTheRewardsType) {
    using I = Enums::ItemType;
    // Every entry has its own red value, its index divided by 20, so comparing red alone shows
    // which palette entry was picked: 0.3 means entry 6.
    std::vector<Color> palette;
    for (int i = 0; i < 15; ++i) palette.push_back({static_cast<float>(i) / 20, 0, 0, 1});
    const auto gems = UI_OnLineGiftItem::TintOf(I::Gems, 0, false, palette);
    EXPECT_EQ(gems.first.r, palette[6].r);
    EXPECT_EQ(gems.second.r, palette[7].r);
    EXPECT_TRUE(gems.gradient);
    EXPECT_EQ(gems.gradientBottom.r, palette[8].r);
    // In dark mode gold takes a flat colour from ColorList and none from the palette.
    const auto darkGold = UI_OnLineGiftItem::TintOf(I::Gold, 0, true, palette);
    EXPECT_FALSE(darkGold.gradient);
    EXPECT_EQ(darkGold.first.b, ColorList::DarkGoldFontColor().b);
    const auto evo = UI_OnLineGiftItem::TintOf(I::Evo, 7, false, palette);  // 7 mod 5: blue
    EXPECT_EQ(evo.first.b, 1);
    EXPECT_EQ(evo.first.r, 0);
    // The remainder of -1 by 5 is still -1 in C++, so a random item has no colour of its own to
    // pick by remainder and gets white.
    EXPECT_EQ(UI_OnLineGiftItem::TintOf(I::Evo, -1, false, palette).first.g, 1) << "white";
    // A random figurine, also id -1, is drawn with a gradient instead, and its second colour is a
    // fixed one from outside the palette.
    const auto random = UI_OnLineGiftItem::TintOf(I::Figurine, -1, false, palette);
    EXPECT_TRUE(random.gradient);
    EXPECT_EQ(random.second.r, Color::FromBytes(123, 104, 158).r);
}

}  // namespace
}  // namespace qm::test
