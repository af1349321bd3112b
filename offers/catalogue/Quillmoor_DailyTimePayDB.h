#pragma once

namespace qm {

// The daily timed gift's stored state, as the feature limits read it. Stand-in until the
// paid-offer catalogue is built: the state lives for the run only.
class Quillmoor_DailyTimePayDB {
public:
    // The stored state; 0 when nothing is stored (and 0 is then stored); 2 once bought.
    static int GetDailyTimePayLocal();
    static void SetDailyTimePayLocal(int state);
    static void ResetForTests();
};

}  // namespace qm
