// The hero's skill: the tap that spends the charge, the use sequence that holds the board
// around it, the five colour skills and the skill's title. Each sequence runs on the slot and
// reaches it by handle, so a slot that goes away ends them quietly; every count a sequence
// takes (the board's AnimatingBoardCounter, HeroAnimationCounter) is held by an object that
// gives it back on every path, a stopped sequence included.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/effects/BattleSound.h"
#include "battle/flow/BattleStatsProfile.h"
#include "battle/board/BoardCounterLease.h"
#include "battle/flow/CinematicManager.h"
#include "battle/combatants/CombatantFX.h"
#include "battle/combatants/CombatantLooks.h"
#include "battle/combatants/Enemy.h"
#include "battle/board/GameManager.h"
#include "battle/combatants/Hero.h"
#include "battle/flow/LevelManager.h"
#include "battle/board/SelectionManager.h"
#include "battle/board/Timer.h"
#include "battle/popups/UI_PausePopup.h"
#include "data/ColorList.h"
#include "data/HeroData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "shell/audio/AudioConfig.h"
#include "shell/util/Core.h"
#include "shell/state/Events.h"
#include "shell/boot/GeneralManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/VectorX.h"

namespace qm {

namespace {
using L = CombatantLooks;
using FX = Enums::AnimatedFXtype;
using Skill = Enums::BattleSkillType;

Color HighlightOf(Enums::TileType colour) { return ColorList::GetHighlightColor(colour, 1); }

// Holds while busy() answers true, and also while the pause popup is open (as every flag
// wait of the battle does).
WaitAwaiter WhileOrPaused(std::function<bool()> busy) {
    // The closure owns busy, which must outlive this call because it is asked again for as long as
    // the wait lasts.
    return Wait::While([busy = std::move(busy)] { return UI_PausePopup::IsOn || busy(); });
}

// The slot's own strikes and displays are over (or the slot is gone).
WaitAwaiter WhileStriking(Handle<Hero> self) {
    // A slot that is gone answers false, which ends the wait instead of holding it forever.
    return WhileOrPaused([self] {
        const Hero* h = self.Get();
        return h && h->_attackCounter != 0;
    });
}

// Taken as handles because the skills wait between enemies, and a plain pointer could outlive its
// enemy.
std::vector<Handle<Enemy>> ActiveEnemyHandles() {
    std::vector<Handle<Enemy>> out;
    for (Enemy* e : LevelManager::GetActiveEnemies()) out.push_back(e->GetHandle<Enemy>());
    return out;
}

// The turn director's darkening of the board and its dimming of the team; nothing without a
// director in the scene.
void DirectorHighlight(bool state) {
    // Runs on the director, not on the hero, so the slot's end does not cut the highlight short.
    if (CinematicManager* d = CinematicManager::Instance().Get()) d->StartCoroutine(d->HighlightAction(state));
}
void DirectorGrayOut(bool state) {
    if (CinematicManager* d = CinematicManager::Instance().Get()) d->GrayOutAllHeroes(state);
}

// The single strike's target: the targeted enemy while it is active; else, among the active
// enemies in pool order, the one with the lowest countdown (stun) or the lowest health, the
// first on ties. Null, with the warning, when no enemy is active.
Enemy* SingleStrikeTarget(bool stun) {
    const std::vector<Enemy*> active = LevelManager::GetActiveEnemies();
    if (active.empty()) {
        Log::Warning(stun ? "Confuse: GetActiveEnemies is empty" : "Pulverize: GetActiveEnemies is empty");
        return nullptr;
    }
    // A tapped enemy that is no longer active is passed over, and the choice falls to the
    // comparison below.
    if (Enemy* targeted = LevelManager::TargetedEnemy.Get(); targeted && targeted->Active) return targeted;
    Enemy* best = nullptr;
    for (Enemy* e : active) {
        if (!best) {
            best = e;
            continue;
        }
        // Strictly lower keeps the earlier enemy on ties: countdowns 3, 1, 1 pick the second.
        const bool lower = stun ? e->AttackTurn() < best->AttackTurn() : e->Health() < best->Health();
        if (lower) best = e;
    }
    return best;
}

// Starts a skill's hit on an enemy and tallies it for the turn's report; the hit kills when
// the damage covers the enemy's health.
bool Hit(Hero& hero, Enemy& enemy, int damage) {
    hero.SetHeroDamageForDataUpLoading(damage);
    // Decided from the health before GetHit starts. Damage equal to the health kills, so 40
    // against 40 is a kill; callers use the answer to leave killed enemies unstunned.
    const bool kill = damage >= enemy.Health();
    enemy.StartCoroutine(enemy.GetHit(damage, kill));
    return kill;
}
}  // namespace

// ---- The tap ----

bool Hero::CanUseSkill() const {
    // Refuses while an earlier use still runs, while this slot or any hero animates, and while
    // selection is blocked. Paralysis and the charge are asked last.
    if (!Data || use_.IsRunning()) return false;
    if (_attackCounter != 0 || HeroAnimationCounter != 0) return false;
    if (SelectionManager::SelectionIsBlocked()) return false;
    // The sign of the fill does not matter: 0.5 and -0.5 both refuse, 0.995 passes. Without a
    // Timer in the scene this test is skipped.
    if (const Timer* fuse = Timer::Instance().Get(); fuse && std::fabs(fuse->TimerFill) < 0.99f) return false;
    return !IsParalyzed() && IsSkillReady();
}

void Hero::HeroClick() {
    if (!CanUseSkill()) return;
    // Keeping the sequence in use_ is what makes CanUseSkill turn down a second tap until this use
    // has ended.
    use_ = StartCoroutine(UseSkill());
}

// ---- The use ----

Routine Hero::UseSkill() {
    // Runs one use from tap to finish: title and glow, one second of lead-in, the skill itself,
    // then the waits for its hits and the decision whether the wave is over. PerformSkill only
    // starts a sequence, so this one learns of its end through HeroAnimationCounter and
    // _attackCounter.
    const Handle<Hero> self = GetHandle<Hero>();
    // Counted at the start, so a use that is cut short by the slot's end still counts.
    GeneralManager::SkillNum += 1;
    GeneralManager::ArenaSkillNum += 1;
    // The board takes no input until the use is over.
    BoardCounterLease board = BoardCounterLease::Take(BoardCounterLease::Counter::AnimatingBoard);
    // Only a skill that finds enemies can end the wave by killing them all.
    const bool hadEnemies = !LevelManager::GetActiveEnemies().empty();
    BattleSound::Play(AudioConfig::SkillUsed);
    DirectorHighlight(true);
    LastType = TileType();
    CinematicManager::ShowSkillTitle(GetHeroSkillName());
    LevelManager::HighlightHero(this, true);
    L::CompleteTweens(SkillGlowFader);
    L::AlphaFromTo(SkillGlowFader, 1, 0, 0.5f);
    L::SetShown(SkillGlow, false);
    if (GameObject* o = L::ObjectOf(SkillHighlight)) Tweens::Kill(o, false);
    L::AlphaFromTo(SkillHighlight, 1, 0, 1);
    // Runs beside this sequence and takes about 0.3 s, well within the second waited below.
    StartCoroutine(DrainSkillBarFiller());
    co_await Wait::Seconds(1);

    Hero* h = self.Get();
    if (!h) co_return;
    DirectorGrayOut(true);
    h->PerformSkill();
    // Gives the started skill a frame to take its HeroAnimationCounter; a test made before that
    // could read zero and end the wait at once.
    co_await Wait::NextFrame();
    WaitAwaiter skillRunning = WhileOrPaused([] { return HeroAnimationCounter != 0; });
    co_await skillRunning;
    co_await Wait::NextFrame();
    WaitAwaiter striking = WhileStriking(self);
    co_await striking;
    co_await Wait::Seconds(1);

    if (!(h = self.Get())) co_return;
    // The charge is cleared only now. Until here the running use_ keeps CanUseSkill from accepting
    // another tap.
    h->skillProgress = 0;
    // Three cases: no enemies at the start, or some still active, gives the normal look back;
    // enemies at the start and none now ends the wave. Without hadEnemies, a skill used on an
    // empty field would finish a wave it had not beaten.
    if (!hadEnemies || !LevelManager::GetActiveEnemies().empty()) {
        DirectorHighlight(false);
        DirectorGrayOut(false);
    } else {
        SkillKill = true;
        GameManager::SetGameplayState(Enums::GameplayState::Animating);
        if (Events* hub = Events::Instance().Get()) hub->BATTLE_FINISH_WAVE();
    }
    // Listeners of the event may have removed the slot, so it is looked up once more before its
    // display values are cleared.
    if (!(h = self.Get())) co_return;
    h->dmgValue = 0;
    h->dmgT = 0;
    h->dmgCombo = 0;
    board.Release();
}

// Shrinks the charge bar from its present width to the minimum in about 0.3 s. From 300 to 30, it
// stands at 165 halfway.
Routine Hero::DrainSkillBarFiller() {
    const Handle<Hero> self = GetHandle<Hero>();
    const Sprite* bar = ProgressBar.Get();
    if (!bar) co_return;
    const float start = static_cast<float>(bar->Width());
    const int minimum = SkillBarMinWidth();
    float t = 0;
    Hero* h = this;
    while (true) {
        t += Time::DeltaTime() / 0.3f;
        // Leaves before drawing a value past the end; the line after the loop then sets the exact
        // minimum, however long the last frame was.
        if (t > 1) break;
        h->SetSkillBarWidth(Mathf::RoundToInt(Mathf::Lerp(start, static_cast<float>(minimum), t)));
        co_await Wait::NextFrame();
        if (!(h = self.Get())) co_return;
    }
    h->SetSkillBarWidth(minimum);
}

// Starts the sequence for the hero's skill type and returns at once. DamageAll has no case of its
// own: it shares the default with None and with a hero without Data, whose damage is then 0.
void Hero::PerformSkill() {
    LastType = TileType();
    const Skill type = Data ? Data->MyBattleSkill.Type : Skill::None;
    switch (type) {
        case Skill::DamageOne: StartCoroutine(DamageOneSkill(false)); break;
        case Skill::RandomDamage: StartCoroutine(DamageRandomSkill()); break;
        case Skill::DamageStun: StartCoroutine(DamageOneSkill(true)); break;
        case Skill::Heal: StartCoroutine(HealSkill()); break;
        default: StartCoroutine(DamageAllSkill(false)); break;
    }
}

int Hero::SkillDamage() const {
    if (!Data) return 0;
    const float A = static_cast<float>(Data->DamageAmu());
    // Rounded once, after all factors: Value 1.5, amount 21 and arena bonus 3 make 94.5, which
    // gives 94. Rounding before the arena bonus would give 96.
    return Mathf::RoundToInt(Data->MyBattleSkill.Value * A * static_cast<float>(ArenaBonus));
}

// ---- The skills ----

Routine Hero::DamageOneSkill(bool stun) {
    const Handle<Hero> self = GetHandle<Hero>();
    // This count is what UseSkill waits on, so it must last until the strikes are over.
    L::Hold animating(HeroAnimationCounter);
    const Enums::TileType colour = TileType();
    // The plain pointer is enough here, because the target is not used after the first wait.
    if (Enemy* target = SingleStrikeTarget(stun)) {
        CinematicManager::BlinkTinter(colour);
        const Vec3 hit = target->HitPoint();
        if (stun) {
            CombatantFX::SetCurrentColor(ColorList::GetFontColor(colour, 1));
            CombatantFX::Animated(FX::Damage, hit);
            CombatantFX::Animated(FX::SparklesColoredSmall, hit);
            CombatantFX::Animated(FX::SmokePuffs, VectorX::AddOffsetY(-10, hit));
        } else {
            CombatantFX::Animated(FX::Lightning, VectorX::AddOffsetY(96, hit));
            CombatantFX::Animated(FX::Damage, hit);
        }
        CinematicManager::ShowPixelParticles(hit, HighlightOf(colour), 80);
        const int damage = SkillDamage();
        CombatantFX::ShakeCamera(12, 0.6f);
        BattleSound::Play(stun ? AudioConfig::Confuse : AudioConfig::Lightning);
        // A stunned enemy waits one move more; a killed one is out of the fight already.
        if (!Hit(*this, *target, damage) && stun) target->StunEnemy();
    } else {
        Log::Warning("Pulverize: enemy not found");
    }
    co_await Wait::NextFrame();
    WaitAwaiter striking = WhileStriking(self);
    co_await striking;
}

Routine Hero::DamageAllSkill(bool stun) {
    const Handle<Hero> self = GetHandle<Hero>();
    L::Hold animating(HeroAnimationCounter);
    const Enums::TileType colour = TileType();
    // The list is fixed at the start, so an enemy that becomes active during the loop is not hit.
    const std::vector<Handle<Enemy>> enemies = ActiveEnemyHandles();
    const int damage = SkillDamage();
    CinematicManager::BlinkTinter(colour);
    CombatantFX::ShakeCamera(12, 0.5f);
    BattleSound::Play(AudioConfig::Lightning);
    for (const Handle<Enemy>& handle : enemies) {
        Hero* h = self.Get();
        // If the slot goes away midway, the remaining enemies are spared and the counts are given
        // back.
        if (!h) co_return;
        if (Enemy* e = handle.Get()) {
            const Vec3 hit = e->HitPoint();
            CombatantFX::Animated(FX::Lightning, VectorX::AddOffset(-32, 120, e->transform().Position()));
            CombatantFX::Animated(FX::Sparks, hit);
            CinematicManager::ShowPixelParticles(hit, HighlightOf(colour), 50);
            // Hit stands first so that it runs whether or not the skill stuns; the stun is then
            // left to survivors.
            if (!Hit(*h, *e, damage) && stun) e->StunEnemy();
        }
        co_await Wait::NextFrame();
    }
    co_await Wait::NextFrame();
    WaitAwaiter striking = WhileStriking(self);
    co_await striking;
}

// Spreads the power over random slashes before any of them is shown, and marks the one that kills
// each enemy. Targets are indices into health, and an enemy already used up can still be drawn.
std::vector<Hero::SlashStrike> Hero::PlanRandomSlashes(const std::vector<int>& health, int strikes, float power) {
    std::vector<SlashStrike> plan;
    // Also keeps the code below from drawing out of an empty range and dividing by zero strikes.
    if (health.empty() || strikes <= 0) return plan;
    std::vector<int> simulated = health;
    std::vector<int> killing(health.size(), -1);
    const int enemies = static_cast<int>(health.size());
    for (int k = 0; k < strikes; ++k) {
        SlashStrike s;
        s.target = Random::Range(0, enemies);
        const float r = Random::Value();
        // Each slash deals an even share of the power, varied by r: 0 gives 0.9 of the share and 1
        // gives 1.1. Power 100 over 5 strikes thus makes 18 to 22 per slash.
        s.damage = Mathf::RoundToInt((1.0f / static_cast<float>(strikes)) * (r / 5 - 0.1f + 1) * power);
        int& left = simulated[static_cast<std::size_t>(s.target)];
        left -= s.damage;
        // Later slashes overwrite the index: health 30 hit three times for 20 leaves 10, -10 and
        // -30, so the third slash takes the kill from the second.
        if (left <= 0) killing[static_cast<std::size_t>(s.target)] = k;
        plan.push_back(s);
    }
    // Marked only after all slashes are drawn, which leaves at most one killing slash per enemy.
    for (std::size_t e = 0; e < killing.size(); ++e)
        if (killing[e] >= 0) plan[static_cast<std::size_t>(killing[e])].kill = true;
    return plan;
}

Routine Hero::DamageRandomSkill() {
    const Handle<Hero> self = GetHandle<Hero>();
    L::Hold animating(HeroAnimationCounter);
    const Enums::TileType colour = TileType();
    const std::vector<Handle<Enemy>> enemies = ActiveEnemyHandles();
    if (enemies.empty()) Log::Warning("RandomDamage: GetActiveEnemies is empty");
    std::vector<int> health;
    // Built in the same order as enemies, because a slash's target indexes both lists. No wait
    // lies between taking the handles and reading them here.
    for (const Handle<Enemy>& e : enemies) health.push_back(e.Get()->Health());
    const float power = Data ? static_cast<float>(Data->DamageAmu()) * Data->MyBattleSkill.Value *
                                   static_cast<float>(ArenaBonus)
                             : 0.0f;
    // The whole plan is drawn before the first slash. With no enemies it is empty, and the loop is
    // passed over.
    for (const SlashStrike& s : PlanRandomSlashes(health, DamageRandomDamageStrikes, power)) {
        Hero* h = self.Get();
        if (!h) co_return;
        // A slash on an enemy that has gone is dropped but still takes its 0.15 s, so the rhythm
        // stays even.
        if (Enemy* e = enemies[static_cast<std::size_t>(s.target)].Get()) {
            const Vec3 hit = e->HitPoint();
            CombatantFX::Animated(FX::Slash, hit);
            CinematicManager::ShowPixelParticles(hit, HighlightOf(colour), 10);
            CombatantFX::ShakeCamera(4, 0.4f);
            h->SetHeroDamageForDataUpLoading(s.damage);
            // Passes the planned kill instead of using Hit, which would judge by present health
            // and could name a different slash as the killer.
            e->StartCoroutine(e->GetHit(s.damage, s.kill));
            BattleSound::Play(AudioConfig::Attack);
        }
        co_await Wait::Seconds(0.15f);
    }
    co_await Wait::NextFrame();
    WaitAwaiter striking = WhileStriking(self);
    co_await striking;
}

Routine Hero::HealSkill() {
    const Handle<Hero> self = GetHandle<Hero>();
    L::Hold animating(HeroAnimationCounter);
    const Enums::TileType colour = TileType();
    const float value = Data ? Data->MyBattleSkill.Value : 0.0f;
    // Value acts as a fraction of the team's health: 0.25 of 200 heals 50.
    const int heal = Mathf::RoundToInt(value * static_cast<float>(BattleStatsProfile::TeamHealth));
    // Sent before the enemies are listed, so the heal does not depend on any being active.
    if (Events* hub = Events::Instance().Get()) hub->BATTLE_HEAL_MATCH(heal);
    const std::vector<Handle<Enemy>> enemies = ActiveEnemyHandles();
    // Value scales the heal alone; the damage is three times the hero's amount and arena bonus, so
    // 12 with a bonus of 2 gives 72.
    const int damage = Data ? Data->DamageAmu() * ArenaBonus * 3 : 0;
    CinematicManager::BlinkTinter(colour);
    for (const Handle<Enemy>& handle : enemies) {
        Hero* h = self.Get();
        if (!h) co_return;
        if (Enemy* e = handle.Get()) {
            const Vec3 hit = e->HitPoint();
            CombatantFX::Animated(FX::MageHit, hit);
            // The kill result is not needed, since this skill stuns nobody.
            Hit(*h, *e, damage);
            CombatantFX::Animated(FX::Damage, hit);
            CombatantFX::Animated(FX::NewPuff, VectorX::AddOffsetY(-20, hit));
            CinematicManager::ShowPixelParticles(hit, HighlightOf(colour), 15);
        }
        co_await Wait::NextFrame();
    }
    BattleSound::Play(AudioConfig::PlayerHeal);
    co_await Wait::NextFrame();
    WaitAwaiter striking = WhileStriking(self);
    co_await striking;
}

// ---- The title ----

std::string Hero::GetHeroSkillName() const {
    const std::string numeral = Core::ToRoman((Data ? Data->TierValue() : 0) + 1);
    const char* key = nullptr;
    switch (Data ? Data->MyBattleSkill.Type : Skill::None) {
        case Skill::DamageOne: key = "skill_yellow"; break;
        case Skill::DamageAll: key = "skill_blue"; break;
        case Skill::RandomDamage: key = "skill_red"; break;
        case Skill::DamageStun: key = "skill_green"; break;
        case Skill::Heal: key = "skill_purple"; break;
        // A type without a name of its own gets the numeral alone, and no text is looked up.
        default: return numeral;
    }
    return LanguageManager::Get(key) + " " + numeral;
}

}  // namespace qm
