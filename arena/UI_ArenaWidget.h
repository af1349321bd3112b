#pragma once

#include "platform/core/Handle.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;
class Sprite;

// The arena button of the main lobby screen and the driver of the arena cycle: every time it
// is set up and every time its countdown ends it decides the arena's phase (open, finale due,
// cooling, over) and acts: creates a new arena, shows the finale or keeps counting; a tap
// opens the arena lobby, the finale or, during the cool-down, the arena in shop-only mode. A
// player who may not enter the arena yet sees no button.
class UI_ArenaWidget : public PopupHelper {
public:
    static Handle<UI_ArenaWidget> Instance();

    // ---- Wiring (set by the template) ----
    Handle<GameObject> icon;
    Handle<Sprite> iconSprite;
    Handle<Label> label;
    Handle<GameObject> labelBg;
    Handle<GameObject> notificationIcon;

    // The last phase seen was the cool-down.
    bool cooldown = false;
    // A countdown is running (at most one).
    bool timerRunning = false;
    // Seconds shown by the countdown; -1 after it has run out.
    static inline int _remaining = 1;

    void Setup();
    void CheckForArenaStatus();
    void OnIconClicked();
    void StartTimerCheck();
    void GetReady();
    void GetUnready();
    // Creates the finale under the popup nest once the arena lobby is out of the way and the
    // screen is the main lobby or loading. Never a second finale, and none without a floor
    // reached.
    void ShowArenaFinale();

    static bool IsFirstArena();
    static void SetIsFirstArena(bool value);

    // Lays the button out on the main screen's parent (the main screen's template calls it).
    static UI_ArenaWidget* Build(GameObject& parent);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartTimer();
    void TickTimer();
    float step_ = 0;
    bool ending_ = false;
    bool finalePending_ = false;
    int shown_ = -2;
    // The countdown has run out and waits for the dialog and the tutorial to close.
    bool waitingToCheck_ = false;
};

}  // namespace qm
