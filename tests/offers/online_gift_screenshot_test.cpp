// Pictures of the online gifts (entered directly, as nothing in the game opens them) at 720 x 1280 over a lobby-coloured screen, light and dark,
// in English and Simplified Chinese, drawn headless (QM_SHOT_DIR names the folder).
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/HeroDB.h"
#include "offers/catalogue/tables/Quillmoor_OnLineDB.h"
#include "offers/popups/online/UI_OnLineGiftPopup.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Sprite.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

TEST_F(OfferPopupTest, ScreenshotsOfTheOnlineGiftsInBothModesAndLanguages) {
    Quillmoor_PayConfig::Init();
    HeroDB::Init();
    Quillmoor_OnLineDB::ResetForTests();
    Quillmoor_OnLineDB::Init();
    // 400 s online: gift 1 claimed, gift 2 claimable, gift 3 counting down.
    UserProfile::setOtherLocalStorage(Quillmoor_OnLineDB::kAccumulated, "400000");
    Quillmoor_OnLineDB::setOnLineReWard(1, 2);
    Quillmoor_OnLineDB::setOnLineReWard(2, 1);
    std::vector<std::string> shots;
    InModesAndLanguages([&](const std::string& tag, bool dark) {
        GameObject* backdrop = LobbyBackdrop(dark);
        StateManager::GoTo(Enums::ScreenState::OnLine);
        Frames(Seconds(2.5f));  // past the launch tween, the rows' fade-in and the border's sweep
        ASSERT_TRUE(UI_OnLineGiftPopup::Instance());
        shots.push_back(ShotPath("quillmoor_online_" + tag + ".png"));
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
    Quillmoor_OnLineDB::ResetForTests();
}

}  // namespace
}  // namespace qm::test
