/*
 * Builds and runs a simple titled popup with a text and a close button. Build stores the handles
 * and the owning state on the component; Start relies on them to play the intro and register the
 * button.
 */
#include "shell/popups/UI_PlaceholderPopup.h"

#include "platform/ui/Label.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"

namespace qm {

void UI_PlaceholderPopup::Build(GameObject& root, UI_PlaceholderPopup& popup, const std::string& title,
                                Enums::ScreenState ownState) {
    PopupLayout::AddPanel(root, 10);
    GameObject* window = PopupLayout::AddWindow(root, title, {0, 0, 0}, 600, 460, 0);
    // The path must match the nodes AddWindow creates, since the result is used without a null
    // check.
    popup.Title = window->FindChild("Header/Title")->GetComponent<Label>()->GetHandle<Label>();
    popup.Text = PopupLayout::AddLabel(*window, "Text", LanguageManager::Get(kTextKey), 32, {0, 50, 0}, 520, 2,
                                       PopupLayout::kInk)
                     ->GetHandle<Label>();
    popup.CloseButton =
        PopupLayout::AddButton(*window, "Close", LanguageManager::Get(kCloseKey), {0, -150, 0}, 260, 88, "green", 3)
            ->GetHandle();
    popup.OwnState = ownState;
}

void UI_PlaceholderPopup::Start() {
    InitPopup(Pivot::Center, true);
    PopupHelper::RegisterButton(CloseButton.Get(), [self = GetHandle<UI_PlaceholderPopup>()] {
        if (UI_PlaceholderPopup* p = self.Get()) p->OnCloseClicked();
    }, true);
}

void UI_PlaceholderPopup::OnCloseClicked() {
    if (_clicked) return;
    _clicked = true;
    QuitPopup(true);
    // Goes back only while the popup's own state is still current; had another screen been entered
    // meanwhile, GoToPrevious would leave that one instead.
    if (OwnState != Enums::ScreenState::None && StateManager::ScreenState() == OwnState) StateManager::GoToPrevious();
}

}  // namespace qm
