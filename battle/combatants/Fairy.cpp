/*
 * Plays a timed entrance on every enable; its four waits add up to 3.6 s, and sprites and tweens
 * are looked up through their handles when needed, since they may be gone after a wait.
 */
#include "battle/combatants/Fairy.h"

#include "battle/effects/FXManager.h"
#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/WidgetTweens.h"

namespace qm {

void Fairy::Awake() { SetupFrameAnimator(FairyPrefix, IdleFPS, true); }

void Fairy::OnEnable() { StartCoroutine(Entrance()); }

Routine Fairy::Entrance() {
    // Hidden at once, so the sprite does not show during the half second before its fade-in.
    if (Sprite* s = sprite.Get()) s->SetAlpha(0);
    co_await Wait::Seconds(0.5f);
    if (Sprite* s = sprite.Get()) WidgetTweens::Alpha(*s, 0, 1, 1);
    if (Sprite* g = glow.Get()) WidgetTweens::Alpha(*g, 1, 0, 0.3f);
    co_await Wait::Seconds(0.1f);
    FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::Poof, transform().Position());
    co_await Wait::Seconds(0.6f);
    if (TweenPosition* bob = idleTween.Get()) bob->SetEnabled(false);
    AnimateFrames(FairyPrefix, AnimationType::Attack, attackFPS);
    // At 16 frames a second, 2.4 s leaves room for about 38 attack frames.
    co_await Wait::Seconds(2.4f);
    animatingFrames = false;
    if (TweenPosition* bob = idleTween.Get()) bob->SetEnabled(true);
}

void Fairy::RemapReferences(const CopyMap& map) {
    Cloneable<Fairy, FrameAnimator>::RemapReferences(map);
    map.RemapInPlace(idleTween);
    map.RemapInPlace(FXanim);
    map.RemapInPlace(glow);
    map.RemapInPlace(sprite);
}

}  // namespace qm
