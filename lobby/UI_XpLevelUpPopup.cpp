#include "lobby/UI_XpLevelUpPopup.h"

namespace qm {

namespace {
Handle<UI_XpLevelUpPopup>& Current() {
    static Handle<UI_XpLevelUpPopup> h;
    return h;
}
}  // namespace

Handle<UI_XpLevelUpPopup> UI_XpLevelUpPopup::Instance() { return Current(); }

void UI_XpLevelUpPopup::Awake() { Current() = GetHandle<UI_XpLevelUpPopup>(); }

void UI_XpLevelUpPopup::OnDestroy() {
    if (Current().Get() == this) Current().Reset();
}

}  // namespace qm
