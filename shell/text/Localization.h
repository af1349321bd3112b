#pragma once
#include <string>
#include <string_view>

namespace qm {

// The localisation table: the texts of every key in the current language, read from the
// text resource "localization/<language name>" (one JSON object of key -> text). A key the
// table lacks reads as the key itself, and is logged once per language. Changing the
// language makes every live LocalizedLabel take its text again.
class Localization {
public:
    // The current language's name (a LanguageManager::Locations member name); "English"
    // until it is set.
    static const std::string& Language();
    static void SetLanguage(std::string_view name);

    // The key's text in the current language, or the key itself when the table has none.
    static std::string Get(std::string_view key);
    static bool Exists(std::string_view key);

    // Forgets the loaded tables and the language (tests).
    static void Reset();
};

}  // namespace qm
