/*
 * Routes a press of Escape to at most one handler. Update hands the press to OnBackPressed, which
 * tries the registry's blockers, overlays and screen row in that order, and CoolDown then holds
 * the flag that makes further presses drop out at the start.
 */
#include "shell/state/AndroidBackButton.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/device/JavaBridge.h"
#include "platform/ui/Input.h"
#include "shell/state/BackKeyRegistry.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {
constexpr const char* kPlayerClass = "com.quillmoor.GamePlayer";
}  // namespace

void AndroidBackButton::QuitApp() {
    if (Application::Platform() == RuntimePlatform::Android) {
        // The activity goes to the background; the process keeps running.
        JavaBridge::CallSingleton(kPlayerClass, "currentActivity", "moveTaskToBack", {true});
        return;
    }
    Application::Quit();
}

void AndroidBackButton::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) OnBackPressed();
}

void AndroidBackButton::OnBackPressed() {
    using State = Enums::ScreenState;
    const State state = StateManager::ScreenState();
    Log::Info("AndroidBackButton: back pressed in " + Enums::ToString(state) + (cooldown ? " (cooling down)" : ""));
    if (cooldown || BackKeyRegistry::Blocked()) return;
    if (BackKeyRegistry::OfferToOverlays()) return;
    // An overlay that took the press has returned above, so only a screen's row can start the
    // cool-down, and only by answering true.
    if (const BackKeyRegistry::Row* row = BackKeyRegistry::FindRow(state); row && (*row)()) StartCoolDown();
}

const std::vector<Enums::ScreenState>& AndroidBackButton::RoutedStates() {
    using State = Enums::ScreenState;
    static const std::vector<State> states = {
        State::MainLobby, State::Zone,        State::LevelDetails, State::Levels, State::HeroDetails, State::Gameplay,
        State::Stall,     State::ItemDetails, State::Shop,         State::Chests, State::Heroes,
    };
    return states;
}

void AndroidBackButton::StartCoolDown() { StartCoroutine(CoolDown()); }

Routine AndroidBackButton::CoolDown() {
    // Presses are dropped while the flag is up, so no second timer starts from OnBackPressed and
    // clears it early.
    cooldown = true;
    co_await Wait::Seconds(kCoolDownSeconds);
    cooldown = false;
}

}  // namespace qm
