/*
 * Keeps a switch's value, its check mark and its radio group in step. Awake and OnDestroy maintain
 * one list of toggles shared by the whole program, which SetValue and GetActiveToggle search by
 * group. Clicks go through SetValue too, so they raise onChange just as a change from code does.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

namespace qm {

namespace {
std::vector<Toggle*>& All() {
    static std::vector<Toggle*> all;
    return all;
}
}  // namespace

void Toggle::Awake() {
    All().push_back(this);
    // Set directly rather than through SetValue, so the starting state raises no onChange and
    // switches off no other toggle of the group.
    value_ = startsActive;
    Apply();
}

void Toggle::OnDestroy() { std::erase(All(), this); }

void Toggle::SetCheckMark(Widget* w) {
    check_ = w ? w->GetHandle<Widget>() : Handle<Widget>();
    Apply();
}

void Toggle::Apply() {
    if (Widget* w = check_.Get()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

void Toggle::SetValue(bool on) {
    if (on == value_) return;
    // Loops over a copy because the nested SetValue raises onChange, whose handlers may add or
    // remove toggles. The others go off before this one goes on, so their handlers still see this
    // toggle as off.
    if (on && group != 0)
        for (Toggle* t : std::vector<Toggle*>(All()))
            if (t != this && t->group == group && t->value_) t->SetValue(false);
    value_ = on;
    Apply();
    onChange.Raise();
}

void Toggle::OnClick() {
    if (!IsActiveAndEnabled()) return;
    if (group != 0 && value_) return;
    SetValue(!value_);
}

Toggle* Toggle::GetActiveToggle(int group) {
    // A toggle that is on but inactive or disabled is passed over.
    for (Toggle* t : All())
        if (t->group == group && t->value_ && t->IsActiveAndEnabled()) return t;
    return nullptr;
}

void Toggle::RemapReferences(const CopyMap& map) {
    Behaviour::RemapReferences(map);
    map.RemapInPlace(check_);
}

}  // namespace qm
