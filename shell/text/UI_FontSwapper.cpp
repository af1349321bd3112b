/*
 * Leaves at once unless the language is one of four, then overwrites font and spacing on the
 * labels that Core::FindAllComponents collects. fontToSwap is passed on as it stands, so it must
 * be set before the first frame.
 */
#include "shell/text/UI_FontSwapper.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "shell/util/Core.h"
#include "shell/text/LanguageManager.h"

namespace qm {

void UI_FontSwapper::Start() {
    using L = LanguageManager::Locations;
    const L lg = LanguageManager::Language();
    if (lg != L::Portuguese && lg != L::Spanish && lg != L::French && lg != L::German) return;
    std::vector<Label*> labels = Core::FindAllComponents<Label>(&gameObject());
    if (labels.empty()) {
        Log::Warning("UI_FontSwapper problem: " + gameObject().Name());
        return;
    }
    for (Label* l : labels) {
        l->SetFontName(fontToSwap);
        l->SetSpacingX(-3);
    }
}

}  // namespace qm
