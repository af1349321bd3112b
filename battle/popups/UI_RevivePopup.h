#pragma once
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;
class Sprite;
class Widget;

// The revive offer of a lost battle (popup kind RevivePopup, under the board's popup nest).
// Three ways out: pay gems to revive, at Tuning::ReviveCost x 2^RevivedCount (100, 200, 400
// ... by default: every revive of the battle doubles the price); watch a rewarded video to
// revive while GeneralManager::ReviveADNum is above 0 (once per level); or give up, which
// leads to the defeat results. A revive raises BATTLE_REVIVE (the turn director heals the
// team and closes the open move) and the popup destroys itself.
//
// Rules it keeps:
// - One shared debounce flag (clicked): held through the entrance, a gem revive, the first
//   0.1 s after a video click and from a successful video on.
// - Too few gems charges nothing: the shop opens over the battle and the offer comes back
//   with the new balance when the shop closes.
// - A failed or skipped video revives nothing, plays the error sound and lifts the mask;
//   a slow answer has its mask lifted after 5 s of fixed steps while the result still waits.
class UI_RevivePopup : public PopupHelper {
public:
    // Revives taken in the current battle (the board's set-up zeroes it).
    static inline int RevivedCount = 0;
    // From the popup's set-up until it is disabled.
    static inline bool IsOn = false;

    // ---- Wiring (set by the template) ----
    Handle<GameObject> Mask, closeButton, canelButton, gotoButton, videoButton, reviveHighlight, topLeftAnchor;
    Handle<Widget> blackout, flash, fader, border;
    std::vector<Handle<Label>> gemCostLabels, gemHudLabels;
    Color blackoutColor{0, 0, 0, 0.8f}, blackoutColorLight{0.6f, 0.1f, 0.1f, 0.3f};
    Color gemColor = Color::White();
    bool clicked = false;

    // The gem price of the next revive: ReviveCost x 2^RevivedCount, truncated.
    static int cost();

    void UpdateGemFontColor();
    void ReviveClicked();
    void ReviveADClicked();
    void GiveUpClicked();

    // Lays out the revive popup into a template root.
    static void Build(GameObject& root, UI_RevivePopup& popup);

    static void Reset() {
        RevivedCount = 0;
        IsOn = false;
    }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Setup();
    void ShowGems();
    Routine LaunchScreen();
    Routine Revive();
    Routine WaitForReturn();
    Routine WaitClickedCD();
    Routine WaitADCD();
    Routine WaitADResult();
    // Set by the entrance's fade and by the revive's flash when their tweens complete.
    bool bodyFaded_ = false;
    bool flashDone_ = false;
    // The shop opened for gems, while it is open.
    Handle<GameObject> shop_;
    // The one routine waiting for a video's answer: a new request replaces it, so one
    // answer revives once.
    RoutineHandle adResult_;
};

}  // namespace qm
