/*
 * Keeps the selected fund's index and rewrites the label from it, both when data arrives and at
 * Start, so either may come first.
 */
#include "offers/popups/UI_GrowthFundPopup.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "shell/text/LanguageManager.h"

namespace qm {

void UI_GrowthFundPopup::SetData(const std::any& data) {
    // Empty data keeps the current fund, which is 0 at first, without a warning.
    if (!data.has_value()) return;
    if (const int* index = std::any_cast<int>(&data)) {
        curIndex_ = *index;
        RefreshPage();
        return;
    }
    Log::Warning(std::string("GROWTH FUND POPUP: NO FUND INDEX IN ") + data.type().name());
}

void UI_GrowthFundPopup::Start() {
    UI_PlaceholderPopup::Start();
    RefreshPage();
}

void UI_GrowthFundPopup::RefreshPage() {
    Label* text = Text.Get();
    if (!text) return;
    std::string tab = LanguageManager::Get(kTabKey);
    // With index 2, "Fund _X_" becomes "Fund 2"; a text without the mark stays as it is.
    if (auto at = tab.find("_X_"); at != std::string::npos) tab.replace(at, 3, std::to_string(curIndex_));
    text->SetText(LanguageManager::Get(kTextKey) + "\n" + tab);
}

}  // namespace qm
