#pragma once
#include <vector>

#include "offers/catalogue/tables/OfferTable.h"
#include "offers/catalogue/state/TimedGiftState.h"

namespace qm {

// The spirit gift (the A/B data folder's "Store/SpriterRainPayDB"): one pack per spirit level
// band, the running pack "SpriterRainPayIndex", the last one started "SpriterRainPayData" and
// the gift's lifecycle keys.
class Quillmoor_SpriterRainPayDB {
public:
    static Quillmoor_SpriterRainPayDB& GetInstance() {
        static Quillmoor_SpriterRainPayDB instance;
        return instance;
    }
    static void Init();
    static TimedGiftState& State();
    static OfferTable& Table();
    // The gift may pop again (and no pack runs).
    static void DealNewPop();
    static int GetSpriterRainShowState() { return State().Show(); }
    static void SetSpriterRainShowState(int value) { State().SetShow(value); }
    static int GetSpriterRainPopState() { return State().Pop(); }
    static void SetSpriterRainPopState(int value) { State().SetPop(value); }
    static int GetSpriterRainIndex() { return State().Index(); }
    static void SetSpriterRainIndex(int value) { State().SetIndex(value); }
    // The last pack started ("SpriterRainPayData", -1 none).
    static void SetSpriterRainFrontIndex(int value);
    static int GetSpriterRainFrontIndex();
    // The start time S is now.
    static void SetSpriterRainReflashTimeData() { State().SetStartNow(); }
    // The running pack's hours ("time"); 0 when the pack is not in the table.
    static int GetSpriterRainTimeStand() { return Table().Int(GetSpriterRainIndex(), "time"); }
    // The end (S + the running pack's hours) and the re-pop time (S + 1 day, to the second);
    // both store now as S first when none is stored.
    static LocalDateTime GetSpriterRainDisappearTimeData() { return State().EndAfterHours(GetSpriterRainTimeStand()); }
    static LocalDateTime GetSpriterRainReflashTimeData() { return State().EndAfterHours(24); }
    // The time from now to the end and to the re-pop time, in milliseconds (negative when past).
    static std::int64_t GetDayLastTime() { return TimedGiftState::MsUntil(GetSpriterRainDisappearTimeData()); }
    static std::int64_t GetDayPopLastTime() { return TimedGiftState::MsUntil(GetSpriterRainReflashTimeData()); }
    // The pack for the player's spirit level.
    static int GetNowIDByFrontID();
    static int GetSpriterRainItemCountByIndex(int id) { return Table().RewardCount(id); }
    static std::vector<int> GetSimpleSpriterRainItemInfromatinoByName(int id, int rewardIndex, const OfferTable::Keys& keys) {
        return Table().RewardFields(id, rewardIndex, keys);
    }
    static void ResetForTests() { Table().Clear(); }
};

}  // namespace qm
