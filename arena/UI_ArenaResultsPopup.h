#pragma once
#include "platform/core/Handle.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;

// The results screen of an arena battle (popup kind ArenaResultsPopup, under the board's
// popup nest), in its plain form until the arena is built: the outcome as a title and a Quit
// button that goes back to the lobby through the logo, once.
class UI_ArenaResultsPopup : public PopupHelper {
public:
    // ---- Wiring (set by the template) ----
    Handle<Label> TitleLabel;
    Handle<GameObject> QuitButton;
    bool clicked = false;

    void QuitClicked();

    // Lays out the arena results popup into a template root.
    static void Build(GameObject& root, UI_ArenaResultsPopup& popup);

protected:
    void Start() override;
};

}  // namespace qm
