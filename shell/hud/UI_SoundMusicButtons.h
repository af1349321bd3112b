#pragma once
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Vec.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Label;
class Sprite;

// The popup base with the music, sound-effect and move-suggestion toggles (the settings and
// pause popups derive from it and call SetupSoundMusicButtons when they open). Each toggle
// shows its state by an icon, a localised text written to both of its labels and on/off
// colours taken from the template (the template draws sound in its on style and music in
// its off style), stores the state and applies it at once: music and effects through the
// sound manager ("music" and "sfx", with the key prefix), the suggestion as
// "suggestion_option" without the prefix. The suggestion button may be absent; then that
// toggle is skipped. A suggestion switched off (or found off) is taken off the board.
class UI_SoundMusicButtons : public PopupHelper {
public:
    static constexpr const char* kSuggestionKey = "suggestion_option";

    Handle<Sprite> MusicButton, SoundButton, SuggestionButton;
    Handle<Sprite> MusicIcon, SoundIcon, SuggestionIcon;
    // Two labels each: the text and its second layer, each with colours of its own.
    std::vector<Handle<Label>> MusicLabels, SoundLabels, SugestionLabels;

    Color OnColor, OnColorSec, OffColor, OffColorSec;
    Color buttonColor, buttonColorOff;
    bool musicOn = true;
    bool soundOn = true;
    bool suggestionOn = true;

    // Registers the buttons, reads the stored states and draws them.
    void SetupSoundMusicButtons();
    // firstsy: only draw the current state; otherwise flip it first and animate.
    void ToggleMusicButton(bool firstsy);
    void ToggleSoundButton(bool firstsy);
    void ToggleSuggestionButton(bool firstsy);
    // The button handlers: toggle, apply, then the click sound.
    void ToggleMusicButtonClicked();
    void ToggleSoundButtonClicked();
    void SuggestionButtonClicked();

    // Lays out the toggles into a template's window, from y = top downwards, for `popup`.
    static void BuildToggles(GameObject& window, UI_SoundMusicButtons& popup, bool withSuggestion, float top);

protected:
    // Takes a shown suggestion off the battle board. Only a battle has a board, so only the
    // battle's pause popup has something to do here (GameManager::CancelSuggestion); the
    // base does nothing.
    virtual void CancelBoardSuggestion();

private:
    void DrawToggle(bool on, bool firstsy, Sprite* button, Sprite* icon, const std::string& iconName,
                    const std::vector<Handle<Label>>& labels, const std::string& text, bool tintButton);
};

}  // namespace qm
