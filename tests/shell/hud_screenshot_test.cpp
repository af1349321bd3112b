/*
 * Draws the top bar into two image files, one in light and one in dark mode, and checks that both
 * have content and differ. The profile is filled before the bar is made, and each picture is taken
 * after frames have let the counters and the banner move into place. The label checks at the end
 * read the dark state.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/render/Screenshot.h"
#include "platform/ui/Sprite.h"
#include "tests/shell/hud_test_support.h"

namespace qm::test {
namespace {

// QM_SHOT_DIR chooses where the pictures are kept; without it they go to the system's temporary
// directory.
std::string ShotPath(const char* name) {
    const char* dir = std::getenv("QM_SHOT_DIR");
    return ((dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / name).string();
}

std::string Bytes(const std::string& path) {
    // Binary mode keeps the image bytes unchanged; a file that can't be opened gives an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Pictures of the bar over a lobby-coloured screen in light and in dark mode, with every
// counter, the countdown under the energy and the banner, drawn headless.
TEST_F(HudTest, ScreenshotsOfTheBarInLightAndDarkMode) {
    auto* screen = GameObject::Create("Screen", root_)->AddComponent<Sprite>();
    screen->SetSpriteName("Lobby_green");
    screen->SetDimensions(720, 1280);
    screen->SetDepth(-10);
    UserProfile::SetTutorialMomentState(Enums::TutorialMoment::DarkModeIntro);
    UserProfile::SetGold(12500);
    UserProfile::SetDarkGold(860);
    UserProfile::SetGems(340);
    UserProfile::SetXPLevel(3);
    UserProfile::SetXP(95);
    UserProfile::SetEnergy(18);
    UserProfile::SetEnergyTime(Now(-95));
    StateManager::SetFirstsy(false);
    UI_HUD* hud = MakeHud();
    Events::Instance()->UI_LAUNCH_LOBBY(true);
    hud->ShowSecondaryCoinsHUD(true);
    Run(2);
    hud->ShowTopMessage(LanguageManager::Get("error_message"), true);
    Run(1);

    const std::string light = ShotPath("quillmoor_hud_light.png");
    ASSERT_TRUE(Screenshot::Save(light));
    Run(2.5);  // the banner leaves
    StateManager::SetDarkMode(true);
    Events::Instance()->UI_TOGGLE_DARKMODE(true);
    Run(1);
    hud->ShowTopMessage(LanguageManager::Get("error_message"), false);
    Run(1);
    const std::string dark = ShotPath("quillmoor_hud_dark.png");
    ASSERT_TRUE(Screenshot::Save(dark));

    EXPECT_GT(std::filesystem::file_size(light), 1000u);
    EXPECT_GT(std::filesystem::file_size(dark), 1000u);
    EXPECT_NE(Bytes(light), Bytes(dark));
    // Dark mode swaps the coin counters: the primary one now shows dark gold, 860, and the
    // secondary one gold, 12,500.
    EXPECT_EQ(hud->primaryCoinsHUD->labels.front()->Text(), "860");
    EXPECT_EQ(hud->secondaryCoinsHUD->labels.front()->Text(), "12,500");
    EXPECT_EQ(hud->energyHUD->labels.front()->Text(), "18[CACACAFF]/32");
}

}  // namespace
}  // namespace qm::test
