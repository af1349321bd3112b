#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class Label;

// What the player sees of a stall dialog request (StallDialogs) until the shop's confirmation
// dialog shows these screens: the request's question with its gem price, a buy button that
// plays the dialog's main button (StallDialogs::Confirm) and a cancel button. One at a time,
// under the scene's popup nest; nothing is shown where the scene has none.
class StallDialogView : public Cloneable<StallDialogView, Behaviour> {
public:
    Handle<Label> Text;
    Handle<GameObject> ConfirmButton, CancelButton;

    // Shows the current request (replacing a shown one).
    static void Show();
    static void Hide();
    static Handle<StallDialogView> Instance();
};

}  // namespace qm
