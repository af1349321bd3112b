#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

// The shared confirmation and shortfall dialog. Until the shop builds it only its presence,
// its visibility and the out-of-energy request are known: the dialog registers itself while
// it lives and is on while its object is active; a request is counted and its grant callback
// kept for the dialog that the shop will show.
class UI_ConfirmationPopup : public Behaviour {
public:
    // The dialog; null when there is none.
    static Handle<UI_ConfirmationPopup> Instance();
    bool IsOn() const;

    // Asks for the out-of-energy dialog; callback runs when it grants energy.
    static void LaunchOutOfEnergy(std::function<void()> callback);
    static int OutOfEnergyLaunches();
    static const std::function<void()>& PendingEnergyCallback();

    // No dialog, no request (tests).
    static void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qm
