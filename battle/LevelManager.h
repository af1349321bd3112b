#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/HeroAttackPlan.h"
#include "data/Enums.h"
#include "platform/core/Handle.h"

namespace qm {

class Enemy;
class Hero;
class LevelData;
class UI_ComboCounter;

// The battle's level manager. Until the battle's set-up is built it holds the hand-over
// fields that name the level being played, the colours of the battle's active heroes, the
// level's colour weights and the battle's combo counter.
class LevelManager {
public:
    // Colour -> weight, walked in the order the colours were put in.
    using TileWeightTable = std::vector<std::pair<Enums::TileType, int>>;

    // The level the battle plays and that the next recorded win applies to.
    static inline Enums::StageType CurrentStage = Enums::StageType::Forest;
    static inline int CurrentLevelIndex = 0;
    static inline int Chapter = 0;
    // The drop of the selected level's row (written by the level node's selection).
    static inline Enums::LevelDrop SelectedLevelDrop = static_cast<Enums::LevelDrop>(0);

    // The weights by which every new tile's colour is drawn; each draw lowers the weight of
    // the colour drawn (Tile::RandomTile).
    static inline TileWeightTable TileWeights;

    // Without arena: the base enemy type of the current chapter's kind
    // (CurrentStage x 15 + Chapter x 3); with arena: the boss of the current arena floor.
    static Enums::EnemyType GetBossType(bool arena);

    // True when one of the battle's heroes has that colour and is not paralysed.
    static bool IsTileUnlocked(Enums::TileType type);
    // The colours of the battle's unparalysed heroes (written by the battle set-up).
    static void SetUnlockedTiles(std::set<Enums::TileType> colours);

    // Installs the battle's weights; ResetTileWeights brings back a copy of this table.
    static void SetTileWeights(TileWeightTable weights);
    // TileWeights := the table installed at set-up, as it was then.
    static void ResetTileWeights();

    // The combo counter of the battle's top bar.
    static UI_ComboCounter& ComboCounter();

    // Back to a fresh run (tests).
    static void Reset();

    // --- The battle's combatants (LevelManager_Combatants.cpp) ---
    using AttackData = HeroAttackPlan::AttackData;
    // The hero slots in team order (each set-up adds its slot and keeps the list sorted).
    static inline std::vector<Handle<Hero>> Heroes;
    // The pool of enemy slots, in pool order.
    static inline std::vector<Handle<Enemy>> Enemies;
    // Enemies killed in the current wave, in order of death.
    static inline std::vector<Handle<Enemy>> DeadEnemies;
    // The enemy the player tapped as the heroes' target; null for none (also once it is gone).
    static inline Handle<Enemy> TargetedEnemy;
    // Damage factor of the team's size: 0.5, 0.75 or 1 for 3, 4 or 5 heroes.
    static inline float DeckSizeModifier = 1;
    // Hero class -> the unlocked amulet's multiplier (1 + percent / 100).
    static inline std::map<Enums::HeroClass, float> AmuletBoosts;
    // -1 before the first wave.
    static inline int currentWaveIndex = -1;
    static inline bool IsBossLevel = false;
    // The battle copy of the level row (its waves decide the last wave).
    static inline std::shared_ptr<LevelData> LevelNewData;
    // Atlases of the boss art and the dark-mode art; empty when not loaded.
    static inline std::string BossAtlas, DarkPointAtlas;

    // The current wave is the level's last.
    static bool IsLastWave();
    // The boss wave of a boss level.
    static bool IsBossTime();
    // The pool's enemies that are active, in pool order.
    static std::vector<Enemy*> GetActiveEnemies();
    // The team's heroes of a colour that are not paralysed, in team order; none for Randomize.
    static std::vector<Hero*> GetHeroes(Enums::TileType type);
    // Dims every hero of the team but hero (state true) or lights them.
    static void HighlightHero(Hero* hero, bool state);
    // 1 + GameManager::MatchCount / 10.
    static float dmgBonus();
    // Some hero's colour has a score this turn.
    static bool IsAttacking();
    // Each scoring hero's damage display and multiplier take the move's combo.
    static void GiveHeroesBonus(int combo);
    // One entry per team hero in the turn's hero report (index -> 0, "color" -> colour).
    static void SetHeroAttackDataForDataUpLoading();
    // The plan of the scoring heroes' attacks, in their order (see HeroAttackPlan).
    static std::vector<std::pair<Hero*, AttackData>> CalculateAttackData(const std::vector<Hero*>& attackHeroes);
    // Combatant lists and values back to a fresh battle (tests; Reset calls it).
    static void ResetCombatants();
};

}  // namespace qm
