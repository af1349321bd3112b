#pragma once
#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;
class Sprite;
class Widget;

// The frame shared by the hero screens that open over the roster or straight from the lobby
// (the bond list, the spirit upgrade): the stone backgrounds shown only without a roster
// beneath (light or dark by the lobby's mode), the fading content with its ribbon, the info
// toggle with its tooltip, and the back button that slides in from below. Leaving takes the
// player back to the roster, which redraws its cards first, or to the lobby when none is open.
class HeroOverlayPopup : public PopupHelper {
public:
    virtual void BackClicked() = 0;
    virtual void Showtips(bool on) = 0;

    Vec3 buttonPos() const { return buttonPos_; }
    Vec3 buttonPosOut() const { return buttonPosOut_; }

    Handle<Widget> Fader, bgFaderLight, bgFaderDark, ContentAlpha;
    Handle<Sprite> BG, TooltipBG;
    Handle<GameObject> popupCenterer, TopRibbonAnimator, LeftAnchorNode, _ContentScaler, Info, BlackBG, backButton, buttonsNode;
    Handle<Label> ToolTipLabel;

protected:
    // The backgrounds (the light one tinted `light`), the fader and its centred content root,
    // which it returns.
    static GameObject& BuildFrame(GameObject& root, HeroOverlayPopup& popup, Color light);
    static void BuildBackButton(GameObject& root, HeroOverlayPopup& popup);
    // Wires the info toggle, the tooltip's catcher and the back button, places the left anchor
    // and the bottom button row (raised by the notch band on notch screens) and picks the
    // background.
    void StartFrame();
    // Fades the content in, drops the ribbon and punches the frame, its colour settling on `bg`.
    Routine Intro(Color bg);
    void ShowTip(bool on, const char* key, int englishHeight, int otherHeight);
    // Closes this popup and goes to the roster or the lobby, only while `own` is the state.
    void ReturnFrom(Enums::ScreenState own);

    Vec3 buttonPos_{0, 0, 0}, buttonPosOut_{0, 0, 0};
};

}  // namespace qm
