#pragma once
#include <string>
#include <string_view>

#include "platform/core/Templates.h"
#include "platform/render/ScriptRunner.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Input.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UIRoot.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/popups/AlertManager.h"
#include "shell/audio/AudioConfig.h"
#include "shell/state/Events.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/audio/SoundManager.h"
#include "shell/state/StateManager.h"
#include "tests/shell/shell_test_support.h"

namespace qm::test {

// The statics of the screen-state machine, the hub and the shell's popups back to a fresh
// run (tests/app adds the screens' popups).
inline void ResetScreens() {
    StateManager::Reset();
    Events::Reset();
    PopupHelper::Reset();
    AlertManager::Reset();
    GeneralManager::Reset();
    Quillmoor_DataUpLoading::Reset();
    SpriteAtlas::Reset();
}

// A scene as the lobby sets it up: the sound manager over streaming assets holding every
// sound, the shell's templates, an event hub, and "UI Root/Camera/PopupNest".
class PopupTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ResetScreens();
        for (std::string_view path : AudioConfig::All())
            assets.Write(SoundManager::BundlePath(path), "sound data of " + std::string(path));
        StreamingAssets::SetRoot(assets.Path().string());
        DeviceServices::InstallFrameHooks();
        PopupTemplates::EnsureRegistered();
        SoundManager::Init();
        hub = GameObject::Create("Events")->AddComponent<Events>()->GetHandle<Events>();
        root = UIRoot::Create("UI Root").Get();
        camera = GameObject::Create("Camera", root).Get();
        nest = GameObject::Create("PopupNest", camera).Get();
        Frames(1);
        AudioDevice::ClearEvents();
    }
    void TearDown() override {
        ShellTest::TearDown();
        ResetScreens();
    }

    // The name a sound's clip has on the audio device.
    static std::string ClipName(std::string_view path) {
        std::string file = SoundManager::BundlePath(path);
        file = file.substr(file.find_last_of('/') + 1);
        return file.substr(0, file.find_last_of('.'));
    }
    static int Plays(std::string_view path) { return AudioDevice::CountStarts(ClipName(path)); }

    // Screen pixels (origin bottom-left) of the centre of an object's touch area.
    static Vec2 Point(GameObject& o) {
        Vec2 topLeft;
        EXPECT_TRUE(ScriptRunner::TouchPoint(o, topLeft)) << o.Path();
        return {topLeft.x, static_cast<float>(Application::ScreenHeight()) - topLeft.y};
    }
    static void Press(GameObject& o) {
        Input::QueuePointerDown(Point(o));
        Frames(1);
    }
    static void Release(GameObject& o) {
        Input::QueuePointerUp(Point(o));
        Frames(1);
    }
    // A press and a release on the object through the touch router.
    static void Tap(GameObject& o) {
        const Vec2 p = Point(o);
        Input::QueuePointerDown(p);
        Input::QueuePointerUp(p);
        Frames(2);
    }
    static int Seconds(float s) { return static_cast<int>(s * 60.0f + 0.5f); }

    TempDir assets;
    Handle<Events> hub;
    GameObject* root = nullptr;
    GameObject* camera = nullptr;
    GameObject* nest = nullptr;
};

}  // namespace qm::test
