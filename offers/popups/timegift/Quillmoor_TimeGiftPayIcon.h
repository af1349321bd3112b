#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class GameObject;
class Label;

// The lobby's one clock for the running time-limited gifts (gold, evolution and spirit gifts):
// the offers' countdown objects register each running gift with the seconds it has left; while
// it runs the clock counts every registered gift down by the frame time (as the gifts' own
// countdown objects count theirs) and shows the one that ends first as hh:mm:ss, once a
// second, and it hides while no registered gift has time left. The carousel asks it which
// gift ends first.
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
    // Subtracts `dt` seconds from every registered gift.
    void CountDownAllTime(float dt);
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
    void ShowTime();

    std::vector<std::pair<std::string, double>> _timeDown;  // seconds left, in registration order
    double _nowTimeDown = 0;
    std::string _nowTimeDownName;
};

}  // namespace qm
