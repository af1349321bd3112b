/*
 * Keeps the video allowances in memory and writes each change through to the profile's key-value
 * store as text. Getters read memory, so InitData has to run before their values mean anything;
 * until then they give the construction defaults. The four chests share one table and the same
 * three operations, SetChest, RenewChest and RedDot, picked by index. Nothing here runs on a
 * timer: a chest whose wait is over stays unavailable until a caller renews it, and the daily
 * counters stay until the new-day methods are called.
 */
#include "shop/Quillmoor_VideoTime.h"

#include <charconv>
#include <optional>

#include "framework/time/OrsinaSDK_TimeTool.h"
#include "offers/catalogue/state/Quillmoor_OnLineCalu.h"
#include "platform/core/Log.h"
#include "profile/UserProfile.h"
#include "shell/state/Quillmoor_LoadTime.h"

namespace qm {

namespace {

constexpr double kSecondsPerDay = 86400.0;

std::string Stored(const char* key) { return UserProfile::getOtherLocalStorage(key); }
void Store(const char* key, const std::string& value) { UserProfile::setOtherLocalStorage(key, value); }
// The spelling is part of the stored format: InitFlag compares with "True" exactly, so "true" or
// "1" would load as false.
const char* Bool(bool v) { return v ? "True" : "False"; }

// A stored counter: its decimal text, or 0 when it does not read back or is negative.
int ReadCounter(const char* key) {
    const std::string text = Stored(key);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // All the text must be used up, not just its start: "3x" parses as 3 but stops early and is
    // refused. "-2" fails the sign test, and a number too large for int sets `ec`. The stored text
    // itself is not corrected here, only read as 0.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) {
        Log::Warning(std::string("Quillmoor_VideoTime: stored ") + key + " does not read as a count; it reads as 0");
        return 0;
    }
    return value;
}

// An empty key gets its default before it is read, so a new profile does not set off the warning
// in ReadCounter.
int InitCounter(const char* key) {
    if (Stored(key).empty()) Store(key, "0");
    return ReadCounter(key);
}

// Only an empty key defaults to true. Any other text than "True" loads as false, which withholds
// the claim rather than granting it.
bool InitFlag(const char* key) {
    if (Stored(key).empty()) Store(key, "True");
    return Stored(key) == "True";
}

}  // namespace

// The device's time, the server time and the new-day ticker's time (the server time while
// there is no ticker), as the diagnostic lines of the chests write them.
std::string Quillmoor_VideoTime::DiagnosticTimes() {
    const LocalDateTime server = Quillmoor_LoadTime::Now();
    const Handle<Quillmoor_OnLineCalu> ticker = Quillmoor_OnLineCalu::Instance();
    const LocalDateTime tickerTime = ticker ? ticker->NowDateTime() : server;
    return OrsinaSDK_TimeTool::LocalNow().ToString() + " server:" + server.ToString() + " server1:" +
           tickerTime.ToString();
}

Quillmoor_VideoTime& Quillmoor_VideoTime::GetInstance() {
    static Quillmoor_VideoTime instance;
    return instance;
}

// The order of the rows is fixed: the header's accessors use 0 and 1 for the light and dark golden
// chest, 2 and 3 for the light and dark gem chest. Each row gives the time key, the flag key, the
// two log names, the wait in days, and starting values that InitData replaces.
Quillmoor_VideoTime::Quillmoor_VideoTime()
    : chests_{{"GoldChestADNextTime", "GoldChestADGet", "GoldChestADTimeGet", "DealNewGoldChestAD", 1, true, LocalDateTime()},
              {"DarkGoldChestADNextTime", "DarkGoldChestADGet", "DarkGoldChestADTimeGet", "DealNewDarkGoldChestAD", 1, true, LocalDateTime()},
              {"GemChestADNextTime", "GemChestADGet", "GemChestADTimeGet", "DealNewGemChestAD", 3, true, LocalDateTime()},
              {"DarkGemChestADNextTime", "DarkGemChestADGet", "DarkGemChestADTimeGet", nullptr, 3, true, LocalDateTime()}} {
    // The device's time until InitData reads the stored times.
    const LocalDateTime now = OrsinaSDK_TimeTool::LocalNow();
    for (Chest& c : chests_) c.next = now;
}

// Assigns over the one instance, so references to it stay valid. The stored values are not
// touched, and a later InitData loads them again.
void Quillmoor_VideoTime::ResetForTests() { GetInstance() = Quillmoor_VideoTime(); }

// Safe to repeat, since it writes only keys that are empty and otherwise reloads memory from the
// store.
void Quillmoor_VideoTime::InitData() {
    energyADTime_ = InitCounter(kEnergyADTimeName);
    gemADTime_ = InitCounter(kGemADTimeName);
    gemFreeGet_ = InitFlag(kGemFreeName);
    goldADTime_ = InitCounter(kGoldADTimeName);
    goldFreeGet_ = InitFlag(kGoldFreeName);
    for (Chest& c : chests_) {
        if (Stored(c.nextKey).empty()) Store(c.nextKey, Quillmoor_LoadTime::Now().ToString());
        const std::optional<LocalDateTime> next = LocalDateTime::Parse(Stored(c.nextKey));
        if (!next) Log::Warning(std::string("Quillmoor_VideoTime: stored ") + c.nextKey + " is not a time; now is used");
        // A time that does not parse is replaced in memory only; the stored text stays until the
        // chest is next spent or renewed. The flag is loaded on its own and is not derived from
        // this time.
        c.next = next ? *next : Quillmoor_LoadTime::Now();
        c.available = InitFlag(c.flagKey);
    }
    lootADTime_ = InitCounter(kLootADTimeName);
    isMonthADPop_ = InitFlag(kIsMonthADPopName);
}

void Quillmoor_VideoTime::SetEnergyADTime(int value) {
    energyADTime_ = value;
    Store(kEnergyADTimeName, std::to_string(value));
}
void Quillmoor_VideoTime::SetGemADTime(int value) {
    gemADTime_ = value;
    Store(kGemADTimeName, std::to_string(value));
}
void Quillmoor_VideoTime::SetGemFreeGet(bool value) {
    gemFreeGet_ = value;
    Store(kGemFreeName, Bool(value));
}
void Quillmoor_VideoTime::SetGoldADTime(int value) {
    goldADTime_ = value;
    Store(kGoldADTimeName, std::to_string(value));
}
void Quillmoor_VideoTime::SetGoldFreeGet(bool value) {
    goldFreeGet_ = value;
    Store(kGoldFreeName, Bool(value));
}
void Quillmoor_VideoTime::SetLootADTime(int value) {
    lootADTime_ = value;
    Store(kLootADTimeName, std::to_string(value));
}
void Quillmoor_VideoTime::SetIsMonthADPop(bool value) {
    isMonthADPop_ = value;
    Store(kIsMonthADPopName, Bool(value));
}

// Spending and restoring are not symmetrical: false also sets and stores the next time, while true
// changes the flag and leaves the next time alone. Use RenewChest to move both.
void Quillmoor_VideoTime::SetChest(int i, bool value) {
    Chest& c = chests_[i];
    Log::Info(std::string("+++++++") + c.logName + ".local:" + DiagnosticTimes() + " value:" + Bool(value));
    c.available = value;
    Store(c.flagKey, Bool(value));
    if (value) return;
    // The wait counts from the moment of spending, not from midnight. A golden chest spent at
    // 18:00 is due at 18:00 the next day (86400 seconds), a gem chest three days later (259200
    // seconds).
    c.next = Quillmoor_LoadTime::Now().AddSeconds(c.waitDays * kSecondsPerDay);
    Store(c.nextKey, c.next.ToString());
}

// Sets the time as well as the flag, so that no future time is left beside an available chest.
void Quillmoor_VideoTime::RenewChest(int i) {
    Chest& c = chests_[i];
    if (c.renewLog) Log::Info(std::string("+++++++") + c.renewLog + ".local:" + DiagnosticTimes());
    c.next = Quillmoor_LoadTime::Now();
    Store(c.nextKey, c.next.ToString());
    c.available = true;
    Store(c.flagKey, "True");
}

// Reads the stored time, not the one in memory, and lets every doubtful case count as due: empty,
// unreadable, or exactly now. It only answers; the flag stays false until the chest is renewed.
bool Quillmoor_VideoTime::RedDot(int i) const {
    const Chest& c = chests_[i];
    if (c.available) return true;
    const std::string text = Stored(c.nextKey);
    if (text.empty()) return true;
    const std::optional<LocalDateTime> next = LocalDateTime::Parse(text);
    return !next || *next <= Quillmoor_LoadTime::Now();
}

void Quillmoor_VideoTime::DealNewDayEnergyADTime() { SetEnergyADTime(0); }
// Gem and gold restore the free claim along with the count, because the free claim and the videos
// belong to the same day.
void Quillmoor_VideoTime::DealNewDayGemTime() {
    SetGemADTime(0);
    SetGemFreeGet(true);
}
void Quillmoor_VideoTime::DealNewDayGoldTime() {
    SetGoldADTime(0);
    SetGoldFreeGet(true);
}
void Quillmoor_VideoTime::DealNewDayLootADTime() { SetLootADTime(0); }
void Quillmoor_VideoTime::DealNewDayIsMonthADPop() { SetIsMonthADPop(true); }

}  // namespace qm
