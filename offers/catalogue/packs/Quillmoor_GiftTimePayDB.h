#pragma once
#include <string>
#include <vector>

#include "framework/time/LocalDateTime.h"
#include "offers/catalogue/tables/OfferTable.h"

namespace qm {

// The timed gift pack ("data/Store/GiftTimePayDB"): one-time packs on offer for "StayTime"
// hours after they are first found on offer. Per-id objects "GiftTimePayData" (bought),
// "GiftTimePayShowStateData", "GiftTimePaySecondShowStateData", "GiftTimePayStayStateData"
// (over) and "GiftTimePayShowTimeData" (first show time, "0" none). The bought codes are
// copied to PaidOfferStates, below the feature limits that read them.
class Quillmoor_GiftTimePayDB {
public:
    static constexpr const char* kPath = "data/Store/GiftTimePayDB";
    static constexpr const char* kState = "GiftTimePayData";
    static constexpr const char* kShowState = "GiftTimePayShowStateData";
    static constexpr const char* kSecondShowState = "GiftTimePaySecondShowStateData";
    static constexpr const char* kStayState = "GiftTimePayStayStateData";
    static constexpr const char* kShowTime = "GiftTimePayShowTimeData";
    static constexpr const char* kNotification = "GiftTimePayNotifiction";

    static void Init();
    static void SetSimpleStateGiftTimePay(int id, int value);
    static void SetSimpleShowStateGiftTimePay(int id, int value);
    static void SetSimpleSecondShowStateGiftTimePay(int id, int value);
    static void SetSimpleStayStateGiftTimePay(int id, int value);
    static void SetSimpleShowTimeGiftTimePay(int id, const std::string& value);
    // -1 when nothing is stored, 0 for an id without an entry.
    static int GetSimpleStateGiftTimePay(int id);
    static int GetSimpleShowStateGiftTimePay(int id);
    static int GetSimpleSecondShowStateGiftTimePay(int id);
    static int GetSimpleStayStateGiftTimePay(int id);
    // The first show time as stored; empty when nothing reads or the id has no entry.
    static std::string GetSimpleShowTimeGiftTimePay(int id);
    static void SetShowTimeData(int id);
    // The expiry: first show time + StayTime hours (now is stored first when none is).
    static LocalDateTime GetShowTimeData(int id);
    static int GetGiftTimePayStayTimeByID(int id);
    // Whether pack `id` is on offer; the first time it is, now becomes its first show time.
    static bool GetStatePointGiftTimesPay(int id);
    // Over state 1, then both lobby grids are refreshed.
    static void SetSimpleGiftTimeOverStayTime(int id);
    static int GetNotification();
    static void SetNotification(int value);
    static void DealNewDay() {}
    static int GetGiftTimePayItemCountByIndex(int id);
    static std::vector<int> GetSimpleGiftTimePayItemInfromatinoByName(int id, int rewardIndex, const OfferTable::Keys& keys);

    static OfferTable& Table();
    static void ResetForTests();
};

}  // namespace qm
