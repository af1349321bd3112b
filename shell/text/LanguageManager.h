#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

// The current language and the one text lookup of the game: every visible text is fetched
// by key through Get, where a non-empty remote-settings text of the same key wins over the
// localisation table of the current language. The language is chosen once at set-up (the
// stored preference "Language", else the device language when it is a member of Locations,
// else English) and changed through SetLanguage, which stores it and makes every live
// LocalizedLabel take its text again.
//
// One manager exists: a second one destroys its own object; the first survives scene loads.
// The text lookups of the widget toolkit (LocalizedLabel) and of the design data (Enums)
// are pointed at Get when a manager is created or set up.
class LanguageManager : public Cloneable<LanguageManager, Behaviour> {
public:
    // The member names are the language names of the localisation table and of the store.
    enum class Locations {
        English = 0,
        Portuguese = 1,
        Spanish = 2,
        French = 3,
        German = 4,
        Russian = 5,
        Japanese = 6,
        Korean = 7,
        ChineseSimplified = 8,
        ChineseTraditional = 9,
        Italian = 10,
    };

    static constexpr const char* kLanguageKey = "Language";

    static Handle<LanguageManager> Instance();
    // The current language (English until set-up).
    static Locations Language();
    static const std::map<Locations, std::string>& languageAbbreviations();

    // The text of a key: the remote override when it is there and not empty, else the
    // localisation table's text in the current language (the key itself when it has none).
    static std::string Get(std::string_view key);

    // Language = GetDeviceLanguageToUse(); the table switches to it.
    void Setup();
    // The stored preference "Language" when present (a value that is no member name is logged
    // and ignored), else the device's system language when it is a member name, else English.
    static Locations GetDeviceLanguageToUse();
    // Switches the language and the table, and stores the name under the preference
    // "Language" and the publisher storage key "Language" (with the game-name prefix).
    static void SetLanguage(Locations lg);
    // The device language's abbreviation ("en" when it is not a member or has none).
    static std::string GetAbbbreviatedLanguage();

    static std::string ToString(Locations lg);
    static bool TryParse(std::string_view name, Locations& out);

    // Points the toolkit's and the design data's text lookups at Get.
    static void InstallTextLookups();
    // Back to a fresh run: English, no manager, lookups withdrawn (tests).
    static void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qm
