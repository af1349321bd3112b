// The pieces of the profile's topic operations that loading needs: the first team and its
// heroes, the possible-drop pools, the stall list and the star repair.
#include <algorithm>

#include "data/HeroDB.h"
#include "data/StoreDB.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "profile/ProfileState.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "reporting/analytics/AnalyticsManager.h"

namespace qm {
namespace {

using Drop = Enums::LevelDrop;

// A light hero that has no record yet becomes owned at its start stars and level. The light
// team is left alone: the first team is built right after from the table.
void UnlockHero(HeroData& hero) {
    UserProfile::SetupPossibleDrops();
    AnalyticsManager::ReportHeroUnlock(hero.Index);
    const UserProfile::HeroProgress record(hero.StarStart, hero.LevelStart());
    Profile().heroProgress.Set(hero.Index, record);
    UserProfile::Save();
    hero.UpdateHeroStats(record.Stars, record.Level, true);
}

// Tokens of heroes that can still grow, and heroes whose figurines may still drop.
void SetupHeroPools(const HeroDB::Heroes& heroes, std::vector<Drop>& tokens, std::vector<int>& figs,
                    const std::vector<Drop>& fallback) {
    tokens.clear();
    figs.clear();
    for (const auto& h : heroes) {
        if (!h) continue;
        if (h->IsUnlocked() && !h->IsMaxedOut()) tokens.push_back(static_cast<Drop>(h->Index));
    }
    if (tokens.empty()) tokens = fallback;
    for (const auto& h : heroes) {
        if (!h) continue;
        if (h->IsLocked() && !h->IsReadyToUnlock() && h->IsSatisfyFigureOpen()) figs.push_back(h->Index);
    }
}

}  // namespace

void UserProfile::UnlockFirstDeck(bool autosave) {
    std::vector<int> team;
    int i = 0;
    for (const auto& hero : HeroDB::GetAllData()) {
        if (hero && hero->UnlockAt == 0) {
            if (i <= 4) team.push_back(hero->Index);
            if (hero->IsLocked()) UnlockHero(*hero);
        }
        ++i;
    }
    Profile().deck = std::move(team);
    if (autosave) Save();
}

void UserProfile::DisparityCheck() {
    const int total = GetTotalStars();
    if (StarCount() < total) {
        Log::Info("STAR COUNT FIXED");
        SetStarCount(total);
    }
}

void UserProfile::CreateRestaurants() {
    auto& stores = Profile().stores;
    stores.clear();
    const std::string never = ProfileText::DateTimeText(ProfileText::MinDateTime());
    for (Enums::EnemyType type : StoreData::StoreTypes()) stores.emplace_back(type, -1, never, 0);
}

// ---- Possible drops ----

void UserProfile::SetupPossibleDrops() {
    ProfileState& s = Profile();
    s.ingPossibleDrops.clear();
    const auto& types = StoreData::StoreTypes();
    for (std::size_t i = 0; i < types.size(); ++i) {
        const StoreData* store = GetStoreData(types[i]);
        if (!store) break;
        if (i > 0 && store->Stars() < 0) break;
        for (const auto& [drop, amount] : store->RecipeItemsRequirements()) {
            (void)amount;
            if (std::find(s.ingPossibleDrops.begin(), s.ingPossibleDrops.end(), drop) == s.ingPossibleDrops.end())
                s.ingPossibleDrops.push_back(drop);
        }
    }
    if (s.ingPossibleDrops.empty()) {
        const auto& all = StoreDB::IngredientList();
        s.ingPossibleDrops.assign(all.begin(), all.end());
    }
    SetupHeroPools(HeroDB::GetAllData(), s.tokensPossibleDrops, s.figPossibleDrops, {Drop::token_Warrior});
    SetupPossibleDarkDrops();
}

void UserProfile::SetupPossibleDarkDrops() {
    ProfileState& s = Profile();
    SetupHeroPools(HeroDB::GetAllData_Dark(), s.darkTokensPossibleDrops, s.darkFigPossibleDrops,
                   {Drop::token_DARK_Samurai, Drop::token_DARK_Rat});
}

const std::vector<Enums::LevelDrop>& UserProfile::IngPossibleDrops() { return Profile().ingPossibleDrops; }
const std::vector<Enums::LevelDrop>& UserProfile::TokensPossibleDrops() { return Profile().tokensPossibleDrops; }
const std::vector<int>& UserProfile::FigPossibleDrops() { return Profile().figPossibleDrops; }
const std::vector<Enums::LevelDrop>& UserProfile::DarkTokensPossibleDrops() { return Profile().darkTokensPossibleDrops; }
const std::vector<int>& UserProfile::DarkFigPossibleDrops() { return Profile().darkFigPossibleDrops; }

}  // namespace qm
