#pragma once

namespace qm {

// The reports of the cloud archive and the publisher facade, which lie below reporting: the
// archive's analytics events go through TAManager, a declined download is kept as the
// "ArchivesDataError" report of Quillmoor_DataUpLoading and a failed online-configuration
// request as its "LoginError" report. Install puts them into the archive's hooks
// (ArchiveHooks) and the facade's (OrsinaSDKManager::loginErrorReport); installing again
// changes nothing.
class ArchiveReporting {
public:
    static void Install();
};

}  // namespace qm
