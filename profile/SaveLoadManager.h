#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

// The preference-store copy of the saved profile. A save writes the text under its key and
// the progress value beside it, then commits the preference store, so the text and its
// progress value reach the disk together or not at all.
class SaveLoadManager {
public:
    // Preference key of the progress value (XP level x 100000 + XP).
    static constexpr const char* AndroidCloudProgressPrefix = "QUILL_MOOR_SAVE";

    // An empty value or key is refused with a warning (the value is tested first).
    static void Save(std::string_view key, std::string_view value);
    static std::int64_t GetProgressValue();
    // The text under key, "" when absent.
    static std::string Load(std::string_view key);
    // Blocks until every save so far is on the disk (what a paid grant needs before the
    // order is confirmed); a save alone only hands its text to the writer. False when the
    // commit failed (logged; the next save tries again).
    static bool WaitUntilDurable();
};

}  // namespace qm
