#include "lobby/UI_MainScreen.h"

namespace qm {

namespace {
Handle<UI_MainScreen>& Current() {
    static Handle<UI_MainScreen> h;
    return h;
}
}  // namespace

Handle<UI_MainScreen> UI_MainScreen::Instance() { return Current(); }

void UI_MainScreen::Awake() { Current() = GetHandle<UI_MainScreen>(); }

void UI_MainScreen::OnDestroy() {
    if (Current().Get() == this) Current() = Handle<UI_MainScreen>();
}

}  // namespace qm
