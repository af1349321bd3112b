#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace qm {

// The island map popup. Until the map is built it stands in for it in the lobby: its view
// (a titled panel with a Back button) shows while the screen state is Zone, and Back returns
// to the lobby. The two label checks the profile asks for after a gem or energy change count
// themselves, the cost labels they recolour being part of the map.
class UI_ZonePopup : public Behaviour {
public:
    // The open map popup; null when none is open.
    static Handle<UI_ZonePopup> Instance();

    // The stand-in's view, shown while the state is Zone (set by the lobby's template).
    Handle<GameObject> View;

    // The zone screen's own back action (recorded in StandInCalls; from Zone or the level
    // details it returns to the lobby), and the level list's return to the zone (recorded).
    void BackClicked();
    void ReturnClicked();
    void CheckForGemLabelColor() { ++gemChecks_; }
    void CheckForEnergyLabelColor() { ++energyChecks_; }
    int GemLabelChecks() const { return gemChecks_; }
    int EnergyLabelChecks() const { return energyChecks_; }

    void OnZone(bool on);

    // Lays out the stand-in's view under parent, hidden.
    static UI_ZonePopup* Build(GameObject& parent);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int gemChecks_ = 0;
    int energyChecks_ = 0;
};

}  // namespace qm
