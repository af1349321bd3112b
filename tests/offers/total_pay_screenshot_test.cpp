// Pictures of the spend milestones at 720 x 1280 over a lobby-coloured screen, light and dark,
// in English and Simplified Chinese, drawn headless (QM_SHOT_DIR names the folder).
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/HeroDB.h"
#include "offers/catalogue/packs/Quillmoor_TotalPayDB.h"
#include "offers/popups/totalpay/UI_TotalPayGiftPopup.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Sprite.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

TEST_F(OfferPopupTest, ScreenshotsOfTheSpendMilestonesInBothModesAndLanguages) {
    Quillmoor_PayConfig::Init();
    HeroDB::Init();
    Quillmoor_TotalPayDB::ResetForTests();
    Quillmoor_TotalPayDB::Init();
    // 40 paid: the first milestone claimed, the second claimable, the rest still ahead.
    UserProfile::SetTotalPay(40);
    Quillmoor_TotalPayDB::CheckData();
    Quillmoor_TotalPayDB::SetTotalPayReWard(1, 2);
    std::vector<std::string> shots;
    InModesAndLanguages([&](const std::string& tag, bool dark) {
        GameObject* backdrop = LobbyBackdrop(dark);
        StateManager::GoTo(Enums::ScreenState::TotalPay);
        Frames(Seconds(2.5f));  // past the launch tween, the rows' fade-in and the border's sweep
        ASSERT_TRUE(UI_TotalPayGiftPopup::Instance());
        shots.push_back(ShotPath("quillmoor_total_pay_" + tag + ".png"));
        ASSERT_TRUE(Screenshot::Save(shots.back()));
        StateManager::GoTo(Enums::ScreenState::MainLobby);
        Frames(Seconds(0.5f));
        Destroy(backdrop);
        Frames(1);
    });
    for (const std::string& shot : shots) EXPECT_GT(std::filesystem::file_size(shot), 1000u) << shot;
    EXPECT_NE(Bytes(shots[0]), Bytes(shots[2])) << "light and dark differ";
    EXPECT_NE(Bytes(shots[0]), Bytes(shots[1])) << "the languages differ";
    StateManager::SetDarkMode(false);
    Quillmoor_TotalPayDB::ResetForTests();
}

}  // namespace
}  // namespace qm::test
