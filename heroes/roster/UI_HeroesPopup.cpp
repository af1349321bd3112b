#include "heroes/roster/UI_HeroesPopup.h"

#include "framework/core/StandInCalls.h"

namespace qm {

namespace {
Handle<UI_HeroesPopup>& Current() {
    static Handle<UI_HeroesPopup> h;
    return h;
}
}  // namespace

Handle<UI_HeroesPopup> UI_HeroesPopup::Instance() { return Current(); }

void UI_HeroesPopup::ReturnToScreen() {
    if (IsClosing()) return;
    StartCoroutine(AnimatePopUp(true, false));
}

void UI_HeroesPopup::BackClicked() {
    StandInCalls::Record("UI_HeroesPopup.BackClicked");
    OnCloseClicked();
}

void UI_HeroesPopup::Awake() { Current() = GetHandle<UI_HeroesPopup>(); }
void UI_HeroesPopup::OnDestroy() {
    if (Current().Get() == this) Current() = Handle<UI_HeroesPopup>();
}

}  // namespace qm
