#include "shop/UI_ConfirmationPopup.h"

#include "platform/core/GameObject.h"

namespace qm {

namespace {
struct DialogState {
    Handle<UI_ConfirmationPopup> instance;
    int outOfEnergy = 0;
    std::function<void()> energyCallback;
};
DialogState& S() {
    static DialogState s;
    return s;
}
}  // namespace

Handle<UI_ConfirmationPopup> UI_ConfirmationPopup::Instance() { return S().instance; }
bool UI_ConfirmationPopup::IsOn() const { return HasOwner() && gameObject().ActiveInHierarchy(); }

void UI_ConfirmationPopup::LaunchOutOfEnergy(std::function<void()> callback) {
    ++S().outOfEnergy;
    S().energyCallback = std::move(callback);
}

int UI_ConfirmationPopup::OutOfEnergyLaunches() { return S().outOfEnergy; }
const std::function<void()>& UI_ConfirmationPopup::PendingEnergyCallback() { return S().energyCallback; }
void UI_ConfirmationPopup::Reset() { S() = DialogState{}; }

void UI_ConfirmationPopup::Awake() { S().instance = GetHandle<UI_ConfirmationPopup>(); }

void UI_ConfirmationPopup::OnDestroy() {
    if (S().instance.Get() == this) S().instance.Reset();
}

}  // namespace qm
