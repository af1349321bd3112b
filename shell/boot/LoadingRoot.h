#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// Marks its object, on creation, as one that survives scene loads.
class LoadingRoot : public Cloneable<LoadingRoot, Behaviour> {
protected:
    void Awake() override;
};

}  // namespace qm
