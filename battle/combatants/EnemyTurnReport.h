#pragma once
#include <map>
#include <string>
#include <vector>

namespace qm {

// The enemy part of the turn's round report: enemyHit holds one entry per enemy of the
// current wave ("enemyID" its type, "waveIndex" its place in the wave, "levelIndex",
// "damage" dealt to the heroes this turn, "nowWave"). The wave's spawn builds the list with
// "damage" 0, each landing enemy attack adds to its entry, and the end of the turn reads it
// and sets every "damage" back to 0. enemyMulHp carries the enemies' health left.
//
// This is the global manager's battle report static; it lives here until the global
// manager holds it, and keeps its name so that moving it changes no caller's logic.
class EnemyTurnReport {
public:
    static inline std::vector<std::map<std::string, int>> enemyHit;
    // The same enemies with "mulHp" in place of "damage": the health an enemy has left at the
    // end of the turn (0 once it is out of the fight). The wave's spawn builds it with
    // UnreportedHp, and the end of the turn reports it and sets every "mulHp" back to that.
    static inline std::vector<std::map<std::string, int>> enemyMulHp;
    static constexpr int UnreportedHp = 100000000;

    // Adds amount to the "damage" of the first entry whose "waveIndex" is waveIndex; nothing
    // without one.
    static void AddDamage(int waveIndex, int amount) {
        for (auto& entry : enemyHit) {
            auto it = entry.find("waveIndex");
            if (it == entry.end() || it->second != waveIndex) continue;
            entry["damage"] += amount;
            return;
        }
    }

    static void Reset() {
        enemyHit.clear();
        enemyMulHp.clear();
    }
};

}  // namespace qm
