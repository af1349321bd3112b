#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace qm {

// The island map popup. Until the map is built only its presence and the two label
// checks the profile asks for after a gem or energy change are known: each check counts
// itself, the cost labels they recolour being part of the map.
class UI_ZonePopup : public Component {
public:
    // The open map popup; null when none is open.
    static Handle<UI_ZonePopup> Instance();

    // The zone screen's own back action, and the level list's return to the zone; both
    // recorded in StandInCalls until the map is built.
    void BackClicked();
    void ReturnClicked();
    void CheckForGemLabelColor() { ++gemChecks_; }
    void CheckForEnergyLabelColor() { ++energyChecks_; }
    int GemLabelChecks() const { return gemChecks_; }
    int EnergyLabelChecks() const { return energyChecks_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int gemChecks_ = 0;
    int energyChecks_ = 0;
};

}  // namespace qm
