#pragma once
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"

namespace qm {

class Particles;
class Sprite;
class Widget;

// The move's fuse: a rope that burns from one end while the player may keep swapping. The
// first swap of a move that makes a match lights it at full (TimerFill 1); each further
// swap with a new match adds fuse back by a step that shrinks with every refill of the
// move; once the fill has gone below 0, after a grace of 0.1 s (0.2 s while a finger is
// down), the burn ends and the board claims. A swap that makes no new match while matches
// are pending empties it at once.
//
// Rules it keeps:
// - It is driven through the hub only: it answers the board's match, cancel and move-finish
//   notices and raises the start, refill and finish notices of the timer.
// - The burn advances by frame time over Tuning::TimerLength seconds; it stands still while
//   a swap is animating and while the pause popup is shown.
// - After every end of a burn the fill is 1 again and the refill step is back to
//   Tuning::TimerIncrementalDefault.
class Timer : public Behaviour {
public:
    static Handle<Timer> Instance();

    // Fuse left, 1 = full; the move ends once it is below 0.
    float TimerFill = 1;
    bool ticking = false;
    // The board's MatchedTilesCounter as read by the last refill; 0 after a cancel.
    int matchesCounter = 0;
    // The rope's length in UI units (the width of TimerSprite): the wick's travel.
    int _timerBarSize = 0;

    // Scene settings.
    Handle<Sprite> TimerSprite;  // the burnt part of the rope, as a fill amount
    Handle<Sprite> TimerRope, TimerFrame, TimerBG, TimerEndFX;
    Handle<GameObject> TimerWick;
    Handle<Particles> TimerWickParticles;
    std::vector<Handle<Widget>> FullWidthObjs;

    void OnPlayerMatch();
    void OnTimerStart();
    void OnTimerRefill();
    void OnTimerCancel();
    void OnMoveFinish();

    // The burn, from the lighting to the finish notice.
    Routine StartTimer();
    // The tutorial's hold: while waitTrigger() answers true the fill stays where it was on
    // the first frame (a fill below 0 is not held); afterwards a fill below 0.8 becomes 0.8.
    Routine Tutorial_PauseTimer(std::function<bool()> waitTrigger);
    void SetTimerValue(float value) { TimerFill = value; }
    Vec3 GetTickerPos() const;
    void HighlightTicked();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    void Sparks(bool on);
    bool subscribed_ = false;
    RoutineHandle burn_;
};

}  // namespace qm
