#include "lobby/UI_ItemPopup.h"

namespace qm {

namespace {
Handle<UI_ItemPopup>& Current() {
    static Handle<UI_ItemPopup> h;
    return h;
}
}  // namespace

Handle<UI_ItemPopup> UI_ItemPopup::Instance() { return Current(); }

void UI_ItemPopup::Awake() { Current() = GetHandle<UI_ItemPopup>(); }

void UI_ItemPopup::OnDestroy() {
    if (Current().Get() == this) Current() = Handle<UI_ItemPopup>();
}

}  // namespace qm
