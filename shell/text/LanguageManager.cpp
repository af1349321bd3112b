/*
 * Chooses the language, remembers the choice and answers text requests, asking the remote settings
 * first and the localisation table second. Setup reads the stored or device language and switches
 * the table; SetLanguage does the same for a choice and also stores it. The language and the
 * manager's handle live in one static state, so the static functions work without a manager
 * object. Labels and design data reach Get through the lookups that InstallTextLookups sets.
 */
#include "shell/text/LanguageManager.h"

#include <array>

#include "data/Enums.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Preferences.h"
#include "platform/device/RemoteSettings.h"
#include "platform/ui/LocalizedLabel.h"
#include "shell/text/Localization.h"

namespace qm {

namespace {

// The order must match the values of Locations, since ToString and TryParse convert by index. The
// names are also what is stored as the preference and passed to Localization, which builds the
// table's path from them, so a changed name would no longer match stored choices.
constexpr std::array<const char*, 11> kNames = {
    "English", "Portuguese", "Spanish",           "French",             "German", "Russian",
    "Japanese", "Korean",    "ChineseSimplified", "ChineseTraditional", "Italian"};

struct ManagerState {
    Handle<LanguageManager> instance;
    LanguageManager::Locations language = LanguageManager::Locations::English;
};

ManagerState& S() {
    static ManagerState s;
    return s;
}

}  // namespace

Handle<LanguageManager> LanguageManager::Instance() { return S().instance; }
LanguageManager::Locations LanguageManager::Language() { return S().language; }

const std::map<LanguageManager::Locations, std::string>& LanguageManager::languageAbbreviations() {
    static const std::map<Locations, std::string> m = {
        {Locations::English, "en"},           {Locations::Portuguese, "pt"},
        {Locations::Spanish, "es"},           {Locations::French, "fr"},
        {Locations::German, "de"},            {Locations::Russian, "ru"},
        {Locations::Japanese, "ja"},          {Locations::Korean, "ko"},
        {Locations::ChineseSimplified, "zh-Hans"}, {Locations::ChineseTraditional, "zh-Hant"},
        {Locations::Italian, "it"},
    };
    return m;
}

// A value outside the list gives its number as text, so 11 becomes "11"; a negative one turns into
// a huge index and takes the same way.
std::string LanguageManager::ToString(Locations lg) {
    const auto i = static_cast<std::size_t>(lg);
    return i < kNames.size() ? kNames[i] : std::to_string(static_cast<int>(lg));
}

// The match is exact, including case. On failure out keeps its value.
bool LanguageManager::TryParse(std::string_view name, Locations& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) {
            out = static_cast<Locations>(i);
            return true;
        }
    }
    return false;
}

std::string LanguageManager::Get(std::string_view key) {
    if (RemoteSettings::HasKey(key)) {
        std::string remote = RemoteSettings::GetString(key, "");
        if (!remote.empty()) return remote;
    }
    return Localization::Get(key);
}

void LanguageManager::Setup() {
    // The lookups go in before the table switches, because the switch makes live labels fetch
    // their text again. The language found here is not stored, so without a stored choice a later
    // set-up follows the device again.
    InstallTextLookups();
    S().language = GetDeviceLanguageToUse();
    Localization::SetLanguage(ToString(S().language));
}

LanguageManager::Locations LanguageManager::GetDeviceLanguageToUse() {
    Locations lg = Locations::English;
    if (Preferences::HasKey(kLanguageKey)) {
        const std::string stored = Preferences::GetString(kLanguageKey, "English");
        if (TryParse(stored, lg)) return lg;
        Log::Error("STORED LANGUAGE IS NOT A LANGUAGE, USING THE DEVICE'S: \"" + stored + "\"");
    }
    if (TryParse(Application::SystemLanguage(), lg)) return lg;
    return Locations::English;
}

void LanguageManager::SetLanguage(Locations lg) {
    S().language = lg;
    const std::string name = ToString(lg);
    Localization::SetLanguage(name);
    Log::Info("设置语言   ！！！！！！  ：" + name);
    // GetDeviceLanguageToUse reads this copy; the one in publisher storage is not read here.
    Preferences::SetString(kLanguageKey, name);
    OrsinaSDK_StorageMgr::GetInstance().SetString(kLanguageKey, name, true);
}

// This follows the device and not the chosen language: with German chosen on a French device it
// gives "fr".
std::string LanguageManager::GetAbbbreviatedLanguage() {
    Locations lg = Locations::English;
    if (!TryParse(Application::SystemLanguage(), lg)) lg = Locations::English;
    const auto& m = languageAbbreviations();
    auto it = m.find(lg);
    return it == m.end() ? "en" : it->second;
}

void LanguageManager::InstallTextLookups() {
    // The lookups capture nothing and call the static Get, so they keep working after the manager
    // object is destroyed.
    LocalizedLabel::SetLookup([](const std::string& key) { return Get(key); });
    Enums::SetTextLookup([](std::string_view key) { return Get(key); });
}

void LanguageManager::Reset() {
    S() = ManagerState{};
    Localization::Reset();
    LocalizedLabel::Reset();
    Enums::SetTextLookup(nullptr);
}

void LanguageManager::Awake() {
    LanguageManager* current = S().instance.Get();
    if (current && current != this) {
        Destroy(&gameObject());
        return;
    }
    S().instance = GetHandle<LanguageManager>();
    SceneManager::DontDestroyOnLoad(&gameObject());
    InstallTextLookups();
}

void LanguageManager::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the handle of the manager that stays.
    if (S().instance.Get() == this) S().instance.Reset();
}

}  // namespace qm
