#pragma once

namespace qm {

// The player's save as the layers below it see it. They may not include the profile, so
// Install hands them what they read of it: the cloud archive gets the archive entry of the
// saved profile, the local profile text a download is compared with and the preferences
// only this device writes (ArchiveHooks); the reports get the XP level and the overall level
// progress (ReportedPlayer). Each reading asks the profile at the moment it is made.
// Installing again changes nothing.
class ProfileServiceHooks {
public:
    static void Install();
};

}  // namespace qm
