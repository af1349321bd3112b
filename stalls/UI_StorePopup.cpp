#include "stalls/UI_StorePopup.h"

#include "framework/core/StandInCalls.h"

namespace qm {

namespace {
Handle<UI_StorePopup>& Current() {
    static Handle<UI_StorePopup> h;
    return h;
}
}  // namespace

Handle<UI_StorePopup> UI_StorePopup::Instance() { return Current(); }
void UI_StorePopup::OnAndroidBack() {
    StandInCalls::Record("UI_StorePopup.OnAndroidBack");
    OnCloseClicked();
}
void UI_StorePopup::Awake() { Current() = GetHandle<UI_StorePopup>(); }
void UI_StorePopup::OnDestroy() {
    if (Current().Get() == this) Current() = Handle<UI_StorePopup>();
}

}  // namespace qm
