#pragma once
#include "platform/core/Vec.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;
class Sprite;

// The lobby's button of the hourly free gift: it counts down the side's wait on the game
// clock, turns into a pulsing ready button when the gift is due, and on a tap then opens the
// gift (the screen state Gift). A tap before the gift is due flashes red with the error
// sound. The light/dark switch re-reads the other side's clock.
//
// Rules it keeps:
// - Hidden below the XP level Tuning::GiftXpLevelRequirement.
// - Taps count only on the lobby screen, without a tutorial popup or the confirmation dialog.
// - It holds its ready state back while the confirmation dialog is open.
// - It grants nothing itself: the gift popup draws, grants and restarts the clock in one
//   saved step (so a gift that cannot be shown is not lost).
class UI_GiftWidget : public PopupHelper {
public:
    Handle<Sprite> icon, labelBg, notificationIcon, glow;
    Handle<Label> label;
    Color idleIconColor{1, 1, 1, 0.6f};
    // Seconds left as last read; -1 once the countdown ran out.
    int _remaining = 0;

    void Setup();
    void CheckForGift();
    void GetReady();
    Routine StartTimer();
    void OnIconClicked();
    void ResetButton(bool resetTimer);
    void OnDarkMode(bool isDark);
    // The seconds left of the side shown.
    static int SecondsLeft();
    static bool Ready();

    // The widget under parent (the lobby places it).
    static UI_GiftWidget* Build(GameObject& parent);

protected:
    void Start() override;

private:
    RoutineHandle timer_;
    Subscription darkMode_;
    bool ready_ = false;
};

}  // namespace qm
