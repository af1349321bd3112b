/*
 * Holds one file-wide state, the current grid's handle and a dark-button flag, which the static
 * accessors read and write. Awake registers the grid there and OnDestroy withdraws it.
 */
#include "offers/catalogue/Quillmoor_LeftStoreGridWidget.h"

#include "framework/core/StandInCalls.h"

namespace qm {

namespace {
struct GridState {
    Handle<Quillmoor_LeftStoreGridWidget> instance;
    bool hasDarkObj = false;
};
GridState& S() {
    static GridState s;
    return s;
}
}  // namespace

Handle<Quillmoor_LeftStoreGridWidget> Quillmoor_LeftStoreGridWidget::Instance() { return S().instance; }
bool Quillmoor_LeftStoreGridWidget::GetIsHasDarkObj() { return S().hasDarkObj; }
void Quillmoor_LeftStoreGridWidget::SetIsHasDarkObj(bool value) { S().hasDarkObj = value; }
void Quillmoor_LeftStoreGridWidget::Reset() { S() = GridState{}; }

void Quillmoor_LeftStoreGridWidget::Awake() { S().instance = GetHandle<Quillmoor_LeftStoreGridWidget>(); }

// Only the registered grid clears the handle, so an old grid destroyed after a newer one's Awake
// leaves the newer one in place.
void Quillmoor_LeftStoreGridWidget::OnDestroy() {
    if (S().instance.Get() == this) S().instance.Reset();
}

void Quillmoor_LeftStoreGridWidget::outSideOpenStorePayOutReward(int type, const std::string& name) {
    StandInCalls::Record("Quillmoor_LeftStoreGridWidget.outSideOpenStorePayOutReward " + std::to_string(type) + " " + name);
}

}  // namespace qm
