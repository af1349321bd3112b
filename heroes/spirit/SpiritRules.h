#pragma once

namespace qm {

// How many spirit levels one purchase may buy, inside the spirit table: no more than the
// ordinary levels before the next breakthrough, no more than the levels the table has left
// (the spirit's level never passes the last row), and no more than the rows the spirit rain
// in stock pays for, walking the rows from the current level on (SpiritDB::GetRainCostCount:
// a row the rain cannot pay is skipped and the walk goes on). A purchase that then finds the
// rain short for its levels opens the rain shortfall screen.
class SpiritRules {
public:
    static int MultiMax();
    // Levels the table has left above the current one (0 at the last row).
    static int LevelsLeft();
};

}  // namespace qm
