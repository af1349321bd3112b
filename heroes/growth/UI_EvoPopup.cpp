#include "heroes/growth/UI_EvoPopup.h"

#include "framework/core/StandInCalls.h"

namespace qm {

namespace {
Handle<UI_EvoPopup>& Current() {
    static Handle<UI_EvoPopup> h;
    return h;
}
}  // namespace

Handle<UI_EvoPopup> UI_EvoPopup::Instance() { return Current(); }

void UI_EvoPopup::BackClicked() { StandInCalls::Record("UI_EvoPopup.BackClicked"); }

void UI_EvoPopup::Awake() { Current() = GetHandle<UI_EvoPopup>(); }

void UI_EvoPopup::OnDestroy() {
    if (Current().Get() == this) Current().Reset();
}

}  // namespace qm
