// The arena run in the profile: the keys that pay for floors and refill over time, the floors
// beaten, the run's start from which its remaining time and the cool-down after it follow, the
// run's bonus colour and class, and the finale's booking.
#include <algorithm>
#include <string>

#include "data/ArenaDB.h"
#include "data/CurrentArenaFloor.h"
#include "data/HeroDB.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "profile/ProfileState.h"
#include "profile/ProfileTimer.h"
#include "profile/UserProfile.h"

namespace qm {
namespace {

// Being 64 bits wide, it keeps the products of hours and seconds below from being worked out in
// int.
constexpr std::int64_t kHour = ProfileState::hourInSecs;

std::int64_t KeyPeriodSecs() { return static_cast<std::int64_t>(Tuning::ArenaKeyDuration) * kHour; }

}  // namespace

// ---- Values ----

void UserProfile::SetArenaKeys(int value) {
    ProfileState& s = Profile();
    // The inner max keeps the upper bound from falling below 0, as std::clamp needs ordered
    // bounds.
    const int keys = std::clamp(value, 0, std::max(0, Tuning::ArenaKeysCap));
    // Spending from a full stock starts the refill period; a partial stock keeps its period.
    if (s.arenaKeys == Tuning::ArenaKeysCap && keys < Tuning::ArenaKeysCap) ResetArenaKeyTimer(true);
    s.arenaKeys = keys;
    Save();
}

// Changes the value in memory only; unlike SetArenaLevelProgress it neither refreshes the current
// floor nor saves.
void UserProfile::SetArenaProgress(int value) { Profile().arenaProgress = value; }

void UserProfile::SetArenaLevelProgress(int value) {
    Profile().arenaLevelProgress = std::max(0, value);
    // Must follow the assignment, since the current floor is looked up from the stored progress.
    CurrentArenaFloor::Update(ArenaLevelProgress());
    Save();
}

LocalDateTime UserProfile::ArenaKeyTime() { return Profile().arenaKeyTime; }

bool UserProfile::IsArenaPossible() {
    // Needs at least five unlocked heroes besides the experience level.
    return XPLevel() >= Tuning::ArenaXpLevelRequirement && HeroDB::UnlockedHeroesCount() > 4;
}

bool UserProfile::IsArenaAffordable() {
    const auto floor = CurrentArenaFloor::Get();
    // Without a current floor, as when all are beaten, nothing is affordable.
    return floor && ArenaKeys() >= floor->EnergyCost;
}

int UserProfile::NextArenaKeyTimerSecs() { return ProfileTimer::RemainingSecs(Profile().arenaKeyTime, KeyPeriodSecs()); }

int UserProfile::ArenaTotalKeysTimerSecs() {
    const auto floor = CurrentArenaFloor::Get();
    if (!floor) {
        Log::Warning("ArenaTotalKeysTimerSecs: every floor of the run is beaten");
        return 0;
    }
    // The key now refilling is covered by its own timer, hence the + 1. With 2 keys, a cost of 5,
    // a 4-hour period and 1 hour left on the timer, missing is 5 - 3 = 2 and the result 1 + 2 * 4
    // = 9 hours, in seconds.
    const std::int64_t missing = floor->EnergyCost - std::max(0, ArenaKeys() + 1);
    return ProfileTimer::ToInt(NextArenaKeyTimerSecs() + KeyPeriodSecs() * missing);
}

int UserProfile::ArenaRemainingSecs() {
    return ProfileTimer::RemainingSecs(Profile().arenaStartTime, static_cast<std::int64_t>(Tuning::ArenaDurationInHours) * kHour);
}

// Measured from the same start as the run, so it includes the run itself: 24 hours of run and 12
// of cool-down end 36 hours after the start.
int UserProfile::ArenaCoolDownRemainingSecs() {
    return ProfileTimer::RemainingSecs(
        Profile().arenaStartTime,
        kHour * (static_cast<std::int64_t>(Tuning::ArenaDurationInHours) + Tuning::ArenaCooldownInHours));
}

bool UserProfile::IsArenaCoolingDown() { return ArenaRemainingSecs() <= 0 && ArenaCoolDownRemainingSecs() > 0; }

bool UserProfile::IsArenaEnding() {
    const int left = ArenaRemainingSecs();
    // True in the last two hours of a run, but no longer once it is over.
    return left > 0 && left < 2 * kHour;
}

int UserProfile::GetArenaLevelIndexID() {
    const int floors = static_cast<int>(ArenaDB::GetCurrentArena().size());
    // With 10 floors, a progress of 2 and a level progress of 3, this gives 3 + 20 + 2000 = 2023.
    return ArenaLevelProgress() + ArenaProgress() * floors + 2000;
}

// ---- Keys ----

void UserProfile::ResetArenaKeyTimer(bool autosave) {
    Profile().arenaKeyTime = ProfileNow();
    if (autosave) Save();
}

void UserProfile::CheckForArenaKeys() {
    ProfileState& s = Profile();
    if (s.arenaKeys >= Tuning::ArenaKeysCap) return;
    const std::int64_t period = KeyPeriodSecs();
    // Also guards the division and remainder by the period below.
    if (period <= 0) {
        Log::Warning("CheckForArenaKeys: a key period of " + std::to_string(period) + " s adds no keys");
        return;
    }
    const std::int64_t elapsed = ProfileTimer::ElapsedSecs(s.arenaKeyTime);
    // A clock that stepped back gives no keys.
    if (elapsed <= 0 || elapsed < period) return;
    // Capped at the free room before narrowing to int, so a very long absence cannot overflow.
    // With 2 of 5 keys, a 4-hour period and 9 hours elapsed, 2 keys are added and the timer is set
    // to 1 hour ago.
    const int added = static_cast<int>(std::min<std::int64_t>(elapsed / period, Tuning::ArenaKeysCap - s.arenaKeys));
    SaveScope once;
    SetArenaKeys(s.arenaKeys + added);
    Log::Info("Adding " + std::to_string(added) + " new keys!");
    if (s.arenaKeys < Tuning::ArenaKeysCap) {
        // The part of a period already run counts towards the next key.
        s.arenaKeyTime = ProfileTimer::SecondsAgo(elapsed % period);
        Save();
    }
}

// ---- The run ----

void UserProfile::CreateNewArena(bool autosave) {
    ProfileState& s = Profile();
    s.arenaBonusColor = static_cast<Enums::TileType>(Random::Range(0, 5));
    int nomads = 0;
    for (const auto& hero : HeroDB::GetAllData())
        if (hero && hero->Class == Enums::HeroClass::Nomad && hero->IsUnlocked()) ++nomads;
    int bonusClass = 0;
    // Unlocked nomads decide how wide the class draw is: none keeps the upper bound at 5, two or
    // more use 6, and a single one uses 6 only when the random value exceeds 0.6.
    if (nomads > 1)
        bonusClass = Random::Range(0, 6);
    else if (nomads == 1)
        bonusClass = Random::Value() > 0.6f ? Random::Range(0, 6) : Random::Range(0, 5);
    else
        bonusClass = Random::Range(0, 5);
    s.arenaBonusClass = static_cast<Enums::HeroClass>(bonusClass);
    // The refill timer needs no reset here, because SetArenaKeys restarts it on the first spend
    // from a full stock.
    s.arenaKeys = Tuning::ArenaKeysCap;
    s.arenadeck.clear();
    s.arenaLevelProgress = 0;
    s.arenaStartTime = ProfileNow();
    CurrentArenaFloor::Update(ArenaLevelProgress());
    ResetArenaShopItems(false);
    if (autosave) Save();
}

void UserProfile::AdvanceArenaLevel(bool autosave) {
    if (ArenaDB::GetAllArenas().empty()) {
        Log::Warning("ARENA IS NULL -> ArenaDB.GetCurrentArena()");
        return;
    }
    const ArenaDB::Floors floors = ArenaDB::GetCurrentArena();
    if (floors.empty()) {
        Log::Warning("ARENA IS EMPTY -> ArenaDB.GetCurrentArena()");
    } else {
        ProfileState& s = Profile();
        ++s.arenaLevelProgress;
        CurrentArenaFloor::Update(ArenaLevelProgress());
        // The last floor beaten ends the run at once.
        if (s.arenaLevelProgress >= static_cast<int>(floors.size())) StartArenaCoolDown(false);
    }
    if (autosave) Save();
}

void UserProfile::StartArenaCoolDown(bool autosave) {
    // Backdating the start by a full run leaves no run time but the entire cool-down, so no
    // separate state is needed.
    Profile().arenaStartTime = ProfileTimer::SecondsAgo(static_cast<std::int64_t>(Tuning::ArenaDurationInHours) * kHour);
    if (autosave) Save();
}

void UserProfile::SaveArenaResults(bool beat, int prize) {
    ProfileState& s = Profile();
    SaveScope once;
    if (prize < 0) {
        Log::Warning("SaveArenaResults: a prize of " + std::to_string(prize) + " coins is not booked");
        // A negative prize is dropped, yet the rest of the booking still goes ahead.
        prize = 0;
    }
    s.arenaCoins += prize;
    if (beat) ++s.arenaProgress;
    SetArenaLevelProgress(0);
    // A new run begins only if the cool-down has already passed; otherwise the old start time
    // stays and the cool-down continues.
    if (ArenaCoolDownRemainingSecs() < 0) CreateNewArena(true);
    Save();
}

// Gives the run its full duration again while keeping floors, keys and bonuses; saving is left to
// the caller.
void UserProfile::ResetArenaStartTime() { Profile().arenaStartTime = ProfileNow(); }

}  // namespace qm
