#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

// The evolution-result popup. Until the hero screens are built only its presence and its back
// action are known: the popup registers itself while it lives, and BackClicked (closing it
// once) is recorded in StandInCalls.
class UI_EvoPopup : public Cloneable<UI_EvoPopup, Behaviour> {
public:
    // The open one; null when none is open.
    static Handle<UI_EvoPopup> Instance();
    void BackClicked();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qm
