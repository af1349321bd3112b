// The offer reward popup's grants by item kind: each appends its records to prizes, changes
// the profile and reports (directly, or through the id staged for the profile operation).
#include <algorithm>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include "data/AmuletDB.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "results/UI_RewardPopup.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {

using IT = Enums::ItemType;
using LD = Enums::LevelDrop;
using Cost = DataUpEnums::CostPotID;
using Tier = Enums::HeroTier;

// An item -> amount map that keeps the order in which items first entered.
template <class K>
struct OrderedTally {
    std::vector<std::pair<K, int>> entries;
    // Amounts for a key already present are merged in place, so each item ends up as one record:
    // adding A 1, B 1, A 2 gives A 3, B 1, with A still first.
    void Add(K key, int n) {
        for (auto& [k, v] : entries)
            if (k == key) {
                v += n;
                return;
            }
        entries.emplace_back(key, n);
    }
    std::size_t size() const { return entries.size(); }
};

// max(1, Range(1, x)): 1 whenever x <= 2.
int Stack(int x) { return std::max(1, x > 1 ? Random::Range(1, x) : 1); }

// Splits total into stacks over at most cap distinct items of the pool: a new item while fewer
// than cap are in, else one already in; stackBound gives the bound of the next stack. Tokens
// pick the item before they draw its stack, spices and materials draw the stack first: the
// order of the draws is what a seed replays.
template <class K, class Bound, class Skip>
OrderedTally<K> Split(const std::vector<K>& pool, int total, int cap, bool stackFirst, Bound stackBound, Skip redraw) {
    OrderedTally<K> tally;
    // An empty pool has no index to draw, so it yields an empty tally, which the callers treat as
    // granting nothing. No random number is used in that case.
    if (pool.empty() || total < 1) return tally;
    int sum = 0;
    // Stack returns at least 1, so the sum grows on each pass and the loop ends. Both bounds
    // passed in this file stay below what is left, or fall back to 1, so the stacks add up to
    // total exactly.
    while (sum < total) {
        std::vector<K> list;
        // Below the cap the draw runs over the whole pool, so it can hit an item already in; that
        // stack is merged and uses up no further place under the cap.
        if (static_cast<int>(tally.size()) < cap) list = pool;
        else
            for (const auto& [k, v] : tally.entries) list.push_back(k);
        // Both orders use the bound for the same sum; only the position of the stack's draw
        // relative to the item's draw differs. Swapping them would change the result for a given
        // seed.
        const int early = stackFirst ? Stack(stackBound(sum)) : 0;
        int j = Random::Range(0, static_cast<int>(list.size()));
        // The item is redrawn once at most, from the same list, and the second result stands even
        // if it would be refused again. This keeps the loop finite when the whole pool is maxed
        // out.
        if (redraw(list[static_cast<std::size_t>(j)])) j = Random::Range(0, static_cast<int>(list.size()));
        const int stack = stackFirst ? early : Stack(stackBound(sum));
        tally.Add(list[static_cast<std::size_t>(j)], stack);
        sum += stack;
    }
    return tally;
}

// Sorts ascending by key and leaves ties in the order they were drawn. The popup lists the last
// record first, so the entry with the highest key ends up on the first tile. Callers name K
// explicitly because a lambda cannot be deduced against the std::function parameter.
template <class K>
void SortStable(std::vector<std::pair<K, int>>& entries, std::function<int(const std::pair<K, int>&)> key) {
    std::stable_sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

}  // namespace

// The balance is read once, so the report and the profile agree: 120 gems plus 30 are reported as
// 120 before and 150 after, and 150 is stored.
void UI_RewardPopup::CreateGems(int num, DataUpEnums::AddPotID r) {
    const int before = UserProfile::Gems();
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGem(num, Cost::None, r, before, before + num);
    prizes.push_back({IT::Gems, num, LD::None, false, 0});
    UserProfile::SetGems(before + num);
}

void UI_RewardPopup::CreateGold(int num, bool isDark, DataUpEnums::AddPotID r) {
    // Dark gold has its own balance and is not reported here, so r has no effect on this path.
    if (isDark) {
        prizes.push_back({IT::DarkGold, num, LD::None, true, 0});
        UserProfile::SetDarkGold(UserProfile::DarkGold() + num);
        return;
    }
    const int before = UserProfile::Gold();
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGold(num, Cost::None, r, before, before + num);
    prizes.push_back({IT::Gold, num, LD::None, false, 0});
    UserProfile::SetGold(before + num);
}

void UI_RewardPopup::CreateEnergy(int num, DataUpEnums::AddPotID r) {
    const int before = UserProfile::Energy();
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForEnergy(num, Cost::None, r, before, before + num);
    prizes.push_back({IT::Energy, num, LD::None, false, 0});
    UserProfile::SetEnergy(before + num);
}

// A fixed row grants num of the drop bindID; a random row ignores bindID and splits num over the
// pool. One tally feeds both the prize records and the profile, so the cards show what was
// granted.
void UI_RewardPopup::CreateToken(int num, int bindID, bool isDark, bool random, bool save, DataUpEnums::AddPotID r) {
    OrderedTally<LD> tally;
    if (!random) {
        tally.Add(static_cast<LD>(bindID), num);
    } else {
        const std::vector<LD>& pool = isDark ? UserProfile::DarkTokensPossibleDrops() : UserProfile::TokensPossibleDrops();
        // There is no return here: Split gives back an empty tally for an empty pool, and the
        // check after the draw ends the method.
        if (pool.empty()) Log::Warning("UI_RewardPopup: no hero can take random tokens; the row grants nothing");
        // With num = 40 the first bound is 10, giving a stack of 1 to 9. At a sum of 6 the bound
        // is 4, giving 1 to 3, and from a sum of 8 on each stack is 1.
        const int cap = Tuning::GetRewardDistributionMax(IT::Token, num);
        // The bound is T div 4 - sum, not (T - sum) div 4: with T < 12 every stack is 1.
        tally = Split<LD>(pool, num, cap, false, [num](int sum) { return num / 4 - sum; }, [](LD drop) {
            // A drop without hero data is kept; only a hero known to be maxed out causes the
            // second draw.
            const std::shared_ptr<HeroData> hero = HeroDB::GetData(Enums::ToInt(drop));
            return hero && hero->IsMaxedOut();
        });
    }
    if (tally.entries.empty()) return;
    SortStable<LD>(tally.entries, [](const auto& e) { return e.second; });
    for (const auto& [drop, n] : tally.entries) prizes.push_back({IT::Token, n, drop, isDark, 0});
    // The id has to be staged before AddTokens, which is the profile operation it belongs to.
    GeneralManager::tokenAddPotID = r;
    UserProfile::AddTokens(tally.entries, save);
}

void UI_RewardPopup::CreateSpice(int num, int bindID, bool isDark, bool random, bool save, DataUpEnums::AddPotID r) {
    OrderedTally<LD> tally;
    if (!random) {
        tally.Add(static_cast<LD>(bindID), num);
    } else {
        // The material pool depends on the chest page, while the spice pool comes from the
        // profile.
        const std::vector<LD> pool = isDark ? AmuletDB::GetMaterialDrawList(cheskPage) : UserProfile::IngPossibleDrops();
        if (pool.empty()) Log::Warning("UI_RewardPopup: the random spice or material pool is empty; the row grants nothing");
        const int cap = Tuning::GetRewardDistributionMax(isDark ? IT::Material : IT::Spice, num);
        // The bound follows what is still to be given: with num = 40 it starts at 10, and after a
        // stack of 8 it is (40 - 8) / 4 = 8. Stacks therefore stay mixed for longer than with
        // tokens and become 1 only when fewer than 12 are left.
        tally = Split<LD>(pool, num, cap, true, [num](int sum) { return (num - sum) / 4; }, [](LD) { return false; });
    }
    if (tally.entries.empty()) return;
    // The row's side, not its kind, decides: dark rows grant materials, light rows spices.
    if (isDark) SortStable<LD>(tally.entries, [](const auto& e) { return AmuletDB::GetMaterialValue(e.first, e.second); });
    else SortStable<LD>(tally.entries, [](const auto& e) { return e.second; });
    for (const auto& [drop, n] : tally.entries) prizes.push_back({isDark ? IT::Material : IT::Spice, n, drop, isDark, 0});
    (isDark ? GeneralManager::materialAddPotID : GeneralManager::spiceAddPotID) = r;
    // Materials and spices go through the same profile call, so the id must already be in the
    // field for the row's side.
    UserProfile::AddRecipeItem(tally.entries, save);
}

// A random row is built in stages: a tier per slot, an optional assisted hero, a hero per slot,
// then extra figurines spread over the heroes drawn so far. A fixed row skips all of this and
// grants num of the hero bindID.
void UI_RewardPopup::CreateFigurine(int num, int bindID, bool isDark, bool random, bool save, DataUpEnums::AddPotID r) {
    OrderedTally<int> tally;
    if (!random) {
        tally.Add(bindID, num);
    } else {
        const HeroDB::Heroes heroes = isDark ? HeroDB::GetAllData_Dark() : HeroDB::GetAllData();
        // Tier odds in the order Legendary, Epic, Rare, Common.
        const auto odds = isDark ? Tuning::ChestTierRarityOdds : Tuning::GetChestTierRarityOdds();
        // A page beyond the odds table draws Common heroes only.
        const std::vector<int> row = cheskPage < static_cast<int>(odds.size()) ? odds[static_cast<std::size_t>(cheskPage)]
                                                                              : std::vector<int>{0, 0, 0, 100};
        // Percentages become fractions, and a short row counts its absent tiers as 0. The Common
        // entry is not read, since Common takes whatever the other three leave.
        const float L = static_cast<float>(row.size() > 0 ? row[0] : 0) / 100, E = static_cast<float>(row.size() > 1 ? row[1] : 0) / 100,
                    R = static_cast<float>(row.size() > 2 ? row[2] : 0) / 100;
        const int slots = cheskPage + 1;
        // The slots' tiers are drafted first, then the assistance is rolled, then each slot
        // not taken by the assisted hero draws its hero: the order of the draws a seed replays.
        std::vector<Tier> drafted;
        for (int s = 0; s < slots; ++s) {
            const float v = Random::Value();
            // The thresholds stack up as Epic, Rare, Legendary. For a row of 5, 15, 30, 50 a value
            // below 0.15 is Epic, below 0.45 Rare, below 0.50 Legendary, and the rest Common.
            drafted.push_back(v < E ? Tier::Epic : v < E + R ? Tier::Rare : v < E + R + L ? Tier::Legendary : Tier::Common);
        }
        std::vector<std::shared_ptr<HeroData>> slotHeroes;
        // Counts the figurines beyond one per slot, not the total granted.
        int n = 0;
        int firstTierSlot = 0;
        // Chest assistance: a locked hero close to its unlock fills the first slot with 2.
        if (cheskPage > 0 && Tuning::IsChestAssistanceEnabled(StateManager::DarkMode())) {
            std::vector<std::shared_ptr<HeroData>> candidates;
            for (const auto& h : heroes)
                if (h && h->IsLocked() && !h->IsReadyToUnlock()) candidates.push_back(h);
            // Ranks a locked hero by the figurines still needed plus a handicap for its tier;
            // lower is closer. Tier value 2 with 30 required and 20 owned gives 5 + 30 - 20 = 15.
            auto value = [](const HeroData& h) {
                static constexpr int addons[] = {50, 0, 5, 7, 10, 0};
                // The clamp keeps the index inside the six addons; the requirement lookup still
                // gets the unclamped tier value.
                const int tier = std::clamp(h.TierValue(), 0, 5);
                return addons[tier] + Tuning::GetHeroUnlockFigurineRequirement(h.TierValue(), h.Index) -
                       UserProfile::GetFigurines(h.Index);
            };
            std::stable_sort(candidates.begin(), candidates.end(),
                             [&](const auto& a, const auto& b) { return value(*a) < value(*b); });
            // The pick is made among the 4 closest heroes, or the 3 closest once there are 10 or
            // more. With 4 candidates or fewer there is no assistance and no draw is used.
            const std::size_t m = candidates.size() < 10 ? 4 : 3;
            if (candidates.size() > m) {
                const auto& pick = candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(m)))];
                slotHeroes.push_back(pick);
                tally.Add(pick->Index, 2);
                // The assisted slot gives 2 instead of 1, so one of the extras is already spent.
                n = 1;
                // The tier drafted for slot 0 is dropped, but its draw has been made, so the tiers
                // of the other slots do not shift.
                firstTierSlot = 1;
            }
        }
        for (int s = firstTierSlot; s < slots; ++s) {
            const Tier tier = drafted[static_cast<std::size_t>(s)];
            std::vector<std::shared_ptr<HeroData>> ofTier;
            int total = 0;
            for (const auto& h : heroes)
                if (h && h->Tier == tier) {
                    ofTier.push_back(h);
                    total += h->Odds;
                }
            if (ofTier.empty() || total <= 0) {
                // An empty tier leaves its slot empty; it takes no part in the extra draws.
                Log::Warning("UI_RewardPopup: no hero of tier " + Enums::ToString(tier) + " to draw; the slot stays empty");
                continue;
            }
            const float pick = Random::Value();
            int cumulative = 0;
            for (const auto& h : ofTier) {
                cumulative += h->Odds;
                // Weighted draw by Odds: with 10, 30 and 60 the shares end at 0.1, 0.4 and 1, so a
                // pick of 0.35 takes the second hero.
                if (static_cast<float>(cumulative) / static_cast<float>(total) >= pick) {
                    slotHeroes.push_back(h);
                    tally.Add(h->Index, 1);
                    break;
                }
            }
        }
        const float tie = cheskPage < static_cast<int>(Tuning::FigurineTieBreakers.size())
                              ? Tuning::FigurineTieBreakers[static_cast<std::size_t>(cheskPage)]
                              : 1.0f;
        // Extras bring the row up to num. On page 2 with num = 10, three slots give 3 and seven
        // extras follow; with assistance the slots give 4 and six extras follow.
        while (!slotHeroes.empty() && n < num - slots) {
            float total = 0;
            // A hero drawn by two slots is in the list twice and so carries double weight here.
            for (const auto& h : slotHeroes) total += tie * static_cast<float>(h->Odds);
            const float pick = Random::Value();
            float cumulative = 0;
            std::shared_ptr<HeroData> chosen;
            for (const auto& h : slotHeroes) {
                cumulative += tie * static_cast<float>(h->Odds);
                if (total > 0 && cumulative / total >= pick) {
                    chosen = h;
                    break;
                }
            }
            // With a total of 0 no share can be reached, so an even draw over the slots takes over
            // and the loop still moves on.
            if (!chosen) {
                Log::Warning("draft pick problem");
                chosen = slotHeroes[static_cast<std::size_t>(Random::Range(0, static_cast<int>(slotHeroes.size())))];
            }
            tally.Add(chosen->Index, 1);
            ++n;
        }
    }
    if (tally.entries.empty()) return;
    SortStable<int>(tally.entries, [](const auto& e) {
        const std::shared_ptr<HeroData> h = HeroDB::GetData(e.first);
        // The tier outranks the amount as long as amounts stay under 100000: 3 figurines of tier
        // value 2 give 200003, which sorts after 50 of tier value 1 at 100050.
        return (h ? h->TierValue() : 0) * 100000 + e.second;
    });
    // The hero's index travels in the Drop field, from which the card's ShowItemInfo turns it back
    // into a hero lookup.
    for (const auto& [hero, n] : tally.entries) prizes.push_back({IT::Figurine, n, static_cast<LD>(hero), isDark, 0});
    GeneralManager::figAddPotID = r;
    UserProfile::AddFigurines(tally.entries, save);
}

void UI_RewardPopup::CreateBubble(int num, int bindID) {
    // The enemy type goes into BindID rather than Drop, because the card finds the bubble's
    // picture through BindID.
    prizes.push_back({IT::Bubble, num, LD::None, false, bindID});
    UserProfile::AddEnemyBubbles({{static_cast<Enums::EnemyType>(bindID), num}}, false, true);
}

void UI_RewardPopup::CreateKey(int num, bool isDark) {
    // The kind and the balance must follow the same side, since the card later picks the balance
    // it shows from the kind alone.
    prizes.push_back({isDark ? IT::DarkKey : IT::Key, num, LD::None, isDark, 0});
    if (isDark) UserProfile::SetDarkKeys(UserProfile::DarkKeys() + num);
    else UserProfile::SetKeys(UserProfile::Keys() + num);
}

void UI_RewardPopup::CreateGemKey(int num, bool isDark) {
    prizes.push_back({isDark ? IT::DarkGemKey : IT::GemKey, num, LD::None, isDark, 0});
    if (isDark) UserProfile::SetDarkGemKeys(UserProfile::DarkGemKeys() + num);
    else UserProfile::SetGemKeys(UserProfile::GemKeys() + num);
}

void UI_RewardPopup::CreateSuperGemKey(int num, bool isDark) {
    prizes.push_back({isDark ? IT::DarkSuperGemKey : IT::SuperGemKey, num, LD::None, isDark, 0});
    if (isDark) UserProfile::SetDarkSuperGemKeys(UserProfile::DarkSuperGemKeys() + num);
    else UserProfile::SetSuperGemKeys(UserProfile::SuperGemKeys() + num);
}

void UI_RewardPopup::CreateArenaCoins(int num) {
    prizes.push_back({IT::ArenaCoins, num, LD::None, false, 0});
    UserProfile::SetArenaCoins(UserProfile::ArenaCoins() + num);
}

void UI_RewardPopup::CreateEvo(int num, int bindID, DataUpEnums::AddPotID r) {
    GeneralManager::evoAddPotID = r;
    // BindID carries the evo, from which the card derives both its sprite name and its colours.
    prizes.push_back({IT::Evo, num, LD::None, false, bindID});
    UserProfile::AddEvo(static_cast<Enums::Evos>(bindID), num, false);
}

void UI_RewardPopup::CreateSpriterRain(int num, int bindID, bool isDark, DataUpEnums::AddPotID r) {
    // Unlike evos and bubbles, the id goes into Drop, which is where ShowItemInfo reads it for
    // this kind.
    prizes.push_back({IT::SpriterRain, num, static_cast<LD>(bindID), isDark, 0});
    GeneralManager::spriterRainAddPotID = r;
    UserProfile::AddSpriterRains(bindID, num, true);
}

}  // namespace qm
