#pragma once

namespace qm {

// The battle's board manager. Only the class-wide state that the balance formulas read
// lives here until the battle itself is built.
class GameManager {
public:
    // Combo count of the current move: raised by one each time a claiming pass removes
    // matched tiles, set to 0 when a new move starts.
    static inline int MatchCount = 0;

    // Back to a fresh battle (tests).
    static void Reset() { MatchCount = 0; }
};

}  // namespace qm
