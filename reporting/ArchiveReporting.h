#pragma once

namespace qm {

// The reports of the cloud archive, which lies below reporting: its analytics events go
// through TAManager and a declined download is kept as the "ArchivesDataError" report of
// Quillmoor_DataUpLoading. Install puts them into the archive's hooks (ArchiveHooks);
// installing again changes nothing.
class ArchiveReporting {
public:
    static void Install();
};

}  // namespace qm
