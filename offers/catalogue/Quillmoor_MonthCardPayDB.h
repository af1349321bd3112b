#pragma once

namespace qm {

// Whether the month card is active. Stand-in until the paid-offer catalogue is built:
// the flag lives for the run only.
class Quillmoor_MonthCardPayDB {
public:
    static bool getMonthCardPayState();
    static void setMonthCardPayState(bool active);
    static void ResetForTests();
};

}  // namespace qm
