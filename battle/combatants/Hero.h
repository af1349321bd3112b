#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/combatants/HeroAttackPlan.h"
#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Enemy;
class HeroData;
class Label;
class Sprite;
class Widget;

// One slot of the heroes' row under the board: the hero's portrait in a frame of its tile
// colour, its star row, its skill bar, a damage display that counts up while tiles of its
// colour land on it, and five projectiles with which it strikes the enemies. The battle's
// set-up makes one slot per team member and calls InitHero; landed tiles light it up and
// charge its skill; the attack queue hands it an attack plan; enemies may paralyse it.
//
// Rules it keeps:
// - HeroAnimationCounter, HeroAttackCounter and the slot's own _attackCounter change only by
//   +1 when a sequence starts and -1 when it ends, on every path (a sequence stopped before
//   its end gives its counts back as well); the attack waits for its own damage display.
// - A paralysed hero shows no damage display and makes no strikes; its attack sequence
//   still runs (and holds the counters) for the same length minus the strike.
// - A strike on an enemy that no longer exists ends at once without damage; a strike that
//   finds all five projectiles in flight lands at once ("PROJ BUG").
// - The skill charges with every landed tile up to Tuning::SkillRequirement (never for the
//   filler hero) and is spent only by a tap between moves; a skill that finds no active
//   enemy logs a warning, strikes nothing and still gives back every count it took.
// - Every scene reference may be missing (a bare slot in a test): what it would show is
//   skipped, the numbers and counters run the same.
class Hero : public Cloneable<Hero, PopupHelper> {
public:
    Hero();
    Hero(const Hero&) = default;

    // --- Class-wide state ---
    // Hero-side sequences running (attacks, damage displays, skills).
    static inline int HeroAnimationCounter = 0;
    // Hero attacks in their strike phase plus enemy damage labels still counting.
    static inline int HeroAttackCounter = 0;
    // Tile colour of the last actor (hero or enemy); effects without a colour take it.
    static inline Enums::TileType LastType = Enums::TileType::Red;
    // A skill killed the last enemy of a wave; the board reads and clears it.
    static inline bool SkillKill = false;

    // --- Scene references (set on the object template) ---
    Handle<Widget> Fader;
    Handle<Sprite> HeroSprite, HeroBg, SkillHighlight, ProgressBar, SlotBorder, FrameHighlight, AttackIcon, Stars,
        SixthStar;
    std::vector<Handle<Label>> DamageLabels;
    Handle<Widget> DamageFader;
    Handle<Sprite> DamageGlow, ProjectileSprite, ProjectileGlow;
    Handle<GameObject> Projectile;
    Handle<Sprite> Arrow, ArrowGlow;
    std::vector<Handle<Label>> MultiplierTopLabels;
    Handle<Sprite> MultiplierTopGlow;
    Handle<Widget> SkillGlowFader;
    Handle<Sprite> SkillGlow, SkillBorder;
    Handle<Widget> ParalyzeNode;
    std::vector<Handle<Label>> ParalyzeLabels;
    std::vector<Handle<Label>> ArenaBonusLabels;
    Handle<Sprite> ArenaBonusGlow, ArenaBonusGlowBorder;

    // --- Fields ---
    std::shared_ptr<HeroData> Data;
    int _posIndex = 0;
    int ArenaBonus = 1;
    std::vector<Handle<GameObject>> projectiles;
    Vec3 originalPos{0, 0, 0};
    Color idleColor = Color::White();
    Color offColor = Color::White();
    int fullbar = 88;
    bool showSkill = false;
    int _attackCounter = 0;
    bool highlighted = false;
    int highlightOffset = 4;
    float flashT = 0;
    float dmgT = 0;
    float dmgCombo = 0;
    int dmgValue = 0;
    float dmgGlowMin = 0.4f;
    int ParalyzeTurn = 0;
    bool justParalyzed = false;
    int skillProgress = 0;
    int DamageRandomDamageStrikes = 5;

    bool IsParalyzed() const { return ParalyzeTurn > 0; }
    // The hero's tile colour (None before set-up).
    Enums::TileType TileType() const;
    // skillProgress has reached Tuning::SkillRequirement.
    bool IsSkillReady() const;

    // --- Set-up and states ---
    // Set-up of the slot for a team member at a place of the row; starts the entrance.
    void InitHero(std::shared_ptr<HeroData> data, int posIndex);
    Routine IntroduceCharacter();
    // Dims (true) or lights (false) the slot.
    void GrayOut(bool state);
    // Raises and lights the slot, or lowers it; nothing when it is already so.
    void HighlightHero(bool state);
    // A collected tile has landed on the hero: highlight, flash and one step of the charge.
    void AbsorbTile();
    void FlashHero();

    // --- Damage display ---
    // A new value: combo 0 from each landed tile, the move's combo count from its bonus.
    void UpdateDamageFeedback(int combo);
    // The combo multiplier over the slot: counter / 10 + 1 with one decimal and "x".
    void ShowMultiplierFeedback(int counter);
    // counter / 10 + 1 with one decimal followed by "x" (3 gives "1.3x").
    static std::string MultiplierText(int counter);

    // --- Attack ---
    Routine Attack(HeroAttackPlan::AttackData attackData);
    Routine AttackEnemy(Handle<Enemy> enemy, int damage, bool kill, float duration);

    // --- Paralysis and the move's end ---
    void Paralyze();
    void OnMoveFinish();

    // --- Report ---
    // Adds damage to this hero's entry of the turn's hero report (index and colour match).
    void SetHeroDamageForDataUpLoading(int damage);

    // --- Skill (Hero_Skills.cpp) ---
    // The tap on the hero's background (the tutorial calls it too): the charged skill starts
    // only between moves, when CanUseSkill holds; otherwise the tap does nothing.
    void HeroClick();
    // The tap's gates: no strike or display of this hero and no hero sequence running, the
    // board open (not SelectionIsBlocked), the fuse full (|TimerFill| >= 0.99, or no fuse),
    // the hero not paralysed, the skill charged, and no use of it already under way.
    bool CanUseSkill() const;
    // The use: holds the board's AnimatingBoardCounter for its whole length, announces the
    // skill, empties the bar, plays the skill and waits for it, then discharges the skill and
    // either lights the team again or, when the skill killed the wave's last enemy, sets
    // SkillKill and ends the wave (BATTLE_FINISH_WAVE) without a move.
    Routine UseSkill();
    // Starts the skill sequence of the hero's skill type (DamageAll for any other type).
    void PerformSkill();
    // The skill sequences; each holds HeroAnimationCounter from its start to its end, also
    // when no enemy is active (it then logs a warning and strikes nothing).
    // One heavy strike (and, with stun, a stun of a target it does not kill).
    Routine DamageOneSkill(bool stun);
    // A lightning strike on every active enemy, one enemy a frame.
    Routine DamageAllSkill(bool stun);
    // DamageRandomDamageStrikes slashes on random active enemies, 0.15 s apart.
    Routine DamageRandomSkill();
    // Heals the team by Value x the team's health and hits every active enemy lightly.
    Routine HealSkill();
    // Empties the skill bar to its minimum width over 0.3 s.
    Routine DrainSkillBarFiller();
    // The title shown while the skill is used: the skill's text and the tier as a numeral
    // ("Thunderbolt ||"); the numeral alone for a hero without a skill type.
    std::string GetHeroSkillName() const;
    // The damage of the single strike and of the lightning: Value x DamageAmu x ArenaBonus,
    // rounded (0 without data).
    int SkillDamage() const;

    // One slash of the random-damage skill: the index of its target among the enemies, its
    // damage, and whether it is that target's killing strike.
    struct SlashStrike {
        int target = 0;
        int damage = 0;
        bool kill = false;
    };
    // The slashes over enemies of the given health: every strike draws its target uniformly
    // (Random), then its damage, rounded (power / strikes) x (r / 5 + 0.9), r uniform in 0 ... 1,
    // so 18 % to 22 % of the power for 5 strikes; an enemy's killing strike is its last strike
    // once its simulated health has reached 0, so it is killed exactly once. No enemy, no
    // strike.
    static std::vector<SlashStrike> PlanRandomSlashes(const std::vector<int>& health, int strikes, float power);

    // The team's heroes of a colour that are not paralysed, in team order; none for
    // Randomize (the effects' flights ask it).
    static std::vector<Hero*> GetHeroes(Enums::TileType type);

    // Counters and flags back to a fresh battle (tests).
    static void Reset();

    void RemapReferences(const CopyMap& map) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class HeroSequences;
    void Subscribe(bool on);
    void SetSkillBarWidth(int width);
    int SkillBarMinWidth() const;

    bool subscribed_ = false;
    RoutineHandle flash_;
    RoutineHandle display_;
    RoutineHandle use_;
    // Template sizes read at the first set-up (a second set-up does not grow them again).
    int starUnitWidth_ = 0;
    int sixthStarWidth_ = 0;
};

}  // namespace qm
