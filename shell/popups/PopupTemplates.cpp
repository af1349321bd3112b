/*
 * Fills the template store with the shell's own templates and with those of the popup registry.
 * EnsureRegistered can be called repeatedly, since the helpers here skip what exists, and the two
 * queries read straight from the registry.
 */
#include "shell/popups/PopupTemplates.h"

#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Sprite.h"
#include "shell/popups/AlertOK.h"
#include "shell/debug/DebugToolTemplates.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/popups/PopupRegistry.h"
#include "shell/popups/UI_MessagePopup.h"
#include "shell/popups/UI_SettingsPopup.h"

namespace qm {

namespace {

using P = Enums::Popups;
using S = Enums::ScreenState;

// The popups that belong to the shell itself; the screens register theirs.
void RegisterShellKinds() {
    // An entry that is already there wins, so one registered earlier under this kind is not
    // overwritten.
    if (!PopupRegistry::Find(P::SettingsPopup))
        PopupRegistry::Register(P::SettingsPopup, {S::Settings, PopupRegistry::Built<UI_SettingsPopup>(), {}});
    if (!PopupRegistry::Find(P::MessagePopup))
        PopupRegistry::Register(P::MessagePopup, {S::None, PopupRegistry::Built<UI_MessagePopup>(), {}});
}

void BuildBlackout(GameObject& root) {
    PopupLayout::AddPanel(root, 5);
    Sprite* s = PopupLayout::AddSprite(root, "Blackout_black", 2000, 3000, 0);
    // Starts fully transparent; whoever shows the blackout has to raise its alpha.
    s->SetAlpha(0);
    PopupLayout::HideArtName(*s);
    // While it shows, touches below it stop here.
    root.AddComponent<BoxCollider2D>()->SetFollowWidget(true);
}

void RegisterIfMissing(const std::string& path, Templates::Builder builder) {
    if (!Templates::Exists(path)) Templates::Register(path, std::move(builder));
}

}  // namespace

void PopupTemplates::EnsureRegistered() {
    PopupLayout::RegisterAtlas();
    RegisterIfMissing(PopupHelper::kBlackoutTemplate, BuildBlackout);
    RegisterIfMissing(AlertOK::kTemplatePath,
                      [](GameObject& root) { AlertOK::Build(root, *root.AddComponent<AlertOK>()); });
    // The shell's kinds must be in the registry before the next line walks it. After an engine
    // reset the entries survive while the store is empty: RegisterShellKinds then finds both kinds
    // and does nothing, and it is RegisterTemplates that brings their templates back.
    RegisterShellKinds();
    PopupRegistry::RegisterTemplates();
#if QM_DEBUG_TOOLS
    DebugToolTemplates::EnsureRegistered();
#endif
}

std::vector<Enums::Popups> PopupTemplates::Kinds() { return PopupRegistry::Kinds(); }

Enums::ScreenState PopupTemplates::StateOf(Enums::Popups kind) {
    const PopupRegistry::Entry* entry = PopupRegistry::Find(kind);
    return entry ? entry->state : S::None;
}

}  // namespace qm
