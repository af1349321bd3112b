#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"

namespace qm {

class Enemy;

// The heroes' attack plan of one turn, worked out in one pass before any hero strikes: how
// much each scoring hero deals to which enemies and which enemies each hero's hit kills.
// The pass runs on simulated enemy health, so that later heroes of the same turn already
// avoid the enemies that earlier heroes will kill.
//
// Rules it keeps (all arithmetic in single precision, rounding halves to the even
// neighbour):
// - A hero's base damage f = s x Damage x ArenaBonus, where s is its colour's score shared
//   among the team's heroes of that colour (undivided when that count is 0), times
//   1 + MatchCount / 10 from 2 matches on; with an unlocked amulet of the hero's class f is
//   multiplied by (1 + m), m being the amulet's own multiplier (so 2.1 for 10 %).
// - Against one enemy: r = round(f, times BestAgainstModifier when the enemy has the hero's
//   colour); the damage is round(XpDmgBonus x r x DeckSizeModifier).
// - Targets: an attack-all colour hits every active enemy in pool order; otherwise one
//   enemy: the tapped target while there is one, else the first enemy of the hero's colour
//   with simulated health left, else the one with the least simulated health left (the
//   first on ties), else (all used up) a uniformly drawn active enemy. A hit that uses up
//   the tapped target clears it, so that later heroes choose again.
// - The last hero to hit an enemy whose simulated health was already used up is its
//   killer; kills are handed out in the order the enemies were first used up.
// - With no active enemy a hero gets an empty plan (it strikes nothing), never a crash.
class HeroAttackPlan {
public:
    // One hero's plan: damage per target in target order, and the enemies its hit kills.
    struct AttackData {
        std::vector<std::pair<Handle<Enemy>, int>> AttackList;
        std::vector<Handle<Enemy>> EnemiesToKill;
    };

    // What one hero's damage rests on.
    struct DamageInputs {
        float score = 0;           // the colour's score of the move
        int sameColourHeroes = 0;  // the team's heroes of that colour
        int matchCount = 0;        // groups claimed in the move
        int heroDamage = 0;        // HeroData::Damage()
        int arenaBonus = 1;
        bool amuletApplies = false;  // dark mode unlocked and an amulet boost for the class
        float amuletBoost = 1;       // that boost, m = 1 + percent / 100
        float xpDmgBonus = 1;
        float deckSizeModifier = 1;
        float bestAgainstModifier = 2;
    };

    // 1 + matchCount / 10.
    static float DamageBonus(int matchCount);
    // f of the rules above.
    static float BaseDamage(const DamageInputs& in);
    // The damage against one enemy, of the hero's colour or not.
    static int DamageAgainst(const DamageInputs& in, bool sameColour);

    // The plan over plain records, indices into the active enemies.
    struct Target {
        Enums::TileType colour = Enums::TileType::None;
        int health = 0;
    };
    struct Attacker {
        Enums::TileType colour = Enums::TileType::None;
        bool attackAll = false;
        DamageInputs inputs;
    };
    struct Strike {
        int target = 0;
        int damage = 0;
        bool operator==(const Strike&) const = default;
    };
    struct Plan {
        std::vector<std::vector<Strike>> strikes;  // per attacker
        std::vector<std::vector<int>> kills;       // per attacker, targets it kills
        int targetedAfter = -1;                    // the tapped target left afterwards
    };
    // draw(n) returns a uniform whole number 0 ... n - 1 (the engine's Random by default).
    using Draw = std::function<int(int)>;
    static Plan Calculate(const std::vector<Attacker>& attackers, const std::vector<Target>& active, int targeted,
                          const Draw& draw = {});
};

}  // namespace qm
