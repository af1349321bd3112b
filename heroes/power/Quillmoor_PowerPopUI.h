#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "platform/tween/Sequence.h"

namespace qm {

class GameObject;
class Label;
class Sprite;
class Widget;

// The power-change popup: a short-lived panel that shows the old team power, an arrow with
// the difference, then counts to the new power and fades out. The team editor builds a fresh
// copy whenever the shown power changes (and destroys the previous one); the growth popups use
// it to show what an upgrade did. Equal old and new values show nothing.
class Quillmoor_PowerPopUI : public Behaviour {
public:
    static constexpr int _changgFaderMoveWid = 10;
    // The arrow: white pointing up, red and turned 180 degrees pointing down.
    static constexpr Color kArrowDown{1, 0, 0, 1};
    // Up: gradient top, bottom and shadow; down the same.
    static constexpr Color kUpTop{0x92 / 255.0f, 0xD1 / 255.0f, 0x34 / 255.0f, 1}, kUpBottom{0x7C / 255.0f, 0xAB / 255.0f, 0x44 / 255.0f, 1},
        kUpShadow{0x61 / 255.0f, 0x9F / 255.0f, 0x22 / 255.0f, 1}, kDownTop{0x9D / 255.0f, 0x03 / 255.0f, 0x03 / 255.0f, 1},
        kDownBottom{0x90 / 255.0f, 0x1F / 255.0f, 0x14 / 255.0f, 1}, kDownShadow{0x71 / 255.0f, 0x12 / 255.0f, 0x05 / 255.0f, 1};

    // A popup under parent at pos, named "PowerPopUI", invisible until shown.
    static Quillmoor_PowerPopUI* Build(GameObject& parent, Vec3 pos);

    void ShowPower(int lastPower, int nowPower);
    void ShowPower(int lastPower);
    void SetPowerLast();
    void ShowPowerWaitFor();

    int _nowPower = 0;
    int _lastPower = 0;
    Vec3 _startPos{0, 0, 0};

    Handle<Widget> Fader, changeWidget;
    std::vector<Handle<Label>> powerLabels, changeLabels;
    Handle<Sprite> arrowSprite;

    // The text the change label ends on ("7", "-250").
    static std::string ChangeText(int d);

protected:
    void Awake() override;

private:
    void Setup();
    Routine Change();
    Routine WaitThenShow();
    RoutineHandle _seq;
};

}  // namespace qm
