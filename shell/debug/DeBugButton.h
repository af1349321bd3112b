#pragma once
// The debug button is a debug aid: it exists only in builds with the debug aids.
#if QM_DEBUG_TOOLS
#include "platform/core/Behaviour.h"

namespace qm {

// A button that opens the debug popup. It is shown only while the engine's logger is on
// (the start-up switches it off), decided once when it is created.
class DeBugButton : public Behaviour {
public:
    void OnClicked();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace qm
#endif
