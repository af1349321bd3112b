#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// The purchase flow's order check: a stateless scene component of the lobby. When its object
// first runs it tells the publisher layer once that the game delivers pay-outs now
// (OrsinaSDKManager::CanStartReplacementOrder), so that paid but undelivered orders may be
// re-issued; the manager keeps it to once per run. Nothing happens per frame.
class CheckOrder : public Cloneable<CheckOrder, Behaviour> {
protected:
    void Start() override;
};

}  // namespace qm
