#pragma once

namespace qm {

// The result of a cloud-archive download, handed with a message text to the archive
// callback that the start-up registers.
enum class OrsinaSDKGetArchivesStatue { SUCCESS = 0, FAIL = 1, ISNULL = 2, ISLOCK = 3, UPLOCAL = 4 };

}  // namespace qm
