/*
 * Chooses from the stored preference, not from LanguageManager's current language, and does so
 * once in Awake, so this code does not swap the sprite after a later language change.
 */
#include "shell/text/LocalizeImage.h"

#include "platform/core/GameObject.h"
#include "platform/device/Preferences.h"
#include "platform/ui/Sprite.h"
#include "shell/text/LanguageManager.h"

namespace qm {

void LocalizeImage::Awake() {
    Sprite* sprite = gameObject().GetComponent<Sprite>();
    if (!sprite) return;
    const bool english = Preferences::GetString(LanguageManager::kLanguageKey, "English") == "English";
    const std::string& name = english ? _english : _chineseSimplified;
    if (!name.empty()) sprite->SetSpriteName(name);
}

}  // namespace qm
