#pragma once
#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "shell/popups/UI_PlaceholderPopup.h"

namespace qm {

// The item-details (item finder) popup. Until the lobby is built it is a placeholder that
// registers itself while it lives and keeps the item it shows.
class UI_ItemPopup : public UI_PlaceholderPopup {
public:
    // The open item popup; null when none is open.
    static Handle<UI_ItemPopup> Instance();

    // The item the popup shows when it sets itself up. Setting anything but None also
    // clears the evo-material selection.
    static Enums::LevelDrop LevelDrop();
    static void SetLevelDrop(Enums::LevelDrop drop);
    static Enums::Evos SelectedEvo();

    // Set by the popup manager just before it destroys this popup to open another.
    bool ReplacePopup = false;

    // Back to a fresh run (tests).
    static void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qm
