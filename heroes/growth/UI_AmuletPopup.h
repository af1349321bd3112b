#pragma once
#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "shell/popups/UI_PlaceholderPopup.h"

namespace qm {

// The amulet popup. Until the hero screens are built it is a placeholder that registers
// itself while it is open and shows the class whose amulet was asked for.
class UI_AmuletPopup : public UI_PlaceholderPopup {
public:
    // The open amulet popup; null when none is open.
    static Handle<UI_AmuletPopup> Instance();

    // The class whose amulet the popup shows when it sets itself up.
    static inline Enums::HeroClass SelectedAmulet = Enums::HeroClass::Royal;

    // Back to a fresh run (tests).
    static void Reset() { SelectedAmulet = Enums::HeroClass::Royal; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace qm
