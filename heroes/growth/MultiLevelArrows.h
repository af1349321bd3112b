#pragma once

namespace qm {

class Sprite;

// The pair of arrows that choose how many levels a multi-level purchase buys, from 1 to its
// most (the hero details' level-up and the spirit upgrade). A press moves the count one step
// when it can: the other arrow lights again, the pressed one dims once it reaches its end and
// gets its press punch. At an end a press changes nothing.
class MultiLevelArrows {
public:
    // One step of `counter` up or down; false, with nothing changed, at the end.
    static bool Step(int& counter, int most, bool up, Sprite* upArrow, Sprite* downArrow);
};

}  // namespace qm
