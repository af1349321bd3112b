// The results popup's template, drawn in code for the 720 x 1280 design screen.
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "results/UI_ResultsPopup.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

void UI_ResultsPopup::Build(GameObject& root, UI_ResultsPopup& popup) {
    PopupLayout::AddPanel(root, 40);

    // The title is written at set-up (won or lost).
    GameObject* window = PopupLayout::AddWindow(root, "", {0, 40, 0}, 620, 640, 41);
    if (GameObject* title = window->FindChild("Header/Title"))
        if (Label* l = title->GetComponent<Label>()) popup.TitleLabel = l->GetHandle<Label>();

    for (int i = 0; i < 3; ++i) {
        Sprite* star = PopupLayout::AddSpriteChild(*window, "Star" + std::to_string(i + 1), "Popup_frame_white",
                                                   {static_cast<float>(i - 1) * 130.0f, 160, 0}, 84, 84, 45);
        star->transform().SetLocalRotationZ(45);
        PopupLayout::HideArtName(*star);
        popup.StarSprites[static_cast<std::size_t>(i)] = star->GetHandle<Sprite>();
    }

    popup.GoldLabel =
        PopupLayout::AddLabel(*window, "GoldLabel", "", 36, {0, 40, 0}, 540, 45, PopupLayout::kInk)->GetHandle<Label>();
    popup.CapturedLabel = PopupLayout::AddLabel(*window, "CapturedLabel", "", 30, {0, -40, 0}, 540, 45, PopupLayout::kInk)
                              ->GetHandle<Label>();

    popup.QuitButton = PopupLayout::AddButton(*window, "QuitButton", LanguageManager::Get("results_quit"),
                                              {-140, -210, 0}, 250, 92, "red", 46)
                           ->GetHandle();
    popup.NextButton = PopupLayout::AddButton(*window, "NextButton", LanguageManager::Get("results_next"),
                                              {140, -210, 0}, 250, 92, "green", 46)
                           ->GetHandle();
}

}  // namespace qm
