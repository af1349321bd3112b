// The arena shop's stock: eight offers drawn with each new arena run from what the player can
// obtain now, priced from the shop's price table, and the booking of one offer bought for
// arena coins.
#include <algorithm>
#include <cctype>
#include <string>

#include "data/AmuletDB.h"
#include "data/HeroDB.h"
#include "data/Quillmoor_ItemForGame.h"
#include "data/StoreDB.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "profile/ProfileState.h"
#include "profile/UserProfile.h"
#include "reporting/PendingReports.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"

namespace qm {
namespace {

using Item = Enums::ItemType;
using Drop = Enums::LevelDrop;
using Offer = ArenaShopItemData;

// Takes a uniform random element out of the pool.
template <class T>
T TakeRandom(std::vector<T>& pool) {
    // The pool must hold at least one element; MakeToken and DrawItem test empty() before calling
    // this. Erasing the drawn element keeps one entry from being drawn twice for the same stock.
    const std::size_t at = static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())));
    T v = pool[at];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    return v;
}

// A spice's rarity is the grade its name carries ("ingredient_03_Cocoa" is 3), so that every
// spice, the late ones (59 to 62) included, has a row of the five-row price table.
int SpiceRarity(Drop drop) {
    const std::string name = Enums::ToString(drop);
    // sizeof counts the closing zero of the literal, hence the - 1: at is 11, the index of the
    // first digit.
    constexpr std::size_t at = sizeof("ingredient_") - 1;
    // The size test comes before the two reads, so name[at + 1] exists when it is read. The casts
    // matter because isdigit is undefined for negative char values.
    if (name.rfind("ingredient_", 0) == 0 && name.size() > at + 1 && std::isdigit(static_cast<unsigned char>(name[at])) &&
        std::isdigit(static_cast<unsigned char>(name[at + 1])))
        return (name[at] - '0') * 10 + (name[at + 1] - '0');
    return StoreDB::GetSpiceRarity(drop);
}

// The order the stock is grouped in.
int KindOrder(Item kind) {
    switch (kind) {
        case Item::Energy: return 0;
        case Item::Spice: return 1;
        case Item::Material: return 2;
        case Item::Token: return 3;
        case Item::Evo: return 4;
        case Item::Figurine: return 5;
        default: return 6;
    }
}

// The candidates of one draw: copies of the profile's lists.
struct Pools {
    std::vector<Drop> tokens, darkTokens, spices, materials;
    std::vector<int> figs, darkFigs;
    std::vector<Enums::Evos> evos;
};

// How many offers of each kind the current draw has made so far. Multiplier turns the counts into
// a price factor, and energy also picks its tier from its count. Materials count under spice.
struct Counters {
    int spice = 0, fig = 0, evo = 0, token = 0, energy = 0;
};

// Makes offer i a token offer of the side's token pool; false when the pool is empty.
bool MakeToken(Offer& offer, bool dark, Pools& pools, Counters& n) {
    // Type is set before the pool is tested, since this is also the fallback for other kinds whose
    // pool is empty. On false the offer is left as a token without an item, and the caller has to
    // drop it.
    offer.Type = Item::Token;
    auto& pool = dark ? pools.darkTokens : pools.tokens;
    if (pool.empty()) return false;
    ++n.token;
    const Drop drop = TakeRandom(pool);
    offer.ItemIndex = Enums::ToInt(drop);
    offer.TierArrayIndex = Enums::ToInt(HeroDB::GetTokenRarity(drop));
    return true;
}

// Draws the item of one offer; false when the offer has to be dropped.
bool DrawItem(Offer& offer, bool dark, Pools& pools, Counters& n) {
    // The kind asked for is not always the kind made: a dark spice becomes a material, and an
    // empty pool turns the offer into a token. Callers must read offer.Type again afterwards.
    switch (offer.Type) {
        case Item::Spice: {
            if (dark) offer.Type = Item::Material;
            auto& pool = dark ? pools.materials : pools.spices;
            if (pool.empty()) return MakeToken(offer, dark, pools, n);
            ++n.spice;
            const Drop drop = TakeRandom(pool);
            offer.ItemIndex = Enums::ToInt(drop);
            offer.TierArrayIndex = dark ? Enums::ToInt(AmuletDB::GetMaterialTier(drop)) : SpiceRarity(drop);
            return true;
        }
        case Item::Figurine: {
            auto& pool = dark ? pools.darkFigs : pools.figs;
            if (pool.empty()) return MakeToken(offer, dark, pools, n);
            ++n.fig;
            const int hero = TakeRandom(pool);
            offer.ItemIndex = hero;
            offer.TierArrayIndex = Enums::ToInt(HeroDB::GetRarityByIndex(hero));
            return true;
        }
        case Item::Evo: {
            if (pools.evos.empty()) return MakeToken(offer, dark, pools, n);
            ++n.evo;
            const Enums::Evos evo = TakeRandom(pools.evos);
            offer.TierArrayIndex = UserProfile::GetEvoRarity(evo);
            offer.ItemIndex = Enums::ToInt(evo);
            return true;
        }
        case Item::Energy:
            // Post-increment: the first energy offer of the draw sees 0 and takes tier 0, later
            // ones take tier 1.
            offer.TierArrayIndex = n.energy++ == 0 ? 0 : 1;
            return true;
        default: return MakeToken(offer, dark, pools, n);
    }
}

// DrawItem has already counted this offer, so the first of a kind gets 1 and the second 2. Price
// applies the factor to price and amount alike: a second light figurine offer has twice the table
// price and twice the amount. Energy stays at 1.
float Multiplier(const Offer& offer, bool dark, const Counters& n) {
    float m = 1.0f;
    switch (offer.Type) {
        case Item::Spice:
        case Item::Material: m = static_cast<float>(n.spice); break;
        case Item::Figurine: m = static_cast<float>(n.fig); break;
        case Item::Evo: m = static_cast<float>(n.evo); break;
        case Item::Token: m = static_cast<float>(n.token); break;
        default: break;
    }
    // Spice needs no mention, since DrawItem has turned a dark spice into a material. Evos and
    // energy keep the plain factor on the dark side.
    if (dark && (offer.Type == Item::Figurine || offer.Type == Item::Material || offer.Type == Item::Token))
        m *= Tuning::ArenaShopDarkPriceMultiplier;
    return m;
}

// Fills Price and Amount from the row of the offer's kind, cut towards zero after the
// multiplication. A kind without a row, or a tier outside a list, is logged and leaves the field
// as it was.
void Price(Offer& offer, float m) {
    const auto& table = Tuning::ArenaShopStats;
    const auto row = table.find(offer.Type);
    if (row == table.end()) {
        Log::Info("item.Type == Enums.ItemType.None!!");
        return;
    }
    const std::string outside = "_arenaShopStats[item.Type].Price.Length <= item.ArrayIndex " +
                                Enums::ToString(offer.Type) + " " + std::to_string(offer.ItemIndex);
    const int tier = offer.TierArrayIndex;
    // Price and amount are tested apart because the two lists may differ in length.
    // PurchaseArenaItem refuses an offer whose amount is 0 or less.
    if (tier >= 0 && tier < static_cast<int>(row->second._Prices.size()))
        offer.Price = Mathf::TruncToInt(m * static_cast<float>(row->second._Prices[static_cast<std::size_t>(tier)]));
    else
        Log::Warning(outside);
    if (tier >= 0 && tier < static_cast<int>(row->second._Amounts.size()))
        offer.Amount = Mathf::TruncToInt(m * static_cast<float>(row->second._Amounts[static_cast<std::size_t>(tier)]));
    else
        Log::Warning(outside);
}

// The second sort is stable, so the price order of the first survives inside each kind. Token 50,
// Energy 30, Token 20 becomes Token 20, Energy 30, Token 50 and then Energy 30, Token 20, Token
// 50. The two sorts can't be swapped.
void SortStock(std::vector<Offer>& stock) {
    std::stable_sort(stock.begin(), stock.end(), [](const Offer& a, const Offer& b) { return a.Price < b.Price; });
    std::stable_sort(stock.begin(), stock.end(),
                     [](const Offer& a, const Offer& b) { return KindOrder(a.Type) < KindOrder(b.Type); });
}

}  // namespace

// The first stall that drops the evo decides. Integer division makes bands of five: level index 4
// gives 0, 5 gives 1, 12 gives 2. An evo that no stall drops gives 0.
int UserProfile::GetEvoRarity(Enums::Evos evo) {
    for (const auto& store : Profile().stores)
        if (store.EvoDrop() == evo) return store.LevelIndex() / 5;
    return 0;
}

std::vector<bool> UserProfile::GetDarkArenaShopDraft(int amount) {
    std::vector<bool> draft;
    for (int i = 0; i < amount; ++i) draft.push_back(Random::Value() < Tuning::ArenaShopDarkItemsOdds);
    return draft;
}

// Gathers the pools, chooses eight kinds, then draws and prices one offer per kind. The old stock
// and its purchase marks are dropped first. A failed draw is not replaced, so the stock can end up
// with fewer than eight offers.
void UserProfile::ResetArenaShopItems(bool autosave) {
    Log::Info("ResetArenaShopItems");
    ProfileState& s = Profile();
    s.arenaShopItems.clear();

    // The values are matched to the members of Pools by position, and several lists share a type,
    // so a changed member order would still compile and mix up the pools. The evo list starts
    // empty and is filled from the unlocked stalls below.
    Pools pools{s.tokensPossibleDrops, s.darkTokensPossibleDrops, s.ingPossibleDrops, AmuletDB::GetMaterialDrawList(1),
                s.figPossibleDrops, s.darkFigPossibleDrops, {}};
    int unlockedStalls = 0;
    for (const auto& store : s.stores) {
        if (!store.IsUnlocked()) continue;
        ++unlockedStalls;
        if (store.EvoDrop() != Enums::Evos::None) pools.evos.push_back(store.EvoDrop());
    }

    // Six kinds are fixed and the loop below adds two random ones from fill. With at most one
    // unlocked stall the evo is taken out, which leaves five fixed and three random.
    std::vector<Item> kinds = {Item::Energy, Item::Energy, Item::Token, Item::Figurine, Item::Spice, Item::Evo};
    std::vector<Item> fill = {Item::Spice, Item::Evo, Item::Token, Item::Figurine};
    // Evo has to stay listed in both vectors: without it find would return end(), and erasing
    // end() is undefined. With 2 to 4 unlocked stalls the fixed evo remains but no further one is
    // added.
    if (unlockedStalls <= 4) fill.erase(std::find(fill.begin(), fill.end(), Item::Evo));
    if (unlockedStalls <= 1) kinds.erase(std::find(kinds.begin(), kinds.end(), Item::Evo));
    while (kinds.size() < 8) kinds.push_back(fill[static_cast<std::size_t>(Random::Range(0, static_cast<int>(fill.size())))]);

    const std::vector<bool> dark = IsDarkModeUnlocked() ? GetDarkArenaShopDraft(8) : std::vector<bool>(8, false);

    Counters n;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const bool d = i < dark.size() && dark[i];
        Offer offer;
        offer.Type = kinds[i];
        if (!DrawItem(offer, d, pools, n)) {
            offer.Type = Item::None;
            Log::Warning("item.Type == Enums.ItemType.None!! -> " + Enums::ToString(offer.Type));
            continue;
        }
        kinds[i] = offer.Type;
        // The counters are read after DrawItem has counted this offer. Offers priced earlier keep
        // their lower factor, so three light token offers get 1, 2 and 3 times the table values.
        Price(offer, Multiplier(offer, d, n));
        s.arenaShopItems.push_back(offer);
        SortStock(s.arenaShopItems);
    }
    if (autosave) Save();
}

std::vector<ArenaShopItemData> UserProfile::GetArenaShopItems() {
    // The stock of the run: a new one is drawn only with a new run, so purchase marks last
    // and a visit cannot re-roll the offers.
    if (Profile().arenaShopItems.empty()) Log::Info("GetArenaShopItems problemo!!!");
    // The result is a copy: setting Purchased on it does not reach the profile.
    return Profile().arenaShopItems;
}

namespace {

// The item id of a bought offer.
int OfferItemId(const Offer& offer) {
    const auto& items = Quillmoor_ItemForGame::GetInstance();
    switch (offer.Type) {
        case Item::Token:
        case Item::Spice:
        case Item::Material:
            return items.GetItemIDByEnums(offer.Type, Enums::ToString(static_cast<Drop>(offer.ItemIndex)));
        case Item::Evo: return items.GetItemIDByEnums(offer.Type, Enums::ToString(static_cast<Enums::Evos>(offer.ItemIndex)));
        case Item::Figurine: {
            const auto hero = HeroDB::GetData(offer.ItemIndex);
            return items.GetItemIDByEnums(offer.Type, hero ? hero->Name : std::string());
        }
        case Item::Energy: return items.GetItemIDByEnums(offer.Type, "Energy");
        default: return 0;
    }
}

// The kinds that PurchaseArenaItem has a case for. Both must stay in step: a kind accepted here
// without a case there would cost coins and give nothing.
bool Grants(Item kind) {
    return kind == Item::Token || kind == Item::Spice || kind == Item::Material || kind == Item::Figurine ||
           kind == Item::Evo || kind == Item::Energy;
}

}  // namespace

// The refusals all come before the first change, so false means that no coin, item or purchase
// mark has moved.
bool UserProfile::PurchaseArenaItem(const ArenaShopItemData& data) {
    ProfileState& s = Profile();
    auto& stock = s.arenaShopItems;
    // The offer itself, or else the first offer of the stock equal to it.
    auto it = std::find_if(stock.begin(), stock.end(), [&](const Offer& o) { return &o == &data; });
    // An offer copied out by GetArenaShopItems has another address than the one in the stock, so
    // it has to be found by value.
    if (it == stock.end()) it = std::find(stock.begin(), stock.end(), data);
    if (it == stock.end()) {
        Log::Warning(" UI_ArenaShopItem.Data _data == null!!!");
        return false;
    }
    Offer& offer = *it;
    if (offer.Purchased || !Grants(offer.Type) || offer.Amount <= 0) {
        Log::Warning("PurchaseArenaItem REFUSED: the offer is bought already or grants nothing");
        return false;
    }
    if (s.arenaCoins < offer.Price) {
        Log::Warning("PurchaseItem PROBLEMO!!! " + std::to_string(offer.Price) + " coins, the player has " +
                     std::to_string(s.arenaCoins));
        return false;
    }
    SaveScope once;
    using AddPot = DataUpEnums::AddPotID;
    switch (offer.Type) {
        case Item::Token:
            PendingReports::tokenAddPotID = AddPot::ArenaShop;
            AddTokens(offer.ItemIndex, offer.Amount, false);
            break;
        case Item::Spice:
            PendingReports::spiceAddPotID = AddPot::ArenaShop;
            AddRecipeItem(static_cast<Drop>(offer.ItemIndex), offer.Amount, false);
            break;
        case Item::Material:
            PendingReports::materialAddPotID = AddPot::ArenaShop;
            AddRecipeItem(static_cast<Drop>(offer.ItemIndex), offer.Amount, false);
            break;
        case Item::Figurine:
            PendingReports::figAddPotID = AddPot::ArenaShop;
            AddFigurines(offer.ItemIndex, offer.Amount, false);
            break;
        case Item::Evo:
            PendingReports::evoAddPotID = AddPot::ArenaShop;
            AddEvo(static_cast<Enums::Evos>(offer.ItemIndex), offer.Amount, false);
            break;
        case Item::Energy: {
            // The level is read again after SetEnergy, so the report carries the value the profile
            // really holds.
            const int before = Energy();
            SetEnergy(before + offer.Amount);
            Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForEnergy(offer.Amount, DataUpEnums::CostPotID::None,
                                                                          AddPot::ArenaShop, before, Energy());
            break;
        }
        default: break;
    }
    const int itemId = OfferItemId(offer);
    PendingReports::buyItemsIDList.push_back(itemId);
    // Deducted before the report, which sends the coins left after the purchase.
    s.arenaCoins -= offer.Price;
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForArenaShopBuyItem(GetArenaLevelIndexID(), s.arenaCoins, itemId,
                                                                            offer.Amount);
    // Set before Save, so the stored stock carries the mark that blocks a second purchase of this
    // offer.
    offer.Purchased = true;
    Save();
    return true;
}

}  // namespace qm
