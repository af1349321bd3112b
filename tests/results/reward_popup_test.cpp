// The offer reward popup as the game loads it, through the frame loop: what its set-up grants
// and shows, the reveal's end and its skip (what each ends of a re-issued order's state), the
// final list and the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Sprite.h"
#include "results/UI_RewardPopup.h"
#include "shell/boot/GeneralManager.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

using Row = UI_RewardPopup::RewardRow;
// Scene path of the popup once the manager has built it; the tap and visibility checks append a
// child's name.
constexpr const char* kPopup = "UI Root/Camera/PopupNest/RewardPopup";

// Fixture that opens the popup through the manager and lets frames pass, so grants made at set-up
// can be told from what the reveal does later.
class RewardPopupReveal : public OfferPopupTest {
protected:
    void SetUp() override {
        OfferPopupTest::SetUp();
        // Offer row id grants 10 x id gems: the records tell the rows apart.
        UI_RewardPopup::OfferRows = [](Enums::MatchDBGiftType, int id, int, int) {
            return std::vector<Row>{{2, 10 * id, 0, 0}};
        };
    }
    void TearDown() override {
        UI_RewardPopup::OfferRows = nullptr;
        OfferPopupTest::TearDown();
    }
    // A re-issued order of the dark side being delivered while the screen shows the light side.
    static void ReissuedDarkOrder() {
        GeneralManager::isPayOutReward = true;
        GeneralManager::payoutRewardIsDark = true;
        GeneralManager::payoutRewardChestBundleIndex = 2;
        GeneralManager::payoutRewardPrpoName = "pack";
    }
    // Fills the statics, has the manager create the popup and runs one frame before looking it up.
    // The result is null if no popup of that type is there, so callers assert on it before use.
    UI_RewardPopup* Open(Enums::MatchDBGiftType type, std::vector<int> ids) {
        GeneralManager::NowStoreGiftType = type;
        GeneralManager::NowStoreGiftIndex = std::move(ids);
        GeneralManager::PaySuccessCallBack = [this] { ++confirmations; };
        // EXPECT and not ASSERT, because gtest's fatal checks need a function that returns void.
        EXPECT_NE(GeneralManager::CreatPopObject(Enums::Popups::RewardPopup), nullptr);
        Frames(1);
        return dynamic_cast<UI_RewardPopup*>(UI_RewardPopup::Instance.Get());
    }
    // The card on the final list's first tile.
    static UI_RewardStoreItem* FirstTile(UI_RewardPopup& popup) {
        // Tiles are told apart only by position, so this finds a card only when it sits exactly at
        // (-137, 35); with no card there the result is null.
        for (const auto& h : popup._storeItems)
            if (UI_RewardStoreItem* card = h.Get()) {
                const Vec3 at = card->transform().LocalPosition();
                if (at.x == -137 && at.y == 35) return card;
            }
        return nullptr;
    }
    int confirmations = 0;
};

TEST_F(RewardPopupReveal, TheRevealEndsTheRedeliveryFlagOnlyAndListsTheLastRecordFirst) {
    ReissuedDarkOrder();
    const int gems = UserProfile::Gems();
    UI_RewardPopup* popup = Open(Enums::MatchDBGiftType::StagePay, {1, 2, 3});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(UserProfile::Gems(), gems + 60) << "granted at set-up";
    EXPECT_EQ(confirmations, 1);
    // The frame takes the re-issued order's side, not the screen's.
    ASSERT_TRUE(popup->innerBG);
    EXPECT_EQ(popup->innerBG->SpriteName(), "StoneBGframeDark");
    EXPECT_EQ(popup->Chest->SpriteName(), "storeGift");
    EXPECT_FLOAT_EQ(popup->Chest->transform().LocalScale().x, 1.5f);
    // The close button's node waits 260 below the screen's foot.
    EXPECT_FLOAT_EQ(popup->buttonPos, -640);
    // buttonPos is where the button will rest: -640 - 260 = -900 now, and -640 again once the list
    // is shown.
    EXPECT_FLOAT_EQ(popup->ButtonNode->transform().LocalPosition().y, -900);
    Frames(Seconds(1.2f));
    EXPECT_TRUE(GeneralManager::isPayOutReward) << "still delivering during the reveal";
    EXPECT_TRUE(Shown(std::string(kPopup) + "/SkipBtn"));

    Frames(Seconds(8));
    EXPECT_FALSE(GeneralManager::isPayOutReward);
    // A reveal that runs to its end clears one flag and leaves side, bundle index and name alone;
    // the skip test expects all four reset.
    EXPECT_TRUE(GeneralManager::payoutRewardIsDark) << "only the skip resets the other parameters";
    EXPECT_EQ(GeneralManager::payoutRewardChestBundleIndex, 2);
    EXPECT_EQ(GeneralManager::payoutRewardPrpoName, "pack");
    EXPECT_FALSE(Shown(std::string(kPopup) + "/SkipBtn"));
    ASSERT_EQ(popup->_storeItems.size(), 3u);
    UI_RewardStoreItem* first = FirstTile(*popup);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->StoreData.Amount, 30) << "the last granted record takes the first tile";
    EXPECT_FLOAT_EQ(popup->ButtonNode->transform().LocalPosition().y, -640);
    EXPECT_FALSE(UI_RewardPopup::SkipAnims) << "nobody tapped";
}

TEST_F(RewardPopupReveal, TheSkipEndsTheRevealAtOnceAndResetsEveryPayOutParameter) {
    ReissuedDarkOrder();
    UI_RewardPopup* popup = Open(Enums::MatchDBGiftType::StagePay, {1, 2, 3, 4});
    ASSERT_NE(popup, nullptr);
    // Taken after the grants and before the tap, so the later comparison catches a skip that
    // grants twice or takes something back.
    const std::string granted = UserProfile::SaveText();
    Frames(Seconds(1.2f));
    ASSERT_TRUE(Shown(std::string(kPopup) + "/SkipBtn"));
    TapOn(std::string(kPopup) + "/SkipBtn");
    EXPECT_TRUE(UI_RewardPopup::SkipAnims) << "a tap during the reveal";
    EXPECT_FALSE(GeneralManager::isPayOutReward);
    EXPECT_FALSE(GeneralManager::payoutRewardIsDark);
    EXPECT_EQ(GeneralManager::payoutRewardChestBundleIndex, -2);
    EXPECT_TRUE(GeneralManager::payoutRewardPrpoName.empty());
    Frames(Seconds(1));
    EXPECT_EQ(UserProfile::SaveText(), granted) << "the grants stay as they were";
    ASSERT_EQ(popup->_storeItems.size(), 4u);
    // The tap cuts the reveal short, so cards it had not reached yet must be visible too.
    for (const auto& h : popup->_storeItems) EXPECT_TRUE(h->gameObject().ActiveInHierarchy());
    UI_RewardStoreItem* first = FirstTile(*popup);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->StoreData.Amount, 40);
}

TEST_F(RewardPopupReveal, AnEmptyHandOverOpensNoCardsAndCloseReturnsToTheLobbyOnce) {
    GeneralManager::IsAviliableShowLobby = true;
    // Starts away from the lobby, otherwise the move to MainLobby after the tap would prove
    // nothing.
    StateManager::GoTo(Enums::ScreenState::None);
    UI_RewardPopup* popup = Open(Enums::MatchDBGiftType::FirstPay, {});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title, "");
    Frames(Seconds(3));
    EXPECT_TRUE(popup->_storeItems.empty());
    EXPECT_FALSE(Shown(std::string(kPopup) + "/SkipBtn"));
    TapOn(std::string(kPopup) + "/ButtonNode/MainButton");
    EXPECT_EQ(StateManager::ScreenState(), Enums::ScreenState::MainLobby);
    EXPECT_FALSE(GeneralManager::IsAviliableShowLobby);
    // A second tap before the popup is gone changes nothing.
    StateManager::GoTo(Enums::ScreenState::None);
    // Flag and screen are armed again, so a second run of the close would show as a move to the
    // lobby and a cleared flag.
    GeneralManager::IsAviliableShowLobby = true;
    // The instance may already be gone; dynamic_cast of a null pointer gives null, so the call is
    // then skipped and the checks still hold.
    if (UI_RewardPopup* still = dynamic_cast<UI_RewardPopup*>(UI_RewardPopup::Instance.Get())) still->ButtonClicked();
    EXPECT_EQ(StateManager::ScreenState(), Enums::ScreenState::None);
    EXPECT_TRUE(GeneralManager::IsAviliableShowLobby);
    // Left true, the static flag would carry over into later tests.
    GeneralManager::IsAviliableShowLobby = false;
}

}  // namespace
}  // namespace qm::test
