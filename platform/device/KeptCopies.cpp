/*
 * Rotates copies of a text through a fixed set of derived preference keys. KeyOf names the places
 * for both writing and reading, and IsKeptKey recognises the same names by their ending.
 */
#include "platform/device/KeptCopies.h"

#include "platform/device/Preferences.h"

namespace qm {

namespace {
constexpr std::string_view kSuffix = "_backup";
}

std::string KeptCopies::KeyOf(std::string_view key, int age) {
    std::string out(key);
    out += kSuffix;
    if (age > 1) out += "_" + std::to_string(age);
    return out;
}

void KeptCopies::Keep(std::string_view key, std::string_view text) {
    if (text.empty() || Preferences::GetString(KeyOf(key, 1)) == text) return;
    // Starts at the oldest place, so each copy moves on before a newer one overwrites it; counting
    // upward would spread one text over several places.
    for (int age = kKept; age > 1; --age) {
        const std::string older = KeyOf(key, age - 1);
        if (Preferences::HasKey(older)) Preferences::SetString(KeyOf(key, age), Preferences::GetString(older));
    }
    Preferences::SetString(KeyOf(key, 1), text);
}

std::vector<std::string> KeptCopies::Texts(std::string_view key) {
    std::vector<std::string> out;
    for (int age = 1; age <= kKept; ++age) {
        const std::string k = KeyOf(key, age);
        if (Preferences::HasKey(k)) out.push_back(Preferences::GetString(k));
    }
    return out;
}

bool KeptCopies::IsKeptKey(std::string_view storedKey) {
    if (storedKey.ends_with(kSuffix)) return true;
    const std::size_t at = storedKey.rfind(std::string(kSuffix) + "_");
    if (at == std::string_view::npos) return false;
    const std::string_view age = storedKey.substr(at + kSuffix.size() + 1);
    // One digit suffices while kKept is below 10: "_backup_5" matches, "_backup_1" does not.
    return age.size() == 1 && age[0] >= '2' && age[0] <= '0' + kKept;
}

}  // namespace qm
