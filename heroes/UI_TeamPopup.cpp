#include "heroes/UI_TeamPopup.h"

namespace qm {

namespace {
Handle<UI_TeamPopup>& Current() {
    static Handle<UI_TeamPopup> h;
    return h;
}
}  // namespace

Handle<UI_TeamPopup> UI_TeamPopup::Instance() { return Current(); }

void UI_TeamPopup::Awake() { Current() = GetHandle<UI_TeamPopup>(); }

void UI_TeamPopup::OnDestroy() {
    if (Current().Get() == this) Current() = Handle<UI_TeamPopup>();
}

}  // namespace qm
