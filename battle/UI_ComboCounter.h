#pragma once

namespace qm {

// The battle's combo counter. Until the counter's display is built it only counts how often
// the board asked it to show the move's combo (from the second group claimed in a move on).
class UI_ComboCounter {
public:
    static inline bool Animating = false;

    void ShowCombo() { ++ShowCount; }
    int ShowCount = 0;

    void Reset() {
        ShowCount = 0;
        Animating = false;
    }
};

}  // namespace qm
