#include <string>

#include "offers/catalogue/packs/Quillmoor_DailyTimePayDB.h"
#include "offers/catalogue/packs/Quillmoor_GiftTimePayDB.h"
#include "offers/catalogue/packs/Quillmoor_GoldGradePayDB.h"
#include "offers/catalogue/tables/Quillmoor_NewUserRewardDB.h"
#include "offers/catalogue/tables/Quillmoor_UpUpDB.h"
#include "platform/core/SceneManager.h"
#include "platform/render/ScriptRunner.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "shell/debug/ShellTestScene.h"
#include "tests/app/app_test_support.h"

namespace qm::test {
namespace {

// The shell's test scene, loaded as the game loads a scene, driven through the real input path.
class ShellScene : public GameShellTest {
protected:
    void SetUp() override {
        GameShellTest::SetUp();
        ResetScreens();
        DeviceServices::InstallFrameHooks();
        ShellTestScene::Register();
        SceneManager::LoadSceneNow(ShellTestScene::kBuildIndex);
        Frames(2);
    }
    void TearDown() override {
        GameShellTest::TearDown();
        ResetScreens();
    }
    static std::string Status() { return GameObject::Find("UI Root/Camera/Status")->GetComponent<Label>()->Text(); }
    static void TapPath(const std::string& path) {
        GameObject* o = GameObject::Find(path);
        ASSERT_NE(o, nullptr) << path;
        Vec2 p;
        ASSERT_TRUE(ScriptRunner::TouchPoint(*o, p));
        p.y = static_cast<float>(Application::ScreenHeight()) - p.y;
        Input::QueuePointerDown(p);
        Input::QueuePointerUp(p);
        Frames(30);
    }
};

TEST_F(ShellScene, TheScriptOpensAndClosesPopupsByTappingTheirButtons) {
    ScriptRunner script;
    ASSERT_TRUE(script.LoadFile(std::string(QM_TEST_DIR) + "/shell/shell_popups.script")) << script.Failure();
    script.SetQuitAtEnd(false);
    EXPECT_TRUE(script.RunToEnd()) << script.Failure();
}

TEST_F(ShellScene, TheSettingsScriptDrivesEveryPageByTaps) {
    ScriptRunner script;
    ASSERT_TRUE(script.LoadFile(std::string(QM_TEST_DIR) + "/shell/settings_popup.script")) << script.Failure();
    script.SetQuitAtEnd(false);
    EXPECT_TRUE(script.RunToEnd()) << script.Failure();
}

#if QM_DEBUG_TOOLS
TEST_F(ShellScene, TheDebugScriptDrivesTheDebugAidsByTaps) {
    // The debug button shows only with the log on, as the scene finds it when it loads.
    Log::SetEnabled(true);
    SceneManager::LoadSceneNow(ShellTestScene::kBuildIndex);
    Frames(2);
    ScriptRunner script;
    ASSERT_TRUE(script.LoadFile(std::string(QM_TEST_DIR) + "/shell/debug_tools.script")) << script.Failure();
    script.SetQuitAtEnd(false);
    EXPECT_TRUE(script.RunToEnd()) << script.Failure();
    EXPECT_EQ(UserProfile::Gold(), 4321);
}
#endif

TEST_F(ShellScene, EveryMenuButtonOpensItsPopupWhichClosesBackToTheLobby) {
    // The gold gift runs, so that the time-limited gift carousel has a page to show.
    Quillmoor_GoldGradePayDB::Init();
    Quillmoor_GoldGradePayDB::SetGoldGradeShowState(1);
    Quillmoor_GoldGradePayDB::State().SetStartNow();
    int opened = 0;
    for (Enums::Popups kind : PopupTemplates::Kinds()) {
        const Enums::ScreenState state = PopupTemplates::StateOf(kind);
        if (state == Enums::ScreenState::None) continue;
        const std::string name = Enums::ToString(kind);
        SCOPED_TRACE(name);
        // The star-up gifts are loaded only now, so that the lobby's first-visit pop of the
        // star-up offer does not come up between the earlier screens.
        if (kind == Enums::Popups::ShootUpPopUp) Quillmoor_UpUpDB::Init();
        // The dormant packs' tables: nothing at start-up needs them in this scene.
        if (kind == Enums::Popups::NewUserPopup) Quillmoor_NewUserRewardDB::Init();
        if (kind == Enums::Popups::DailyTimePayPopup) Quillmoor_DailyTimePayDB::Init();
        if (kind == Enums::Popups::GiftTimePayPopup) Quillmoor_GiftTimePayDB::Init();
        TapPath("UI Root/Camera/Menu/" + Enums::ToString(state));
        if (kind == Enums::Popups::StagePayPopup) {
            // No stage pack is on sale in this scene: the pager has no page and goes back itself.
            EXPECT_EQ(StateManager::ScreenState(), Enums::ScreenState::MainLobby);
            EXPECT_EQ(Status(), "Screen: MainLobby   Popups: 0");
            ++opened;
            continue;
        }
        EXPECT_EQ(StateManager::ScreenState(), state);
        ASSERT_NE(GameObject::Find("UI Root/Camera/PopupNest/" + name), nullptr);
        EXPECT_EQ(Status(), "Screen: " + Enums::ToString(state) + "   Popups: 1");
        // The settings popup and the built hero screens close through their back buttons, the
        // daily chest by opening and collecting once its intro and its 2 s lock have passed, the
        // hourly gift through its collect button, the stall popup through its quit button, the
        // card popup, the battle pass, the spend milestones and the online gifts through their
        // close buttons, the arena lobby through its X, the key store and the growth fund
        // through their Back, the item finder through its bar's Close, the gem shop, the chests
        // page and the store's shop tab through their back buttons, the new-user, daily and timed
        // packs through their Back.
        std::string close = "/Window/Close";
        if (kind == Enums::Popups::SettingsPopup) close = "/BottomLeftAnchor/BackButton";
        if (kind == Enums::Popups::HeroesPopup || kind == Enums::Popups::AmuletPopup) close = "/ButtonAnchor/BackButton";
        if (kind == Enums::Popups::SpiritPopup || kind == Enums::Popups::FetterPopup) close = "/ButtonsNode/BackButton";
        if (kind == Enums::Popups::GiftPopup) close = "/CollectButton";
        if (kind == Enums::Popups::StallPopup) close = "/QuitButtonAnchor/QuitButton";
        if (kind == Enums::Popups::CardPayPopup || kind == Enums::Popups::PassPayPopup ||
            kind == Enums::Popups::TotalPayPopup || kind == Enums::Popups::OnLinePopup)
            close = "/ContentFader/CloseButton";
        if (kind == Enums::Popups::ArenaPopup) close = "/Window/BackButton";
        if (kind == Enums::Popups::ItemPopup) close = "/ButtonNode/Close";
        if (kind == Enums::Popups::KeyStorePayPopup) close = "/ButtonAnchor/BackButton";
        if (kind == Enums::Popups::GrowthFundPopup) close = "/BackButtonNode/BackButton";
        if (kind == Enums::Popups::ShootUpPopUp) close = "/ContentFader/closeButton";
        if (kind == Enums::Popups::TimeGiftPayPopup) close = "/Fader/ScrollView/Pages/GoldGradePay/ContentFader/BackButton";
        if (kind == Enums::Popups::ShopPopup || kind == Enums::Popups::ChestsPopup) close = "/BackButton";
        if (kind == Enums::Popups::NewUserPopup || kind == Enums::Popups::DailyTimePayPopup ||
            kind == Enums::Popups::GiftTimePayPopup)
            close = "/ContentFader/BackButton";
        if (kind == Enums::Popups::NewStore) close = "/ShopPopup/BackButton";
        // Built screens lock their buttons during their intro.
        Frames(60);
        if (kind == Enums::Popups::DailyPopup) {
            TapPath("UI Root/Camera/PopupNest/" + name + "/Fader/OpenButton");
            Frames(150);
            close = "/Fader/OpenButton";
        }
        TapPath("UI Root/Camera/PopupNest/" + name + close);
        EXPECT_EQ(Status(), "Screen: MainLobby   Popups: 0");
        ++opened;
    }
    EXPECT_EQ(opened, 25);  // every screen opened by its state (the battle opens its own results)
}

}  // namespace
}  // namespace qm::test
