#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/time/LocalDateTime.h"
#include "offers/catalogue/tables/OfferTable.h"

namespace qm {

// The key store: a light table (the A/B data folder's "Store/KeyStorePayDB"; ids 1 to 6 the
// day's packs, 7 to 12 the week's, above the month's) and a dark one ("data/Store/
// DarkKeyStorePayDB"; the row's "type" 1 day, 2 week, 3 month). Each period's packs have a
// per-id state object ("0" buyable, "1" bought) under "KeyStoreData1..3" and
// "DarkKeyStoreData1..3"; both sides share the refresh time "KeyStoreReflashTimeData".
class Quillmoor_KeyStorePayDB {
public:
    static constexpr const char* kDarkPath = "data/Store/DarkKeyStorePayDB";
    static constexpr const char* kRefreshTime = "KeyStoreReflashTimeData";

    static void Init();
    static void InitDark();
    // Resets, on the side the player is on, every period that has ended since the refresh
    // time (storing now as that time first when none is stored). Writes no refresh time.
    static void DealNewDay();
    // DealNewDay, then now becomes the refresh time.
    static void ReflashData();
    static void NewKeyStoreState(const std::string& key);

    // Marks pack `id` on the side of the order being delivered, else on the player's side (the
    // dark side when `isDark`); `isDark` is kept as the order's side for its reward popup.
    static void SetSimpleStateKeyStore(int id, int value, bool isDark);
    // A re-issued order's pack: marked on the order's own side, whenever its grant runs.
    static void SetDeliveredStateKeyStore(int id, int value, bool isDark);
    // The state of pack `id` on the side the player is on: -1 without an object or a key.
    static int GetSimpleStateKeyStore(int id);
    static int GetSimpleStateKeyStore(int id, bool isDark);
    // The period key of pack `id` on a side; empty when the dark table lacks it.
    static std::string KeyOf(int id, bool isDark);

    // The ends of the periods that start on the date of `r`.
    static LocalDateTime DayLast(const LocalDateTime& r);
    static LocalDateTime WeekLast(const LocalDateTime& r);
    static LocalDateTime MonthLast(const LocalDateTime& r);
    // Time left in the current day, week and month, in milliseconds.
    static std::int64_t DayTimeLeft();
    static std::int64_t WeekTimeLeft();
    static std::int64_t MonthTimeLeft();

    // Stores now (server clock) as the refresh time.
    static void SetKeyStoreReflashTimeData();
    // The refresh time R (now is stored as R first when none is stored).
    static LocalDateTime GetLastTimeData();
    // The weekly refresh: 00:00 of the date of R + 7 days.
    static LocalDateTime GetKeyStoreReflashTimeData();

    // The side whose table applies: the order's side while a re-issued order is delivered,
    // else the side the player is on. The reads below use that side's table.
    static bool GetIsDark();
    // The number of packs whose "type" is `type` (1 day, 2 week, 3 month).
    static int GetCurrentGiftNum(int type);
    // True when reward row 0 or 1 of pack `id` is spirit rain.
    static bool GetIsHasDew(int id);
    // The pack's product ("payGameName" without double quotes); empty for a free pack.
    static std::string GetPayNameTextId(int id);
    // The pack's title number ("text") and shown discount ("discount").
    static int GetNameTextId(int id);
    static int GetDiscount(int id);

    // The time left in the current day, week and month (the popup's tab clocks), in milliseconds.
    static std::int64_t GetDayLastTime() { return DayTimeLeft(); }
    static std::int64_t GetWeekLastTime() { return WeekTimeLeft(); }
    static std::int64_t GetMonthLastTime() { return MonthTimeLeft(); }

    static OfferTable& Table(bool isDark);
    // The reward rows of pack `id` on the side of GetIsDark().
    static int GetKeyStoreItemCountByIndex(int id) { return GetKeyStoreItemCountByIndex(id, GetIsDark()); }
    static int GetKeyStoreItemIDByIndex(int id, int rewardIndex) { return Table(GetIsDark()).RewardItemId(id, rewardIndex); }
    static std::vector<int> GetSimpleKeyStoreItemInfromatinoByName(int id, int rewardIndex, const OfferTable::Keys& keys) {
        return GetSimpleKeyStoreItemInfromatinoByName(id, rewardIndex, keys, GetIsDark());
    }
    static int GetKeyStoreItemCountByIndex(int id, bool isDark);
    static std::vector<int> GetSimpleKeyStoreItemInfromatinoByName(int id, int rewardIndex, const OfferTable::Keys& keys,
                                                                  bool isDark);

private:
    static LocalDateTime RefreshTime();
    static void MarkPack(int id, int value, bool isDark);
};

}  // namespace qm
