#include "lobby/UI_ItemPopup.h"

#include "data/LevelDB.h"

namespace qm {

namespace {
struct ItemPopupState {
    Handle<UI_ItemPopup> current;
    Enums::LevelDrop levelDrop = Enums::LevelDrop::None;
    Enums::Evos selectedEvo = Enums::Evos::None;
};
ItemPopupState& S() {
    static ItemPopupState s;
    return s;
}
}  // namespace

Handle<UI_ItemPopup> UI_ItemPopup::Instance() { return S().current; }

Enums::LevelDrop UI_ItemPopup::LevelDrop() { return S().levelDrop; }
void UI_ItemPopup::SetLevelDrop(Enums::LevelDrop drop) {
    S().levelDrop = drop;
    if (drop != Enums::LevelDrop::None) S().selectedEvo = Enums::Evos::None;
}
Enums::Evos UI_ItemPopup::SelectedEvo() { return S().selectedEvo; }

void UI_ItemPopup::Reset() { S() = ItemPopupState{}; }

void UI_ItemPopup::Awake() {
    S().current = GetHandle<UI_ItemPopup>();
    // The level table asks whether the popup is shown (the bubbles of a boss wave).
    LevelDB::ItemPopupShown = [] { return static_cast<bool>(Instance()); };
}

void UI_ItemPopup::OnDestroy() {
    if (S().current.Get() == this) S().current = Handle<UI_ItemPopup>();
}

}  // namespace qm
