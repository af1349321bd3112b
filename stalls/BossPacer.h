#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"

namespace qm {

class GameObject;
class Sprite;
class SpriteAnimation;

// The boss of the next stall to unlock, with two guards of the stall's enemy, in the night
// colour of a locked stall: the boss walks across the front of that stall and back for as
// long as the pacer is active, pausing at each end and turning round.
class BossPacer : public Cloneable<BossPacer, Behaviour> {
public:
    Handle<Sprite> bossSprite, bossShadow, guard, guard2;
    Handle<SpriteAnimation> bossAnim;
    float pacingDuration = 30;
    float pacingPause = 7;

    static constexpr Color kLockedNight{0.45f, 0.45f, 0.6f, 1};
    // How far from the pacer's centre the boss turns and the guards stand.
    static constexpr float kWalkX = 120;
    static constexpr float kGuardX = 230;

    // The pacer's figures under root (not yet dressed), drawn under the stall's labels so the
    // unlock hint stays readable over the walking boss.
    static BossPacer* Build(GameObject& root);
    // Dresses the pacer as the boss of stall index (clamped to the boss list) and starts it.
    void InitBossPacer(int index);
    // The stall index the pacer shows; -1 before InitBossPacer.
    int Index() const { return index_; }
    // Turns made so far (odd: the boss faces the other way).
    int Turns() const { return turns_; }

protected:
    void OnEnable() override;

private:
    Routine Pacing();
    RoutineHandle pacing_;
    int index_ = -1;
    int turns_ = 0;
};

}  // namespace qm
