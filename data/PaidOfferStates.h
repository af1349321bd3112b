#pragma once

namespace qm {

// The stored purchase states of the paid offers that the feature limits read: the daily
// timed gift, the month card, the stage packs and the timed gifts. The offer catalogue's
// classes (Quillmoor_DailyTimePayDB, Quillmoor_MonthCardPayDB, Quillmoor_StagePayDB,
// Quillmoor_GiftTimePayDB) keep them here, below the tables that read them. A state of 2
// means bought. The month card and the daily gift are copies of their stored states, which
// the catalogue's classes write here whenever they read or change them.
class PaidOfferStates {
public:
    // The daily timed gift: 0 when nothing is stored (and 0 is then stored).
    static int DailyTimePay();
    static void SetDailyTimePay(int state);
    static void ResetDailyTimePay();

    static bool MonthCardActive();
    static void SetMonthCardActive(bool active);

    // A stage pack's or a timed gift's state by its index: -1 when nothing is stored.
    static int StagePay(int index);
    static void SetStagePay(int index, int state);
    static void ResetStagePay();
    static int GiftTimePay(int index);
    static void SetGiftTimePay(int index, int state);
    static void ResetGiftTimePay();
};

}  // namespace qm
