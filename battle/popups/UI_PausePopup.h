#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/hud/UI_SoundMusicButtons.h"

namespace qm {

class GameObject;
class Label;
class Widget;

// The battle's pause screen (popup kind PausePopup, under the board's popup nest). While it
// is on (IsOn, from its first frame until it is disabled) the battle stands still without any
// of its state written: the fuse holds, tile selection ignores touches and the battle's timed
// sequences wait frame by frame (WhilePaused). It shows the turn the player is on against the
// two star limits (hidden in the arena), carries the music, sound and move-hint toggles of its
// base, resumes, and leaves the level for the lobby only after a confirmation.
//
// Rules it keeps:
// - A pause request is granted only while the board is idle and Ready, outside the tutorial
//   and with the fuse out, unless the application has just come back (ForcePause).
// - Every button acts once (clicked / confirmClicked); resuming and quitting exclude each other.
// - Closing re-checks the board's move hint when the board is Ready (so a hint toggled here
//   takes effect) and ends both IsOn and the forced pause.
// - Quitting a campaign level records the level as the last one played with -1 stars and
//   reports the failure; quitting an arena battle reports nothing and records nothing.
class UI_PausePopup : public UI_SoundMusicButtons {
public:
    // The open pause popup (a handle to its component); null when none is open.
    static inline Handle<Component> Instance;
    static inline bool IsOn = false;

    // ---- Wiring (set by the template) ----
    Handle<Widget> Fader, ConfirmationFader, Background;
    Handle<GameObject> ConfirmButton, CancelButton, ResumeButton, QuitButton;
    Handle<Label> CurrentTurnLabel, TwoStarLabel, ThreeStarLabel;
    Handle<GameObject> TwoStarNope, ThreeStarNope, BottomAnchor, TopAnchor;

    bool clicked = false;
    // The confirmation starts hidden, so its buttons do nothing until it is shown.
    bool confirmClicked = true;

    // The pause request (the top bar's pause button and the back key in a Ready battle):
    // loads the popup when pausing is allowed; otherwise nothing happens. `pauseButton`, when
    // given, gets its press feedback.
    static void PauseGame(GameObject* pauseButton = nullptr);
    // Whether a pause request would be granted now.
    static bool PauseAllowed();
    // The back key's resume: resumes the open pause popup; nothing when none is open.
    static void ResumeGame();
    // A wait of the battle's timed sequences: over once no pause popup is on.
    static WaitAwaiter WhilePaused();

    // ---- Button handlers ----
    void ResumeClicked();
    void QuitClicked();
    void CancelClicked();
    void ConfirmClicked();
    // Leaves the battle for the lobby (the dead-enemy list emptied, the slow lobby entrance).
    void QuitScene();

    // Lays out the pause popup into a template root.
    static void Build(GameObject& root, UI_PausePopup& popup);

    // No popup open, not paused (tests).
    static void Reset() {
        Instance.Reset();
        IsOn = false;
    }

protected:
    void Start() override;
    void OnDisable() override;
    void CancelBoardSuggestion() override;

private:
    // true shows the quit confirmation over the body, false brings the body back.
    void SwitchConfirmation(bool state);
    void Setup();
    void SetupLabels();
};

}  // namespace qm
