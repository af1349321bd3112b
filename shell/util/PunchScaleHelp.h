#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Vec.h"

namespace qm {

// Punch-scale feedback that always brings its object back to the scale it had when this
// component was created, even when punches overlap: a new punch first completes the one
// running on the object's transform, and every punch ends by restoring that scale.
class PunchScaleHelp : public Cloneable<PunchScaleHelp, Behaviour> {
public:
    float PunchScale = 1;  // Play()'s punch is (1, 1, 1) x PunchScale; 0 switches Play() off
    float Duration = 0.2f;
    int Vibrato = 10;
    float Elasticity = 1;
    bool AwakePlay = false;  // play once when created

    // The punch with the fields above.
    void Play();
    // A punch with these values (played even when PunchScale is 0).
    void Play(Vec3 punch, float duration, int vibrato, float elasticity);

    Vec3 OldScale() const { return _oldScale; }

protected:
    void Awake() override;

private:
    Vec3 _oldScale{1, 1, 1};
};

}  // namespace qm
