/*
 * Turns game moments into analytics events, made of a name and a small set of values. Each report
 * first asks IsCheater and sends nothing more when that answers true; otherwise it usually builds
 * its values from its arguments, the current level row and ReportedPlayer and hands them to Main.
 * Main keeps a copy in one shared parameter set and sends the event. Many purchases then add a
 * Spent event, which leaves that set alone. The set is static state without a lock, so reports
 * belong on one thread.
 */
#include "reporting/analytics/AnalyticsManager.h"

#include "data/HeroDB.h"
#include "data/LevelDB.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/device/AnalyticsEngine.h"
#include "reporting/ReportedPlayer.h"

namespace qm {
namespace {

// Created on first use and shared by Main, Reset and the two reports that send events without
// values.
Json& Parameters() {
    static Json parameters = Json::object();
    return parameters;
}

// An index without a hero row gives an empty name, so the hero reports are still sent.
std::string HeroName(int heroIndex) {
    auto hero = HeroDB::GetData(heroIndex);
    return hero ? hero->Name : std::string();
}

// The current level's number over all levels, 0 when the battle names no level row.
int CurrentLevel() {
    auto level = LevelDB::GetCurrentSubLevel();
    return level ? level->GlobalIndex : 0;
}

// Sends the main event of a report and keeps its parameters.
void Main(const char* name, Json values) {
    // Spent does not touch this set, so after a revive bought for 20 gems LastParameters still
    // shows the values of Purchase_Revive and not the 20 of the Gems_Spent event that followed.
    Parameters() = values;
    AnalyticsEngine::CustomEvent(name, values);
}

// The key names what was bought, so one event name covers many uses: a gold package for 80 gems
// sends Gems_Spent with "gold_package" = 80.
void Spent(const char* event, const char* key, int amount) {
    Json values = Json::object();
    values[key] = amount;
    AnalyticsEngine::CustomEvent(event, values);
}

// Shared by the first win and the repeated win, so both events carry the same three keys.
void LevelEvent(const char* name) {
    Json values = Json::object();
    values["level"] = CurrentLevel();
    values["team_power"] = AnalyticsManager::TeamPower;
    values["xp_level"] = ReportedPlayer::XpLevel();
    Main(name, std::move(values));
}

// The stall goes out as its enum number, so renumbering EnemyType would change what the reports
// mean.
void StallEvent(const char* name, Enums::EnemyType stallType) {
    Json values = Json::object();
    values["shop_index"] = Enums::ToInt(stallType);
    values["xp_level"] = ReportedPlayer::XpLevel();
    Main(name, std::move(values));
}

void PackageEvent(const char* name, int package) {
    Json values = Json::object();
    values["package"] = package;
    Main(name, std::move(values));
}

}  // namespace

// This is a reference to the live set, which the next report overwrites; copy it to compare two
// reports.
const Json& AnalyticsManager::LastParameters() { return Parameters(); }
void AnalyticsManager::Reset() { Parameters() = Json::object(); }

// Asks the stored flag first and the gems second. The question can change state: the call that
// first finds enough gems stores the flag and sends an event of its own, and the report that asked
// is dropped too.
bool AnalyticsManager::IsCheater() {
    auto& storage = OrsinaSDK_StorageMgr::GetInstance();
    const int stored = storage.GetInt(kCheaterKey, 0, false);
    // Writing back the value just read puts the key into the storage with 0 when it was missing.
    storage.SetInt(kCheaterKey, stored, false);
    if (stored == 1) return true;
    // The limit itself counts: a player with 50000 gems is still reported, one with 50001 is not.
    // An unset gem reading answers 0 and passes.
    if (ReportedPlayer::Gems() < kCheaterGems) return false;
    // With the flag stored, later calls return at the check above and the event is not repeated.
    // It bypasses Main, so the last parameter set stays as it was.
    storage.SetInt(kCheaterKey, 1, false);
    AnalyticsEngine::CustomEvent("Cheetahroo");
    return true;
}

void AnalyticsManager::ReportQuickLootAnalytics() {
    if (IsCheater()) return;
    Json values = Json::object();
    values["level"] = CurrentLevel();
    // The drop is read at this moment, so the call has to come while the selection still stands;
    // with no reading installed the name is empty.
    values["loot_item"] = ReportedPlayer::LootItem();
    values["xp_level"] = ReportedPlayer::XpLevel();
    Main("Quicklooted", std::move(values));
}

void AnalyticsManager::ReportLevelDefeat() {
    if (IsCheater()) return;
    Json values = Json::object();
    values["level"] = CurrentLevel();
    // A defeat adds the wave to the keys of LevelEvent. It is read now, so a later call would
    // carry whatever the battle answers by then.
    values["wave_index"] = ReportedPlayer::WaveIndex();
    values["team_power"] = TeamPower;
    values["xp_level"] = ReportedPlayer::XpLevel();
    Main("Level_Defeat", std::move(values));
}

void AnalyticsManager::ReportLevelBeatFirstTime() {
    if (!IsCheater()) LevelEvent("Level_Beat_FirstTime");
}

void AnalyticsManager::ReportLevelRetried() {
    if (!IsCheater()) LevelEvent("Level_Rebeat");
}

void AnalyticsManager::ReportRevivePurchased(int timesPurchased, int gemCost) {
    if (IsCheater()) return;
    Json values = Json::object();
    values["level"] = CurrentLevel();
    values["timesPurchased"] = timesPurchased;
    values["team_power"] = TeamPower;
    values["xp_level"] = ReportedPlayer::XpLevel();
    Main("Purchase_Revive", std::move(values));
    Spent("Gems_Spent", "revive", gemCost);
}

void AnalyticsManager::ReportEnergyPurchased(int package, int gemCost) {
    if (IsCheater()) return;
    // Energy at no gem cost counts as earned by watching an advert: that event goes out alone,
    // without a package or a spending event, and the kept set is emptied because it has no values.
    if (gemCost <= 0) {
        Parameters() = Json::object();
        AnalyticsEngine::CustomEvent("Ads_Watched");
        return;
    }
    PackageEvent("Purchase_Energy", package);
    // The spending key depends on the package number; a package other than 1 or 2 sends the
    // purchase event alone.
    if (package == 1) Spent("Gems_Spent", "energy_small", gemCost);
    if (package == 2) Spent("Gems_Spent", "energy_big", gemCost);
}

void AnalyticsManager::ReportGoldPurchased(int package, int gemCost) {
    if (IsCheater()) return;
    PackageEvent("Purchase_Gold", package);
    Spent("Gems_Spent", "gold_package", gemCost);
}

void AnalyticsManager::ReportDarkGoldPurchased(int package, int gemCost) {
    if (IsCheater()) return;
    PackageEvent("Purchase_DarkGold", package);
    Spent("Gems_Spent", "darkgold_package", gemCost);
}

void AnalyticsManager::ChestPurchased(Enums::ChestTypes cType, int gemCost) {
    if (IsCheater()) return;
    Json values = Json::object();
    values["chest_type"] = Enums::ToInt(cType);
    Main("Purchase_Chest", std::move(values));
    // Just these two chest types add a spending event; for another type the purchase is reported
    // and its gemCost goes unused.
    if (cType == Enums::ChestTypes::ShopSuperGem) Spent("Gems_Spent", "chest_mystic", gemCost);
    if (cType == Enums::ChestTypes::ShopGem) Spent("Gems_Spent", "chest_magic", gemCost);
}

void AnalyticsManager::ReportLootRefresh(int gemCost) {
    if (IsCheater()) return;
    Json values = Json::object();
    values["level"] = CurrentLevel();
    values["gem_cost"] = gemCost;
    values["loot_item"] = ReportedPlayer::LootItem();
    values["xp_level"] = ReportedPlayer::XpLevel();
    Main("Quickloot_Refresh", std::move(values));
    // Unlike the gold spending below, this is not tested for an amount above 0, so a free refresh
    // also sends Gems_Spent, with 0.
    Spent("Gems_Spent", "quickLoot_refresh", gemCost);
}

void AnalyticsManager::ReportShopSpeedup(Enums::EnemyType shopType, int gemCost) {
    if (IsCheater()) return;
    Json values = Json::object();
    values["shop_index"] = Enums::ToInt(shopType);
    values["gem_cost"] = gemCost;
    values["xp_level"] = ReportedPlayer::XpLevel();
    Main("Shop_Speedup", std::move(values));
    Spent("Gems_Spent", "shop_speedup", gemCost);
}

void AnalyticsManager::ReportShopUpgrade(Enums::EnemyType shopType) {
    if (!IsCheater()) StallEvent("Shop_Upgrade", shopType);
}

void AnalyticsManager::ReportShopUnlock(Enums::EnemyType shopType) {
    if (!IsCheater()) StallEvent("Shop_Unlock", shopType);
}

void AnalyticsManager::GoldConversion(int goldAmount, int gemCost) {
    if (IsCheater()) return;
    Json values = Json::object();
    values["converted_gold"] = goldAmount;
    values["gem_cost"] = gemCost;
    Main("Gold_Converted", std::move(values));
    Spent("Gems_Spent", "gold_converted", gemCost);
}

void AnalyticsManager::ReportHeroUnlock(int heroIndex) {
    if (IsCheater()) return;
    Json values = Json::object();
    values["hero_name"] = HeroName(heroIndex);
    values["xp_level"] = ReportedPlayer::XpLevel();
    Main("Hero_Unlock", std::move(values));
}

void AnalyticsManager::ReportHeroEvolution(int heroIndex, int stars) {
    if (IsCheater()) return;
    Json values = Json::object();
    values["hero_name"] = HeroName(heroIndex);
    values["hero_stars"] = stars;
    values["xp_level"] = ReportedPlayer::XpLevel();
    Main("Hero_Evolution", std::move(values));
}

void AnalyticsManager::ReportMarketItemPurchase(Enums::ItemType itemType, int quantity, int goldCost) {
    if (IsCheater()) return;
    Json values = Json::object();
    // The item type is sent as its name, while chests and stalls are sent as numbers.
    values["item_type"] = Enums::ToString(itemType);
    values["quantity"] = quantity;
    values["gold_cost"] = goldCost;
    values["xp_level"] = ReportedPlayer::XpLevel();
    Main("Market_Item_Purchase", std::move(values));
    // A purchase that cost no gold is still reported above but adds no spending event.
    if (goldCost > 0) Spent("Gold_Spent", "Market_Item", goldCost);
}

void AnalyticsManager::ReportXPLevelUp() {
    if (IsCheater()) return;
    Json values = Json::object();
    values["xp_level"] = ReportedPlayer::XpLevel();
    values["overal_progress"] = JsonUtil::FloatValue(ReportedPlayer::OverallProgress());
    Main("XP_Level_Up", std::move(values));
}

void AnalyticsManager::ReportHeroUpgrade(const std::string& heroName, int goldCost) {
    if (IsCheater()) return;
    Json values = Json::object();
    // The caller supplies the name itself, so no hero row is looked up as in the unlock and
    // evolution reports.
    values["hero_name"] = heroName;
    values["gold_cost"] = goldCost;
    values["xp_level"] = ReportedPlayer::XpLevel();
    values["overal_progress"] = JsonUtil::FloatValue(ReportedPlayer::OverallProgress());
    Main("Hero_Upgrade", std::move(values));
    if (goldCost > 0) Spent("Gold_Spent", "Hero_Upgrade", goldCost);
}

void AnalyticsManager::ReportRateUs(bool yes) {
    if (IsCheater()) return;
    // Neither answer carries values, so the set is emptied; otherwise LastParameters would still
    // show an earlier report's.
    Parameters() = Json::object();
    AnalyticsEngine::CustomEvent(yes ? "Rate_Us_YEAP" : "Rate_Us_NOPE");
}

}  // namespace qm
