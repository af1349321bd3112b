/*
 * Keeps the campaign's level mode in one object for the whole run and mirrors it to the profile's
 * key-value store. Until InitData has run, the getter answers Easy whatever is stored.
 */
#include "profile/Quillmoor_UserDataMgr.h"

#include "platform/core/Log.h"
#include "profile/UserProfile.h"

namespace qm {

Quillmoor_UserDataMgr& Quillmoor_UserDataMgr::GetInstance() {
    static Quillmoor_UserDataMgr _instance;
    return _instance;
}

void Quillmoor_UserDataMgr::InitData() { InitLevelMode(); }

void Quillmoor_UserDataMgr::InitLevelMode() {
    if (UserProfile::getOtherLocalStorage(_levelModeName).empty()) UserProfile::setOtherLocalStorage(_levelModeName, "0");
    const std::string stored = UserProfile::getOtherLocalStorage(_levelModeName);
    if (auto mode = Enums::TryParse<Enums::LevelMode>(stored)) {
        _levelModeIndex = *mode;
    } else {
        // The unreadable text stays in the store until SetLevelModeIndex replaces it.
        Log::Warning("STORED LEVEL MODE IS NO LEVEL MODE, EASY IS USED: " + Log::Printable(stored));
        _levelModeIndex = Enums::LevelMode::Easy;
    }
}

void Quillmoor_UserDataMgr::SetLevelModeIndex(Enums::LevelMode mode) {
    _levelModeIndex = mode;
    UserProfile::setOtherLocalStorage(_levelModeName, Enums::ToString(mode));
}

// Assigns into the existing object, so references taken from GetInstance stay valid.
void Quillmoor_UserDataMgr::Reset() { GetInstance() = Quillmoor_UserDataMgr{}; }

}  // namespace qm
