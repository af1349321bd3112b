// The pieces of the profile's topic operations that loading needs: the first team and its
// heroes, the possible-drop pools, the daily market draws, the stall list and the star
// repair.
#include <algorithm>

#include "data/HeroDB.h"
#include "data/StoreDB.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "profile/ProfileState.h"
#include "profile/UserProfile.h"
#include "reporting/AnalyticsManager.h"
#include "stalls/StoreManager.h"

namespace qm {
namespace {

using Drop = Enums::LevelDrop;


void RemoveOne(std::vector<int>& list, int v) {
    auto it = std::find(list.begin(), list.end(), v);
    if (it != list.end()) list.erase(it);
}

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

struct DrawRules {
    bool isDark;
    float keyChance;
    const std::vector<Drop>* possibleTokens;
    int figFilter;
    int unlockedHeroes;
    bool extraPicks;
    int emptyTokenFrom, emptyTokenTo;  // uniform [from, to) when the token pool ran dry
};

UserProfile::Market DrawMarket(const DrawRules& rules, const std::optional<UserProfile::Market>& previous) {
    const float r = Random::Value();
    bool keyRoll = r < rules.keyChance;

    std::vector<int> tokenPool;
    for (Drop d : *rules.possibleTokens) tokenPool.push_back(Enums::ToInt(d));
    if (static_cast<int>(tokenPool.size()) >= Tuning::MarketTokenFilter)
        tokenPool = HeroDB::GetHighestHeroesByStockPower(Tuning::MarketTokenFilter, rules.isDark);
    if (tokenPool.empty()) {
        Log::Info("new possibleTokens");
        tokenPool = {Enums::ToInt(Drop::token_Warrior), Enums::ToInt(Drop::token_Ninja),
                     Enums::ToInt(Drop::token_BlackBeard), Enums::ToInt(Drop::token_Mage)};
    }

    std::vector<std::shared_ptr<HeroData>> heroPool;
    if (rules.unlockedHeroes < rules.figFilter) {
        for (const auto& h : rules.isDark ? HeroDB::GetAllData_Dark() : HeroDB::GetAllData()) {
            if (!h || !h->IsLocked() || h->IsReadyToUnlock()) continue;
            if (!rules.isDark && !h->IsSatisfyFigureOpen()) continue;
            heroPool.push_back(h);
        }
    } else {
        using T = Enums::HeroTier;
        heroPool = HeroDB::GetHeroesByTier({T::Common, T::Epic, T::Rare, T::Legendary}, rules.isDark);
    }

    if (previous) {
        for (const auto& slot : *previous) {
            if (!slot) continue;
            if (slot->Type == Enums::ItemType::Token) {
                if (tokenPool.size() >= 3) RemoveOne(tokenPool, slot->Index);
            } else if (slot->Type == Enums::ItemType::Figurine) {
                heroPool.erase(std::remove_if(heroPool.begin(), heroPool.end(),
                                              [&](const auto& h) { return h && h->Index == slot->Index; }),
                               heroPool.end());
            } else if (slot->Type == Enums::ItemType::Key) {
                keyRoll = false;
            }
        }
    } else {
        keyRoll = true;
    }

    std::shared_ptr<HeroData> hero;
    bool energy = true;
    if (!heroPool.empty()) {
        auto pick = [&] {
            hero = heroPool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(heroPool.size())))];
            energy = hero->IsUnlocked() || hero->IsReadyToUnlock();
        };
        pick();
        if (rules.extraPicks) {
            const int rolls = Tuning::GetEnergyMarketRolls();
            for (int i = 0; i < rolls && energy; ++i) pick();
        }
    }

    using I = Enums::ItemType;
    I kinds[3] = {I::Token, I::Token, I::Token};
    if (keyRoll) {
        kinds[1] = energy ? I::Energy : I::Figurine;
        kinds[2] = I::Key;
    } else {
        kinds[2] = heroPool.empty() ? I::Token : energy ? I::Energy : I::Figurine;
    }

    UserProfile::Market market;
    for (int s = 0; s < 3; ++s) {
        int index = 0;
        if (kinds[s] == I::Token) {
            if (tokenPool.empty()) {
                index = Random::Range(rules.emptyTokenFrom, rules.emptyTokenTo);
            } else {
                const std::size_t at = static_cast<std::size_t>(Random::Range(0, static_cast<int>(tokenPool.size())));
                index = tokenPool[at];
                tokenPool.erase(tokenPool.begin() + static_cast<std::ptrdiff_t>(at));
            }
        } else if (kinds[s] == I::Figurine) {
            index = hero->Index;
        }
        market[static_cast<std::size_t>(s)].emplace(kinds[s], index, 0, s, rules.isDark);
    }
    return market;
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
    for (Enums::EnemyType type : StoreManager::StoreTypes()) stores.emplace_back(type, -1, never, 0);
}

// ---- Possible drops ----

void UserProfile::SetupPossibleDrops() {
    ProfileState& s = Profile();
    s.ingPossibleDrops.clear();
    const auto& types = StoreManager::StoreTypes();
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

// ---- Markets ----

void UserProfile::ResetDailyMarket(bool autosave) {
    SetupPossibleDrops();
    const DrawRules rules{false, Tuning::ShopKeyChance, &Profile().tokensPossibleDrops, Tuning::MarketFigFilter,
                          HeroDB::UnlockedHeroesCount(), true, 0, 3};
    Profile().marketSlots = DrawMarket(rules, Profile().marketSlots);
    if (autosave) Save();
}

void UserProfile::ResetDarkDailyMarket(bool autosave) {
    SetupPossibleDarkDrops();
    const DrawRules rules{true, Tuning::ShopDarkKeyChance, &Profile().darkTokensPossibleDrops,
                          Tuning::MarketFigFilterDark, HeroDB::UnlockedDarkHeroesCount(), false, 63, 80};
    Profile().darkMarketSlots = DrawMarket(rules, Profile().darkMarketSlots);
    if (autosave) Save();
}

const MarketItemData* UserProfile::GetMarketItemData(int slot) {
    const auto& market = Profile().marketSlots;
    if (!market || slot < 0 || slot >= 3 || !(*market)[static_cast<std::size_t>(slot)]) {
        Log::Warning("GetMarketItemData Problem: " + std::to_string(slot));
        return nullptr;
    }
    return &*(*market)[static_cast<std::size_t>(slot)];
}

const MarketItemData* UserProfile::GetDarkMarketItemData(int slot) {
    const auto& market = Profile().darkMarketSlots;
    if (!market || slot < 0 || slot >= 3 || !(*market)[static_cast<std::size_t>(slot)]) {
        Log::Warning("GetDarkMarketItemData Problem: " + std::to_string(slot));
        return nullptr;
    }
    return &*(*market)[static_cast<std::size_t>(slot)];
}

}  // namespace qm
