#pragma once
#include "framework/core/StandInCalls.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace qm {

// The hero evolution popup. Until it is built this holds only the open popup, if any, which
// the top bar's counters read before taking a tap.
class UI_EvolutionPopup {
public:
    static inline Handle<Component> Instance;

    // Closes the popup once; recorded in StandInCalls until the hero screens are built.
    static void OnBackClicked() { StandInCalls::Record("UI_EvolutionPopup.OnBackClicked"); }
    static void Reset() { Instance.Reset(); }
};

}  // namespace qm
