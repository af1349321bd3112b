#pragma once
#include <string>

#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/device/Json.h"

namespace qm {

// The reporter of game moments to the engine's analytics (AnalyticsEngine::CustomEvent):
// progress (levels won, lost and retried, XP levels, heroes, stalls) and spending (gems and
// gold, energy, gold, dark gold and market purchases, revives, quick-loot refreshes). Each
// report sends its events in the order given, with the parameter keys exactly as the
// dashboards know them ("overal_progress", "quickLoot_refresh", "timesPurchased").
//
// Cheater cut-off: the first report made while the player holds kCheaterGems gems or more
// stores the flag "IsCheater" = 1 in the publisher storage (so it travels with the cloud
// archive), sends "Cheetahroo" once, and from then on no report sends anything, even after
// the gems fall again and after a restart.
//
// It is a component: the global manager's start-up gets or adds one on its own object and
// keeps it (GeneralManager::Analytics). The reports keep no per-object state, so they are
// class-wide and also answer before that step. The player's values are ReportedPlayer's.
class AnalyticsManager : public Cloneable<AnalyticsManager, Behaviour> {
public:
    static constexpr int kCheaterGems = 50001;
    static constexpr const char* kCheaterKey = "IsCheater";

    // The team's power that the reports carry as "team_power" (written by the team editor).
    static inline int TeamPower = 0;
    // The main parameter set of the last report that built one (read by nothing).
    static const Json& LastParameters();

    static bool IsCheater();

    static void ReportQuickLootAnalytics();
    static void ReportLevelDefeat();
    static void ReportLevelBeatFirstTime();
    static void ReportLevelRetried();
    static void ReportRevivePurchased(int timesPurchased, int gemCost);
    static void ReportEnergyPurchased(int package, int gemCost);
    static void ReportGoldPurchased(int package, int gemCost);
    static void ReportDarkGoldPurchased(int package, int gemCost);
    static void ChestPurchased(Enums::ChestTypes cType, int gemCost);
    static void ReportLootRefresh(int gemCost);
    static void ReportShopSpeedup(Enums::EnemyType shopType, int gemCost);
    static void ReportShopUpgrade(Enums::EnemyType shopType);
    static void ReportShopUnlock(Enums::EnemyType shopType);
    static void GoldConversion(int goldAmount, int gemCost);
    static void ReportHeroUnlock(int heroIndex);
    static void ReportHeroEvolution(int heroIndex, int stars);
    static void ReportMarketItemPurchase(Enums::ItemType itemType, int quantity, int goldCost);
    static void ReportXPLevelUp();
    static void ReportHeroUpgrade(const std::string& heroName, int goldCost);
    static void ReportRateUs(bool yes);

    // The last parameter set forgotten (tests).
    static void Reset();
};

}  // namespace qm
