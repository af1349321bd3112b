#pragma once
#include <memory>
#include <string>

#include "battle/effects/FrameAnimator.h"
#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "platform/ui/TouchListener.h"

namespace qm {

class EnemyData;
class GameObject;
class Label;
class LevelData;
class Sprite;
class SpriteAnimation;
class TweenColor;
class TweenPosition;
class Widget;

// One pooled enemy slot of the battle: the level manager fills it with an enemy of the
// current wave (InitEnemy) and shows it until the enemy dies. It carries the enemy's scaled
// health and damage, the countdown of moves to its next attack, its reaction to hits (the
// counting damage label, the flash, the kill notice), the stun, the walk-in and the tap
// that makes it the heroes' target.
//
// Rules it keeps:
// - Health stays within 0 ... the scaled maximum; the health bar shows health / maximum.
// - The countdown never shows 0 or less: a value of 0 or less becomes AttackPace. The first
//   value set after a reset adds the enemy's place in the wave, so later enemies strike
//   later; the blinker runs exactly while the countdown is 1.
// - Only an active enemy counts down, reacts to a move's end and can be tapped. An enemy
//   spawned after the game has started skips the first move end it sees.
// - EnemyAnimationCounter and Hero::HeroAttackCounter are raised when a hit or a damage
//   label starts and lowered when it ends, on every path (a stopped sequence included).
// - A killing hit raises the kill notice even when it leaves health above 0 (after the
//   warning "ENEMY NOT DED: "); the kill takes the enemy out of the fight at once.
// - An attack (told by the attack notice, Enemy_Attack.cpp) waits for the heroes' attacks
//   and damage labels, lunges, and every attack that lands raises the enemy-damage notice
//   once with the damage dealt and adds it to the turn's report; plain attacks and skills
//   alternate. No enemy attacks once the team's health is 0.
// - The death (Enemy_Death.cpp) holds EnemyAnimationCounter from its first to its last step
//   and leaves a tombstone; the loot reveal at the wave's end drops the coins, whose landing
//   adds them to the battle's tallies, and frees the slot.
class Enemy : public Cloneable<Enemy, FrameAnimator>, public TouchListener {
public:
    Enemy();
    Enemy(const Enemy&) = default;

    // Enemy-driven animations still running (attacks, hits, deaths, the clearing of
    // destructible tiles); the board's claims and the turn wait for 0.
    static inline int EnemyAnimationCounter = 0;

    // --- Scene references (set on the object template) ---
    Handle<Sprite> EnemySprite;
    Handle<GameObject> HitArea;
    Handle<Widget> EnemyHUD;
    Handle<Sprite> HealthBarSprite;
    Handle<Sprite> Shadow;
    Handle<Label> AttackTurnLabel;
    Handle<Sprite> AttackTurnArrow;
    Handle<TweenColor> AttackTurnBlinker;
    Handle<TweenPosition> EnemyShaker;
    Handle<GameObject> AttackTurnNode, AttackAlarmNode;
    Handle<Label> DamageCounterLabel;
    Handle<Sprite> SelectionHighlight;
    Handle<Sprite> StunSprite;
    Handle<GameObject> StunNode;
    Handle<GameObject> OffsetNode;
    Handle<SpriteAnimation> LilyPad;
    Handle<GameObject> DarkFire;
    Handle<Sprite> Tombstone, TombstoneShadow;
    Color NightColor{0.55f, 0.5f, 0.8f, 1};

    // --- Fields ---
    Enums::EnemyType EnemyType = Enums::EnemyType::None;
    int PositionInBattle = 0;
    bool Active = false;
    int IdleFPS = 8;
    int AttackFPS = 14;
    Vec3 OriginalLocalPos{0, 0, 0};
    float shadowAlpha = 0.2f;
    std::string darkPrefix;
    int shadowHeightDefault = 7;
    int _hCap = 0;
    int damage = 0;
    bool firstsy = false;
    bool skillTime = false;
    bool deathRow = false;
    bool dropAlternativeCoins = false;
    float dmgT = 0;
    int _damageCounter = 0;
    bool stuned = false;
    int index = 0;

    // --- Properties ---
    const std::shared_ptr<EnemyData>& Data() const { return _enemyData; }
    void SetData(std::shared_ptr<EnemyData> data) { _enemyData = std::move(data); }
    int Health() const { return _health; }
    // Clamped to 0 ... _hCap; with a row, the health bar shows the new fill at full alpha.
    void SetHealth(int value);
    int AttackTurn() const { return _attackTurn; }
    // The countdown rule (see the class rules); nothing without a row.
    void SetAttackTurn(int value);
    bool IsBoss() const;
    // NightColor during the level's last wave, else white.
    Color EnemyColor() const;
    bool IsBoardAttacker() const;
    bool IsHealer() const;
    bool IsStinger() const;
    bool IsBiter() const;
    bool IsParalyzer() const;
    bool HasSkillAnimation() const;

    // The point effects and projectiles aim at (world); the slot's position without one.
    Vec3 HitPoint() const;
    // Width of the enemy picture in pixels (0 without one).
    int PictureWidth() const;
    // Colour of the countdown: 0 transparent, 1 danger, 2 warning, else normal.
    static Color IndicatorColor(int value);

    // --- Set-up ---
    // Fills the slot with an enemy of type at local position pos for the level row.
    void InitEnemy(Enums::EnemyType type, Vec3 pos, const LevelData& level, int index);
    void ResetEnemy();
    // The walk-in from 700 to the right of the slot's place (started by the wave's start).
    Routine AnimateEnemyEntrance(float delay);

    // --- Hits ---
    Routine GetHit(int damage, bool kill);
    void ShowDamageLabel(int damage);
    void FlashWhite();
    void ShowDamagedFace();

    // --- Moves, stun, kill and tap ---
    void OnMoveFinish();
    void StunEnemy();
    // Handler of the kill notice: the slot that is enemy leaves the fight.
    void OnEnemyKilled(Handle<Enemy> enemy);
    // The tap: makes this enemy the heroes' target, or clears the target when it is.
    void OnClick() override;

    // --- Attacks and skills (Enemy_Attack.cpp) ---
    // Handler of the attack notice: every slot shows its countdown again; the slot that is
    // enemy attacks unless the team's health is already 0.
    void OnEnemyAttack(Handle<Enemy> enemy);
    Routine PerformAttack();
    Routine SkillSelect();
    Routine AttackPlayer();
    Routine AttackBoard();
    Routine ParalyzeHero();
    Routine HealEnemies(int amount);
    // Attack or skill frames, with the picture shifted by the type's offset until they end.
    void ShowAttackAnimation(AnimationType type);
    Routine WaitForAttackEnd();
    // The hit-taken feedback: red blink, board shake, a Damage effect on the health icon.
    void ShowUserDamageFX();
    // Adds amount to this enemy's entry of the turn's report (matched by PositionInBattle).
    void SetEnemyDamageForDataUpLoading(int amount);
    // The projectile of a board attack: BlobSlime, SpikedBall or None.
    static Enums::AnimatedFXtype TileAttackTypeByEnemyType(Enums::EnemyType type);
    // The sting's damage: damage x 1.25 truncated.
    static int StingDamage(int damage);
    // The game is over for attacks: the team's current health is 0 or less.
    static bool IsGameOver();

    // --- Death and loot (Enemy_Death.cpp) ---
    Routine PerformEnemyDeath();
    Routine RevealPrize();
    // Bubbles released by a death: BossIngredientAmount in the boss wave, else 1, times
    // DarkModeEnergyMultiplier in dark mode; 0 in the arena.
    static int BubbleCount(bool arena, bool bossTime, bool darkMode);
    // Extra pops after the first: 3 in the boss wave, 7 in the boss wave in dark mode, 1 for
    // other dark-mode enemies, else 0 (and 0 in the arena).
    static int ExtraPops(bool arena, bool bossTime, bool darkMode);
    // Coins of the loot (a draw in 15 ... 19 for a boss, 5 ... 9 else; halved towards zero in a
    // dark battle) and their kind.
    static int DrawLootCoins(bool boss, bool darkBattle);
    static Enums::BattleType LootKind(bool alternativeCoins, bool darkBattle);
    // The tombstone has landed (the death's last step is done or was never needed).
    bool TombstoneLanded() const { return tombstoneLanded_; }

    void RemapReferences(const CopyMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EnemySequences;
    friend class EnemyAttackSequences;
    void Subscribe(bool on);
    void Setup();
    void SetFramesPlaying(bool playing);
    void SetWobble(bool on);

    std::shared_ptr<EnemyData> _enemyData;
    int _health = 0;
    int _attackTurn = -1;
    bool subscribed_ = false;
    RoutineHandle label_;
    RoutineHandle flash_;
    bool tombstoneLanded_ = false;
};

}  // namespace qm
