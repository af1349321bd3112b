#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "offers/catalogue/tables/OfferTable.h"

namespace qm {

// Online gifts ("data/Store/OnLineDB"): free gifts that become claimable once the player has
// been online for each gift's "duration" seconds. Dormant in this edition: nothing calls
// Init and no screen enters the online-gift state; the class works when it is entered.
// State: "nowTimeOnline" (device-clock Unix milliseconds of the last accounting),
// "pivarimeOnline" (accumulated online milliseconds; "" or "-1" not started) and
// "onLineReWardData" (gift id -> "0" locked, "1" claimable, "2" claimed).
class Quillmoor_OnLineDB {
public:
    static constexpr const char* kPath = "data/Store/OnLineDB";
    static constexpr const char* kNowTime = "nowTimeOnline";
    static constexpr const char* kAccumulated = "pivarimeOnline";
    static constexpr const char* kState = "onLineReWardData";

    // Accounts the online time on entry, then loads the table and completes the state.
    static void Init();
    // Adds the device-clock time since the last accounting (none on entry: the time away is
    // not counted) and unlocks at most one due gift.
    static void SaveOnLineData(bool entering);
    static int GetOnLineReWardCountByID();
    static int GetOnLineDurationByID(int id);
    static std::int64_t GetNowPivarimOnLineTime();
    // -1 when nothing is stored, 0 for an id without an entry.
    static int GetSimpleStateOnLineReward(int id);
    static void setOnLineReWard(int id, int value);
    // 1 when a gift is claimable, else 0 while one is locked, else 2.
    static int GetStateAllOnLineReward();
    static std::string FormatTimeHMS(std::int64_t ms);
    static int GetOnLineItemCountByIndex(int id);
    static std::vector<int> GetSimpleOnLineItemInfromatinoByName(int id, int rewardIndex, const OfferTable::Keys& keys);

    static OfferTable& Table();
    static void ResetForTests() { Table().Clear(); }

private:
    static std::int64_t DeviceMs();
    static void Unlock();
};

}  // namespace qm
