// The enemy's death and loot: the death that leaves a tombstone and lets the captured
// bubbles rise, and the reveal at the wave's end that drops the coins and frees the slot.
#include <string>

#include "battle/effects/BattleSound.h"
#include "battle/flow/CinematicManager.h"
#include "battle/combatants/CombatantFX.h"
#include "battle/combatants/CombatantLooks.h"
#include "battle/combatants/Enemy.h"
#include "battle/effects/FXManager.h"
#include "battle/flow/LevelManager.h"
#include "data/ColorList.h"
#include "data/EnemyData.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/audio/AudioConfig.h"
#include "shell/state/StateManager.h"
#include "shell/util/VectorX.h"

namespace qm {

namespace {
using L = CombatantLooks;
using FX = Enums::AnimatedFXtype;

// Gives null for a missing sprite, which lets the death and the reveal run on without a tombstone
// or its shadow.
GameObject* ObjectOf(const Handle<Sprite>& s) {
    Sprite* sprite = s.Get();
    return sprite ? &sprite->gameObject() : nullptr;
}

// Reaches the group around a sprite, so that hiding it hides everything shown with the arrow or
// the health bar.
GameObject* ParentOf(const Handle<Sprite>& s) {
    GameObject* o = ObjectOf(s);
    return o ? o->Parent() : nullptr;
}

// The extra pops of a death, 0.1 s apart, the first 0.1 s after the first pop.
Routine Pops(int count) {
    // A count of 0 ends at once without waiting or playing a sound.
    for (int i = 0; i < count; ++i) {
        co_await Wait::Seconds(0.1f);
        BattleSound::Play(AudioConfig::BubblePop);
    }
}
}  // namespace

int Enemy::BubbleCount(bool arena, bool bossTime, bool darkMode) {
    if (arena) return 0;
    int count = bossTime ? Tuning::BossIngredientAmount : 1;
    if (darkMode) count *= Tuning::DarkModeEnergyMultiplier;
    return count;
}

int Enemy::ExtraPops(bool arena, bool bossTime, bool darkMode) {
    if (arena || (!bossTime && !darkMode)) return 0;
    if (bossTime) return darkMode ? 7 : 3;
    return 1;
}

// The upper bound of the draw is exclusive. After halving, a boss leaves 7 ... 9 coins and any
// other enemy 2 ... 4, so the loot is never empty.
int Enemy::DrawLootCoins(bool boss, bool darkBattle) {
    const int coins = boss ? Random::Range(15, 20) : Random::Range(5, 10);
    return darkBattle ? coins / 2 : coins;
}

Enums::BattleType Enemy::LootKind(bool alternativeCoins, bool darkBattle) {
    // The dark battle alone does not change the kind; it only decides between Dark and Arena once
    // alternative coins are asked for.
    if (!alternativeCoins) return Enums::BattleType::Standard;
    return darkBattle ? Enums::BattleType::Dark : Enums::BattleType::Arena;
}

Routine Enemy::PerformEnemyDeath() {
    const Handle<Enemy> self = GetHandle<Enemy>();
    L::Hold animating(EnemyAnimationCounter);
    // Cleared first and set again only on the last step, so TombstoneLanded stays false for a
    // death still running or ended early.
    tombstoneLanded_ = false;
    SetWobble(false);
    // The frames are halted before ShowDamagedFace is called, so the two do not compete for the
    // same picture.
    SetFramesPlaying(false);
    co_await Wait::NextFrame();
    Enemy* e = self.Get();
    if (!e) co_return;

    e->ShowDamagedFace();
    L::SetAlpha(e->EnemyHUD, 0);
    CombatantFX::ShakeCamera(3, 0.4f);
    // Runs beside this sequence; the 0.75 s wait below gives the hit, the sound and the death
    // effect their time before the picture fades.
    e->StartCoroutine(FXManager::AnimateDamageHit(e->EnemySprite, 4));
    BattleSound::Play(AudioConfig::EnemyDeath);
    L::SetAlpha(e->HealthBarSprite, 0);
    CombatantFX::Animated(FX::Death, e->HitPoint());
    co_await Wait::Seconds(0.75f);
    if (!(e = self.Get())) co_return;

    // Only this fade is awaited. The shadow's fade has the same length and easing, so it is over
    // at the same time.
    TweenPtr fade = L::AlphaTo(e->EnemySprite, 0, 0.05f, Ease::InQuad);
    L::AlphaTo(e->Shadow, 0, 0.05f, Ease::InQuad);
    co_await L::Await(fade);
    if (!(e = self.Get())) co_return;

    // The tombstone falls onto the enemy's place.
    const float d = Tuning::TombstoneAppearanceDuration;
    const int w = e->PictureWidth();
    L::SetColour(e->Tombstone, e->EnemyColor());
    CombatantFX::Animated(FX::Poof, e->HitPoint());
    TweenPtr fall;
    // Stands in as the bubbles' starting point when there is no tombstone; otherwise the
    // tombstone's resting place replaces it.
    Vec3 landing = e->transform().Position();
    if (GameObject* tomb = ObjectOf(e->Tombstone)) {
        tomb->SetActive(true);
        if (StateManager::IsDarkBattle())
            if (GameObject* fire = e->DarkFire.Get()) fire->SetActive(false);
        // Half the picture's width to the left and 10 more: a width of 100 gives x = -60, a width
        // of 0 gives -10.
        const Vec3 rest{static_cast<float>(-w / 2 - 10), -6, 0};
        // Placed at rest for a moment only to read the world position of that spot. The next lines
        // lift it by 80 for the fall, so reading it later would start the bubbles in mid-air.
        tomb->transform().SetLocalPosition(rest);
        landing = tomb->transform().Position();
        tomb->transform().SetLocalPosition(rest + Vec3{0, 80, 0});
        // Falls from 74 to -6 in local height.
        fall = Tweens::MoveLocalY(*tomb, rest.y, d);
        fall->SetEase(Ease::OutBounce);
        L::Punch(tomb, 0.5f, 0.9f * d, 4, 0.4f);
    }
    if (GameObject* shadow = ObjectOf(e->TombstoneShadow)) {
        shadow->transform().SetLocalPosition({0, -70, 0});
        Tweens::MoveLocalY(*shadow, 5, d, true)->SetEase(Ease::OutBounce);
        L::AlphaFromTo(e->TombstoneShadow, 0, 0.3f, d, Ease::OutBounce);
    }

    const bool arena = StateManager::IsArenaBattle();
    const bool bossTime = LevelManager::IsBossTime();
    const bool darkMode = StateManager::DarkMode();
    if (!arena) {
        // In the boss wave the bubbles carry the boss's type whichever enemy of the wave has died.
        const Enums::EnemyType bubbleType = bossTime ? LevelManager::GetBossType(false) : e->EnemyType;
        if (FXManager* fx = FXManager::Instance().Get())
            fx->ShowBubble(landing, bubbleType, BubbleCount(arena, bossTime, darkMode));
    }
    // The particles need the row for their colour, except in the arena, where they are purple;
    // without a row none are shown in either case.
    if (e->_enemyData) {
        const Enums::TileType colour = arena ? Enums::TileType::Purple : e->_enemyData->TileType;
        CinematicManager::ShowPixelParticles(e->HitPoint(), ColorList::GetFontColor(colour, 1), 15);
    }
    co_await Wait::Seconds(0.1f);
    if (!(e = self.Get())) co_return;

    BattleSound::Play(AudioConfig::BubblePop);
    // Started on its own so the death need not wait for the sounds. A boss wave in dark mode gives
    // 1 + 7 = 8 pops, the last 0.7 s after the first.
    if (const int extra = ExtraPops(arena, bossTime, darkMode); extra > 0) e->StartCoroutine(Pops(extra));

    // The tween is null without a tombstone and may have finished during the 0.1 s wait, so it is
    // awaited only while it still runs.
    if (fall && fall->IsActive()) co_await L::Await(fall);
    if (!(e = self.Get())) co_return;
    if (GameObject* countdown = ParentOf(e->AttackTurnArrow)) countdown->SetActive(false);
    if (GameObject* bar = ParentOf(e->HealthBarSprite)) bar->SetActive(false);
    e->SetWobble(false);
    e->tombstoneLanded_ = true;
}

// Gives out the loot and then frees the slot, about 0.4 s after its first wait. It takes no hold
// on EnemyAnimationCounter, so nothing that waits for that counter waits for the reveal.
Routine Enemy::RevealPrize() {
    const Handle<Enemy> self = GetHandle<Enemy>();
    co_await Wait::Seconds(Tuning::TombstoneAppearanceDuration);
    Enemy* e = self.Get();
    if (!e) co_return;
    if (GameObject* tomb = ObjectOf(e->Tombstone)) {
        L::Punch(tomb, 1, 0.6f, 6, 0.5f);
        // Finishes a colour tween still running on the tombstone, so that it does not write over
        // the new fade.
        Tweens::Complete(tomb, TweenPart::Color);
        L::ColourFromTo(e->Tombstone, ColorList::Bleach(), Color::Clear(), 0.6f);
    }
    co_await Wait::Seconds(0.1f);
    if (!(e = self.Get())) co_return;

    BattleSound::Play(AudioConfig::Collect);
    const bool dark = StateManager::IsDarkBattle();
    // Drawn once and handed over as a number together with the kind, so the amount is fixed before
    // the coins fly.
    const int coins = DrawLootCoins(e->IsBoss(), dark);
    const Enums::BattleType kind = LootKind(e->dropAlternativeCoins, dark);
    // Taken once so that the coins and the two effects below share one origin, differing only by
    // their vertical offsets.
    const Vec3 hit = e->HitPoint();
    if (FXManager* fx = FXManager::Instance().Get()) fx->ShowLootFX(VectorX::AddOffsetY(-20, hit), coins, kind);
    CombatantFX::Animated(FX::Plin, VectorX::AddOffsetY(-10, hit));
    CombatantFX::Animated(FX::Poof, VectorX::AddOffsetY(-10, hit));
    co_await Wait::Seconds(0.2f);
    if (!(e = self.Get())) co_return;

    CombatantFX::Animated(FX::SmokePuffs, VectorX::AddOffsetY(-30, e->HitPoint()));
    co_await Wait::Seconds(0.1f);
    if (!(e = self.Get())) co_return;

    if (GameObject* tomb = ObjectOf(e->Tombstone)) {
        // The punch may still run; it would carry on in the hidden tombstone and leave another
        // scale than the one the next death starts from.
        Tweens::Kill(tomb, false, TweenPart::Transform);
        tomb->transform().SetLocalScale(2);
        L::SetColour(e->Tombstone, e->EnemyColor());
        tomb->SetActive(false);
    }
    // Hiding the slot ends this sequence and its subscriptions; the slot is free again.
    e->gameObject().SetActive(false);
}

}  // namespace qm
