// The engine-analytics reports of the shop's market and of the stalls.
#include "platform/device/AnalyticsEngine.h"
#include "reporting/ReportedPlayer.h"
#include "reporting/AnalyticsManager.h"

namespace qm {
namespace {

// Shared by both stall reports, so a key added here appears in each. The stall travels as its enum
// integer, so renumbering EnemyType would change which stall a value stands for.
void StallEvent(const char* name, Enums::EnemyType stallType) {
    Json values = Json::object();
    values["shop_index"] = Enums::ToInt(stallType);
    values["xp_level"] = ReportedPlayer::XpLevel();
    AnalyticsEngine::CustomEvent(name, values);
}

}  // namespace

void AnalyticsManager::ReportMarketItemPurchase(Enums::ItemType kind, int quantity, int goldCost) {
    Json values = Json::object();
    values["item_type"] = Enums::ToString(kind);
    values["quantity"] = quantity;
    values["gold_cost"] = goldCost;
    values["xp_level"] = ReportedPlayer::XpLevel();
    AnalyticsEngine::CustomEvent("Market_Item_Purchase", values);
    // The cost is sent as passed, not multiplied by quantity: 3 items with goldCost 200 give
    // {"Market_Item": 200}.
    if (goldCost > 0) AnalyticsEngine::CustomEvent("Gold_Spent", Json{{"Market_Item", goldCost}});
}

void AnalyticsManager::ReportShopUnlock(Enums::EnemyType stallType) { StallEvent("Shop_Unlock", stallType); }
void AnalyticsManager::ReportShopUpgrade(Enums::EnemyType stallType) { StallEvent("Shop_Upgrade", stallType); }

}  // namespace qm
