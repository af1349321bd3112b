// Level drops and loot periods: each book's drops can be taken once per period; when a
// period has run out every drop of that book is available again, the book's timer restarts
// at that moment and, for the Light and Dark books, that side's daily market is rolled again.
// Elapsed time is whole seconds on the game clock, cut toward zero.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/GameSession.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/Tuning.h"
#include "profile/ProfileState.h"
#include "profile/UserProfile.h"

namespace qm {
namespace {

using Mode = Enums::LevelMode;

// Period length minus the whole seconds elapsed since the timer, within the int range (a
// timer never stamped is decades old).
int SecondsLeft(int periodHours, const LocalDateTime& timer) {
    const std::int64_t elapsed = ProfileNow().MillisecondsSince(timer) / 1000;
    const std::int64_t left = static_cast<std::int64_t>(periodHours) * ProfileState::hourInSecs - elapsed;
    return static_cast<int>(std::clamp<std::int64_t>(left, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void MakeDropsAvailable(UserProfile::Book& book) {
    for (auto& [stage, records] : book)
        for (auto& record : records) record.DropAvailable = true;
}

}  // namespace

int UserProfile::RefreshSecs() { return SecondsLeft(Tuning::LootResetInHours, Profile().dropTime); }
int UserProfile::RefreshNormalSecs() { return SecondsLeft(Tuning::NormalLootResetInHours, Profile().normalDropTime); }
int UserProfile::RefreshDarkSecs() { return SecondsLeft(Tuning::DarkLootResetInHours, Profile().darkDropTime); }

int UserProfile::RefreshSecsForLevelMode(Enums::LevelMode mode) {
    switch (mode) {
        case Mode::Normal: return RefreshNormalSecs();
        case Mode::Easy: return RefreshSecs();
        default: return 0;
    }
}

void UserProfile::CheckForLootRefresh() {
    if (RefreshSecs() < 0) ResetLootTimer(false);
    if (Quillmoor_ControllerDB::Instance().JudgeLimit("Normal") && RefreshNormalSecs() < 0)
        ResetNormalLootTimer(false);
    if (IsDarkModeUnlocked() && RefreshDarkSecs() < 0) ResetDarkLootTimer(false);
}

void UserProfile::ResetLootTimer(bool tutorial) {
    ProfileState& s = Profile();
    SaveScope once;
    MakeDropsAvailable(s.levelProgressLight);
    s.dropTime = ProfileNow();
    if (!tutorial) ResetDailyMarket(false);
    s.refreshCounter.Clear();
    Save();
}

void UserProfile::ResetLootTimer(Enums::LevelMode type, bool tutorial) {
    if (type == Mode::Normal)
        ResetNormalLootTimer(false);
    else
        ResetLootTimer(tutorial);
}

void UserProfile::ResetNormalLootTimer(bool) {
    ProfileState& s = Profile();
    MakeDropsAvailable(s.levelProgressNormal);
    s.normalDropTime = ProfileNow();
    s.normalRefreshCounter.Clear();
    Save();
}

void UserProfile::ResetDarkLootTimer(bool tutorial) {
    ProfileState& s = Profile();
    SaveScope once;
    MakeDropsAvailable(s.levelProgressDark);
    s.darkDropTime = ProfileNow();
    if (!tutorial) ResetDarkDailyMarket(false);
    s.darkRefreshCounter.Clear();
    Save();
}

int UserProfile::GetLootRefreshCounter() {
    return Profile().refreshCounter.Get(Enums::ToInt(GameSession::SelectedLevelDrop), 0);
}

void UserProfile::SetLootRefreshCounter(int value) {
    const int drop = Enums::ToInt(GameSession::SelectedLevelDrop);
    if (value <= 0)
        Profile().refreshCounter.Remove(drop);
    else
        Profile().refreshCounter.Set(drop, value);
}

}  // namespace qm
