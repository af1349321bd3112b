#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// Keeps its object (with its whole root) alive across scene loads from its creation on.
class DoNotDestroyMe : public Cloneable<DoNotDestroyMe, Behaviour> {
protected:
    void Awake() override;
};

}  // namespace qm
