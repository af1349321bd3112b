#include "arena/UI_ArenaResultsPopup.h"

#include "battle/flow/CinematicManager.h"
#include "battle/flow/LevelManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

void UI_ArenaResultsPopup::Start() {
    InitPopup(Pivot::Center, true);
    if (Label* l = TitleLabel.Get())
        l->SetText(LanguageManager::Get(LevelManager::ArenaSuccess ? "arena_level_beat" : "level_defeated"));
    Handle<UI_ArenaResultsPopup> self = GetHandle<UI_ArenaResultsPopup>();
    RegisterButton(QuitButton.Get(), [self] {
        if (auto* p = self.Get()) p->QuitClicked();
    }, true);
}

void UI_ArenaResultsPopup::QuitClicked() {
    if (clicked) return;
    Handle<LevelManager> level = LevelManager::Instance();
    if (!level) {
        Log::Warning("UI_ArenaResultsPopup: no level manager to return to the lobby");
        return;
    }
    clicked = true;
    CinematicManager::FadeBlackout(true);
    level->LoadLobbyScene(gameObject().GetHandle());
}

void UI_ArenaResultsPopup::Build(GameObject& root, UI_ArenaResultsPopup& popup) {
    PopupLayout::AddPanel(root, 40);
    GameObject* window = PopupLayout::AddWindow(root, "", {0, 0, 0}, 600, 420, 41);
    if (GameObject* title = window->FindChild("Header/Title"))
        if (Label* l = title->GetComponent<Label>()) popup.TitleLabel = l->GetHandle<Label>();
    popup.QuitButton = PopupLayout::AddButton(*window, "QuitButton", LanguageManager::Get("results_quit"),
                                              {0, -80, 0}, 300, 92, "red", 46)
                           ->GetHandle();
}

}  // namespace qm
