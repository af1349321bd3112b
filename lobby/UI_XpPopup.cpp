#include "lobby/UI_XpPopup.h"

#include "framework/core/StandInCalls.h"

namespace qm {

namespace {
Handle<UI_XpPopup>& Current() {
    static Handle<UI_XpPopup> h;
    return h;
}
}  // namespace

Handle<UI_XpPopup> UI_XpPopup::Instance() { return Current(); }

void UI_XpPopup::CallItQuits() { StandInCalls::Record("UI_XpPopup.CallItQuits"); }

void UI_XpPopup::Awake() { Current() = GetHandle<UI_XpPopup>(); }

void UI_XpPopup::OnDestroy() {
    if (Current().Get() == this) Current().Reset();
}

}  // namespace qm
