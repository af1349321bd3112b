// The other items of hero growth: class amulets, the shared spirit level with its spirit
// rain, evo materials with the stalls' evo counters, and recipe items (spices and
// gemstones). Grants and spends report with the ids the caller staged in PendingReports and
// clear them; a spend the player cannot pay for is refused whole.
#include <string>

#include "data/HeroDB.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "profile/ProfileNotices.h"
#include "profile/ProfileState.h"
#include "profile/UserProfile.h"
#include "reporting/PendingReports.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"

namespace qm {
namespace {

using Add = DataUpEnums::AddPotID;
using Cost = DataUpEnums::CostPotID;

// Shared shorthand for the uploader singleton, through which the grants and spends below send
// their reports.
Quillmoor_DataUpLoading& Up() { return Quillmoor_DataUpLoading::GetInstance(); }

// The stock after adding amount, never below 0; an empty stock leaves no entry.
template <class K>
std::pair<int, int> AddStock(ProfileMap<K, int>& map, const K& key, int amount) {
    // A missing entry counts as 0, so the first grant of a kind needs no setup. With 3 in stock,
    // an amount of -5 gives 3 - 5 = -2, which is raised to 0; the entry is then removed and {3, 0}
    // returned.
    const int before = map.Get(key, 0);
    const int after = std::max(0, before + amount);
    if (after == 0)
        map.Remove(key);
    else
        map.Set(key, after);
    // The pair holds the stock before and after the change, which callers pass straight on to
    // their reports.
    return {before, after};
}

// One recipe item added, with its gemstone and spice reports while those ids are staged.
void AddOneRecipeItem(Enums::LevelDrop item, int amount) {
    // Recipe stock is keyed by the plain int of the enum, so every lookup has to convert the item
    // the same way. The two report ids are tested separately: with both staged, one grant sends
    // both reports. Neither is cleared here, because a list of items must report under the same
    // id.
    const int key = Enums::ToInt(item);
    const auto [before, after] = AddStock(Profile().recipeItems, key, amount);
    if (PendingReports::materialAddPotID != Add::None)
        Up().UpLoadingDataForMaterial(key, amount, Cost::None, PendingReports::materialAddPotID, before, after, -1, 0,
                                      0);
    if (PendingReports::spiceAddPotID != Add::None)
        Up().UpLoadingDataForSpice(key, amount, Cost::None, PendingReports::spiceAddPotID, before, after, -1, 0, 0);
}

// Leaves the staged id in place, so that AddEvos can call this once per entry and have each one
// reported; the public methods clear it afterwards.
void AddOneEvo(Enums::Evos evo, int amount) {
    const auto [before, after] = AddStock(Profile().evos, evo, amount);
    if (PendingReports::evoAddPotID != Add::None)
        Up().UpLoadingDataForEVO(Enums::ToInt(evo), amount, Cost::None, PendingReports::evoAddPotID, before, after, -1,
                                 0, 0);
}

}  // namespace

// ---- Amulets ----

void UserProfile::UpgradeAmulet(Enums::HeroClass amuletClass) {
    // An amulet the player lacks is stored at level 0 and reported as going from -1 to 0; an owned
    // one at level 3 goes to 4. The maximum levels only feed the report: no limit is applied and
    // no cost taken here, so callers settle both first.
    int before = -1;
    int after = 0;
    if (int* level = Profile().amulets.Find(amuletClass)) {
        before = *level;
        // Find points into the profile's own map, so this increment changes the stored level
        // directly.
        after = ++*level;
    } else {
        Profile().amulets.Set(amuletClass, 0);
    }
    Up().UpLoadingDataForRuneLevelUp(before, after, GetMaxLevelIndex(false), GetMaxLevelIndex(true),
                                     Enums::ToInt(amuletClass));
    Save();
}

// ---- Spirit ----

void UserProfile::AddSpriterRains(int index, int amount, bool save) {
    const auto [before, after] = AddStock(Profile().spriterRains, index, amount);
    // The stock changes whether or not an id is staged; only the report depends on it. The id is
    // used up at once, so a later grant cannot report under it.
    if (PendingReports::spriterRainAddPotID != Add::None) {
        Up().UpLoadingDataForSpriterRain(amount, Cost::None, PendingReports::spriterRainAddPotID, before, after);
        PendingReports::spriterRainAddPotID = Add::None;
    }
    if (save) Save();
}

bool UserProfile::UpgradeSpriterMultipleLevels(const std::vector<std::pair<int, int>>& spriterRainDic, int levelNum,
                                               int goldNum) {
    ProfileState& s = Profile();
    // Negative costs are refused as well as short balances, since subtracting one would credit the
    // player. All checks finish before the first change, so a refusal leaves rain, gold and level
    // untouched.
    bool payable = levelNum > 0 && goldNum >= 0 && s.gold >= goldNum;
    for (const auto& [kind, cost] : spriterRainDic)
        if (cost < 0 || s.spriterRains.Get(kind, 0) < cost) payable = false;
    if (!payable) {
        Log::Warning("UpgradeSpriterMultipleLevels: " + std::to_string(levelNum) +
                     " spirit levels cannot be paid for");
        return false;
    }
    // Holds for the rest of the method, so the save requested at the end belongs to one scope
    // covering the whole purchase.
    SaveScope once;
    for (const auto& [kind, cost] : spriterRainDic) {
        int* balance = s.spriterRains.Find(kind);
        if (!balance) continue;  // a cost of 0 for a kind the player has none of
        // Copied by value because the entry may be removed below, while the report still needs the
        // old balance.
        const int before = *balance;
        int after = 0;
        // A balance spent exactly is removed rather than stored as 0, as in AddStock. With 10 in
        // stock, a cost of 4 leaves 6, while a cost of 10 drops the entry.
        if (*balance > cost)
            after = *balance -= cost;
        else
            s.spriterRains.Remove(kind);
        Up().UpLoadingDataForSpriterRain(-cost, Cost::SpriterUpgrade, Add::None, before, after);
    }
    // Sent before the gold is deducted, so s.gold is still the old balance and the new one is
    // worked out in the call.
    Up().UpLoadingDataForGold(-goldNum, Cost::SpriterUpgrade, Add::None, s.gold, s.gold - goldNum);
    s.gold -= goldNum;
    const int levelBefore = s.spriterLevel;
    s.spriterLevel += levelNum;
    // Runs once the new level is in the profile and before the level report and the gold notice go
    // out.
    HeroDB::UpdateStatsForAddition();
    Up().UpLoadingDataForSpriterLevelUp(levelBefore, s.spriterLevel, GetMaxLevelIndex(false), GetMaxLevelIndex(true),
                                        s.spriterRains.Entries(), s.gold);
    ProfileNotices::CounterChanged().Raise("UpdateGold", s.gold);
    Save();
    return true;
}

// ---- Evo materials ----

void UserProfile::AddEvo(Enums::Evos evo, int amount, bool autoSave) {
    AddOneEvo(evo, amount);
    PendingReports::evoAddPotID = Add::None;
    if (autoSave) Save();
}

void UserProfile::AddEvos(const std::vector<std::pair<Enums::Evos, int>>& evos, bool autoSave) {
    // The id is cleared only after the loop; clearing it per entry would silence the report of
    // every evo but the first.
    for (const auto& [evo, amount] : evos) AddOneEvo(evo, amount);
    PendingReports::evoAddPotID = Add::None;
    if (autoSave) Save();
}

int UserProfile::GetEvoCounter(Enums::Evos evo) { return Profile().evoDropCounter.Get(evo, 0); }

// Counts one collection towards an evo and returns true when it completes the set. With a
// requirement of 3, the first call stores 1, the second finds 1 + 1 < 3 and stores 2, and the
// third removes the counter and grants stallStars of the evo.
bool UserProfile::AddToEvoCounter(Enums::Evos evo, int stallStars) {
    ProfileState& s = Profile();
    SaveScope once;
    bool completed = false;
    int* counter = s.evoDropCounter.Find(evo);
    if (!counter) {
        s.evoDropCounter.Set(evo, 1);
    } else if (*counter + 1 < Tuning::EvoRequirementAmount) {
        ++*counter;
    } else {
        s.evoDropCounter.Remove(evo);
        // Staged immediately before AddEvo, which reports with it and clears it again.
        PendingReports::evoAddPotID = Add::StoreCollect;
        AddEvo(evo, stallStars, true);
        completed = true;
    }
    // Raised on every call, after the counter and any grant are settled, so listeners find the
    // final values in the profile.
    ProfileNotices::EvoCounted().Raise(evo, completed);
    Save();
    return completed;
}

// ---- Recipe items ----

void UserProfile::AddRecipeItem(Enums::LevelDrop index, int amount, bool save) {
    AddOneRecipeItem(index, amount);
    PendingReports::materialAddPotID = Add::None;
    PendingReports::spiceAddPotID = Add::None;
    if (save) Save();
}

void UserProfile::AddRecipeItem(const std::vector<std::pair<Enums::LevelDrop, int>>& items, bool autosave) {
    // All entries share the staged ids, which is why they are cleared after the loop.
    for (const auto& [item, amount] : items) AddOneRecipeItem(item, amount);
    PendingReports::materialAddPotID = Add::None;
    PendingReports::spiceAddPotID = Add::None;
    if (autosave) Save();
}

bool UserProfile::ConsumeRecipeItems(const std::map<Enums::LevelDrop, int>& items, bool autosave) {
    ProfileState& s = Profile();
    // Used on both the refusal and the success path, so ids staged for a refused spend do not
    // stick to the next one.
    const auto clearIds = [] {
        PendingReports::materialCostPotID = Cost::None;
        PendingReports::spiceCostPotID = Cost::None;
    };
    // The whole list is checked before anything is taken. The map holds each item once, so testing
    // every amount against the full stock is enough.
    for (const auto& [item, amount] : items) {
        if (amount < 0 || s.recipeItems.Get(Enums::ToInt(item), 0) < amount) {
            Log::Warning("ConsumeRecipeItems: not enough of item " + std::to_string(Enums::ToInt(item)));
            clearIds();
            return false;
        }
    }
    for (const auto& [item, amount] : items) {
        const int key = Enums::ToInt(item);
        int* stock = s.recipeItems.Find(key);
        // No entry is possible here only for an amount of 0, which passed the check above; before
        // and after are then both 0.
        const int before = stock ? *stock : 0;
        int after = 0;
        if (stock && *stock > amount)
            after = *stock -= amount;
        else
            s.recipeItems.Remove(key);
        if (PendingReports::materialCostPotID != Cost::None)
            Up().UpLoadingDataForMaterial(key, -amount, PendingReports::materialCostPotID, Add::None, before, after,
                                          PendingReports::AmuletID, PendingReports::AmuletBeforeLv,
                                          PendingReports::AmuletAfterLv);
        if (PendingReports::spiceCostPotID != Cost::None)
            Up().UpLoadingDataForSpice(key, -amount, PendingReports::spiceCostPotID, Add::None, before, after,
                                       PendingReports::storeID, PendingReports::storeBeforeLv,
                                       PendingReports::storeAfterLv);
    }
    clearIds();
    if (autosave) Save();
    return true;
}

// ---- Saving ----

int UserProfile::SavesWritten() { return Profile().savesWritten; }

// Scopes nest by counting, so a method holding one can call another that opens its own.
UserProfile::SaveScope::SaveScope() { ++Profile().saveScopes; }

UserProfile::SaveScope::~SaveScope() {
    ProfileState& s = Profile();
    // Only the outermost scope gets past this line, and only if a save was requested meanwhile.
    // The counter is already 0 and the flag cleared when Save is called.
    if (--s.saveScopes > 0 || !s.savePending) return;
    s.savePending = false;
    Save();
}

}  // namespace qm
