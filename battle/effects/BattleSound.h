#pragma once

namespace qm {

// The board's sounds, played through the game's sound manager when there is one (a battle
// without it, as in tests of the board alone, is silent).
class BattleSound {
public:
    // On the effects source (volume 0.75) or, when low, the quiet one (0.45), at pitch 1.
    static void Play(const char* clip, bool low = false);
    // At a pitch and volume, on the quiet source when match, else the pitched one.
    static void PlayPitched(const char* clip, float pitch, bool match, float volume);
};

}  // namespace qm
