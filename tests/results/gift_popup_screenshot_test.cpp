// Pictures of the hourly gift popup at 720 x 1280 over a lobby-coloured screen, light and
// dark, after the gift is unwrapped, drawn headless (QM_SHOT_DIR names the folder).
#include <filesystem>
#include <string>
#include <vector>

#include "data/Tuning.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Sprite.h"
#include "results/UI_GiftPopup.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

TEST_F(OfferPopupTest, ScreenshotsOfTheGiftPopupUnwrapped) {
    UserProfile::SetXPLevel(Tuning::GiftXpLevelRequirement);
    std::vector<std::string> shots;
    for (bool dark : {false, true}) {
        StateManager::SetDarkMode(dark);
        GameObject* backdrop = LobbyBackdrop(dark);
        StateManager::GoTo(Enums::ScreenState::Gift);
        Frames(Seconds(1.5f));
        ASSERT_TRUE(UI_GiftPopup::Instance);
        const auto* gift = dynamic_cast<const UI_GiftPopup*>(UI_GiftPopup::Instance.Get());
        ASSERT_TRUE(gift && !gift->bgs.empty() && gift->bgs[0]);
        EXPECT_EQ(gift->bgs[0]->SpriteName(), dark ? "StoneBGframeDark" : "StoneBGframe");
        // The player's tap unwraps it.
        Input::QueuePointerDown({360, 640});
        Frames(2);
        Input::QueuePointerUp({360, 640});
        Frames(Seconds(2.5f));
        shots.push_back(ShotPath(std::string("quillmoor_gift_") + (dark ? "dark" : "light") + ".png"));
        ASSERT_TRUE(Screenshot::Save(shots.back()));
        EXPECT_GT(std::filesystem::file_size(shots.back()), 1000u);
        TapOn("UI Root/Camera/PopupNest/GiftPopup/CollectButton");
        Frames(Seconds(1));
        ASSERT_FALSE(UI_GiftPopup::Instance) << "Collect closes the gift";
        Destroy(backdrop);
        Frames(1);
    }
    EXPECT_NE(Bytes(shots[0]), Bytes(shots[1])) << "light and dark differ";
}

}  // namespace
}  // namespace qm::test
