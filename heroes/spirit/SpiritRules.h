#pragma once

namespace qm {

// How many spirit levels one purchase may buy, inside the spirit table: no more than the
// ordinary levels before the next breakthrough, no more than the levels the table has left
// (the spirit's level never passes the last row), and no more than the spirit rain in stock
// pays for row by row from the current level on; a row the rain cannot pay ends the count, so
// every level offered can be paid for.
class SpiritRules {
public:
    static int MultiMax();
    // Levels the table has left above the current one (0 at the last row).
    static int LevelsLeft();
};

}  // namespace qm
