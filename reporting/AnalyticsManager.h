#pragma once
#include <string>

#include "data/Enums.h"
#include "platform/core/Behaviour.h"

namespace qm {

// The engine-analytics reporter of game moments. Each report sends its events to the engine
// analytics in the order given, with the parameter keys exactly as the dashboards know them
// (including "overal_progress"). Only the reports of the player profile are here so far.
// The player's values ("xp_level", "overal_progress") are ReportedPlayer's readings.
//
// It is a component: the global manager's start-up gets or adds one on its own object and
// keeps it (GeneralManager::Analytics). The reports themselves keep no per-object state, so
// they are class-wide and also answer before that step.
class AnalyticsManager : public Cloneable<AnalyticsManager, Behaviour> {
public:
    // The team's power that the reports carry as "team_power" (written by the team editor).
    static inline int TeamPower = 0;

    // "Hero_Unlock" {"hero_name", "xp_level"}.
    static void ReportHeroUnlock(int heroIndex);
    // "Hero_Evolution" {"hero_name", "hero_stars", "xp_level"}.
    static void ReportHeroEvolution(int heroIndex, int stars);
    // "Hero_Upgrade" {"hero_name", "gold_cost", "xp_level", "overal_progress"}, then, when
    // goldCost is above 0, "Gold_Spent" {"Hero_Upgrade": goldCost}.
    static void ReportHeroUpgrade(const std::string& heroName, int goldCost);
    // "Level_Beat_FirstTime" / "Level_Rebeat" {"level", "team_power", "xp_level"}: the first
    // and a repeated win of the current level.
    static void ReportLevelBeatFirstTime();
    static void ReportLevelRetried();
    // "XP_Level_Up" {"xp_level", "overal_progress"}.
    static void ReportXPLevelUp();
    // "Market_Item_Purchase" {"item_type" (member name), "quantity", "gold_cost", "xp_level"},
    // then, when goldCost is above 0, "Gold_Spent" {"Market_Item": goldCost}.
    static void ReportMarketItemPurchase(Enums::ItemType kind, int quantity, int goldCost);
    // "Shop_Unlock" / "Shop_Upgrade" {"shop_index" (the stall's enemy type), "xp_level"}: a
    // stall unlocked, or given a star.
    static void ReportShopUnlock(Enums::EnemyType stallType);
    static void ReportShopUpgrade(Enums::EnemyType stallType);
    // "Purchase_Revive" {"level", "timesPurchased", "team_power", "xp_level"}, then
    // "Gems_Spent" {"revive": gemCost}: a revive bought in battle (gems or a video).
    static void ReportRevivePurchased(int timesPurchased, int gemCost);
};

}  // namespace qm
