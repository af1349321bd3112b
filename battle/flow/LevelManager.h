#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/combatants/HeroAttackPlan.h"
#include "data/Enums.h"
#include "data/GameSession.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Enemy;
class GameObject;
class Hero;
class Label;
class LevelData;
class UI_ComboCounter;

// The battle's level manager, one component per battle scene. Its statics are the hand-over
// record that the screens write before a battle (the stage, level, chapter, boss flag and
// drop) and the battle state that the set-up builds on the scene's first frame: the hero team
// with its filler colours and leader boosts, the colour weights of new tiles (with a copy
// that ResetTileWeights brings back), the pool of enemy slots, the battle copy of the level
// row with its boss wave, the amulet boosts; the set-up charges the entry cost, starts the
// music and reports the start. A battle whose energy or arena keys do not cover the cost, or
// whose team or level row is missing, does not start: nothing is charged or reported and the
// scene goes back to the lobby. The statics outlive the scene; the results screens read them.
class LevelManager : public Cloneable<LevelManager, PopupHelper> {
public:
    // Colour -> weight, walked in the order the colours were put in.
    using TileWeightTable = std::vector<std::pair<Enums::TileType, int>>;

    // The level the battle plays and that the next recorded win applies to.
    // These live in GameSession, where the tables and the profile read them.
    static inline Enums::StageType& CurrentStage = GameSession::CurrentStage;
    static inline int& CurrentLevelIndex = GameSession::CurrentLevelIndex;
    static inline int& Chapter = GameSession::Chapter;
    // The drop of the selected level's row (written by the level node's selection).
    static inline Enums::LevelDrop& SelectedLevelDrop = GameSession::SelectedLevelDrop;

    // The weights by which every new tile's colour is drawn; each draw lowers the weight of
    // the colour drawn (Tile::RandomTile).
    static inline TileWeightTable TileWeights;

    // Without arena: the base enemy type of the current chapter's kind
    // (CurrentStage x 15 + Chapter x 3), under which the boss's captures count; with arena:
    // GetBoss(true).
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

    // --- Hand-over record, set-up and look-ups (LevelManager_Setup.cpp) ---
    static constexpr int offsetX = 126;  // spacing of the hero row
    static constexpr int weight = 100;   // base weight of a team colour

    // The scene's level manager; null outside a battle.
    static Handle<LevelManager> Instance();
    // The level row as read from the table (shared with the table).
    static inline std::shared_ptr<LevelData> leveldata;
    // Captured enemies of this battle by base type; cleared at set-up.
    static inline std::map<Enums::EnemyType, int> DefeatedEnemies;
    static inline int Stars = 0;
    static inline bool ArenaSuccess = false;
    // The level had been beaten before this battle (captured at set-up).
    static inline bool IsCurrentLevelUnlocked = false;
    // The last set-up ran to its end (false when the battle was refused).
    static inline bool BattleStarted = false;

    // Scene references: the hero slot template (the first slot), the enemies' parent and
    // the enemies' art in an arena battle.
    Handle<Hero> HeroModel;
    Handle<GameObject> EnemyNest;
    std::string ArenaAtlas = "ArenaAtlas";
    // The hero slots made by the last set-up (the template first).
    std::vector<Handle<Hero>> heroPrefabs;

    // The battle's set-up (runs on the first frame). False, with a log line and nothing
    // charged, when the battle cannot start: no level row, fewer than 3 heroes, or too little
    // energy (arena: keys) for the row's cost.
    bool Setup();
    // Why a battle with this row and the current profile cannot start; empty when it can.
    static std::string EntryRefusal(const LevelData* row);
    // The row the battle would play: the arena floor, else the stage's level.
    static std::shared_ptr<LevelData> CurrentLevelRow();
    // The weights of new tiles for the colours of the team in `Heroes` (see Setup).
    static TileWeightTable BuildTileWeights(const std::vector<Enums::TileType>& heroColours, int deckSize);

    // Localised stage name ("level_forest" ... with "_dark"); "DEFAULT" for other stages.
    static std::string GetStageName(Enums::StageType type, bool dark);
    // Arena: 135 + ArenaProgress mod 5. Campaign: entry Chapter + 5 x CurrentStage of the
    // boss list (its first boss, with a warning, when outside).
    static Enums::EnemyType GetBoss(bool arena);
    // The chest result is forced: a first clear of a level whose row forces a chest.
    static bool IsChestResultForced();
    // Back to the lobby through the logo, as every return from a battle goes.
    void LoadLobbyScene();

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
    static inline bool& IsBossLevel = GameSession::IsBossLevel;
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

    // --- Waves, captures, stars, unlocks, results and the way out (LevelManager_Waves.cpp) ---
    // The two ends of the enemy row, local to the enemy nest (scene settings).
    Vec3 EnemyPosLeft{-300, 0, 0}, EnemyPosRight{300, 0, 0};
    // The wave counter's labels ("w/n"); the first may carry a PunchScaleHelp.
    std::vector<Handle<Label>> wavesLabels;
    // The enemy types of the wave on the field, and its enemies in wave order.
    static inline std::vector<Enums::EnemyType> CurrentWave;
    static inline std::vector<Handle<Enemy>> NowWaveEnemies;
    // Spawns the next wave into the pool (guide reports, round report lists, counter).
    void NextWave();
    // The first pool enemy that is not active, in pool order; null when all are.
    static Enemy* GetNewEnemy();
    // The place of enemy posInBattle of totalEnemies between the row's ends.
    Vec3 EnemyPosition(int posInBattle, int totalEnemies) const;
    // The current wave is the level's last or past it.
    static bool IsLevelBeat();
    // The hero team's health is gone.
    static bool IsGameOver();
    // Active pool enemies whose attack countdown is 1, in pool order.
    static std::vector<Enemy*> AttackingEnemies();
    // Boss music when the wave that ended was the second-to-last.
    static void BossCheck();
    // The month-card skip's tallies: gold rolled per enemy of every wave and its captures.
    static void EnemyKills_Pass();
    // The results step of a finished battle (advert, finish report, results popup).
    static void LoadResultsPopup();
    // Back to the lobby from a popup of the battle (the popup is hidden once the logo is
    // ready), through the logo.
    void LoadLobbyScene(Handle<GameObject> screen);

    // Handlers of the battle's notices, subscribed by the set-up: the move count, the
    // captures, the victory (unlocks, the winning move, stars, the record in the profile) and
    // the month-card skip's victory with the stars it was given.
    void OnMoveFinish();
    void OnEnemyKilled(Handle<Enemy> enemy);
    void OnSublevelBeat();
    void OnSublevelBeatPass(int star);
    // The stars of a campaign win in `turns` moves: 3 up to the three-star limit
    // (StarRequirements[1]), 2 up to the two-star limit ([0]), else 1.
    static int StarsForTurns(int turns);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetupTeam(const std::vector<int>& deck);
    void SetupEnemyPool();
    void SetupLevelAndEntry();
    static void SetupAmuletBoosts();
    // Adds the handlers of the waves block to the scene's hub (once per manager).
    void SubscribeWaveHandlers();
    Routine LobbyRoutine(Handle<GameObject> screen);
    bool waveHandlersSubscribed_ = false;
};

}  // namespace qm
