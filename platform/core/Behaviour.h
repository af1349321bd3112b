#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace qm {

// A component that can run timed sequences. Its sequences stop when its object is
// deactivated or destroyed.
class Behaviour : public Component {
public:
    using Component::Component;
    Behaviour(const Behaviour& other) : Component(other) {}
    ~Behaviour() override;

    // Runs the sequence at once up to its first wait. On an inactive object it does not start.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();
    int RunningCoroutines() const;

protected:
    void OnDeactivatedInternal() override { StopAllCoroutines(); }
};

}  // namespace qm
