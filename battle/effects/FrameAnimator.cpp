/*
 * Plays named sprite-frame animations and drops back to idle after an action. SetupFrameAnimator
 * has to run first, because it fills the handle that AnimateFrames resolves. Attack, Skill and
 * Walk start RestartIdle, which waits on the public animatingFrames flag and then calls
 * AnimateFrames again with Idle, whose branch starts no further wait.
 */
#include "battle/effects/FrameAnimator.h"

#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/SpriteAnimation.h"
#include "shell/util/Core.h"

namespace qm {

const char* FrameAnimator::LowerName(AnimationType type) {
    switch (type) {
        case AnimationType::Idle: return "idle";
        case AnimationType::Attack: return "attack";
        case AnimationType::Skill: return "skill";
        case AnimationType::Walk: return "walk";
        case AnimationType::Death: return "death";
        case AnimationType::FX: return "fx";
    }
    return "idle";
}

void FrameAnimator::SetupFrameAnimator(const std::string& prefix, int idleSpeed, bool autoIdle) {
    SpriteAnimation* found = HasOwner() ? Core::FindComponent<SpriteAnimation>(&gameObject(), true) : nullptr;
    _spriteAnimation = found ? found->GetHandle<SpriteAnimation>() : Handle<SpriteAnimation>();
    // Stored even when the lookup failed, so IdleFramerate reports the requested speed either way.
    _idleFramerate = idleSpeed;
    if (!found) {
        Log::Warning("_spriteAnimation IS NULL:" + (HasOwner() ? gameObject().Name() : std::string()));
        return;
    }
    if (autoIdle) AnimateFrames(prefix, AnimationType::Idle, idleSpeed);
}

void FrameAnimator::AnimateFrames(const std::string& prefix, AnimationType animType, int framerate) {
    SpriteAnimation* anim = _spriteAnimation.Get();
    if (!anim) {
        Log::Error("_spriteAnimation IS NULL!");
        return;
    }
    // Prefix "orc" with Attack gives "orc_attack_", so the lower-case names must match the atlas.
    anim->SetNamePrefix(prefix + "_" + LowerName(animType) + "_");
    anim->ResetToBeginning();
    anim->loop = animType == AnimationType::Idle || animType == AnimationType::Walk;
    anim->framesPerSecond = framerate;
    anim->Play();
    switch (animType) {
        case AnimationType::Attack:
        case AnimationType::Skill:
        case AnimationType::Walk: StartCoroutine(RestartIdle(prefix)); break;
        // Remembering the rate lets a later action return to the idle speed last used.
        case AnimationType::Idle: _idleFramerate = framerate; break;
        case AnimationType::Death:
        case AnimationType::FX: break;
    }
}

void FrameAnimator::RemapReferences(const CopyMap& map) {
    Cloneable<FrameAnimator, PopupHelper>::RemapReferences(map);
    map.RemapInPlace(_spriteAnimation);
}

// The prefix is taken by value because the coroutine outlives the caller's string across its
// waits.
Routine FrameAnimator::RestartIdle(std::string prefix) {
    animatingFrames = true;
    while (animatingFrames) co_await Wait::NextFrame();
    AnimateFrames(prefix, AnimationType::Idle, _idleFramerate);
}

}  // namespace qm
