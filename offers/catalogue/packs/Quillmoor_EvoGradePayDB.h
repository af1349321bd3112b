#pragma once
#include <vector>

#include "offers/catalogue/tables/OfferTable.h"
#include "offers/catalogue/state/TimedGiftState.h"

namespace qm {

// The evolution gift (the A/B data folder's "Store/EvoGradePayDB"): one pack per hero star and
// colour; the running pack "EvoGradePayIndex" and the gift's lifecycle keys.
class Quillmoor_EvoGradePayDB {
public:
    static Quillmoor_EvoGradePayDB& GetInstance() {
        static Quillmoor_EvoGradePayDB instance;
        return instance;
    }
    static void Init();
    static TimedGiftState& State();
    static OfferTable& Table();
    static void DealNewDay();
    // The gift may pop again (and no pack runs).
    static void DealNewPop();
    static int GetEvoGradeShowState() { return State().Show(); }
    static void SetEvoGradeShowState(int value) { State().SetShow(value); }
    static int GetEvoGradePopState() { return State().Pop(); }
    static void SetEvoGradePopState(int value) { State().SetPop(value); }
    static int GetEvoGradeIndex() { return State().Index(); }
    static void SetEvoGradeIndex(int value) { State().SetIndex(value); }
    // The start time S is now.
    static void SetEvoGradeReflashTimeData() { State().SetStartNow(); }
    // The end (S + 1 day) and the re-pop time (00:00 of the date of S + 2 days); both store now
    // as S first when none is stored.
    static LocalDateTime GetEvoGradeDisappearTimeData() { return State().EndAfterHours(24); }
    static LocalDateTime GetEvoGradeReflashTimeData() { return State().RepopAtSecondDate(); }
    // The time from now to the end and to the re-pop time, in milliseconds (negative when past).
    static std::int64_t GetDayLastTime() { return TimedGiftState::MsUntil(GetEvoGradeDisappearTimeData()); }
    static std::int64_t GetDayPopLastTime() { return TimedGiftState::MsUntil(GetEvoGradeReflashTimeData()); }
    // The first pack in table order for a hero of that tile colour and star count; 0 for none.
    static int GetIDByStarAndColor(int heroColorIndex, int heroStar);
    static int GetEvoGradeItemCountByIndex(int id) { return Table().RewardCount(id); }
    static std::vector<int> GetSimpleEvoGradeItemInfromatinoByName(int id, int rewardIndex, const OfferTable::Keys& keys) {
        return Table().RewardFields(id, rewardIndex, keys);
    }
    static void ResetForTests() { Table().Clear(); }
};

}  // namespace qm
