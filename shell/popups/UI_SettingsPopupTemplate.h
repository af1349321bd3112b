#pragma once

namespace qm {

class GameObject;
class UI_SettingsPopup;

// The settings popup's template, drawn in code for the 720 x 1280 design screen. Paths under
// the popup: "Blackout"; "Fader/OffsetNode/Background" and ".../Border"; the main page
// "Fader/OffsetNode/Content" with its title, the toggles (MusicButton, SoundButton,
// SuggestionButton, DiagonalsButton), the buttons Achievements, Leaderboards, Credits
// (hidden), Languages, Redeem and CustomPage (hidden), the labels CustomQQ and Twitter and
// the RateFairy; the pages ".../Credits", ".../Languages" (LangButton, the English button
// whose copies are the other languages, and its Highlight) and ".../CDKey" (Input, Sure,
// each with a QuitButton); "BottomLeftAnchor/BackButton", "BottomRightAnchor",
// "TopAnchor/Message/Label" and the input "Mask".
class UI_SettingsPopupTemplate {
public:
    static void Build(GameObject& root, UI_SettingsPopup& popup);
};

}  // namespace qm
