#pragma once
#include "platform/core/Handle.h"
#include "shell/popups/UI_PlaceholderPopup.h"

namespace qm {

// The hero roster. Until the hero screens are built it is a placeholder that registers
// itself while it is open and replays its intro when the roster state is entered again.
class UI_HeroesPopup : public UI_PlaceholderPopup {
public:
    // The open roster; null when none is open.
    static Handle<UI_HeroesPopup> Instance();

    // Plays the roster's intro again (the roster state was entered while it was open).
    void ReturnToScreen();
    // The roster's back action: closes it (recorded in StandInCalls).
    void BackClicked();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qm
