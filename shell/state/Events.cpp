/*
 * Holds the current hub and the move flag in one static state, and implements the raises that need
 * more than a plain forward. Awake makes the newest hub current and lowers the flag.
 */
#include "shell/state/Events.h"

#include "platform/core/Log.h"
#include "profile/ProfileNotices.h"

namespace qm {

namespace {
struct HubState {
    Handle<Events> instance;
    bool moveInProgress = false;
};
HubState& S() {
    static HubState s;
    return s;
}
// The profile's level-mode change reaches the current hub; subscribed once, for the run.
void ListenToProfile() {
    // The static makes later hubs reuse this one subscription; the hub is looked up at each
    // notice, so the current one is reached.
    static Subscription levelMode = ProfileNotices::LevelModeChanged().Subscribe([] {
        if (Events* events = Events::Instance().Get()) events->UI_ON_LEVELMODE();
    });
}
}  // namespace

Handle<Events> Events::Instance() { return S().instance; }
bool Events::MoveInProgress() { return S().moveInProgress; }
void Events::SetMoveInProgress(bool value) { S().moveInProgress = value; }
void Events::Reset() { S() = HubState{}; }

void Events::Awake() {
    S().instance = GetHandle<Events>();
    S().moveInProgress = false;
    ListenToProfile();
}

void Events::BATTLE_START_MOVE() {
    // Without a live handler the flag stays down, so the matching finish is not announced either.
    if (S().moveInProgress || On_Move_Start.Empty()) return;
    S().moveInProgress = true;
    On_Move_Start.Raise();
}

void Events::BATTLE_FINISH_MOVE() {
    if (On_Move_Finish.Empty() || !S().moveInProgress) return;
    // Lowered before the raise, so a finish handler can already announce the next start.
    S().moveInProgress = false;
    On_Move_Finish.Raise();
}

void Events::UI_FINISH_PAYSHOOTUP(bool success) {
    if (UI_On_ShootUpFinished.Empty()) return;
    Log::Info("this.UI_On_ShootUpFinished != null     !!!");
    UI_On_ShootUpFinished.Raise(success);
}

}  // namespace qm
