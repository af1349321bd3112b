#pragma once
// The top bar on a 720 x 1280 screen in a scene with its event hub, the player's profile and
// the game clock answering from the loopback time server. Time passes only through frames.
#include <cstdint>
#include <memory>
#include <string>

#include "data/Tuning.h"
#include "framework/time/LocalDateTime.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/state/Events.h"
#include "shell/popups/PopupHelper.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shell/state/StateManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/hud/UI_HUDTemplate.h"
#include "shell/hud/UI_HUD_widget.h"
#include "tests/shell/server_clock_support.h"
#include "tests/shell/shell_test_support.h"

namespace qm::test {

constexpr std::int64_t kHudServerTime = 1719900000000;  // 2024-07-02 06:00:00 UTC

inline void ResetHud() {
    UI_HUD::Reset();
    UI_HUD_widget::Reset();
    StateManager::Reset();
    Events::Reset();
    PopupHelper::Reset();
    Quillmoor_DataUpLoading::Reset();
    UserProfile::Reset();
    UserProfile::SetXPLevel(1);  // a new player's level (a reset profile has not loaded one)
    Tweens::Reset();
    Tuning::ResetToDefaults();
    OrsinaSDK_TimeTool::ResetDeviceClock();
}

class HudTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ResetHud();
        SetDeviceMilliseconds(kHudServerTime - 3600 * 1000);  // the device clock is an hour behind
        server_ = std::make_unique<TimeServer>();
        server_->AnswerTime(kHudServerTime);
        Quillmoor_LoadTime::Create();
        ASSERT_TRUE(SettleRequests());
        GameObject::Create("Events")->AddComponent<Events>();
        root_ = UIRoot::Create("UI Root").Get();
    }
    void TearDown() override {
        server_.reset();
        ResetHud();
        ShellTest::TearDown();
    }

    // The bar, set up on its first frame.
    UI_HUD* MakeHud() {
        UI_HUD* hud = UI_HUDTemplate::Create(root_);
        Frames(1);
        return hud;
    }
    // The game clock's time plus seconds.
    static LocalDateTime Now(std::int64_t plusSeconds = 0) {
        return Quillmoor_LoadTime::Now().AddMilliseconds(plusSeconds * 1000);
    }
    // Time passes for the game and the server.
    void Run(double seconds, double dt = 0.25) { RunClock(*server_, seconds, dt); }

    static std::string Text(const Handle<Label>& l) { return l ? l->Text() : "<none>"; }
    static bool Shown(const Handle<Label>& l) { return l && l->gameObject().ActiveSelf(); }

    std::unique_ptr<TimeServer> server_;
    GameObject* root_ = nullptr;
};

}  // namespace qm::test
