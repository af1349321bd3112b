// The enemy's attacks: the lunge told by the attack notice, the plain bite or head-butt and
// the skills (paralysis, the board attack, the heal of the wave, the sting), each ending in
// the enemy-damage notice with the damage dealt.
#include <algorithm>
#include <array>

#include "battle/effects/AnimatedFXobj.h"
#include "battle/effects/AnimationList.h"
#include "battle/effects/BattleSound.h"
#include "battle/flow/BattleStatsProfile.h"
#include "battle/flow/CinematicManager.h"
#include "battle/combatants/CombatantFX.h"
#include "battle/combatants/CombatantLooks.h"
#include "battle/combatants/Enemy.h"
#include "battle/combatants/EnemyTurnReport.h"
#include "battle/effects/FXManager.h"
#include "battle/board/GameManager.h"
#include "battle/combatants/HealthBar.h"
#include "battle/combatants/Hero.h"
#include "battle/flow/LevelManager.h"
#include "battle/board/Tile.h"
#include "data/EnemyDB.h"
#include "data/EnemyData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/audio/AudioConfig.h"
#include "shell/state/Events.h"
#include "framework/core/StandInCalls.h"

namespace qm {

// The enemy's timed steps that move it, each reaching the slot by handle.
class EnemyAttackSequences {
public:
    // Moves the enemy's local position from `from` to `to` over `seconds` of frame time with a
    // quadratic ease-in-out, one step each frame; it stands at `to` on the last step.
    static Routine Move(Handle<Enemy> self, Vec3 from, Vec3 to, float seconds);
};

namespace {
using L = CombatantLooks;
using ET = Enums::EnemyType;
using FX = Enums::AnimatedFXtype;

// Does nothing when the handle is empty, so a template without that node needs no check at the
// call.
void Show(const Handle<GameObject>& o, bool shown) {
    if (GameObject* g = o.Get()) g->SetActive(shown);
}

// Both halves meet at 0.5, so the motion has no jump in the middle: 0.25 gives 0.125, 0.5 gives
// 0.5 and 0.75 gives 0.875.
float EaseInOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2; }

// The report is written before the notice goes out, so a listener that reads the report already
// finds this hit in it. Without an event hub the report still gets its amount.
void DealDamage(Enemy& e, int amount) {
    e.SetEnemyDamageForDataUpLoading(amount);
    if (Events* hub = Events::Instance().Get()) hub->BATTLE_ENEMY_DEAL_DAMAGE(amount);
}

void PlayBiteOrHeadbutt(const Enemy& e) { BattleSound::Play(e.IsBiter() ? AudioConfig::EnemyBite : AudioConfig::Headbutt); }

// Fixed waits end on the frame their time is reached; a float sum of frame times may fall a
// hair short of it, which must not cost a whole frame.
constexpr float kTimeSlack = 1e-4f;
}  // namespace

// Works on the handle alone: the slot may disappear between two frames, so the pointer is fetched
// again after each wait and the move simply ends when it is gone.
Routine EnemyAttackSequences::Move(Handle<Enemy> self, Vec3 from, Vec3 to, float seconds) {
    float elapsed = 0;
    while (elapsed < seconds - kTimeSlack) {
        co_await Wait::NextFrame();
        Enemy* e = self.Get();
        if (!e) co_return;
        elapsed += Time::DeltaTime();
        // The clamp keeps a long frame from carrying the enemy past the target: 0.25 s elapsed of
        // 0.2 s gives 1.25, which is cut to 1 and lands on `to`.
        const float k = EaseInOutQuad(std::min(elapsed / seconds, 1.0f));
        e->transform().SetLocalPosition(from + (to - from) * k);
    }
}

bool Enemy::IsGameOver() { return BattleStatsProfile::CurrentHealth() <= 0; }

// The cast drops the fraction: 10 gives 12.5 and deals 12, 7 gives 8.75 and deals 8.
int Enemy::StingDamage(int baseDamage) { return static_cast<int>(static_cast<float>(baseDamage) * 1.25f); }

FX Enemy::TileAttackTypeByEnemyType(ET type) {
    const int value = static_cast<int>(type);
    // Values outside 0 ... 137 get no projectile and never reach the tables below.
    if (value < 0 || value > 137) return FX::None;
    // Families of three variants (base, 2, 3), named by their base.
    static constexpr std::array<ET, 10> slimeFamilies{ET::Blob,   ET::Spider, ET::Shell, ET::Octopus, ET::Rat,
                                                      ET::Ox,     ET::Ermine, ET::Frog,  ET::Ptero,   ET::ArenaDuck};
    // These types have no variants, so they are compared for equality and not as a range of three.
    static constexpr std::array<ET, 10> slimeSingles{ET::Boss_Blob, ET::Boss_Spider, ET::Boss_Shell, ET::Boss_Octopus,
                                                     ET::Boss_Rat,  ET::Boss_Ox,     ET::Boss_Ermine, ET::Boss_Frog,
                                                     ET::Boss_Ptero, ET::ArenaBoss_Fish};
    static constexpr std::array<ET, 7> spikedFamilies{ET::Snake, ET::Crab, ET::Monkey, ET::Owl,
                                                      ET::Croc,  ET::Stego, ET::ArenaCat};
    static constexpr std::array<ET, 7> spikedSingles{ET::Boss_Snake, ET::Boss_Crab, ET::Boss_Monkey, ET::Boss_Owl,
                                                     ET::Boss_Croc,  ET::Boss_Stego, ET::ArenaBoss_Dog};
    // Relies on the enum giving a base and its two variants consecutive values. A value inserted
    // between them would drop a variant from its family or pull a foreign type into it.
    auto inFamily = [value](ET base) {
        const int b = static_cast<int>(base);
        return value >= b && value <= b + 2;
    };
    if (std::any_of(slimeFamilies.begin(), slimeFamilies.end(), inFamily) ||
        std::find(slimeSingles.begin(), slimeSingles.end(), type) != slimeSingles.end())
        return FX::BlobSlime;
    if (std::any_of(spikedFamilies.begin(), spikedFamilies.end(), inFamily) ||
        std::find(spikedSingles.begin(), spikedSingles.end(), type) != spikedSingles.end())
        return FX::SpikedBall;
    return FX::None;
}

void Enemy::SetEnemyDamageForDataUpLoading(int amount) { EnemyTurnReport::AddDamage(PositionInBattle, amount); }

void Enemy::OnEnemyAttack(Handle<Enemy> enemy) {
    // Runs in every slot before the check of who is meant, because PerformAttack leaves its own
    // label transparent; the next attack notice is what brings the previous attacker's countdown
    // back. The new attacker hides its label again in PerformAttack.
    L::SetAlpha(AttackTurnLabel, 1);
    if (enemy.Get() != this) return;
    // The turn tells only active enemies; one killed meanwhile does not strike either.
    if (!Active || !_enemyData) return;
    // Checked when the notice arrives, not when the blow lands: an attack already started runs to
    // its end even if the team's health reaches 0 meanwhile.
    if (IsGameOver()) return;
    StartCoroutine(PerformAttack());
}

// Frames the strike: wait for the heroes, warn if a skill is due, lunge 40 down, start the strike,
// go back. The damage itself is dealt by AttackPlayer or by the skill that SkillSelect picks.
Routine Enemy::PerformAttack() {
    const Handle<Enemy> self = GetHandle<Enemy>();
    // Taken before the wait for the heroes, so the counter is already above 0 while this enemy is
    // only queued and nothing that waits for 0 can slip in between. It is released on each early
    // return as well.
    L::Hold animating(EnemyAnimationCounter);
    if (Hero::HeroAttackCounter > 0) {
        auto heroesDone = Wait::While([] { return Hero::HeroAttackCounter > 0; });
        co_await heroesDone;
    }
    // Fetched only now because the slot may have gone during the wait; the same is done after the
    // later waits in this file.
    Enemy* e = self.Get();
    if (!e || !e->_enemyData) co_return;
    L::SetAlpha(e->AttackTurnLabel, 0);
    Show(e->AttackTurnNode, false);
    Show(e->AttackAlarmNode, true);
    Hero::LastType = e->_enemyData->TileType;
    // Read after the wait and used for both directions, so the enemy returns to exactly where it
    // stood when the lunge began.
    const Vec3 rest = e->transform().LocalPosition();
    const Vec3 lunge = rest + Vec3{0, -40, 0};
    // Copied once, so the warning, the title and the strike agree even if skillTime changes during
    // the waits.
    const bool skill = e->skillTime;
    if (skill) {
        BattleSound::Play(AudioConfig::EnemyWarning, true);
        CinematicManager::ShowEnemySkillTitle(e->EnemyType);
        co_await Wait::Seconds(0.6f);
    }
    co_await EnemyAttackSequences::Move(self, rest, lunge, 0.2f);
    co_await Wait::Seconds(0.15f);
    if (!(e = self.Get())) co_return;
    // Started beside this sequence and not awaited: the way back begins 0.4 s later whatever the
    // strike is doing. A plain bite deals its damage at about 0.3 s, before the retreat; a board
    // attack lands at about 0.65 s, during it. Strikes that outlast this sequence keep the counter
    // up with their own hold.
    e->StartCoroutine(skill ? e->SkillSelect() : e->AttackPlayer());
    co_await Wait::Seconds(0.4f);
    if (!(e = self.Get())) co_return;
    // Ends the attack frames, and is also the signal WaitForAttackEnd polls for to put the picture
    // back to its unshifted place.
    e->animatingFrames = false;
    Show(e->AttackTurnNode, true);
    Show(e->AttackAlarmNode, false);
    co_await EnemyAttackSequences::Move(self, lunge, rest, 0.3f);
    if (!(e = self.Get())) co_return;
    // Move may stop a hair before its full time because of kTimeSlack. Setting the exact place
    // keeps that remainder from adding up, since the next attack reads its rest position from
    // here.
    e->transform().SetLocalPosition(rest);
    // Flipped only when the whole sequence has run, so an attack that ends early does not use up
    // the enemy's plain or skill turn.
    e->skillTime = !e->skillTime;
}

// The plain strike: frames and sound at 0.1 s, damage at 0.3 s, end at 0.5 s.
Routine Enemy::AttackPlayer() {
    const Handle<Enemy> self = GetHandle<Enemy>();
    co_await Wait::Seconds(0.1f);
    Enemy* e = self.Get();
    if (!e) co_return;
    // Held only after the first wait; until then PerformAttack's own hold keeps the counter above
    // 0.
    L::Hold animating(EnemyAnimationCounter);
    e->ShowAttackAnimation(AnimationType::Attack);
    PlayBiteOrHeadbutt(*e);
    co_await Wait::Seconds(0.2f);
    if (!(e = self.Get())) co_return;
    e->ShowUserDamageFX();
    DealDamage(*e, e->damage);
    // Nothing follows this wait; it keeps the counter raised for another 0.2 s after the damage.
    co_await Wait::Seconds(0.2f);
}

// The first matching kind wins, so an enemy that answers to several uses only the earliest in this
// order. The chosen skill is awaited, and its damage is dealt inside it.
Routine Enemy::SkillSelect() {
    const Handle<Enemy> self = GetHandle<Enemy>();
    if (IsParalyzer()) {
        co_await ParalyzeHero();
    } else if (IsBoardAttacker()) {
        co_await AttackBoard();
    } else if (IsHealer()) {
        // An enemy with damage 10 heals for 20, while the hit that HealEnemies deals to the heroes
        // stays at 10.
        co_await HealEnemies(2 * damage);
    } else if (IsStinger()) {
        // Only this branch takes a hold here, because the other three skills take theirs
        // themselves.
        L::Hold animating(EnemyAnimationCounter);
        co_await Wait::Seconds(0.1f);
        Enemy* e = self.Get();
        if (!e) co_return;
        e->ShowAttackAnimation(AnimationType::Attack);
        PlayBiteOrHeadbutt(*e);
        co_await Wait::Seconds(0.2f);
        if (!(e = self.Get())) co_return;
        // The sting shows no hit-taken feedback.
        DealDamage(*e, StingDamage(e->damage));
    }
    // Any other kind has no skill: the warning and the title were its whole turn.
}

Routine Enemy::ParalyzeHero() {
    const Handle<Enemy> self = GetHandle<Enemy>();
    L::Hold animating(EnemyAnimationCounter);
    // Only heroes that still exist are collected, so a random index below team.size() always names
    // one.
    std::vector<Handle<Hero>> team;
    for (const Handle<Hero>& h : LevelManager::Heroes)
        if (h.Get()) team.push_back(h);
    // Stays empty when there is no hero; the paralysis is then skipped but the sequence goes on
    // and the damage is still dealt. The same happens when the picked hero goes away during the
    // waits.
    Handle<Hero> picked;
    if (team.empty())
        Log::Warning("ParalyzeHero: no hero to paralyse");
    else
        picked = team[static_cast<std::size_t>(Random::Range(0, static_cast<int>(team.size())))];
    ShowAttackAnimation(AnimationType::Attack);
    co_await Wait::Seconds(0.25f);
    Enemy* e = self.Get();
    if (!e) co_return;
    BattleSound::Play(AudioConfig::Confuse);
    CombatantFX::Animated(FX::Poof, e->HitPoint());
    co_await Wait::Seconds(0.1f);
    if (!(e = self.Get())) co_return;
    if (Hero* hero = picked.Get()) {
        hero->Paralyze();
        const Enums::TileType colour = hero->TileType();
        // The count includes the picked hero, so 1 means no other hero shares its colour and the
        // tiles of that colour are paralysed too. With two heroes of the colour the count is 2 and
        // the tiles are left alone.
        const auto sameColour = std::count_if(LevelManager::Heroes.begin(), LevelManager::Heroes.end(),
                                              [colour](const Handle<Hero>& h) {
                                                  const Hero* other = h.Get();
                                                  return other && other->TileType() == colour;
                                              });
        if (sameColour == 1) GameManager::ParalyzeTiles(colour, true);
    }
    e->ShowUserDamageFX();
    DealDamage(*e, e->damage);
}

Routine Enemy::AttackBoard() {
    const Handle<Enemy> self = GetHandle<Enemy>();
    // Chosen before the hold and the animation: with no tile to aim at the skill ends here, with
    // no frames, no projectile and no damage.
    Tile* chosen = GameManager::GetRandomTile(false, Enums::TileType::Randomize);
    if (!chosen) {
        Log::Warning("SLIME IS BROKEN!");
        co_return;
    }
    // Kept as a handle because about 0.65 s pass before the projectile arrives, and the tile may
    // be gone by then.
    const Handle<Tile> tile = chosen->GetHandle<Tile>();
    L::Hold animating(EnemyAnimationCounter);
    ShowAttackAnimation(HasSkillAnimation() ? AnimationType::Skill : AnimationType::Attack);
    co_await Wait::Seconds(0.25f);
    Enemy* e = self.Get();
    if (!e) co_return;
    BattleSound::Play(AudioConfig::EnemySpit);
    Handle<AnimatedFXobj> projectile;
    // The projectile is only decoration. Without one the flight loop below still runs its time, so
    // the infection and the damage come at the same moment.
    if (FXManager* fx = FXManager::Instance().Get())
        if (AnimatedFXobj* obj = fx->GetAnimatedFXobj(TileAttackTypeByEnemyType(e->EnemyType))) {
            obj->gameObject().SetActive(true);
            obj->AnimateFrames(obj->Prefix, AnimationType::Idle, obj->Speed);
            projectile = obj->GetHandle<AnimatedFXobj>();
        }
    const Vec3 from = e->HitPoint();
    const Vec3 to = tile.Get() ? tile.Get()->transform().Position() : from;
    // t grows by the frame time over 0.4, so the flight takes about 0.4 s: with frames of 0.1 s it
    // goes 0, 0.25, 0.5, 0.75, 1.
    for (float t = 0; t <= 1; t += Time::DeltaTime() / 0.4f) {
        if (AnimatedFXobj* p = projectile.Get()) {
            p->transform().SetPosition(Vec3::Lerp(from, to, L::EaseInQuad(t)));
            p->transform().SetLocalScale(Mathf::Lerp(0, 1, AnimationList::Bridge.Evaluate(t)));
        }
        co_await Wait::NextFrame();
    }
    if (!(e = self.Get())) co_return;
    // The flight leaves the scale at the curve's last value, so it is set back to 1 before the
    // object is hidden.
    if (AnimatedFXobj* p = projectile.Get()) p->transform().SetLocalScale(1);
    // A tile gone meanwhile (a re-deal) is not infected; the hit still lands.
    if (Tile* target = tile.Get()) target->StartCoroutine(target->InfectTile(e->EnemyType));
    e->ShowUserDamageFX();
    if (AnimatedFXobj* p = projectile.Get()) p->gameObject().SetActive(false);
    DealDamage(*e, e->damage);
}

Routine Enemy::HealEnemies(int amount) {
    const Handle<Enemy> self = GetHandle<Enemy>();
    L::Hold animating(EnemyAnimationCounter);
    ShowAttackAnimation(AnimationType::Skill);
    co_await Wait::Seconds(0.3f);
    Enemy* e = self.Get();
    if (!e) co_return;
    // Goes through all active enemies, so the healer heals itself too while it is active.
    for (Enemy* other : LevelManager::GetActiveEnemies()) {
        // Capped at each enemy's own maximum: with a cap of 100, health 90 and amount 20 the
        // result is 100.
        other->SetHealth(std::min(other->Health() + amount, other->_hCap));
        CombatantFX::Animated(FX::Heal, other->HitPoint());
        // The healed amount and the word over the healed enemy (also noted for the checks).
        if (FXManager* fx = FXManager::Instance().Get()) {
            fx->ShowDamageNumberFX(amount, other->HitPoint(), Enums::TileType::Green, true);
            fx->ShowExtraText(other->HitPoint(), Enums::TileType::Green, "HEAL");
        }
        StandInCalls::Record("FXManager.ShowDamageNumberFX " + std::to_string(amount) + " Green crit");
        StandInCalls::Record("FXManager.ShowExtraText Green HEAL");
    }
    // Healing does not replace the hit: the heroes take this enemy's plain damage as well.
    e->ShowUserDamageFX();
    BattleSound::Play(AudioConfig::SpitImpact);
    DealDamage(*e, e->damage);
    BattleSound::Play(AudioConfig::EnemyHeal);
}

void Enemy::ShowUserDamageFX() {
    CinematicManager::BlinkTinter(Enums::TileType::Red);
    CinematicManager::ShakeGrid(7, 0.4f);
    if (Sprite* icon = HealthBar::HealthBarIcon.Get()) CombatantFX::Animated(FX::Damage, icon->transform().Position());
}

void Enemy::ShowAttackAnimation(AnimationType type) {
    if (!_enemyData) return;
    AnimateFrames(darkPrefix + _enemyData->Prefix, type, AttackFPS);
    if (type != AnimationType::Skill && type != AnimationType::Attack) return;
    const auto& offsets = type == AnimationType::Skill ? EnemyDB::SkillOffsets() : EnemyDB::AttackOffsets();
    auto it = offsets.find(_enemyData->Type);
    // A type without an offset keeps its picture in place, so there is nothing to restore and no
    // watcher is started.
    if (it == offsets.end()) return;
    if (GameObject* node = OffsetNode.Get())
        node->transform().SetLocalPosition({static_cast<float>(it->second.x), static_cast<float>(it->second.y), 0});
    StartCoroutine(WaitForAttackEnd());
}

// Puts the picture back once the attack frames have ended, whether they ran out or PerformAttack
// stopped them.
Routine Enemy::WaitForAttackEnd() {
    const Handle<Enemy> self = GetHandle<Enemy>();
    co_await Wait::NextFrame();
    while (true) {
        Enemy* e = self.Get();
        if (!e) co_return;
        if (!e->animatingFrames) break;
        co_await Wait::NextFrame();
    }
    if (Enemy* e = self.Get())
        if (GameObject* node = e->OffsetNode.Get()) node->transform().SetLocalPosition({0, 0, 0});
}

}  // namespace qm
