#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"

namespace qm {

class Sprite;

// The page dots under the village strip, one per built stall: the dot of the centred stall is
// lit; a tap on a dot centres its stall.
class UI_TrayDot : public Cloneable<UI_TrayDot, Behaviour> {
public:
    Handle<Sprite> sprite;
    int index = -1;
};

class UI_TrayDots : public Cloneable<UI_TrayDots, Behaviour> {
public:
    Color colorOn{1, 1, 1, 1};
    Color colorOff{0.35f, 0.3f, 0.45f, 0.7f};
    int trayOffset = 22;
    std::vector<Handle<UI_TrayDot>> dots;

    // One dot per stall in a centred row under this object; the first selection follows.
    void Setup(int count);
    // Lights the dot of the stall at index (and dims the one lit before).
    void Select(int index);
    int Selected() const { return _selected; }

private:
    int _selected = -1;
};

}  // namespace qm
