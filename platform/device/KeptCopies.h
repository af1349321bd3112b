#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The last few texts that a repair or a downloaded archive replaced under a preference key,
// kept aside in the preference store itself so that nothing the player had is lost without a
// copy: the newest under "<key>_backup", the older ones under "<key>_backup_2" up to
// "<key>_backup_5". Keeping a text moves the others one place back and the oldest out.
// A text equal to the newest kept one, or empty, is not kept again. The copies are written
// with the store's next save (the caller saves, as with any preference).
class KeptCopies {
public:
    static constexpr int kKept = 5;

    static void Keep(std::string_view key, std::string_view text);
    // Newest first.
    static std::vector<std::string> Texts(std::string_view key);
    // The preference key of the copy of the given age (1 the newest).
    static std::string KeyOf(std::string_view key, int age);
    // A preference key under which a copy is kept (which only this device writes).
    static bool IsKeptKey(std::string_view storedKey);
};

}  // namespace qm
