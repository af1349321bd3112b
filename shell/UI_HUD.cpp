/*
 * Tracks the current bar through one shared handle and records the last value given to each named
 * routine.
 */
#include "shell/UI_HUD.h"

namespace qm {

namespace {
Handle<UI_HUD>& Current() {
    static Handle<UI_HUD> h;
    return h;
}
}  // namespace

Handle<UI_HUD> UI_HUD::Instance() { return Current(); }

void UI_HUD::Awake() { Current() = GetHandle<UI_HUD>(); }

void UI_HUD::OnDestroy() {
    // An older bar destroyed after a new one woke must not clear the new bar's handle.
    if (Current().Get() == this) Current() = Handle<UI_HUD>();
}

void UI_HUD::StartCoroutine(std::string_view routine, int value) {
    ++started_;
    auto it = shown_.find(routine);
    if (it == shown_.end())
        shown_.emplace(std::string(routine), value);
    else
        it->second = value;
}

int UI_HUD::Shown(std::string_view routine) const {
    auto it = shown_.find(routine);
    // 0 also stands for a routine that never ran; HasShown tells the two apart.
    return it == shown_.end() ? 0 : it->second;
}

bool UI_HUD::HasShown(std::string_view routine) const { return shown_.find(routine) != shown_.end(); }

}  // namespace qm
