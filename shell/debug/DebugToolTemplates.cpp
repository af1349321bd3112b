/*
 * Supplies the debug aids in code: one method puts builder functions into the template store, the
 * other creates the controls on a screen at once. A builder adds the popup's component to the bare
 * root, then that class's Build draws the children. For Quillmoor_DeBugPopup, Build must fill the
 * handles before Start reads them.
 */
#include "shell/debug/DebugToolTemplates.h"
#if QM_DEBUG_TOOLS
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "shell/debug/DeBugButton.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/debug/Quillmoor_DeBugMenu.h"
#include "shell/debug/Quillmoor_DeBugPopup.h"
#include "shell/debug/UI_DebugPayConfig.h"
#include "shell/debug/UI_GM.h"

namespace qm {

void DebugToolTemplates::EnsureRegistered() {
    const std::string debug = std::string(PopupHelper::kPopupFolder) + Enums::ToString(Enums::Popups::DebugPopup);
    const std::string payConfig = std::string(PopupHelper::kPopupFolder) + Enums::ToString(Enums::Popups::PayConfigPopup);
    // The existence test lets the method be called again: a name already registered keeps its
    // first builder.
    if (!Templates::Exists(debug))
        Templates::Register(debug, [](GameObject& root) {
            Quillmoor_DeBugPopup::Build(root, *root.AddComponent<Quillmoor_DeBugPopup>());
        });
    if (!Templates::Exists(payConfig))
        Templates::Register(payConfig, [](GameObject& root) {
            UI_DebugPayConfig::Build(root, *root.AddComponent<UI_DebugPayConfig>());
        });
}

void DebugToolTemplates::AddDebugControls(GameObject& parent) {
    GameObject* button = PopupLayout::AddButton(parent, "Debug", "Debug", {-250, -470, 0}, 150, 64, "red", 4);
    button->AddComponent<DeBugButton>();

    // Both buttons hang under the menu's own object, so when Quillmoor_DeBugMenu deactivates that
    // object in Start they disappear with it.
    GameObject* menu = GameObject::Create("DebugMenu", &parent).Get();
    auto* m = menu->AddComponent<Quillmoor_DeBugMenu>();
    m->PassLevelButton = PopupLayout::AddButton(*menu, "PassLevel", "Pass level", {-80, -470, 0}, 170, 64, "grey", 4)
                             ->GetHandle();
    m->ClearDataButton = PopupLayout::AddButton(*menu, "ClearData", "Clear data", {100, -470, 0}, 170, 64, "grey", 4)
                             ->GetHandle();

    GameObject* gm = GameObject::Create("GM", &parent).Get();
    auto* g = gm->AddComponent<UI_GM>();
    g->upGradeBtn = PopupLayout::AddButton(*gm, "GMUp", "XP +1", {255, -440, 0}, 130, 52, "green", 4)->GetHandle();
    g->downGradeBtn = PopupLayout::AddButton(*gm, "GMDown", "XP -1", {255, -500, 0}, 130, 52, "green", 4)->GetHandle();
}

}  // namespace qm
#endif
