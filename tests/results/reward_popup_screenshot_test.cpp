// Pictures of the offer reward popup at 720 x 1280 over a lobby-coloured screen, light and
// dark, during the cards' flight and on the final list, drawn headless (QM_SHOT_DIR names the
// folder).
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/Screenshot.h"
#include "results/UI_RewardPopup.h"
#include "shell/boot/GeneralManager.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

TEST_F(OfferPopupTest, ScreenshotsOfTheRewardPopupDuringAndAfterTheReveal) {
    UI_RewardPopup::OfferRows = [](Enums::MatchDBGiftType, int id, int, int) {
        return std::vector<UI_RewardPopup::RewardRow>{{2, 10 * id, 0, 0}, {1, 100 * id, 0, 0}};
    };
    std::vector<std::string> shots;
    for (bool dark : {false, true}) {
        StateManager::SetDarkMode(dark);
        GameObject* backdrop = LobbyBackdrop(dark);
        GeneralManager::NowStoreGiftType = Enums::MatchDBGiftType::StagePay;
        GeneralManager::NowStoreGiftIndex = {1, 2};
        ASSERT_NE(GeneralManager::CreatPopObject(Enums::Popups::RewardPopup), nullptr);
        const std::string tag = dark ? "dark" : "light";
        Frames(Seconds(1.3f));
        shots.push_back(ShotPath("quillmoor_reward_reveal_" + tag + ".png"));
        ASSERT_TRUE(Screenshot::Save(shots.back()));
        Frames(Seconds(6));
        shots.push_back(ShotPath("quillmoor_reward_final_" + tag + ".png"));
        ASSERT_TRUE(Screenshot::Save(shots.back()));
        EXPECT_GT(std::filesystem::file_size(shots.back()), 1000u);
        CloseReward();
        Destroy(backdrop);
        Frames(1);
    }
    EXPECT_NE(Bytes(shots[1]), Bytes(shots[3])) << "light and dark differ";
    UI_RewardPopup::OfferRows = nullptr;
}

}  // namespace
}  // namespace qm::test
