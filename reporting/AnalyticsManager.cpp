/*
 * Turns hero, level, revive and XP moments into custom events: each report fills a JSON object and
 * hands it to AnalyticsEngine during the call, keeping nothing for later. The player's values are
 * read from ReportedPlayer at that same moment, so a caller that wants the new state in the event
 * has to change it first. The two level-win reports share LevelEvent, and a spend goes out as a
 * second event holding just the amount.
 */
#include "reporting/AnalyticsManager.h"

#include "data/HeroDB.h"
#include "data/LevelDB.h"
#include "platform/device/AnalyticsEngine.h"
#include "reporting/ReportedPlayer.h"

namespace qm {
namespace {

// An index without a hero row gives an empty name, so the event is still sent, with "hero_name"
// blank.
std::string HeroName(int heroIndex) {
    auto hero = HeroDB::GetData(heroIndex);
    return hero ? hero->Name : std::string();
}

// The current level's number over all levels, 0 when the battle names no level row.
int CurrentLevel() {
    auto level = LevelDB::GetCurrentSubLevel();
    return level ? level->GlobalIndex : 0;
}

// The team power is whatever was last written to the static, 0 until then.
void LevelEvent(const char* name) {
    Json values = Json::object();
    values["level"] = CurrentLevel();
    values["team_power"] = AnalyticsManager::TeamPower;
    values["xp_level"] = ReportedPlayer::XpLevel();
    AnalyticsEngine::CustomEvent(name, values);
}

}  // namespace

void AnalyticsManager::ReportHeroUnlock(int heroIndex) {
    Json values = Json::object();
    values["hero_name"] = HeroName(heroIndex);
    values["xp_level"] = ReportedPlayer::XpLevel();
    AnalyticsEngine::CustomEvent("Hero_Unlock", values);
}

void AnalyticsManager::ReportHeroEvolution(int heroIndex, int stars) {
    Json values = Json::object();
    values["hero_name"] = HeroName(heroIndex);
    values["hero_stars"] = stars;
    values["xp_level"] = ReportedPlayer::XpLevel();
    AnalyticsEngine::CustomEvent("Hero_Evolution", values);
}

void AnalyticsManager::ReportHeroUpgrade(const std::string& heroName, int goldCost) {
    Json values = Json::object();
    values["hero_name"] = heroName;
    values["gold_cost"] = goldCost;
    values["xp_level"] = ReportedPlayer::XpLevel();
    values["overal_progress"] = ReportedPlayer::OverallProgress();
    AnalyticsEngine::CustomEvent("Hero_Upgrade", values);
    // An upgrade with goldCost 500 adds {"Hero_Upgrade": 500}; one with 0 sends the first event
    // alone.
    if (goldCost > 0) AnalyticsEngine::CustomEvent("Gold_Spent", Json{{"Hero_Upgrade", goldCost}});
}

void AnalyticsManager::ReportLevelBeatFirstTime() { LevelEvent("Level_Beat_FirstTime"); }
void AnalyticsManager::ReportLevelRetried() { LevelEvent("Level_Rebeat"); }

void AnalyticsManager::ReportRevivePurchased(int timesPurchased, int gemCost) {
    Json values = Json::object();
    values["level"] = CurrentLevel();
    values["timesPurchased"] = timesPurchased;
    values["team_power"] = TeamPower;
    values["xp_level"] = ReportedPlayer::XpLevel();
    AnalyticsEngine::CustomEvent("Purchase_Revive", values);
    // Not conditional on the amount, unlike the gold spends: a gemCost of 0 sends {"revive": 0}.
    AnalyticsEngine::CustomEvent("Gems_Spent", Json{{"revive", gemCost}});
}

void AnalyticsManager::ReportXPLevelUp() {
    Json values = Json::object();
    values["xp_level"] = ReportedPlayer::XpLevel();
    values["overal_progress"] = ReportedPlayer::OverallProgress();
    AnalyticsEngine::CustomEvent("XP_Level_Up", values);
}

}  // namespace qm
