/*
 * Keeps a shared handle to the key store while it is open and writes the selected tab into its
 * text; the tab number is stored before the redraw, which reads it back from curClickType.
 */
#include "offers/popups/UI_KeyStorePayPopup.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {
Handle<UI_KeyStorePayPopup>& Current() {
    static Handle<UI_KeyStorePayPopup> h;
    return h;
}
}  // namespace

Handle<UI_KeyStorePayPopup> UI_KeyStorePayPopup::Instance() { return Current(); }

void UI_KeyStorePayPopup::UpdateGiftClick(int tab) {
    if (tab < 1 || tab > 3) {
        Log::Warning("KEY STORE: NO TAB " + std::to_string(tab));
        return;
    }
    curClickType = tab;
    RefreshPacks();
}

void UI_KeyStorePayPopup::RefreshPacks() {
    Label* text = Text.Get();
    if (!text) return;
    std::string tab = LanguageManager::Get(kTabKey);
    // Only the first _X_ gives way to the number: on tab 2, "Tab _X_" becomes "Tab 2".
    if (auto at = tab.find("_X_"); at != std::string::npos) tab.replace(at, 3, std::to_string(curClickType));
    text->SetText(LanguageManager::Get(kTextKey) + "\n" + tab);
}

void UI_KeyStorePayPopup::Awake() { Current() = GetHandle<UI_KeyStorePayPopup>(); }

void UI_KeyStorePayPopup::Start() {
    UI_PlaceholderPopup::Start();
    RefreshPacks();
}

void UI_KeyStorePayPopup::OnDestroy() {
    // A newer popup may have registered since; its handle must stay.
    if (Current().Get() == this) Current() = Handle<UI_KeyStorePayPopup>();
}

}  // namespace qm
