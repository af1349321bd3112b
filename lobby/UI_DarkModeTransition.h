#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"

namespace qm {

class Sprite;
class Widget;

// The full-screen flash of every light/dark switch, with a ticker naming the new mode (on
// the lobby above the mode button, elsewhere at the bottom right). A level-mode change
// plays the light flash without a ticker. One flash at a time: a switch during a flash
// changes the mode but plays no second flash. Exists only once dark mode is unlocked when
// the scene starts.
class UI_DarkModeTransition : public Behaviour {
public:
    static constexpr float duration = 0.4f;
    static constexpr float delay = 1.0f;

    // ---- Wiring (set by the template) ----
    Handle<Widget> fader, tickerFader;
    Handle<Sprite> Blackout;
    Color blackoutColorOn{0.35f, 0.15f, 0.7f, 1}, blackoutColorOff{1, 0.95f, 0.7f, 1};
    Color blackoutColor{1, 1, 1, 0};
    Handle<GameObject> darkTicker, lightTicker;
    std::vector<Handle<Widget>> darkTickerAssets, lightTickerAssets;
    Vec3 tickerPos{0, 0, 0}, tickerPosOut{0, -320, 0};

    void StartTransition(bool on, bool isLevelMode);
    bool IsFlashing() const { return flash_.IsRunning(); }

    void OnDarkMode(bool on) { StartTransition(on, false); }
    void OnLevelMode() { StartTransition(false, true); }

    static UI_DarkModeTransition* Build(GameObject& parent);

protected:
    void Start() override;
    void OnDisable() override;

private:
    Routine Flash(bool on, bool isLevelMode);
    Routine Ticker(bool on);
    RoutineHandle flash_;
    bool subbed_ = false;
};

}  // namespace qm
