// Pictures of the battle pass and of its purchase sheet at 720 x 1280 over a lobby-coloured
// screen, light and dark, in English and Simplified Chinese, drawn headless (QM_SHOT_DIR
// names the folder).
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/HeroDB.h"
#include "data/Quillmoor_ItemForGame.h"
#include "offers/catalogue/packs/Quillmoor_PassPayDB.h"
#include "offers/popups/pass/UI_PassPayGiftPopup.h"
#include "offers/popups/pass/UI_PassPayPayPopInsider.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Sprite.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

TEST_F(OfferPopupTest, ScreenshotsOfTheBattlePassAndItsSheetInBothModesAndLanguages) {
    Quillmoor_PayConfig::Init();
    Quillmoor_ItemForGame::ResetForTests();
    Quillmoor_ItemForGame::GetInstance().Init();
    HeroDB::Init();
    Quillmoor_PassPayDB::ResetForTests();
    Quillmoor_PassPayDB::Init();
    OnPhone();
    // Chapter 2 shown, its levels 1 and 2 reached, the first tier bought and level 1's free
    // reward claimed: every state of a reward shows.
    for (auto stage : {Enums::StageType::Forest, Enums::StageType::Beach})
        UserProfile::SetLevelProgress(Enums::ModeType::Light, stage, std::vector<UserProfile::LevelProgress>(12));
    Quillmoor_PassPayDB::CheckData();
    Quillmoor_PassPayDB::BuyTier(2, 1);
    Quillmoor_PassPayDB::SetPassPayStageLevelItemReWardState(2, 1, 0, 2);
    std::vector<std::string> shots;
    InModesAndLanguages([&](const std::string& tag, bool dark) {
        GameObject* backdrop = LobbyBackdrop(dark);
        StateManager::GoTo(Enums::ScreenState::PassPay);
        Frames(Seconds(2.5f));  // past the launch tween, the rows' fade-in and the border's sweep
        ASSERT_TRUE(UI_PassPayGiftPopup::Instance());
        shots.push_back(ShotPath("quillmoor_pass_" + tag + ".png"));
        ASSERT_TRUE(Screenshot::Save(shots.back()));
        UI_PassPayGiftPopup::Instance()->SecPayPassPay();
        Frames(Seconds(2.5f));
        ASSERT_TRUE(UI_PassPayPayPopInsider::Instance());
        shots.push_back(ShotPath("quillmoor_pass_sheet_" + tag + ".png"));
        ASSERT_TRUE(Screenshot::Save(shots.back()));
        StateManager::GoTo(Enums::ScreenState::MainLobby);
        Frames(Seconds(0.5f));
        EXPECT_FALSE(UI_PassPayPayPopInsider::Instance()) << "the sheet goes with the pass";
        Destroy(backdrop);
        Frames(1);
    });
    for (const std::string& shot : shots) EXPECT_GT(std::filesystem::file_size(shot), 1000u) << shot;
    EXPECT_NE(Bytes(shots[0]), Bytes(shots[4])) << "light and dark differ";
    EXPECT_NE(Bytes(shots[0]), Bytes(shots[2])) << "the languages differ";
    Quillmoor_ItemForGame::ResetForTests();
    Quillmoor_PassPayDB::ResetForTests();
}

}  // namespace
}  // namespace qm::test
