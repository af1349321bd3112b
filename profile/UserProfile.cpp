/*
 * Gives the game static getters and setters over one ProfileState that lives for the whole run. A
 * typical setter limits its value, stores it, raises a notice where a screen depends on it, and
 * saves. A few setters only change memory, and their value waits for the next Save. The campaign
 * functions resolve a ModeType to one of three books through BookOf, then recognise that book by
 * its address to pick the chapter, reward, drop-time or star field that belongs to it. Since
 * ModeType::Current follows GameSession and the chosen level mode, the same call can reach another
 * book later.
 */
#include "profile/UserProfile.h"

#include <algorithm>
#include <cmath>

#include "data/GameSession.h"
#include "data/Tuning.h"
#include "framework/time/GameClock.h"
#include "platform/core/Log.h"
#include "profile/PlayerRecordHooks.h"
#include "profile/ProfileNotices.h"
#include "profile/ProfileState.h"
#include "reporting/analytics/TAManager.h"

namespace qm {

// Built on the first call, so code that runs during static initialisation can already use it.
// Reset assigns into this same object, so the reference stays valid, but references to elements
// inside its lists do not survive that.
ProfileState& Profile() {
    static ProfileState s;
    return s;
}

// ProfileTimer and the stalls take their time from here, as do the stamps set below, so start
// times and the present are always read from one clock.
LocalDateTime ProfileNow() { return GameClock::Now(); }

// Returns the live book, not a copy: a write through the reference changes the profile at once but
// is not saved until someone calls Save.
UserProfile::Book& BookOf(Enums::ModeType book) {
    ProfileState& s = Profile();
    switch (book) {
        case Enums::ModeType::Dark: return s.levelProgressDark;
        case Enums::ModeType::Normal: return s.levelProgressNormal;
        case Enums::ModeType::Current:
            // Dark mode is asked first and wins over the level mode. Outside it only Normal has a
            // book of its own here; Easy and Difficult both get the light one.
            if (GameSession::DarkMode) return s.levelProgressDark;
            return Quillmoor_UserDataMgr::GetInstance().LevelModeIndex() == Enums::LevelMode::Normal
                       ? s.levelProgressNormal
                       : s.levelProgressLight;
        case Enums::ModeType::Light:
        default: return s.levelProgressLight;
    }
}

namespace {

// The tables read the player's record through PlayerRecord: the profile is that record from
// the start of every program that holds it.
[[maybe_unused]] const bool kPlayerRecordInstalled = (PlayerRecordHooks::Install(), true);

ProfileState& S() { return Profile(); }

// A lower limit only: -30 becomes 0, while large amounts pass unchanged.
int Clamp0(int v) { return std::max(0, v); }

// The top bar's counter routine for the new value.
void Hud(const char* routine, int value) { ProfileNotices::CounterChanged().Raise(routine, value); }

// Both arguments must have exactly the same type, since T is deduced from each. Nothing is
// compared, so storing an unchanged value saves as well.
template <class T>
void StoreAndSave(T& field, T value) {
    // The value is this function's own copy, so moving it leaves the caller's object alone.
    field = std::move(value);
    UserProfile::Save();
}

// A balance entry: 0 or less removes it.
template <class K>
void SetBalance(ProfileMap<K, int>& map, const K& key, int amount) {
    // The balance getters answer 0 for a missing key, so removing an entry and having none left
    // read the same: SetTokens(4, 0) drops hero 4 and GetTokens(4) then gives 0.
    if (amount <= 0)
        map.Remove(key);
    else
        map.Set(key, amount);
    UserProfile::Save();
}

// Finds the chapter list that belongs to a book. BookOf returns one of three members of the same
// state, so the address tells which one it was, and ModeType::Current needs resolving only once.
// Comparing the contents would not do, because two books can hold equal records, for instance when
// both are empty.
std::vector<int>& ChaptersOf(Enums::ModeType book) {
    ProfileState& s = S();
    UserProfile::Book& b = BookOf(book);
    if (&b == &s.levelProgressDark) return s.chapterProgressDark;
    if (&b == &s.levelProgressNormal) return s.chapterProgressNormal;
    return s.chapterProgress;
}

// Counts records whatever stars they hold: two stages with 10 and 4 records give 14.
int CountRecords(const UserProfile::Book& book) {
    int n = 0;
    for (const auto& [stage, records] : book) n += static_cast<int>(records.size());
    return n;
}

int SumStars(const UserProfile::Book& book) {
    int n = 0;
    for (const auto& [stage, records] : book)
        for (const auto& r : records) n += r.Stars;
    return n;
}

// A stage beyond the end reads as 0, so a short list needs no filling before it is read: with 3
// entries, stage number 5 gives 0.
int EntryOf(const std::vector<int>& array, Enums::StageType stage) {
    const int at = Enums::ToInt(stage);
    return at >= 0 && at < static_cast<int>(array.size()) ? array[static_cast<std::size_t>(at)] : 0;
}

}  // namespace

// ---- Currencies, energy and XP ----

int UserProfile::Gold() { return S().gold; }
// The top bar and the analytics receive the stored amount, not the argument: SetGold(-50) reports
// 0. Storing comes first so that a listener reading Gold() finds the new value.
void UserProfile::SetGold(int value) {
    S().gold = Clamp0(value);
    Hud("UpdateGold", S().gold);
    TAManager::UserSet("gold", S().gold);
    Save();
}

int UserProfile::DarkGold() { return S().darkgold; }
void UserProfile::SetDarkGold(int value) {
    S().darkgold = Clamp0(value);
    Hud("UpdateDarkGold", S().darkgold);
    Save();
}

int UserProfile::Gems() { return S().gems; }
void UserProfile::SetGems(int value) {
    S().gems = Clamp0(value);
    Hud("UpdateGems", S().gems);
    // Carries no amount, so a listener has to read Gems(), which is already updated by now.
    ProfileNotices::GemsChanged().Raise();
    TAManager::UserSet("gem", S().gems);
    Save();
}

int UserProfile::Energy() { return S().energy; }
void UserProfile::SetEnergy(int value) {
    S().energy = Clamp0(value);
    // Every write restarts the energy stamp, even when the amount stays the same. To keep a partly
    // elapsed interval, call SetEnergyTime after SetEnergy; the other way round the stamp would be
    // overwritten.
    S().energyTime = ProfileNow();
    Hud("UpdateEnergy", S().energy);
    ProfileNotices::EnergyChanged().Raise();
    Save();
}

LocalDateTime UserProfile::EnergyTime() { return S().energyTime; }
void UserProfile::SetEnergyTime(const LocalDateTime& value) { StoreAndSave(S().energyTime, value); }

// Level 1 has the starting amount alone; level 4 adds three steps of the cap reward.
int UserProfile::EnergyMax() { return Tuning::EnergyStartNew + Tuning::XpRewardEnergyCap * (S().xplevel - 1); }

int UserProfile::XP() { return S().xp; }
void UserProfile::SetXP(int value) {
    S().xp = value;
    Hud("UpdateXP", S().xp);
    // Asked after the new XP is stored, so that the question is put about the new value. Only the
    // notice goes out; neither the level nor the XP is changed here.
    if (IsLevelingUp()) ProfileNotices::LevelUpDue().Raise();
    Save();
}

int UserProfile::XPLevel() { return S().xplevel; }
// Capped at 99 from above only: 120 is stored as 99.
void UserProfile::SetXPLevel(int value) { StoreAndSave(S().xplevel, std::min(value, 99)); }

// Counted like EnergyMax: level 1 needs the base amount, level 3 two increments more.
int UserProfile::XpRequired() { return Tuning::XpRequirement + Tuning::XpReqIncremental * (S().xplevel - 1); }

int UserProfile::Keys() { return S().keys; }
// The six key setters from here on keep the count at 0 or above and save, but raise no counter
// notice, so a screen that shows keys has to refresh itself.
void UserProfile::SetKeys(int value) { StoreAndSave(S().keys, Clamp0(value)); }
int UserProfile::GemKeys() { return S().gemKeys; }
void UserProfile::SetGemKeys(int value) { StoreAndSave(S().gemKeys, Clamp0(value)); }
int UserProfile::SuperGemKeys() { return S().superGemKeys; }
void UserProfile::SetSuperGemKeys(int value) { StoreAndSave(S().superGemKeys, Clamp0(value)); }
int UserProfile::DarkKeys() { return S().darkKeys; }
void UserProfile::SetDarkKeys(int value) { StoreAndSave(S().darkKeys, Clamp0(value)); }
int UserProfile::DarkGemKeys() { return S().darkGemKeys; }
void UserProfile::SetDarkGemKeys(int value) { StoreAndSave(S().darkGemKeys, Clamp0(value)); }
int UserProfile::DarkSuperGemKeys() { return S().darkSuperGemKeys; }
void UserProfile::SetDarkSuperGemKeys(int value) { StoreAndSave(S().darkSuperGemKeys, Clamp0(value)); }

float UserProfile::TotalPay() { return S().totalPay; }
void UserProfile::SetTotalPay(float value) {
    // Never below 0; a value that is no number counts as 0.
    S().totalPay = value > 0.0f ? value : 0.0f;
    Save();
    // Raised after the save, whereas the gold, gem and energy setters raise their notices before
    // it.
    ProfileNotices::TotalPayChanged().Raise();
}

int UserProfile::SpriterLevel() { return S().spriterLevel; }
void UserProfile::SetSpriterLevel(int value) { StoreAndSave(S().spriterLevel, value); }

int UserProfile::TimesPlayed() { return S().timesPlayed; }
void UserProfile::SetTimesPlayed(int value) { StoreAndSave(S().timesPlayed, Clamp0(value)); }

// ---- Guides, offers and options ----

int UserProfile::ChestsOpenedCounter() { return S().chestsOpenedCounter; }
// Does not save; the count is written out with the next Save made elsewhere.
void UserProfile::SetChestsOpenedCounter(int value) { S().chestsOpenedCounter = Clamp0(value); }
LocalDateTime UserProfile::BundleStartTime() { return S().bundleStartTime; }
void UserProfile::SetBundleStartTime(const LocalDateTime& value) { StoreAndSave(S().bundleStartTime, value); }
std::string UserProfile::NowTime() { return S().nowTime; }
// The explicit std::string is needed because StoreAndSave deduces one type from both arguments,
// and a string_view would not match the field.
void UserProfile::SetNowTime(std::string_view value) { StoreAndSave(S().nowTime, std::string(value)); }
bool UserProfile::CanGetFreeCardDay() { return S().canGetFreeCardDay; }
void UserProfile::SetCanGetFreeCardDay(bool value) { StoreAndSave(S().canGetFreeCardDay, value); }
bool UserProfile::isGetFirstPay() { return S().isGetFirstPay; }
void UserProfile::SetisGetFirstPay(bool value) { StoreAndSave(S().isGetFirstPay, value); }
bool UserProfile::isGetFirstDouble() { return S().isGetFirstDouble; }
void UserProfile::SetisGetFirstDouble(bool value) { StoreAndSave(S().isGetFirstDouble, value); }
bool UserProfile::IsDiagonals() { return S().isDiagonals; }
void UserProfile::SetIsDiagonals(bool value) { StoreAndSave(S().isDiagonals, value); }
bool UserProfile::IsFirstCollectStoreOver() { return S().isFirstCollectStoreOver; }
void UserProfile::SetIsFirstCollectStoreOver(bool value) { StoreAndSave(S().isFirstCollectStoreOver, value); }
bool UserProfile::IsFirstOpenStoreOver() { return S().isFirstOpenStoreOver; }
void UserProfile::SetIsFirstOpenStoreOver(bool value) { StoreAndSave(S().isFirstOpenStoreOver, value); }
bool UserProfile::IsFirstNextLevelOver() { return S().isFirstNextLevelOver; }
void UserProfile::SetIsFirstNextLevelOver(bool value) { StoreAndSave(S().isFirstNextLevelOver, value); }
bool UserProfile::IsFirstPrimmGuideOver() { return S().isFirstPrimmGuideOver; }
void UserProfile::SetIsFirstPrimmGuideOver(bool value) { StoreAndSave(S().isFirstPrimmGuideOver, value); }
bool UserProfile::IsFirstGemChestGuideOver() { return S().isFirstGemChestGuideOver; }
void UserProfile::SetIsFirstGemChestGuideOver(bool value) { StoreAndSave(S().isFirstGemChestGuideOver, value); }
bool UserProfile::IsFirstShootUpGuideOver() { return S().isFirstShootUpGuideOver; }
void UserProfile::SetIsFirstShootUpGuideOver(bool value) { StoreAndSave(S().isFirstShootUpGuideOver, value); }
bool UserProfile::IsFirstPopFirstPayOver() { return S().isFirstPopFirstPayOver; }
void UserProfile::SetIsFirstPopFirstPayOver(bool value) { StoreAndSave(S().isFirstPopFirstPayOver, value); }
bool UserProfile::IsFirstPopKeyStorePayOver() { return S().isFirstPopKeyStorePayOver; }
void UserProfile::SetIsFirstPopKeyStorePayOver(bool value) { StoreAndSave(S().isFirstPopKeyStorePayOver, value); }
bool UserProfile::IsFirstPopDailyTimePayOver() { return S().isFirstPopDailyTimePayOver; }
void UserProfile::SetIsFirstPopDailyTimePayOver(bool value) { StoreAndSave(S().isFirstPopDailyTimePayOver, value); }
int UserProfile::LevelIDLast() { return S().levelIDLast; }
void UserProfile::SetLevelIDLast(int value) { StoreAndSave(S().levelIDLast, value); }
int UserProfile::LevelStarLast() { return S().levelStarLast; }
void UserProfile::SetLevelStarLast(int value) { StoreAndSave(S().levelStarLast, value); }
Enums::TutorialMoment UserProfile::TutorialMomentState() { return S().tutorialMomentState; }
// Replaces the whole set of flags. To mark one more moment, combine it with the current state
// first, or the moments already seen are lost.
void UserProfile::SetTutorialMomentState(Enums::TutorialMoment value) { StoreAndSave(S().tutorialMomentState, value); }
Enums::TutorialFlow UserProfile::TutorialFlow() { return S().tutorialFlow; }
void UserProfile::SetTutorialFlow(Enums::TutorialFlow value) { StoreAndSave(S().tutorialFlow, value); }
Enums::Achievement UserProfile::AchievementRecord() { return S().achievements; }
void UserProfile::SetAchievementRecord(Enums::Achievement value) { StoreAndSave(S().achievements, value); }
int UserProfile::IsShootUpGuideOver() { return S().isShootUpGuideOver; }
// Neither this setter nor SetIsShootUpPayGuideOver saves, unlike the other guide setters.
void UserProfile::SetIsShootUpGuideOver(int value) { S().isShootUpGuideOver = value; }
bool UserProfile::IsShootUpPayGuideOver() { return S().isShootUpPayOver; }
void UserProfile::SetIsShootUpPayGuideOver(bool value) { S().isShootUpPayOver = value; }

// ---- Campaign books ----

const UserProfile::Book& UserProfile::LevelBook(Enums::ModeType book) { return BookOf(book); }

int UserProfile::GetChapterProgress(Enums::StageType stage, Enums::ModeType mode) {
    return EntryOf(ChaptersOf(mode), stage);
}

// While dark mode is on the argument is ignored and the dark list is read. Otherwise Normal has
// its own list, and Easy and Difficult share the light one.
int UserProfile::GetChapterProgress(Enums::StageType stage, Enums::LevelMode mode) {
    if (GameSession::DarkMode) return EntryOf(S().chapterProgressDark, stage);
    return EntryOf(mode == Enums::LevelMode::Normal ? S().chapterProgressNormal : S().chapterProgress, stage);
}

const std::vector<int>& UserProfile::ChapterProgress(Enums::ModeType book) { return ChaptersOf(book); }

// Matches the book by address as ChaptersOf does. The result refers to the profile's own list, so
// copy it if it has to outlast a change.
const std::vector<int>& UserProfile::ChapterRewards(Enums::ModeType book) {
    const Book& b = BookOf(book);
    if (&b == &S().levelProgressDark) return S().chapterRewardsDark;
    if (&b == &S().levelProgressNormal) return S().chapterRewardsNormal;
    return S().chapterRewards;
}

LocalDateTime UserProfile::DropTime(Enums::ModeType book) {
    const Book& b = BookOf(book);
    if (&b == &S().levelProgressDark) return S().darkDropTime;
    if (&b == &S().levelProgressNormal) return S().normalDropTime;
    return S().dropTime;
}

// The given list replaces all records of the stage, so pass the complete list and not just the
// changed record. The stored star counters are separate values and are not updated here.
void UserProfile::SetLevelProgress(Enums::ModeType book, Enums::StageType stage, std::vector<LevelProgress> records) {
    BookOf(book)[stage] = std::move(records);
    Save();
}

void UserProfile::SetChapterProgress(Enums::ModeType book, Enums::StageType stage, int progress) {
    std::vector<int>& array = ChaptersOf(book);
    // A negative stage number is taken as 0, because converting it to std::size_t directly would
    // wrap to a huge index.
    const std::size_t at = static_cast<std::size_t>(std::max(0, Enums::ToInt(stage)));
    // Grows just far enough: with 3 entries and stage number 5 the list gets 6, and stages 3 and 4
    // read 0.
    if (at >= array.size()) array.resize(at + 1, 0);
    array[at] = Clamp0(progress);
    Save();
}

int UserProfile::StarCount(Enums::ModeType book) {
    const Book& b = BookOf(book);
    if (&b == &S().levelProgressDark) return S().starCountDark;
    if (&b == &S().levelProgressNormal) return S().starCountNormal;
    return S().starCount;
}

// Chooses by dark mode and level mode directly and not through BookOf: outside dark mode,
// Difficult reads the dark counter.
int UserProfile::StarCount() {
    if (GameSession::DarkMode) return S().starCountDark;
    switch (Quillmoor_UserDataMgr::GetInstance().LevelModeIndex()) {
        case Enums::LevelMode::Normal: return S().starCountNormal;
        case Enums::LevelMode::Difficult: return S().starCountDark;
        default: return S().starCount;
    }
}

void UserProfile::SetStarCount(int value) {
    // The counter can only rise: with 40 stored, 38 and 40 return without saving and 41 goes on.
    if (value <= StarCount()) return;
    if (GameSession::DarkMode) {
        S().starCountDark = value;
    } else {
        switch (Quillmoor_UserDataMgr::GetInstance().LevelModeIndex()) {
            case Enums::LevelMode::Normal: S().starCountNormal = value; break;
            // The dark counter is written only by the branch above, while dark mode is on.
            case Enums::LevelMode::Difficult: break;
            default: S().starCount = value; break;
        }
    }
    Save();
}

// Added up afresh from the records of the current book, so it does not depend on the counter
// behind StarCount().
int UserProfile::GetTotalStars() { return SumStars(BookOf(Enums::ModeType::Current)); }
int UserProfile::GetTotalStars_Light() { return SumStars(S().levelProgressLight); }
int UserProfile::LevelMaxLight() { return CountRecords(S().levelProgressLight); }

int UserProfile::GetMaxLevelIndex(bool isDark) {
    // The offset keeps dark indices apart from the others: 25 dark records give 1025, while 60
    // light and 12 normal ones give 72. The ranges stay separate as long as light and normal
    // together have fewer than 1000.
    if (isDark) return 1000 + CountRecords(S().levelProgressDark);
    return CountRecords(S().levelProgressLight) + CountRecords(S().levelProgressNormal);
}

// Fills the dark book once; as soon as it has an entry, later calls return here, so dark progress
// already earned is not overwritten. The XP level and star requirements are not tested, which
// leaves that decision to the caller.
void UserProfile::CheckForDarkModeUnlock() {
    if (!S().levelProgressDark.empty()) return;
    S().levelProgressDark = NewLevelProgress();
    Save();
    Log::Info("CheckForDarkModeUnlock: Dark Progress Unlocked.");
}

bool UserProfile::IsDarkModeTutorialized() {
    // The intro's bit in the tutorial-moment flags (what TutorialManager::IsTutorialized reads).
    return HasFlag(S().tutorialMomentState, Enums::TutorialMoment::DarkModeIntro);
}

bool UserProfile::IsDarkModeReadyToUnlock() {
    // False again once the intro has been seen, although the requirements may still be met: it
    // answers whether the unlock is due, not whether it has happened.
    if (IsDarkModeTutorialized()) return false;
    // StarCount() follows the level mode, so before the intro the answer can change with the
    // chosen mode.
    return S().xplevel >= Tuning::DarkModeXpLevelRequirement && StarCount() >= Tuning::DarkModeStarsRequirement;
}

// Before the intro the requirements decide, afterwards the flag does, so a later change of the
// requirements or of the star count cannot lock dark mode again.
bool UserProfile::IsDarkModeUnlocked() { return IsDarkModeReadyToUnlock() || IsDarkModeTutorialized(); }


// ---- Heroes and their items ----

const ProfileMap<int, UserProfile::HeroProgress>& UserProfile::HeroProgressMap() { return S().heroProgress; }

// Builds a copy ordered by hero index. Changes to it do not reach the profile; SetHeroProgress is
// the way to store them.
std::map<int, UserProfile::HeroProgress> UserProfile::GetHeroProgress() {
    std::map<int, HeroProgress> out;
    S().heroProgress.ForEach([&](int index, const HeroProgress& p) { out.emplace(index, p); });
    return out;
}

void UserProfile::SetHeroProgress(int heroIndex, HeroProgress progress) {
    S().heroProgress.Set(heroIndex, progress);
    Save();
}

// Having a progress entry is what unlocks a hero, whatever the entry holds, so SetHeroProgress for
// a new index also unlocks that hero.
bool UserProfile::IsCharacterUnlocked(int heroIndex) { return S().heroProgress.Contains(heroIndex); }

std::vector<int> UserProfile::ArenaDeck() { return S().arenadeck; }
void UserProfile::SetArenaDeck(std::vector<int> deck) { StoreAndSave(S().arenadeck, std::move(deck)); }

int UserProfile::GetTokens(int heroIndex) { return S().tokens.Get(heroIndex, 0); }
void UserProfile::SetTokens(int heroIndex, int amount) { SetBalance(S().tokens, heroIndex, amount); }
int UserProfile::GetFigurines(int heroIndex) { return S().unlockFigurines.Get(heroIndex, 0); }
void UserProfile::SetFigurines(int heroIndex, int amount) { SetBalance(S().unlockFigurines, heroIndex, amount); }
int UserProfile::GetEvo(Enums::Evos evo) { return S().evos.Get(evo, 0); }
void UserProfile::SetEvo(Enums::Evos evo, int amount) { SetBalance(S().evos, evo, amount); }
int UserProfile::GetEvoDropCounter(Enums::Evos evo) { return S().evoDropCounter.Get(evo, 0); }

// This map is keyed by the enum's number, while the evo map takes the enum itself.
int UserProfile::GetRecipeItem(Enums::LevelDrop index) { return S().recipeItems.Get(Enums::ToInt(index), 0); }

int UserProfile::GetSpriterRains(int index) { return S().spriterRains.Get(index, 0); }

// -1 stands for no amulet, which keeps it apart from an amulet at raw level 0.
int UserProfile::GetAmuletRawLevel(Enums::HeroClass amuletClass) { return S().amulets.Get(amuletClass, -1); }
int UserProfile::GetAmuletLv(Enums::HeroClass amuletClass) { return GetAmuletRawLevel(amuletClass); }

void UserProfile::SetAmuletRawLevel(Enums::HeroClass amuletClass, int rawLevel) {
    // Only negative levels remove the entry. SetBalance would not fit here, as it would drop level
    // 0 too.
    if (rawLevel < 0)
        S().amulets.Remove(amuletClass);
    else
        S().amulets.Set(amuletClass, rawLevel);
    Save();
}

// ---- Stalls ----

const std::vector<StoreData>& UserProfile::Stores() { return S().stores; }

// Null when the profile has no record of this type. The pointer leads into the stall list itself,
// so do not keep it across anything that rebuilds the list, such as Reset. Whether a change made
// through it is saved depends on the StoreData method used.
StoreData* UserProfile::GetStoreData(Enums::EnemyType type) {
    for (auto& store : S().stores)
        if (store.Type == type) return &store;
    return nullptr;
}

// ---- Arena ----

// The key and floor setters, with their timer and floor rules, are in UserProfileArena.cpp.
int UserProfile::ArenaKeys() { return S().arenaKeys; }
int UserProfile::ArenaCoins() { return S().arenaCoins; }
void UserProfile::SetArenaCoins(int value) { StoreAndSave(S().arenaCoins, Clamp0(value)); }
int UserProfile::ArenaProgress() { return S().arenaProgress; }
int UserProfile::ArenaLevelProgress() { return S().arenaLevelProgress; }
LocalDateTime UserProfile::ArenaStartTime() { return S().arenaStartTime; }
void UserProfile::SetArenaStartTime(const LocalDateTime& value) { StoreAndSave(S().arenaStartTime, value); }
Enums::TileType UserProfile::ArenaBonusColor() { return S().arenaBonusColor; }
void UserProfile::SetArenaBonusColor(Enums::TileType value) { StoreAndSave(S().arenaBonusColor, value); }
Enums::HeroClass UserProfile::ArenaBonusClass() { return S().arenaBonusClass; }
void UserProfile::SetArenaBonusClass(Enums::HeroClass value) { StoreAndSave(S().arenaBonusClass, value); }
const std::vector<ArenaShopItemData>& UserProfile::ArenaShopItems() { return S().arenaShopItems; }

// ---- Shop bundles and chests ----

bool UserProfile::BundlePurchased() { return S().bundlePurchased; }
// The two purchase setters change memory only; follow them with a Save or with a setter that
// saves.
void UserProfile::SetBundlePurchased(bool value) { S().bundlePurchased = value; }
bool UserProfile::BundlePurchased_Dark() { return S().bundlePurchasedDark; }
void UserProfile::SetBundlePurchased_Dark(bool value) { S().bundlePurchasedDark = value; }
// The limit of 3 applies on reading alone: after SetBundleChestIndex(5) the profile holds 5 and
// this returns 3. The dark index works the same way.
int UserProfile::BundleChestIndex() { return std::min(S().bundleChestIndex, 3); }
void UserProfile::SetBundleChestIndex(int value) { StoreAndSave(S().bundleChestIndex, Clamp0(value)); }
int UserProfile::BundleChestIndexDark() { return std::min(S().bundleChestIndexDark, 3); }
void UserProfile::SetBundleChestIndexDark(int value) { StoreAndSave(S().bundleChestIndexDark, Clamp0(value)); }
Enums::BundleTypes UserProfile::BundleType(bool isDark) { return isDark ? S().bundleTypeDark : S().bundleType; }
int UserProfile::BundleDataIndex(bool isDark) { return isDark ? S().bundleDataIndexDark : S().bundleDataIndex; }
bool UserProfile::isStarterPackAvailable(bool isDark) {
    return isDark ? S().starterBundleAvailableDark : S().starterBundleAvailable;
}
int UserProfile::ChestCount() { return S().chestCounter; }
int UserProfile::ChestLevel() { return S().chestLevel; }
void UserProfile::SetChestLevel(int value) { StoreAndSave(S().chestLevel, Clamp0(value)); }
const std::vector<int>& UserProfile::ChestLastNumList(bool isDark) { return isDark ? S().chestLastDarkNum : S().chestLastNum; }
const std::vector<int>& UserProfile::DoubleGemList() { return S().doubleGemList; }
// Whatever the list held, it has exactly three zeros afterwards. Like the two functions below, it
// does not save, so the old list stays stored until the next Save.
void UserProfile::NewChestLastNumList() { S().chestLastNum.assign(3, 0); }
void UserProfile::NewChestLastNumList_Dark() { S().chestLastDarkNum.assign(3, 0); }
void UserProfile::NewDoubleGemsList() { S().doubleGemList.assign(6, 0); }

// ---- Reset ----

void UserProfile::Reset() { Profile() = ProfileState{}; }

}  // namespace qm
