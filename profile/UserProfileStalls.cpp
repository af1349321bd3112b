// The profile's side of the village stalls: finding a stall's record, the captured enemies
// that pay for opening a stall, unlocking a stall when its boss level is beaten, and raising a
// stall's stars with the evo materials each star pays.
#include <algorithm>
#include <string>

#include "data/GameSession.h"
#include "data/StoreDB.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "profile/ProfileNotices.h"
#include "profile/ProfileState.h"
#include "profile/ProfileText.h"
#include "profile/UserProfile.h"
#include "reporting/analytics/AnalyticsManager.h"
#include "reporting/PendingReports.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"

namespace qm {

std::vector<StoreData> UserProfile::GetAllStoreData() { return Profile().stores; }

LocalDateTime UserProfile::GetStartingTime(Enums::EnemyType type) {
    if (const StoreData* store = GetStoreData(type)) return store->StartingTime();
    Log::Warning("GetStartingTime: no stall " + Enums::ToString(type));
    return ProfileText::MinDateTime();
}

int UserProfile::GetBubbles(Enums::EnemyType type) {
    const StoreData* store = GetStoreData(type);
    return store ? store->EnemyBubbles() : 0;
}

void UserProfile::AddEnemyBubbles(const std::vector<std::pair<Enums::EnemyType, int>>& bubbles, bool doubleUp,
                                  bool autoSave) {
    const int m = doubleUp ? Tuning::DarkModeEnergyMultiplier : 1;
    for (const auto& [type, count] : bubbles) {
        StoreData* store = GetStoreData(type);
        if (!store) {
            Log::Warning("STORE NOT FOUND: " + Enums::ToString(type));
            continue;
        }
        store->SetEnemyBubbles(std::max(0, store->EnemyBubbles() + m * count));
    }
    if (autoSave) Save();
}

void UserProfile::UnlockFirstStore() {
    auto& stores = Profile().stores;
    if (stores.empty()) {
        Log::Warning("UnlockFirstStore: no stall");
        return;
    }
    SaveScope once;
    stores.front().SetStars(1);
    Save();
}

bool UserProfile::UnlockStore(Enums::EnemyType type) {
    if (GameSession::DarkMode) return false;
    // The request is reported on entry, before the checks below: the first stall, a stall
    // already unlocked and a type without a stall are reported too.
    AnalyticsManager::ReportShopUnlock(type);
    // The first stall opens through UnlockFirstStore.
    if (type == static_cast<Enums::EnemyType>(0)) return false;
    StoreData* store = GetStoreData(type);
    if (!store) {
        Log::Warning("UnlockStore: no stall " + Enums::ToString(type));
        return false;
    }
    if (store->Stars() != -1) {
        Log::Warning(store->Name() + " ALREADY UNLOCKED!");
        return false;
    }
    SaveScope once;
    UpgradeStore(*store);
    SetupPossibleDrops();
    return true;
}

bool UserProfile::ConsumeRecipeItems(const StoreData& store) {
    return ConsumeRecipeItems(store.RecipeItemsRequirements(), true);
}

bool UserProfile::UpgradeStore(StoreData& store) {
    const int before = store.Stars();
    if (before >= StoreDB::maxStars) {
        Log::Warning("UpgradeStore REFUSED: " + store.Name() + " has every star");
        return false;
    }
    SaveScope once;
    if (before > 0) {
        PendingReports::spiceCostPotID = DataUpEnums::CostPotID::StoreUpgrade;
        PendingReports::storeID = Enums::ToInt(store.Type);
        PendingReports::storeBeforeLv = before;
        PendingReports::storeAfterLv = before + 1;
        if (!ConsumeRecipeItems(store)) {
            Log::Warning("UpgradeStore REFUSED: " + store.Name() + " lacks the ingredients of star " +
                         std::to_string(before + 1));
            return false;
        }
        AnalyticsManager::ReportShopUpgrade(store.Type);
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForStoreLevelUp(
            before, before + 1, GetMaxLevelIndex(false), GetMaxLevelIndex(true), Enums::ToInt(store.Type), XPLevel());
    }
    store.UpgradeStoreStars();
    // The stall pays as many of its evo material as its new star count (none at 0 stars).
    if (store.Stars() > 0 && store.EvoDrop() != Enums::Evos::None) {
        PendingReports::evoAddPotID = DataUpEnums::AddPotID::StoreUpGrade;
        AddEvo(store.EvoDrop(), store.Stars(), true);
    }
    ProfileNotices::StallUpgraded().Raise(store.Stars());
    Save();
    return true;
}

}  // namespace qm
