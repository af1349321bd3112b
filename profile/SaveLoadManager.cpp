/*
 * Moves the profile text in and out of the preference store, refusing an empty value or key before
 * anything is written, so the earlier text survives.
 */
#include "profile/SaveLoadManager.h"

#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "profile/UserProfile.h"

namespace qm {

void SaveLoadManager::Save(std::string_view key, std::string_view value) {
    if (value.empty()) {
        Log::Warning("!!! VB: SAVE VALUE IS NULL OR EMPTY!!!");
        return;
    }
    if (key.empty()) {
        Log::Warning("!!! VB: KEY VALUE IS NULL OR EMPTY!!!");
        return;
    }
    Preferences::SetString(key, value);
    // Stored as an int, as it has always been; nothing reads it back.
    Preferences::SetInt(AndroidCloudProgressPrefix, static_cast<std::int32_t>(GetProgressValue()));
    if (!Preferences::Save()) Log::Warning("PROFILE SAVE NOT COMMITTED; THE NEXT SAVE TRIES AGAIN");
}

std::int64_t SaveLoadManager::GetProgressValue() {
    // Widened to 64 bits before multiplying; level 12 with 340 XP gives 1200340.
    return static_cast<std::int64_t>(UserProfile::XPLevel()) * 100000 + UserProfile::XP();
}

std::string SaveLoadManager::Load(std::string_view key) { return Preferences::GetString(key, ""); }

bool SaveLoadManager::WaitUntilDurable() {
    // Commits first, so that the wait covers the values set up to now.
    Preferences::Save();
    return Preferences::WaitForWrites();
}

}  // namespace qm
