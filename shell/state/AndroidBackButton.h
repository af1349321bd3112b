#pragma once
#include <vector>

#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace qm {

// The answer to the phone's back key, which arrives as a press of Escape. It lives on the
// global manager's object for the whole run and checks the key every frame: a press goes to
// the open confirmation dialog, else the XP popup, else the evolution-result popup, else to
// the screen of the current screen state (the lobby asks before leaving the game). Presses
// are ignored while a tutorial step runs and for 0.35 s of game time after the routed presses
// that start the cool-down (zone, levels, level details, closing the hero details, item
// details). The settings popup answers the key on its own. The dialogs and screens are found
// in the back-key registry, which their folders fill at start-up (BackKeyRegistry).
class AndroidBackButton : public Cloneable<AndroidBackButton, Behaviour> {
public:
    static constexpr float kCoolDownSeconds = 0.35f;

    // Leaves the game: on the phone the activity moves to the background (the process keeps
    // running); anywhere else the application quits.
    static void QuitApp();

    bool cooldown = false;

    // The routing of one press, as the per-frame check does it.
    void OnBackPressed();
    // The screen states whose rows the game's screens register.
    static const std::vector<Enums::ScreenState>& RoutedStates();

protected:
    void Update() override;

private:
    void StartCoolDown();
    Routine CoolDown();
};

}  // namespace qm
