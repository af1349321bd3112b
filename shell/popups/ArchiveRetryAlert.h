#pragma once

namespace qm {

// The cloud archive's quit-or-retry alert after a failed download, shown by the shell's
// AlertManager: the archive's text, "alert_quit" on the OK button and "alert_retry" on the
// cancel button. Only one alert shows at a time, so while another is shown none is asked for
// (asking would rename that one). Install puts it into the archive's hooks (ArchiveHooks);
// installing again changes nothing.
class ArchiveRetryAlert {
public:
    static void Install();
};

}  // namespace qm
