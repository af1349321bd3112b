#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// Shows or hides its object by the payment switch, once, when the object is created: with
// ViewOpen (the default) the object is visible only while real-money payment is switched
// off (the free-claim captions of review builds), with ViewOpen false only while it is on.
class CheckOpenPay : public Cloneable<CheckOpenPay, Behaviour> {
public:
    explicit CheckOpenPay(bool viewOpen = true) : ViewOpen(viewOpen) {}
    bool ViewOpen = true;

protected:
    void Awake() override;
};

}  // namespace qm
