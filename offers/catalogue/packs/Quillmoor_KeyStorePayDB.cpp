/*
 * Sells day, week and month packs from a light and a dark table, with the bought codes in one
 * stored object per period and side. Init and InitDark load a table, fill its three objects and
 * then run DealNewDay, which zeroes the ended periods of the current side by comparing now with
 * one shared refresh time. KeyOf maps a pack to its object for both marking and reading. GetIsDark
 * picks the side for calls that do not name one. DealNewDay leaves a stored refresh time alone;
 * ReflashData runs it and then moves that time to now.
 */
#include "offers/catalogue/packs/Quillmoor_KeyStorePayDB.h"

#include <algorithm>

#include "offers/catalogue/state/OfferState.h"
#include "platform/core/Log.h"
#include "profile/UserProfile.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {
constexpr std::int64_t kDayMs = 86400000;
const char* const kLightKeys[3] = {"KeyStoreData1", "KeyStoreData2", "KeyStoreData3"};
const char* const kDarkKeys[3] = {"DarkKeyStoreData1", "DarkKeyStoreData2", "DarkKeyStoreData3"};

// Rounds down where plain division rounds toward zero: -1 over a day's milliseconds gives -1, not
// 0, so a time just before 1970 falls on the day before.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

OfferTable& Quillmoor_KeyStorePayDB::Table(bool isDark) {
    static OfferTable light, dark;
    return isDark ? dark : light;
}

void Quillmoor_KeyStorePayDB::Init() {
    Table(false).Load(UserProfile::getDataPathValueStorge() + "/Store/KeyStorePayDB");
    for (const char* key : kLightKeys) OfferState::Fill(key, Table(false).Ids());
    DealNewDay();
}

void Quillmoor_KeyStorePayDB::InitDark() {
    Table(true).Load(kDarkPath);
    for (const char* key : kDarkKeys) OfferState::Fill(key, Table(true).Ids());
    DealNewDay();
}

std::string Quillmoor_KeyStorePayDB::KeyOf(int id, bool isDark) {
    if (!isDark) return kLightKeys[id <= 6 ? 0 : (id <= 12 ? 1 : 2)];
    if (!Table(true).Has(id)) return {};
    const int type = Table(true).Int(id, "type");
    // Another type would index outside kDarkKeys. The empty key makes MarkPack do nothing and
    // GetSimpleStateKeyStore return -1.
    if (type < 1 || type > 3) {
        Log::Error("Quillmoor_KeyStorePayDB: dark pack " + std::to_string(id) + " has no period (type " +
                   std::to_string(type) + ")");
        return {};
    }
    return kDarkKeys[type - 1];
}

void Quillmoor_KeyStorePayDB::MarkPack(int id, int value, bool isDark) {
    const std::string key = KeyOf(id, isDark);
    if (key.empty()) return;
    OfferState::Set(key, Table(isDark).Ids(), id, value);
}

void Quillmoor_KeyStorePayDB::SetSimpleStateKeyStore(int id, int value, bool isDark) {
    // Must come before the GetIsDark call below, which returns this very flag while a reward is
    // being paid out.
    GeneralManager::payoutRewardIsDark = isDark;
    // The side is the order's while one is delivered, else the player's: a purchase on the dark
    // side marks the dark pack whichever side its caller names.
    MarkPack(id, value, isDark || GetIsDark());
}

// Takes the side as given and does not ask GetIsDark, because the player may be on the other side
// when the order is delivered.
void Quillmoor_KeyStorePayDB::SetDeliveredStateKeyStore(int id, int value, bool isDark) {
    GeneralManager::payoutRewardIsDark = isDark;
    MarkPack(id, value, isDark);
}

int Quillmoor_KeyStorePayDB::GetSimpleStateKeyStore(int id, bool isDark) {
    const std::string key = KeyOf(id, isDark);
    return key.empty() ? -1 : OfferState::Get(key, id);
}

int Quillmoor_KeyStorePayDB::GetSimpleStateKeyStore(int id) { return GetSimpleStateKeyStore(id, GetIsDark()); }

// Gives the last whole second of the date: any time on 5 March becomes 5 March 23:59:59.
LocalDateTime Quillmoor_KeyStorePayDB::DayLast(const LocalDateTime& r) { return r.Date().AddMilliseconds(kDayMs - 1000); }

LocalDateTime Quillmoor_KeyStorePayDB::WeekLast(const LocalDateTime& r) {
    const LocalDateTime date = r.Date();
    // Day 0 of the wall clock (1970-01-01) was a Thursday; Sunday counts as 0.
    const int weekday = static_cast<int>(((FloorDiv(date.WallMilliseconds(), kDayMs) + 4) % 7 + 7) % 7);
    // Adds the days left to Sunday: Monday (1) gives 6, Saturday (6) gives 1. The outer % 7 keeps
    // Sunday (0) at 0; without it Sunday would run on to the next one.
    return DayLast(date.AddMilliseconds(static_cast<std::int64_t>((7 - weekday) % 7) * kDayMs));
}

// Gives the first day of the next month, not a last second as the other two do: a date in December
// 2024 gives 1 January 2025.
LocalDateTime Quillmoor_KeyStorePayDB::MonthLast(const LocalDateTime& r) {
    const int month = r.Month() == 12 ? 1 : r.Month() + 1;
    const int year = r.Month() == 12 ? r.Year() + 1 : r.Year();
    return LocalDateTime::FromFields(year, month, 1);
}

LocalDateTime Quillmoor_KeyStorePayDB::RefreshTime() {
    const std::string text = UserProfile::getOtherLocalStorage(kRefreshTime);
    // Both an empty text and "0" mean that no time is stored yet. A text that does not parse goes
    // to KeepAside before now overwrites it.
    if (!text.empty() && text != "0") {
        if (std::optional<LocalDateTime> at = LocalDateTime::Parse(text)) return *at;
        OfferState::KeepAside(kRefreshTime, text, "no date-time");
    }
    const LocalDateTime now = Quillmoor_LoadTime::Now();
    UserProfile::setOtherLocalStorage(kRefreshTime, now.ToString());
    return now;
}

void Quillmoor_KeyStorePayDB::NewKeyStoreState(const std::string& key) {
    // The side is read from the key's prefix and not from GetIsDark, so the ids belong to the
    // object being reset. Entries of ids outside the table stay as they were read.
    const bool isDark = key.rfind("Dark", 0) == 0;
    Json object = OfferState::ReadObject(key).value_or(Json::object());
    for (int id : Table(isDark).Ids()) object[std::to_string(id)] = "0";
    OfferState::WriteObject(key, object);
}

void Quillmoor_KeyStorePayDB::DealNewDay() {
    const bool isDark = GetIsDark();
    const char* const* keys = isDark ? kDarkKeys : kLightKeys;
    // One start time serves all three tests. From Wednesday 3 July 2024, Friday 5 July resets only
    // the day's packs, Monday 8 July the week's too, and 1 August all three.
    const LocalDateTime r = RefreshTime();
    const LocalDateTime now = Quillmoor_LoadTime::Now();
    UserProfile::SaveScope oneCommit;
    if (now > DayLast(r)) NewKeyStoreState(keys[0]);
    if (now >= WeekLast(r)) NewKeyStoreState(keys[1]);
    if (now >= MonthLast(r)) NewKeyStoreState(keys[2]);
}

void Quillmoor_KeyStorePayDB::ReflashData() {
    // The reset has to run before the refresh time moves; after the move no period would count as
    // ended.
    DealNewDay();
    UserProfile::setOtherLocalStorage(kRefreshTime, Quillmoor_LoadTime::Now().ToString());
}

// These three clocks measure from the current moment and not from the stored refresh time, so they
// do not depend on when the last reset ran.
std::int64_t Quillmoor_KeyStorePayDB::DayTimeLeft() {
    const LocalDateTime now = Quillmoor_LoadTime::Now();
    return DayLast(now).MillisecondsSince(now);
}
std::int64_t Quillmoor_KeyStorePayDB::WeekTimeLeft() {
    const LocalDateTime now = Quillmoor_LoadTime::Now();
    return WeekLast(now).MillisecondsSince(now);
}
std::int64_t Quillmoor_KeyStorePayDB::MonthTimeLeft() {
    const LocalDateTime now = Quillmoor_LoadTime::Now();
    return MonthLast(now).MillisecondsSince(now);
}

void Quillmoor_KeyStorePayDB::SetKeyStoreReflashTimeData() {
    UserProfile::setOtherLocalStorage(kRefreshTime, Quillmoor_LoadTime::Now().ToString());
}

LocalDateTime Quillmoor_KeyStorePayDB::GetLastTimeData() { return RefreshTime(); }

LocalDateTime Quillmoor_KeyStorePayDB::GetKeyStoreReflashTimeData() {
    return RefreshTime().Date().AddMilliseconds(7 * kDayMs);
}

bool Quillmoor_KeyStorePayDB::GetIsDark() {
    // During a payout the flag kept by the two setters above wins over the player's mode, so table
    // reads follow the order's side.
    return GeneralManager::isPayOutReward ? GeneralManager::payoutRewardIsDark : StateManager::DarkMode();
}

int Quillmoor_KeyStorePayDB::GetCurrentGiftNum(int type) {
    const OfferTable& table = Table(GetIsDark());
    int n = 0;
    for (int id : table.Ids())
        if (table.Int(id, "type") == type) ++n;
    return n;
}

bool Quillmoor_KeyStorePayDB::GetIsHasDew(int id) {
    const OfferTable& table = Table(GetIsDark());
    const int rain = static_cast<int>(Enums::ItemType::SpriterRain);
    return table.RewardItemId(id, 0) == rain || table.RewardItemId(id, 1) == rain;
}

std::string Quillmoor_KeyStorePayDB::GetPayNameTextId(int id) {
    const Json value = Table(GetIsDark()).Value(id, "payGameName");
    // A missing value becomes an empty name, and a value that is not a text is written out as
    // JSON, so the number 12 gives "12".
    std::string name = value.is_string() ? value.get<std::string>() : (value.is_null() ? std::string() : value.dump());
    name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
    return name;
}

int Quillmoor_KeyStorePayDB::GetNameTextId(int id) { return Table(GetIsDark()).Int(id, "text"); }
int Quillmoor_KeyStorePayDB::GetDiscount(int id) { return Table(GetIsDark()).Int(id, "discount"); }

int Quillmoor_KeyStorePayDB::GetKeyStoreItemCountByIndex(int id, bool isDark) { return Table(isDark).RewardCount(id); }
std::vector<int> Quillmoor_KeyStorePayDB::GetSimpleKeyStoreItemInfromatinoByName(int id, int rewardIndex,
                                                                                 const OfferTable::Keys& keys, bool isDark) {
    return Table(isDark).RewardFields(id, rewardIndex, keys);
}

}  // namespace qm
