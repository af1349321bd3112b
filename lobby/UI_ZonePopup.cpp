#include "lobby/UI_ZonePopup.h"

#include "framework/core/StandInCalls.h"
#include "profile/ProfileNotices.h"

namespace qm {

namespace {
Handle<UI_ZonePopup>& Current() {
    static Handle<UI_ZonePopup> h;
    return h;
}
// The profile's gem and energy changes reach the open map; subscribed once, for the run.
void ListenToProfile() {
    static Subscription gems = ProfileNotices::GemsChanged().Subscribe([] {
        if (UI_ZonePopup* map = UI_ZonePopup::Instance().Get()) map->CheckForGemLabelColor();
    });
    static Subscription energy = ProfileNotices::EnergyChanged().Subscribe([] {
        if (UI_ZonePopup* map = UI_ZonePopup::Instance().Get()) map->CheckForEnergyLabelColor();
    });
}
}  // namespace

Handle<UI_ZonePopup> UI_ZonePopup::Instance() { return Current(); }

void UI_ZonePopup::BackClicked() { StandInCalls::Record("UI_ZonePopup.BackClicked"); }
void UI_ZonePopup::ReturnClicked() { StandInCalls::Record("UI_ZonePopup.ReturnClicked"); }

void UI_ZonePopup::Awake() {
    Current() = GetHandle<UI_ZonePopup>();
    ListenToProfile();
}

void UI_ZonePopup::OnDestroy() {
    if (Current().Get() == this) Current() = Handle<UI_ZonePopup>();
}

}  // namespace qm
