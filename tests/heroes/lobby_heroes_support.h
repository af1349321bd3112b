#pragma once
// The lobby scene as the game builds it, for the heroes' screens: the shipped tables and
// texts, the heroes' and the lobby's registrations, and a player read from one of the data
// fixtures of tests/heroes/fixtures (the same SQL the scripted runs of test.sh start from).
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <string>

#include "data/HeroDB.h"
#include "data/StoreDB.h"
#include "heroes/HeroesRegistration.h"
#include "heroes/bonds/Quillmoor_FetterDB.h"
#include "heroes/team/UI_TeamPopup.h"
#include "lobby/LobbyRegistration.h"
#include "lobby/LobbyScene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Label.h"
#include "profile/UserProfile.h"
#include "shell/popups/PopupTemplates.h"
#include "tests/profile/profile_test_support.h"
#include "tests/shell/popup_test_support.h"

namespace qm::test {

class LobbyHeroesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetShell();
        ResetScreens();
        ResetProfileWorld();
        LanguageManager::Reset();
        ScreenX::Reset();
        Application::SetScreenSize(720, 1280);
        UI_TeamPopup::Reset();
        StreamingAssets::SetRoot(assets.Path().string());
        DeviceServices::InstallFrameHooks();
        RegisterHeroes();
        RegisterLobby();
        PopupTemplates::EnsureRegistered();
        LobbyScene::Register();
    }
    void TearDown() override {
        UI_TeamPopup::Reset();
        ResetScreens();
        ResetProfileWorld();
        ResetShell();
        OrsinaSDK_TimeTool::ResetDeviceClock();
    }

    // The player of a fixture, loaded as the data initialisation loads it, then the lobby.
    void EnterLobby(const std::string& fixture) {
        const std::string db = (assets.Path() / "prefs.db").string();
        std::ifstream in(std::string(QM_TEST_DIR) + "/heroes/fixtures/" + fixture);
        std::stringstream sql;
        sql << in.rdbuf();
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(handle, sql.str().c_str(), nullptr, nullptr, &error);
        sqlite3_free(error);
        sqlite3_close(handle);
        ASSERT_EQ(rc, SQLITE_OK) << fixture;
        ASSERT_TRUE(Preferences::Open(db));
        HeroDB::Init();
        StoreDB::Init();
        UserProfile::Init();
        HeroDB::UpdateStats(UserProfile::GetHeroProgress());
        // The bond table reads the player's bonds once a run: a fresh read for this player.
        Quillmoor_FetterDB::Reset();
        Quillmoor_FetterDB::GetInstance().Init();
        SceneManager::LoadScene(LobbyScene::kBuildIndex);
        Frames(3);
    }

    static void Frames(int n = 1) { Engine::RunFrames(n, kFrame); }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    static GameObject* Find(const std::string& path) { return GameObject::Find(path); }
    static Vec2 Point(GameObject& o) {
        Vec2 topLeft;
        EXPECT_TRUE(ScriptRunner::TouchPoint(o, topLeft)) << o.Path();
        return {topLeft.x, static_cast<float>(Application::ScreenHeight()) - topLeft.y};
    }
    // A press and a release on the object through the touch router.
    static void Tap(GameObject& o) {
        const Vec2 p = Point(o);
        Input::QueuePointerMove(p);
        Input::QueuePointerDown(p);
        Frames(1);
        Input::QueuePointerUp(p);
        Frames(2);
    }
    // A drag between two screen points (origin bottom-left) over `frames` frames.
    static void Drag(Vec2 from, Vec2 to, int frames) {
        Input::QueuePointerMove(from);
        Input::QueuePointerDown(from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            Input::QueuePointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            Frames(1);
        }
        Input::QueuePointerUp(to);
        Frames(2);
    }
    static std::string Text(const std::string& path) {
        GameObject* o = Find(path);
        EXPECT_TRUE(o) << path;
        Label* l = o ? o->GetComponent<Label>() : nullptr;
        return l ? l->Text() : std::string();
    }

    TempDir assets;
};

}  // namespace qm::test
