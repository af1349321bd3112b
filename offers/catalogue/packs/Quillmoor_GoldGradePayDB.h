#pragma once
#include <vector>

#include "offers/catalogue/tables/OfferTable.h"
#include "offers/catalogue/state/TimedGiftState.h"

namespace qm {

// The gold gift ("data/Store/GoldGradePayDB"): a ladder of packs bought one after the other,
// per-id "GoldGradePayData" ("1" bought) and the gift's lifecycle keys.
class Quillmoor_GoldGradePayDB {
public:
    static Quillmoor_GoldGradePayDB& GetInstance() {
        static Quillmoor_GoldGradePayDB instance;
        return instance;
    }
    static void Init();
    static TimedGiftState& State();
    static OfferTable& Table();
    static void DealNewDay();
    // The gift may pop again.
    static void DealNewPop();
    static int GetGoldGradeShowState() { return State().Show(); }
    static void SetGoldGradeShowState(int value) { State().SetShow(value); }
    static int GetGoldGradePopState() { return State().Pop(); }
    static void SetGoldGradePopState(int value) { State().SetPop(value); }
    static void SetSimpleStateGoldGrade(int id, int value);
    static int GetSimpleStateGoldGrade(int id);
    // The first pack not yet bought; -1 when all are.
    static int GetNowGoldGradeID();
    // 1 when every stored pack is bought, else 0.
    static int GetStateAllGoldGrade();
    // The start time S is now.
    static void SetGoldGradeReflashTimeData() { State().SetStartNow(); }
    // The end (S + 1 day) and the re-pop time (00:00 of the date of S + 2 days); both store now
    // as S first when none is stored.
    static LocalDateTime GetGoldGradeDisappearTimeData() { return State().EndAfterHours(24); }
    static LocalDateTime GetGoldGradeReflashTimeData() { return State().RepopAtSecondDate(); }
    // The time from now to the end and to the re-pop time, in milliseconds (negative when past).
    static std::int64_t GetDayLastTime() { return TimedGiftState::MsUntil(GetGoldGradeDisappearTimeData()); }
    static std::int64_t GetDayPopLastTime() { return TimedGiftState::MsUntil(GetGoldGradeReflashTimeData()); }
    static int GetGoldGradeItemCountByIndex(int id) { return Table().RewardCount(id); }
    static std::vector<int> GetSimpleGoldGradeItemInfromatinoByName(int id, int rewardIndex, const OfferTable::Keys& keys) {
        return Table().RewardFields(id, rewardIndex, keys);
    }
    static void ResetForTests() { Table().Clear(); }
};

}  // namespace qm
