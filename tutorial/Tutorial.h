#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

// A running tutorial step. Until the tutorial flow is built only its presence is known: the
// step registers itself while it lives (the back key is ignored meanwhile).
class Tutorial : public Cloneable<Tutorial, Behaviour> {
public:
    // The running step; null when none runs.
    static Handle<Tutorial> Instance();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qm
