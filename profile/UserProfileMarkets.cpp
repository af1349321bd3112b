// The daily markets, light and dark: the draw of three offers at each loot period and the
// booking of a purchase at the offer's escalating price.
#include <algorithm>

#include "data/HeroDB.h"
#include "data/Quillmoor_ItemForGame.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "profile/ProfileState.h"
#include "profile/UserProfile.h"
#include "reporting/analytics/AnalyticsManager.h"
#include "reporting/PendingReports.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"

namespace qm {
namespace {

using Drop = Enums::LevelDrop;
using Item = Enums::ItemType;

// Removes the first match only and leaves the list alone when v is absent, so DrawMarket can pass
// it an index that the current pool may not hold.
void RemoveOne(std::vector<int>& list, int v) {
    auto it = std::find(list.begin(), list.end(), v);
    if (it != list.end()) list.erase(it);
}

// What sets the light draw apart from the dark one. The two reset methods fill it by position, so
// a field added or moved here must be moved in both initializers too. It borrows the token list by
// pointer, and that list has to outlive the draw.
struct DrawRules {
    bool isDark;
    float keyChance;
    const std::vector<Drop>* possibleTokens;
    int figFilter;
    int unlockedHeroes;
    // When true, a pick that would lead to an energy offer is rolled again, which favours
    // figurines.
    bool extraPicks;
    int emptyTokenFrom, emptyTokenTo;  // uniform [from, to) when the token pool ran dry
    std::vector<Drop> fallbackTokens;   // the pool when the player has no token to offer
};

// One market draw. The random draws come in a fixed order from the engine's generator (the
// key roll, the hero picks, then the token slots from left to right), so a seed gives one
// market.
UserProfile::Market DrawMarket(const DrawRules& rules, const std::optional<UserProfile::Market>& previous) {
    // Drawn even when the previous market overrides the result below, so the key roll always uses
    // exactly one number from the generator.
    const float r = Random::Value();
    bool keyRoll = r < rules.keyChance;

    // The pool holds plain ints because a token's drop value and its hero's index are the same
    // number. That is what lets the list of hero indices below replace the list of drops.
    std::vector<int> tokenPool;
    for (Drop d : *rules.possibleTokens) tokenPool.push_back(Enums::ToInt(d));
    // A pool that reaches the filter size is replaced as a whole by the ranked heroes, not
    // trimmed.
    if (static_cast<int>(tokenPool.size()) >= Tuning::MarketTokenFilter)
        tokenPool = HeroDB::GetHighestHeroesByStockPower(Tuning::MarketTokenFilter, rules.isDark);
    if (tokenPool.empty()) {
        Log::Info("new possibleTokens");
        tokenPool.clear();
        for (Drop d : rules.fallbackTokens) tokenPool.push_back(Enums::ToInt(d));
    }

    std::vector<std::shared_ptr<HeroData>> heroPool;
    // Below the threshold the pool has only heroes still collecting figurines. From the threshold
    // on it takes heroes of the four tiers whatever their state, and the pick decides between
    // energy and a figurine.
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

    // Keeps the last market's offers from coming straight back: its tokens and figurines leave the
    // pools, and a key offer rules out a key this time. With no previous market the key is
    // certain.
    if (previous) {
        for (const auto& slot : *previous) {
            if (!slot) continue;
            if (slot->Type == Enums::ItemType::Token) {
                // The size test runs again for each old token, so removal never takes the pool
                // below two. A pool of four with two old tokens goes 4, 3, 2; a pool of three
                // loses only the first of them.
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
    // Stays true when the hero pool is empty, so no slot becomes a figurine while hero is null.
    bool energy = true;
    if (!heroPool.empty()) {
        auto pick = [&] {
            hero = heroPool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(heroPool.size())))];
            // An unlocked hero, or one ready to unlock, has no use for more figurines, so picking
            // it turns the offer into energy.
            energy = hero->IsUnlocked() || hero->IsReadyToUnlock();
        };
        pick();
        if (rules.extraPicks) {
            const int rolls = Tuning::GetEnergyMarketRolls();
            // Stops at the first hero that still needs figurines. How many random numbers are used
            // here therefore depends on the picks, which shifts the token draws that follow.
            for (int i = 0; i < rolls && energy; ++i) pick();
        }
    }

    using I = Enums::ItemType;
    // Slot 0 is a token in every market. With a key the row is token, energy or figurine, key;
    // without one it is token, token, energy or figurine, and the last falls back to a token when
    // the hero pool is empty.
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
                // Reached when there are more token slots than pooled tokens: with one token in
                // the pool and two token slots, the second slot draws here. This draw does not
                // look at what the earlier slots hold.
                index = Random::Range(rules.emptyTokenFrom, rules.emptyTokenTo);
            } else {
                const std::size_t at = static_cast<std::size_t>(Random::Range(0, static_cast<int>(tokenPool.size())));
                index = tokenPool[at];
                // Taken out of the pool so that a later slot cannot draw the same entry.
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

// ---- Markets ----

void UserProfile::ResetDailyMarket(bool autosave) {
    // Refills the token pool that the rules point to, so it has to run before the draw. It
    // refreshes the dark pools as well.
    SetupPossibleDrops();
    const DrawRules rules{false, Tuning::ShopKeyChance, &Profile().tokensPossibleDrops, Tuning::MarketFigFilter,
                          HeroDB::UnlockedHeroesCount(), true, 0, 3,
                          {Drop::token_Warrior, Drop::token_Ninja, Drop::token_BlackBeard, Drop::token_Mage}};
    // The old market is read by reference while the new one is built as a separate value, so the
    // assignment replaces it only after the draw has finished with it.
    Profile().marketSlots = DrawMarket(rules, Profile().marketSlots);
    if (autosave) Save();
}

void UserProfile::ResetDarkDailyMarket(bool autosave) {
    SetupPossibleDarkDrops();
    // The dark market is paid with dark gold and sells dark heroes' items only: its fallback
    // is the pair of dark tokens the dark drops fall back to, never light tokens.
    const DrawRules rules{true, Tuning::ShopDarkKeyChance, &Profile().darkTokensPossibleDrops,
                          Tuning::MarketFigFilterDark, HeroDB::UnlockedDarkHeroesCount(), false, 63, 80,
                          {Drop::token_DARK_Samurai, Drop::token_DARK_Rat}};
    Profile().darkMarketSlots = DrawMarket(rules, Profile().darkMarketSlots);
    if (autosave) Save();
}

// The pointer leads into the profile itself: the caller does not own it, and the next reset
// replaces the offer behind it. Null for a slot outside 0 to 2 or when there is no offer.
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

// ---- Purchases ----

namespace {

// The offer a purchase books: the market's own offer at data's slot, which must be the offer
// the screen showed (same kind and item). Null, with the reason in the log, otherwise.
MarketItemData* OfferToBook(std::optional<UserProfile::Market>& market, const MarketItemData& data, int amount,
                            int goldCost, int balance, const char* what) {
    const std::string tag = std::string(what) + " REFUSED: ";
    if (!market || data.Slot < 0 || data.Slot >= 3 || !(*market)[static_cast<std::size_t>(data.Slot)]) {
        Log::Warning(tag + "no offer in slot " + std::to_string(data.Slot));
        return nullptr;
    }
    // A reference to the stored offer, not to the caller's data, because Purchase changes it
    // afterwards.
    MarketItemData& offer = *(*market)[static_cast<std::size_t>(data.Slot)];
    if (offer.Type != data.Type || offer.Index != data.Index) {
        Log::Warning(tag + "slot " + std::to_string(data.Slot) + " offers " + Enums::ToString(offer.Type) + " " +
                     std::to_string(offer.Index) + ", not " + Enums::ToString(data.Type) + " " +
                     std::to_string(data.Index));
        return nullptr;
    }
    if (amount <= 0 || amount > offer.ItemsLeft) {
        Log::Warning(tag + std::to_string(amount) + " units asked, " + std::to_string(offer.ItemsLeft) + " left");
        return nullptr;
    }
    // The price is worked out again from the stored offer, and goldCost must equal it exactly. A
    // screen still showing the price from before an earlier purchase is refused.
    const int price = offer.GetItemBudget(amount);
    if (goldCost != price) {
        Log::Warning(tag + "paid " + std::to_string(goldCost) + " for units that cost " + std::to_string(price));
        return nullptr;
    }
    if (goldCost > balance) {
        Log::Warning(tag + "costs " + std::to_string(goldCost) + ", the player has " + std::to_string(balance));
        return nullptr;
    }
    return &offer;
}

std::string TokenName(int index) { return Enums::ToString(static_cast<Drop>(index)); }

// Books the units and returns the item id the reports name.
int Book(const MarketItemData& offer, int amount, bool darkKeys) {
    ProfileState& s = Profile();
    const auto& items = Quillmoor_ItemForGame::GetInstance();
    switch (offer.Type) {
        case Item::Token:
            // Set ahead of the call so that the source is already in place when the tokens are
            // added.
            PendingReports::tokenAddPotID = DataUpEnums::AddPotID::DailyMarket;
            UserProfile::AddTokens(offer.Index, amount, false);
            return items.GetItemIDByEnums(Item::Token, TokenName(offer.Index));
        case Item::Figurine: {
            PendingReports::figAddPotID = DataUpEnums::AddPotID::DailyMarket;
            UserProfile::AddFigurines(offer.Index, amount, false);
            const auto hero = HeroDB::GetData(offer.Index);
            return items.GetItemIDByEnums(Item::Figurine, hero ? hero->Name : std::string());
        }
        case Item::Key:
            if (darkKeys) {
                s.darkKeys += amount;
                return items.GetItemIDByEnums(Item::DarkKey, "DarkKey");
            }
            s.keys += amount;
            return items.GetItemIDByEnums(Item::Key, "Key");
        case Item::GemKey:
            if (darkKeys) {
                s.darkGemKeys += amount;
                return items.GetItemIDByEnums(Item::DarkGemKey, "DarkGemKey");
            }
            s.gemKeys += amount;
            return items.GetItemIDByEnums(Item::GemKey, "GemKey");
        case Item::SuperGemKey:
            if (darkKeys) {
                s.darkSuperGemKeys += amount;
                return items.GetItemIDByEnums(Item::DarkSuperGemKey, "DarkSuperGemKey");
            }
            s.superGemKeys += amount;
            return items.GetItemIDByEnums(Item::SuperGemKey, "SuperGemKey");
        case Item::Energy: {
            // Read before the change, while the new value is read back after it, so the report
            // carries what was really stored and not a computed sum.
            const int before = UserProfile::Energy();
            UserProfile::SetEnergy(before + Tuning::MarketEnergyPerPotion * amount);
            Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForEnergy(
                Tuning::MarketEnergyPerPotion * amount, DataUpEnums::CostPotID::None, DataUpEnums::AddPotID::DailyMarket,
                before, UserProfile::Energy());
            return items.GetItemIDByEnums(Item::Energy, "Energy");
        }
        // Other kinds grant nothing and report item id 0.
        default: return 0;
    }
}

bool Purchase(bool darkMarket, const MarketItemData& data, int amount, int goldCost) {
    ProfileState& s = Profile();
    auto& market = darkMarket ? s.darkMarketSlots : s.marketSlots;
    const int balance = darkMarket ? s.darkgold : s.gold;
    MarketItemData* offer =
        OfferToBook(market, data, amount, goldCost, balance, darkMarket ? "PurchaseDarkItem" : "PurchaseItem");
    // Refusals leave before anything is granted, counted, reported or saved.
    if (!offer) return false;
    // Save only marks itself pending while a scope is open, so saves requested during the booking
    // cannot write a profile that has the goods but not yet the raised Consumed count.
    UserProfile::SaveScope once;
    // A light offer's keys are light keys; the dark market's are always dark ones.
    const int itemId = Book(*offer, amount, darkMarket || offer->IsDark);
    // Consumed is saved with the offer's kind and index, so units already bought still count after
    // a reload. It must be raised before UpdateStats runs.
    offer->Consumed += amount;
    offer->UpdateStats();
    const auto& items = Quillmoor_ItemForGame::GetInstance();
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForMarketBuy(
        UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true), s.levelIDLast, s.levelStarLast,
        itemId, amount,
        darkMarket ? items.GetItemIDByEnums(Item::DarkGold, "DarkGold") : items.GetItemIDByEnums(Item::Gold, "Gold"),
        goldCost);
    AnalyticsManager::ReportMarketItemPurchase(offer->Type, amount, goldCost);
    UserProfile::Save();
    return true;
}

}  // namespace

bool UserProfile::PurchaseItem(const MarketItemData& data, int amount, int goldCost) {
    // OfferToBook compares slot, kind and index but not IsDark. Without this test a dark key,
    // which is drawn in slot 2 with index 0, would match a light key in the same place.
    if (data.IsDark) {
        // A dark offer is bought with dark gold through PurchaseDarkItem.
        Log::Warning("PurchaseItem");
        return false;
    }
    return Purchase(false, data, amount, goldCost);
}

// The flag selects the dark slots and the dark gold balance, and makes any key booked a dark one.
bool UserProfile::PurchaseDarkItem(const MarketItemData& data, int amount, int goldCost) {
    return Purchase(true, data, amount, goldCost);
}

}  // namespace qm
