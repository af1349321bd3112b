#pragma once
#include <string>
#include <utility>
#include <vector>

#include "framework/time/LocalDateTime.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class GameObject;
class Label;

// The lobby's one clock for the running time-limited gifts (gold, evolution and spirit gifts):
// the offers' countdown objects register each running gift with the seconds it has left; the
// clock keeps the moment each one ends on the game clock and shows the one that ends first as
// hh:mm:ss, once a second, and hides while no registered gift has time left. The time left is
// read from the game clock, not counted down on its own: when a resync moves the clock, the
// label shows the new time left in that frame. The carousel asks it which gift ends first.
class Quillmoor_TimeGiftPayIcon : public Behaviour {
public:
    using Labels = std::vector<Handle<Label>>;

    static Handle<Quillmoor_TimeGiftPayIcon> Instance();

    Handle<GameObject> clock;
    Labels ClockLabels;

    // Registers `name` (a gift kind's member name) with `simpTime` seconds left, or replaces
    // its seconds, then chooses the gift to show.
    void AddCountDownTime(const std::string& name, double simpTime);
    // Forgets `name` (an absent name is ignored), then chooses again.
    void RemoveCountDownTime(const std::string& name);
    // The gift shown, or the last one shown; empty before any.
    const std::string& NowTimeDownName() const { return _nowTimeDownName; }
    double NowTimeDown() const { return _nowTimeDown; }
    bool Running() const { return _bStartCountDown; }
    // The choice: the registered gift with the fewest seconds above 0 (the first registered
    // among equals); the clock stops when there is none.
    void JudgeTimeLow();
    void switchCountDown(bool value);
    // hh:mm:ss of a span in seconds: the hours of the day part only (whole days are not
    // shown), two digits each; below 0 reads 00:00:00.
    static std::string ClockText(double seconds);

    // A clock object "TimeGiftClock" with its label under parent.
    static Quillmoor_TimeGiftPayIcon* Build(GameObject& parent);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _bStartCountDown = false;
    float _nowTime = 1;
    // Seconds left of a registered gift by the game clock now.
    static double SecondsLeft(const LocalDateTime& end);
    void ShowTime();

    std::vector<std::pair<std::string, LocalDateTime>> _timeDown;  // end moments, in registration order
    double _nowTimeDown = 0;
    std::string _nowTimeDownName;
};

}  // namespace qm
