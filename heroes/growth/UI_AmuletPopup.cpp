#include "heroes/growth/UI_AmuletPopup.h"

#include "platform/ui/Label.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {
Handle<UI_AmuletPopup>& Current() {
    static Handle<UI_AmuletPopup> h;
    return h;
}
}  // namespace

Handle<UI_AmuletPopup> UI_AmuletPopup::Instance() { return Current(); }

void UI_AmuletPopup::Awake() { Current() = GetHandle<UI_AmuletPopup>(); }

void UI_AmuletPopup::Start() {
    UI_PlaceholderPopup::Start();
    // The class names are text keys of their own.
    Label* text = Text.Get();
    if (text && SelectedAmulet != Enums::HeroClass::None)
        text->SetText(LanguageManager::Get(kTextKey) + "\n" + LanguageManager::Get(Enums::ToString(SelectedAmulet)));
}

void UI_AmuletPopup::OnDestroy() {
    if (Current().Get() == this) Current() = Handle<UI_AmuletPopup>();
}

}  // namespace qm
