/*
 * Registers key names and callbacks with the cloud archive and the reports, which call back into
 * the profile later; no player value is read during Install.
 */
#include "profile/ProfileServiceHooks.h"

#include <string>
#include <utility>

#include "framework/storage/ArchiveHooks.h"
#include "framework/storage/OrsinaSDK_ArchiveReader.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "profile/SaveLoadManager.h"
#include "profile/UserProfile.h"
#include "reporting/ReportedPlayer.h"

namespace qm {

// Changing one cap without the other stops the build here.
static_assert(OrsinaSDK_ArchiveReader::kMaxXpLevel == UserProfile::XpLevelCap,
              "a downloaded profile is held to the profile's own XP level cap");

void ProfileServiceHooks::Install() {
    ArchiveHooks::Player player;
    player.profileKey = UserProfile::UserSelfKey;
    // The publisher-storage copy, else the preference copy: the text the profile's load reads.
    player.localProfileText = [] {
        // Loaded on each call, even when the publisher storage has its own text, because GetString
        // takes the fallback as a ready value.
        const std::string defaultText = SaveLoadManager::Load(UserProfile::UserKey);
        return OrsinaSDK_StorageMgr::GetInstance().GetString(UserProfile::UserSelfKey, defaultText, false);
    };
    player.deviceOnlyKeys = {UserProfile::UserKey, UserProfile::BackupKey, SaveLoadManager::AndroidCloudProgressPrefix};
    // The struct is moved away here, so its fields must be filled before this line.
    ArchiveHooks::SetPlayer(std::move(player));

    ReportedPlayer::SetXpLevel(&UserProfile::XPLevel);
    ReportedPlayer::SetOverallProgress(&UserProfile::OverallLevelProgress);
    ReportedPlayer::SetGems(&UserProfile::Gems);
}

}  // namespace qm
