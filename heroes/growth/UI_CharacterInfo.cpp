#include "heroes/growth/UI_CharacterInfo.h"

#include "framework/core/StandInCalls.h"

namespace qm {

namespace {
Handle<UI_CharacterInfo>& Current() {
    static Handle<UI_CharacterInfo> h;
    return h;
}
}  // namespace

Handle<UI_CharacterInfo> UI_CharacterInfo::Instance() { return Current(); }

void UI_CharacterInfo::CloseWindow() { StandInCalls::Record("UI_CharacterInfo.CloseWindow"); }

void UI_CharacterInfo::Awake() { Current() = GetHandle<UI_CharacterInfo>(); }

void UI_CharacterInfo::OnDestroy() {
    if (Current().Get() == this) Current().Reset();
}

}  // namespace qm
