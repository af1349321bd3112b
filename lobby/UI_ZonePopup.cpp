#include "lobby/UI_ZonePopup.h"

#include "framework/core/StandInCalls.h"

namespace qm {

namespace {
Handle<UI_ZonePopup>& Current() {
    static Handle<UI_ZonePopup> h;
    return h;
}
}  // namespace

Handle<UI_ZonePopup> UI_ZonePopup::Instance() { return Current(); }

void UI_ZonePopup::BackClicked() { StandInCalls::Record("UI_ZonePopup.BackClicked"); }
void UI_ZonePopup::ReturnClicked() { StandInCalls::Record("UI_ZonePopup.ReturnClicked"); }

void UI_ZonePopup::Awake() { Current() = GetHandle<UI_ZonePopup>(); }

void UI_ZonePopup::OnDestroy() {
    if (Current().Get() == this) Current() = Handle<UI_ZonePopup>();
}

}  // namespace qm
