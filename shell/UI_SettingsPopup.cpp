/*
 * Fills a template with the popup's window, toggles and close button; Start then wires the
 * buttons, and a close click ends in OnCloseClicked.
 */
#include "shell/UI_SettingsPopup.h"

#include "shell/LanguageManager.h"
#include "shell/PopupLayout.h"
#include "shell/StateManager.h"
#include "shell/UI_PlaceholderPopup.h"

namespace qm {

void UI_SettingsPopup::Build(GameObject& root, UI_SettingsPopup& popup) {
    PopupLayout::AddPanel(root, 10);
    GameObject* window = PopupLayout::AddWindow(root, LanguageManager::Get(kTitleKey), {0, 0, 0}, 600, 520, 0);
    BuildToggles(*window, popup, false, 90);
    popup.CloseButton = PopupLayout::AddButton(*window, "Close", LanguageManager::Get(UI_PlaceholderPopup::kCloseKey),
                                               {0, -180, 0}, 260, 88, "green", 3)
                            ->GetHandle();
}

void UI_SettingsPopup::Start() {
    InitPopup(Pivot::Center, true);
    SetupSoundMusicButtons();
    // The popup may be gone when a click arrives, so the callback holds a handle.
    RegisterButton(CloseButton.Get(), [self = GetHandle<UI_SettingsPopup>()] {
        if (auto* p = self.Get()) p->OnCloseClicked();
    }, true);
}

void UI_SettingsPopup::OnCloseClicked() {
    // A second click must not start the quit again.
    if (_clicked) return;
    _clicked = true;
    QuitPopup(true);
    // Steps back only while Settings is still the current state, so another state set meanwhile is
    // left alone.
    if (StateManager::ScreenState() == Enums::ScreenState::Settings) StateManager::GoToPrevious();
}

}  // namespace qm
