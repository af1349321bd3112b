// The profile's small counters and timers that the chest, shop, gift and arena screens read
// and advance: the golden chest level, the pity counters, the first-purchase doubling of gem
// packages, the daily and hourly gifts, the loot-refresh counter, and the booking of prizes.
#include <string>

#include "data/GameSession.h"
#include "data/HeroDB.h"
#include "data/Quillmoor_ItemForGame.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "profile/ProfileSession.h"
#include "profile/ProfileState.h"
#include "profile/ProfileTimer.h"
#include "profile/UserProfile.h"
#include "reporting/PendingReports.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"

namespace qm {
namespace {

using Item = Enums::ItemType;
using AddPot = DataUpEnums::AddPotID;
using CostPot = DataUpEnums::CostPotID;

// Returns a reference to the list itself, so SetChestLastNum writes straight into the profile and
// not into a copy.
std::vector<int>& PityList(bool isDark) { return isDark ? Profile().chestLastDarkNum : Profile().chestLastNum; }

// Tests for a negative index first, so callers can cast to std::size_t afterwards. An empty list
// refuses every index.
bool InList(const std::vector<int>& list, int index) { return index >= 0 && index < static_cast<int>(list.size()); }

// The preference flags of the first hourly gifts, booleans stored as 1 / 0, true when absent.
bool FirstGift(const char* key) { return Preferences::GetInt(key, 1) != 0; }
// The flag is kept in Preferences, apart from the profile, so it needs its own save. Once it is
// cleared, later claims return at the first line and write nothing.
void FirstGiftTaken(const char* key) {
    if (!FirstGift(key)) return;
    Preferences::SetInt(key, 0);
    Preferences::Save();
}

Quillmoor_DataUpLoading& Reporter() { return Quillmoor_DataUpLoading::GetInstance(); }

}  // namespace

// ---- Golden chest ----

void UserProfile::SetChestCounter(int count) { Profile().chestCounter = count; }

// AddToChestCounter restarts the counter at 0 on a level-up, so this holds from that opening until
// the next one is counted. The level test keeps a new profile, with counter 0 and level 0, from
// reading as just leveled up.
bool UserProfile::IsChestLeveledUp() { return Profile().chestCounter == 0 && Profile().chestLevel > 0; }

// Counts one opening, which either adds one to the counter or completes the level, never both. If
// the base were 10 and the increment 5, level 2 would require 20: an opening at counter 18 stores
// 19, and the next one restarts at 0 and pays the gems.
void UserProfile::AddToChestCounter() {
    ProfileState& s = Profile();
    SaveScope once;
    const int requirement = Tuning::ShopGoldChestLevelUpRequirementBase + Tuning::ShopGoldChestLevelUpIncremental * s.chestLevel;
    // A stored counter already past the requirement levels up at the next opening.
    if (s.chestCounter + 1 >= requirement) {
        // The flag is sticky: once true, a later level-up here does not clear it. The level is
        // read before it is raised, so the step from 3 to 4 leaves the flag alone and the step
        // from 4 sets it.
        ProfileSession::IgnoreChestUpgrade = ProfileSession::IgnoreChestUpgrade || s.chestLevel > 3;
        s.chestCounter = 0;
        // Read once before SetGems, so that the report and the new balance start from the same
        // number.
        const int before = s.gems;
        Reporter().UpLoadingDataForGem(Tuning::GoldChestLevelUpGemReward, CostPot::None, AddPot::KeyChestEnough, before,
                                       before + Tuning::GoldChestLevelUpGemReward);
        SetGems(before + Tuning::GoldChestLevelUpGemReward);
        // At the maximum the level stays where it is, but the counter has still restarted and the
        // gems are still paid, so a full-level chest goes on rewarding.
        if (s.chestLevel < Tuning::ChestLevelMax) ++s.chestLevel;
    } else {
        ++s.chestCounter;
    }
    Save();
}

// ---- Pity counters and double gems ----

int UserProfile::GetChestLastNum(int index, bool isDark) {
    const auto& list = PityList(isDark);
    // A page outside the list reads as 0, the same as a page whose counter was just reset; the log
    // line is the only difference.
    if (!InList(list, index)) {
        Log::Warning("GetChestLastNum: no page " + std::to_string(index));
        return 0;
    }
    return list[static_cast<std::size_t>(index)];
}

// Stores the value as given, with no range check. With autoSave false the change stays in memory
// until the caller saves; an unknown page changes nothing and saves nothing.
void UserProfile::SetChestLastNum(int index, int value, bool autoSave, bool isDark) {
    auto& list = PityList(isDark);
    if (!InList(list, index)) {
        Log::Warning("SetChestLastNum: no page " + std::to_string(index));
        return;
    }
    list[static_cast<std::size_t>(index)] = value;
    if (autoSave) Save();
}

// A test that also consumes: when the threshold is reached the counter returns to 0 and is saved,
// so it must be called once per decision and not just to look. With a threshold of 10, a count of
// 9 gives false and stays 9, while 10 gives true and becomes 0.
bool UserProfile::JudgeGetChestLast(int index, bool isDark) {
    const auto thresholds = Tuning::GetChestLastestFigNum();
    // The thresholds and the stored counters are separate lists whose lengths may differ, so the
    // page must exist in both before either is indexed.
    if (index < 0 || index >= static_cast<int>(thresholds.size()) || !InList(PityList(isDark), index)) return false;
    if (GetChestLastNum(index, isDark) < thresholds[static_cast<std::size_t>(index)]) return false;
    SetChestLastNum(index, 0, true, isDark);
    return true;
}

// Only the exact value 1 means yes; other stored values and unknown packages read as false.
bool UserProfile::GetDoubleGemsState(int index) {
    const auto& list = Profile().doubleGemList;
    return InList(list, index) && list[static_cast<std::size_t>(index)] == 1;
}

void UserProfile::SetDoubleGemsState(int index, int value, bool autoSave) {
    auto& list = Profile().doubleGemList;
    if (!InList(list, index)) {
        Log::Warning("SetDoubleGemsState: no gem package " + std::to_string(index));
        return;
    }
    list[static_cast<std::size_t>(index)] = value;
    if (autoSave) Save();
}

// ---- Gifts ----

int UserProfile::DailyGiftSecs() {
    // Widened to 64 bits before the multiplication, so that hours times seconds cannot overflow
    // int. The readiness tests below treat zero or less as finished.
    return ProfileTimer::RemainingSecs(Profile().dailyGiftTime,
                                       static_cast<std::int64_t>(Tuning::DailyRewardDuration) * ProfileState::hourInSecs);
}

int UserProfile::HourlyGiftSecs() {
    return ProfileTimer::RemainingSecs(Profile().hourlyGiftTime,
                                       static_cast<std::int64_t>(Tuning::GiftRewardDuration) * ProfileState::hourInSecs);
}

int UserProfile::HourlyGiftSecs_Dark() {
    return ProfileTimer::RemainingSecs(Profile().hourlyGiftTimeDark, static_cast<std::int64_t>(Tuning::GiftRewardDuration_Dark) *
                                                                         ProfileState::hourInSecs);
}

bool UserProfile::IsDailyRewardReady() { return XPLevel() >= Tuning::GiftXpLevelRequirement && DailyGiftSecs() <= 0; }

bool UserProfile::IsHourlyRewardReady() {
    // The first gift skips the timer, but only at exactly the required level. At other levels the
    // timer alone decides.
    if (FirstGift(FirstGiftKey) && XPLevel() == Tuning::GiftXpLevelRequirement) return true;
    return HourlyGiftSecs() <= 0;
}

// Unlike the other book's first gift, this one has no level condition: the flag alone makes it
// ready.
bool UserProfile::IsHourlyRewardReady_Dark() { return FirstGift(FirstGiftDarkKey) || HourlyGiftSecs_Dark() <= 0; }

// Starts a new waiting period from now. It neither checks that the gift was ready nor pays it out;
// that is left to the caller.
void UserProfile::ResetDailyGift() {
    Profile().dailyGiftTime = ProfileNow();
    Save();
}

void UserProfile::ResetHourlyGift() {
    // Only the side being played is restarted. Its timer and its first-gift flag change together,
    // because a flag left set on the dark side would keep that gift ready whatever the timer says.
    if (GameSession::DarkMode) {
        Profile().hourlyGiftTimeDark = ProfileNow();
        FirstGiftTaken(FirstGiftDarkKey);
    } else {
        Profile().hourlyGiftTime = ProfileNow();
        FirstGiftTaken(FirstGiftKey);
    }
    Save();
}

// ---- Loot refresh ----

void UserProfile::AddToLootRefreshCounter() {
    auto& counters = Profile().refreshCounter;
    const int drop = Enums::ToInt(GameSession::SelectedLevelDrop);
    // A drop without an entry counts from 0, so its first refresh stores 1.
    counters.Set(drop, counters.Get(drop, 0) + 1);
    Save();
}

// ---- Prizes ----

namespace {

// The item id of a booked prize, as the arena's floor report names it.
int PrizeItemId(const RewardItemData& prize) {
    const auto& items = Quillmoor_ItemForGame::GetInstance();
    switch (prize.ItemType) {
        case Item::Token:
        case Item::Spice:
        // These kinds come in one variety per drop, so the drop's name is needed to tell the items
        // apart.
        case Item::Material: return items.GetItemIDByEnums(prize.ItemType, Enums::ToString(prize.LevelDrop));
        // For a figurine the drop's number is used as a hero index, and the item is looked up by
        // that hero's name.
        case Item::Figurine: {
            const auto hero = HeroDB::GetData(Enums::ToInt(prize.LevelDrop));
            return items.GetItemIDByEnums(prize.ItemType, hero ? hero->Name : std::string());
        }
        default: return items.GetItemIDByEnums(prize.ItemType, Enums::ToString(prize.ItemType));
    }
}

// Books one prize; false for a kind that has no booking.
bool BookPrize(const RewardItemData& prize) {
    ProfileState& s = Profile();
    const int amount = prize.Amount;
    const int drop = Enums::ToInt(prize.LevelDrop);
    switch (prize.ItemType) {
        case Item::Token:
            // Staged before the call, because AddTokens reads this source for its report and then
            // clears it. Autosave is off since ClaimPrizes saves after the whole list.
            PendingReports::tokenAddPotID = AddPot::ArenaWinChest;
            UserProfile::AddTokens(drop, amount, false);
            return true;
        case Item::Gold:
            // Reported before the balance moves, so s.gold is still the old amount: 100 gold and a
            // prize of 50 report 100 and 150.
            Reporter().UpLoadingDataForGold(amount, CostPot::None, AddPot::ArenaWinChest, s.gold, s.gold + amount);
            s.gold += amount;
            return true;
        case Item::Gems:
            Reporter().UpLoadingDataForGem(amount, CostPot::None, AddPot::ArenaWinChest, s.gems, s.gems + amount);
            s.gems += amount;
            return true;
        case Item::XP:
            // Through the XP setter, so that the level-up test runs and sends the staged report.
            PendingReports::xpAmount = amount;
            PendingReports::XpAddPotID = AddPot::ArenaWinChest;
            // Noted before SetXP, which may raise the level.
            PendingReports::xpLevelBefore = s.xplevel;
            UserProfile::SetXP(s.xp + amount);
            return true;
        case Item::Spice:
            PendingReports::spiceAddPotID = AddPot::ArenaWinChest;
            UserProfile::AddRecipeItem(prize.LevelDrop, amount, false);
            return true;
        case Item::Material:
            PendingReports::materialAddPotID = AddPot::ArenaWinChest;
            UserProfile::AddRecipeItem(prize.LevelDrop, amount, false);
            return true;
        case Item::Figurine:
            PendingReports::figAddPotID = AddPot::ArenaWinChest;
            UserProfile::AddFigurines(drop, amount, false);
            return true;
        // The keys, arena coins and dark gold are added directly, with no report sent from here.
        case Item::Key: s.keys += amount; return true;
        case Item::GemKey: s.gemKeys += amount; return true;
        case Item::SuperGemKey: s.superGemKeys += amount; return true;
        case Item::DarkKey: s.darkKeys += amount; return true;
        case Item::DarkGemKey: s.darkGemKeys += amount; return true;
        case Item::DarkSuperGemKey: s.darkSuperGemKeys += amount; return true;
        case Item::Energy:
            Reporter().UpLoadingDataForEnergy(amount, CostPot::None, AddPot::ArenaWinChest, s.energy, s.energy + amount);
            s.energy += amount;
            return true;
        case Item::ArenaCoins: s.arenaCoins += amount; return true;
        case Item::DarkGold: s.darkgold += amount; return true;
        case Item::SpriterRain:
            PendingReports::spriterRainAddPotID = AddPot::ArenaWinChest;
            UserProfile::AddSpriterRains(drop, amount, true);
            return true;
        default: return false;
    }
}

}  // namespace

// Prizes are judged one by one: a refused prize is logged and skipped, and the rest of the list is
// still booked.
void UserProfile::ClaimPrizes(const std::vector<RewardItemData>& prizes) {
    SaveScope once;
    for (const auto& prize : prizes) {
        if (prize.Amount <= 0) {
            // A prize takes nothing away: a balance is never lowered through a claim.
            Log::Warning("ClaimPrizes not claimed!! :" + Enums::ToString(prize.ItemType) + " amount " +
                         std::to_string(prize.Amount));
            continue;
        }
        if (!BookPrize(prize)) {
            Log::Warning("ClaimPrizes not claimed!! :" + Enums::ToString(prize.ItemType));
            continue;
        }
        // Reached only after a successful booking, so refused prizes do not appear in the list.
        // Entries are appended to whatever is already waiting there.
        PendingReports::rewardItemDic.push_back({{"ProID", PrizeItemId(prize)}, {"Num", prize.Amount}});
    }
    Save();
}

}  // namespace qm
