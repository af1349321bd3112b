#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class SpriteAnimation;

// The base of everything that plays sprite-frame animations: enemies, the turn director,
// the pooled sprite-sheet effects and the fairy. An animation is a name prefix and a type;
// its frames are the atlas sprites named prefix + "_" + type + "_" + frame.
//
// Rules it keeps:
// - Idle and Walk loop; every other type plays once. Death and FX stay on their last frame
//   (or the owner hides the object); nothing brings them back to idle.
// - An action (Attack, Skill, Walk) sets animatingFrames and waits, one frame at a time,
//   until the owner clears it; the idle loop then comes back on the next frame at the idle
//   frame rate, which is the one of the last Idle started (or of the set-up).
// - Without a sprite animation under the object every animation is refused with an error
//   line; nothing is thrown.
class FrameAnimator : public Cloneable<FrameAnimator, PopupHelper> {
public:
    enum class AnimationType : int { Idle = 0, Attack = 1, Skill = 2, Walk = 3, Death = 4, FX = 5 };

    // "idle", "attack", "skill", "walk", "death", "fx".
    static const char* LowerName(AnimationType type);

    // Binds the sprite animation of the object (its own first, then depth-first below it)
    // and, when autoIdle, starts the idle loop of prefix at idleSpeed frames a second.
    void SetupFrameAnimator(const std::string& prefix, int idleSpeed, bool autoIdle);
    // Plays one animation now, replacing whatever was playing.
    void AnimateFrames(const std::string& prefix, AnimationType animType, int framerate);
    // Started by the actions: marks the action running, waits until the owner clears the
    // flag, then idles.
    Routine RestartIdle(std::string prefix);

    // True while an action animation runs; the owner sets it back to false when the action
    // it illustrates is over.
    bool animatingFrames = false;

    SpriteAnimation* spriteAnimation() const { return _spriteAnimation.Get(); }
    int IdleFramerate() const { return _idleFramerate; }

    void RemapReferences(const CopyMap& map) override;

protected:
    Handle<SpriteAnimation> _spriteAnimation;
    int _idleFramerate = 0;
};

}  // namespace qm
