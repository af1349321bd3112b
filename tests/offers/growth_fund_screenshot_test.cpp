// Pictures of the growth fund and of its purchase sheet at 720 x 1280 over a lobby-coloured
// screen, light and dark, in English and Simplified Chinese, drawn headless (QM_SHOT_DIR
// names the folder).
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/HeroDB.h"
#include "data/Quillmoor_ItemForGame.h"
#include "offers/catalogue/tables/GrowthFundDB.h"
#include "offers/popups/funds/UI_GrowthFundPopup.h"
#include "offers/popups/pass/UI_PassPayPayPopInsider.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Sprite.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

TEST_F(OfferPopupTest, ScreenshotsOfTheGrowthFundAndItsSheetInBothModesAndLanguages) {
    Quillmoor_PayConfig::Init();
    Quillmoor_ItemForGame::ResetForTests();
    Quillmoor_ItemForGame::GetInstance().Init();
    HeroDB::Init();
    OnPhone();
    // XP level 12: two rows reached; the cheap tiers bought and the gems fund's first free
    // reward claimed, so that every state of a reward shows.
    UserProfile::SetXPLevel(12);
    GrowthFundDB::ResetForTests();
    GrowthFundDB::Init();
    for (int fund = 0; fund <= 2; ++fund) GrowthFundDB::BuyByActionId(GrowthFundDB::GetPriceByType(fund).first);
    GrowthFundDB::SetGrowthFundRewardState(0, 5, 0, 2, true);
    std::vector<std::string> shots;
    InModesAndLanguages([&](const std::string& tag, bool dark) {
        GameObject* backdrop = LobbyBackdrop(dark);
        // Light: the gems fund; dark: the dark gold fund.
        StateManager::GoTo(Enums::ScreenState::GrowthFund, dark ? 2 : 0);
        Frames(Seconds(2.5f));  // past the launch tween, the rows' fade-in and the border's sweep
        ASSERT_TRUE(UI_GrowthFundPopup::Instance());
        shots.push_back(ShotPath("quillmoor_fund_" + tag + ".png"));
        ASSERT_TRUE(Screenshot::Save(shots.back()));
        UI_GrowthFundPopup::Instance()->ExpensivePay();
        Frames(Seconds(2.5f));
        ASSERT_TRUE(UI_PassPayPayPopInsider::Instance());
        shots.push_back(ShotPath("quillmoor_fund_sheet_" + tag + ".png"));
        ASSERT_TRUE(Screenshot::Save(shots.back()));
        StateManager::GoTo(Enums::ScreenState::MainLobby);
        Frames(Seconds(0.5f));
        EXPECT_FALSE(UI_PassPayPayPopInsider::Instance()) << "the sheet goes with the fund";
        Destroy(backdrop);
        Frames(1);
    });
    for (const std::string& shot : shots) EXPECT_GT(std::filesystem::file_size(shot), 1000u) << shot;
    EXPECT_NE(Bytes(shots[0]), Bytes(shots[4])) << "light and dark differ";
    EXPECT_NE(Bytes(shots[0]), Bytes(shots[2])) << "the languages differ";
    StateManager::SetDarkMode(false);
    Quillmoor_ItemForGame::ResetForTests();
    GrowthFundDB::ResetForTests();
}

}  // namespace
}  // namespace qm::test
