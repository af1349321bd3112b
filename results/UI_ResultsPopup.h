#pragma once
#include <array>
#include <string>

#include "platform/core/Handle.h"
#include "profile/ProfileSession.h"
#include "shell/popups/PopupHelper.h"
#include "framework/core/StandInCalls.h"

namespace qm {

class GameObject;
class Label;
class Sprite;

// The results screen of a campaign battle (popup kind ResultsPopup, under the board's popup
// nest), in its plain form: the outcome as a title, the stars won, the gold picked up and
// the enemies captured, and two ways on. Quit goes back to the lobby through the logo; Next
// plays the level after this one in the same stage.
//
// Rules it keeps:
// - Its set-up hands the battle's picked-up coins to the profile once (ClaimGold, only when
//   the battle's tally board is in the scene) and records the level as the last one played
//   with the stars it won (0 for a defeat).
// - Every button acts once; Quit and Next exclude each other.
// - Next refuses, with a log line and nothing changed, when the stage has no level after this
//   one, so no battle starts on a missing level row.
// - Instance holds the open popup from its creation until it is destroyed (an application
//   resume does not force the pause while it is set).
class UI_ResultsPopup : public PopupHelper {
public:
    static inline Handle<Component> Instance;
    // Once true the results screen no longer announces the golden chest's level-up (the chest
    // is at its top level); the profile sets it and nothing clears it during a run.
    static inline bool& IgnoreChestUpgrade = ProfileSession::IgnoreChestUpgrade;

    // Shows a short toast on the open results screen.
    static void showTTShareToast(const std::string& text) {
        StandInCalls::Record("UI_ResultsPopup.showTTShareToast " + text);
    }

    // ---- Wiring (set by the template) ----
    Handle<Label> TitleLabel, GoldLabel, CapturedLabel;
    // The three stars, the first leftmost; the ones won are lit.
    std::array<Handle<Sprite>, 3> StarSprites;
    Handle<GameObject> QuitButton, NextButton;

    bool clicked = false;
    // The coins shown (what the battle picked up, read before the claim).
    int ShownGold = 0;
    int ShownDarkGold = 0;

    void QuitClicked();
    void NextClicked();

    // Lays out the results popup into a template root.
    static void Build(GameObject& root, UI_ResultsPopup& popup);

    static void Reset() {
        Instance.Reset();
        IgnoreChestUpgrade = false;
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Setup();
    void ShowTexts();
};

}  // namespace qm
