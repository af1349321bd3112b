#pragma once
#include <any>
#include <functional>
#include <string>

#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "platform/ui/Widget.h"

namespace qm {

class Sprite;

// The base of every popup and of many screen components. It loads popups by kind from
// their templates ("UI/Popups/" + the Enums::Popups member name) under the scene's popup
// nest, dims the screen behind them with one shared blackout, plays the standard intro and
// outro, and turns any scene object into a button.
//
// A button made by RegisterButton has an event trigger, a touch area and a widget; the
// touch area follows the widget, and for an auto button it is 12 wider and 24 taller and a
// press plays the two-layer animation: the face (highest sprite) sinks 5 and the shadow
// (lowest sprite) rises 5 while the pointer is held, the touch area shifted up 5, then
// both spring back over 0.15 s with the button-down sound. The press lock (MoveAnimBtnHelp)
// makes a second press during that return a no-op. Press animations run as timed sequences
// on one shared host popup (instance), the first to register; without it there is no
// animation, but clicks still work.
//
// Popups set themselves up when the engine first runs them (Start), so a loader may hand
// data to the returned component right after LoadPopup. The statics refer to objects of the
// current scene and read null once those are destroyed.
class PopupHelper : public Behaviour {
public:
    static constexpr const char* kPopupFolder = "UI/Popups/";
    static constexpr const char* kBlackoutTemplate = "UI/Blackout";
    static constexpr const char* kPopupNestName = "PopupNest";
    static constexpr const char* kIgnoreTag = "Ignore";

    using ClickCallback = std::function<void()>;
    using ClickDelegate = std::function<void(const std::any&)>;

    // The loader's hook for handing a popup its data after creating it.
    virtual void SetData(const std::any& data);

    // ---- Statics ----

    // The default parent of new popups; when unset, the scene object named "PopupNest".
    static GameObject* PopupNest();
    static void SetPopupNest(GameObject* nest);
    static Handle<Sprite> MainBlackout();
    static Handle<PopupHelper> instance();

    // The popup of that kind, copied from its template under nest (PopupNest when null),
    // named exactly after the kind, at scale 1, with the slide sound. Null when the template
    // or the nest is missing.
    static PopupHelper* LoadPopup(Enums::Popups popup, GameObject* nest);
    // Builds the next popup of that kind now, while its screen loads, and keeps the copy
    // unattached (nothing in it wakes) for as long as owner lives: the next LoadPopup of that
    // kind attaches it instead of building one, so a large popup opens without the frame of
    // its build. The copy is the template's as it would be built at that point; the one
    // popup opened from it is the same as a fresh one. While there is no shared blackout, one
    // is built ahead with it as well, for the first blackout made while owner lives.
    static void BuildAhead(Enums::Popups popup, GameObject& owner);
    template <class T>
    static T* LoadPopup(Enums::Popups popup, GameObject* nest) {
        GameObject* o = LoadPopupObject(popup, nest);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Reactivates the popup of that kind found under nest (PopupNest when null), else loads
    // one under PopupNest.
    static void ShowPopup(Enums::Popups popup, GameObject* nest = nullptr);

    // Makes `button` clickable: callback on a release over it; for an auto button the
    // enlarged touch area and the press animation. Registering again replaces the callback.
    static void RegisterButton(GameObject* button, ClickCallback callback, bool autoButton);
    // The same with a delegate that receives obj.
    static void RegisterButton(GameObject* button, ClickDelegate del, bool autoButton, std::any obj);
    // Starts the press animation of a two-layer button on the host popup.
    static void AnimateButtonClick(GameObject* button);
    // A flash of the button's face from 1.2 x white back to its colour.
    static void AnimateButtonPress(GameObject* button);
    // A light click feedback for one widget: sound, colour flash and a punch of `scale`.
    static void AnimateButtonSimpleClick(Widget* widget, float scale);

    // The local position of a popup placed at a pivot of the screen.
    static Vec3 orig(Pivot pivot);

    // ---- Operations of a popup ----

    // Registers this popup as the press-animation host when none is registered.
    void SetupHelper();
    // SetupHelper, place at orig(pivot) and, when show, dim the background and play the intro.
    void InitPopup(Pivot pivot, bool show);
    // Creates the shared blackout when missing (under this popup's parent) and fades it in.
    void CreateBlackout();
    // The intro (from scale 0.5 to 1) or the outro (one frame, then to 1.07; then destroyed
    // or deactivated, the blackout faded out).
    Routine AnimatePopUp(bool intro, bool destroyOnOutro);
    // Starts the outro; at its end the popup is destroyed or deactivated.
    void QuitPopup(bool destroy);
    // Clears the blackout and destroys or deactivates the popup at once.
    void QuitPopupInstant(bool destroy);
    // The press animation of a two-layer button (see above).
    Routine ButtonClickCoroutine(Handle<GameObject> button);
    // Face and shadow in the pressed layout (moved by 20 % of the shadow's height) or back.
    void ToggleButtonPressed(GameObject* button, bool status);

    // No nest, blackout, host or copy built ahead (tests).
    static void Reset();

private:
    static GameObject* LoadPopupObject(Enums::Popups popup, GameObject* nest);
};

}  // namespace qm
