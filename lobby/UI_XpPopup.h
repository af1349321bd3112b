#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

// The XP popup of the lobby. Until the lobby is built only its presence and its close request
// are known: the popup registers itself while it lives, and CallItQuits (closing it once,
// restoring the lobby or the top bar) is recorded in StandInCalls.
class UI_XpPopup : public Cloneable<UI_XpPopup, Behaviour> {
public:
    // The open one; null when none is open.
    static Handle<UI_XpPopup> Instance();
    void CallItQuits();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qm
