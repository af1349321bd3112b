#pragma once
#include "shell/UI_SoundMusicButtons.h"

namespace qm {

// The settings popup. Until its own screen is built (language, diagonal swaps, redeem codes,
// credits) it shows the music and sound toggles and a close button; closing plays the outro
// and returns from the settings state to the previous one.
class UI_SettingsPopup : public UI_SoundMusicButtons {
public:
    static constexpr const char* kTitleKey = "settings_title";

    Handle<GameObject> CloseButton;

    void OnCloseClicked();

    // Lays out the settings popup into a template root.
    static void Build(GameObject& root, UI_SettingsPopup& popup);

protected:
    void Start() override;

private:
    bool _clicked = false;
};

}  // namespace qm
