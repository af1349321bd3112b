// The chest prize draw of a chest opened in the store, the daily popup or a bundle: what the
// chest holds is drawn from the engine's seeded generator, granted to the profile at once and
// laid out as prize cards for the reveal. Records come in the order gold, spices or
// materials, tokens, figurines, each group sorted ascending (stable).
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/AmuletDB.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "results/UI_ResultsPopup.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/StateManager.h"
#include "shop/UI_ChestPopup.h"
#include "shop/UI_ShopPopup.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {

using IT = Enums::ItemType;
using LD = Enums::LevelDrop;
using Tier = Enums::HeroTier;
using Pot = DataUpEnums::AddPotID;

// A kind -> amount map that keeps the order in which kinds first entered.
template <class K>
struct Tally {
    std::vector<std::pair<K, int>> entries;
    bool Has(K key) const {
        return std::any_of(entries.begin(), entries.end(), [key](const auto& e) { return e.first == key; });
    }
    void Add(K key, int n) {
        for (auto& [k, v] : entries)
            if (k == key) {
                v += n;
                return;
            }
        entries.emplace_back(key, n);
    }
};

// max(1, Range(1, x)): 1 whenever x <= 2.
int Stack(int x) { return x > 1 ? std::max(1, Random::Range(1, x)) : 1; }

template <class T>
T At(const std::vector<T>& list, std::size_t i, T fallback) {
    return i < list.size() ? list[i] : fallback;
}

// Stock 50, Common 0, Rare 5, Epic 7, Legendary 10, None 0, plus what the unlock still needs.
int ChestAssistantValue(const HeroData& hero) {
    static constexpr int kAddons[] = {50, 0, 5, 7, 10, 0};
    const int tier = std::clamp(hero.TierValue(), 0, 5);
    return kAddons[tier] + Tuning::GetHeroUnlockFigurineRequirement(hero.TierValue(), hero.Index) -
           UserProfile::GetFigurines(hero.Index);
}

// The first entry whose cumulative weight over the total reaches a fraction drawn now; -1 when
// no entry qualifies (all weights zero).
int WeightedPick(const std::vector<float>& weights) {
    float total = 0;
    for (float w : weights) total += w;
    const float v = Random::Value();
    float cumulative = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        cumulative += weights[i];
        if (total > 0 && cumulative / total >= v) return static_cast<int>(i);
    }
    return -1;
}

// The bundle page's own chest brings no gold pile: the bundle pays its gold itself.
bool ShopShowsBundlePage() {
    return UI_ShopPopup::ShopExists() && StateManager::ScreenState() == Enums::ScreenState::Shop &&
           UI_ShopPopup::ShopPage == UI_ShopPopup::ShopPages::BuyBundles;
}

}  // namespace

void UI_ResultsPopup::CreateShopPrizes() {
    const int page = std::clamp(static_cast<int>(UI_ChestPopup::ChestsPage), 0, 2);
    const bool dark = GeneralManager::isPayOutReward ? GeneralManager::payoutRewardIsDark : GetIsDark();
    const std::size_t p = static_cast<std::size_t>(page);
    const std::size_t level = static_cast<std::size_t>(std::max(0, chestLevel));

    // 1. The totals of the page and side.
    int gold = 0, I = 0, T = 0, F = 0;
    if (page == 0) {
        const Tuning::IntArray ings = Tuning::ShopGoldChestRewardIngredients, toks = Tuning::ShopGoldChestRewardTokens;
        I = dark ? Tuning::ShopGoldChestRewardMaterials_Dark : At(ings, std::min(level, ings.size() - 1), 0);
        T = dark ? Tuning::ShopGoldChestRewardTokens_Dark : At(toks, std::min(level, toks.size() - 1), 0);
        F = dark ? Tuning::ShopGoldChestRewardFigurine_Dark : Tuning::ShopGoldChestRewardFigurine;
    } else {
        const std::size_t r = p - 1;
        gold = At(dark ? Tuning::GemChestRewardsGold_Dark() : Tuning::GemChestRewardsGold(), r, 0);
        I = At(dark ? Tuning::GemChestRewardsIngredients_Dark() : Tuning::GemChestRewardsIngredients(), r, 0);
        T = At(dark ? Tuning::GemChestRewardsTokens_Dark() : Tuning::GemChestRewardsTokens(), r, 0);
        F = At(dark ? Tuning::GemChestRewardsFigurines_Dark() : Tuning::GemChestRewardsFigurines(), r, 0);
    }

    // 2. The gold pile of the gem chests.
    if (page >= 1 && Quillmoor_ControllerDB::Instance().JudgeLimit("boxGold") && !ShopShowsBundlePage()) {
        if (dark) {
            prizes.push_back({IT::DarkGold, LD::None, gold});
            UserProfile::SetDarkGold(UserProfile::DarkGold() + gold);
        } else {
            const int before = UserProfile::Gold();
            prizes.push_back({IT::Gold, LD::None, gold});
            Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGold(gold, DataUpEnums::CostPotID::None, Pot::ChestReward,
                                                                        before, before + gold);
            UserProfile::SetGold(before + gold);
        }
    }

    // 3. Spice or material stacks: a new kind while fewer than the cap are in, else one of them.
    {
        const std::vector<LD> pool = dark ? AmuletDB::GetMaterialDrawList(page) : UserProfile::IngPossibleDrops();
        const int cap = Tuning::GetRewardDistributionMax(dark ? IT::Material : IT::Spice, I);
        Tally<LD> tally;
        if (pool.empty() && I >= 1) Log::Warning("UI_ResultsPopup: no spice or material to draw; the chest holds none");
        for (int sum = 0; I >= 1 && !pool.empty() && sum < I;) {
            std::vector<LD> list;
            if (static_cast<int>(tally.entries.size()) < cap) list = pool;
            else
                for (const auto& e : tally.entries) list.push_back(e.first);
            const int stack = Stack((I - sum) / 4);
            const LD kind = list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
            tally.Add(kind, stack);
            sum += stack;
        }
        std::stable_sort(tally.entries.begin(), tally.entries.end(), [dark](const auto& a, const auto& b) {
            return dark ? AmuletDB::GetMaterialValue(a.first, a.second) < AmuletDB::GetMaterialValue(b.first, b.second)
                        : a.second < b.second;
        });
        for (const auto& [kind, n] : tally.entries) prizes.push_back({dark ? IT::Material : IT::Spice, kind, n});
        if (!tally.entries.empty()) {
            (dark ? GeneralManager::materialAddPotID : GeneralManager::spiceAddPotID) = Pot::ChestReward;
            UserProfile::AddRecipeItem(tally.entries, true);
        }
    }

    // 4. Token stacks. The bound is T div 4 - sum, not (T - sum) div 4: with T < 12 every stack is 1.
    std::vector<int> draftedTokensIndexes;
    {
        const std::vector<LD>& pool = dark ? UserProfile::DarkTokensPossibleDrops() : UserProfile::TokensPossibleDrops();
        const int cap = Tuning::GetRewardDistributionMax(IT::Token, T);
        Tally<LD> tally;
        if (pool.empty() && T >= 1) Log::Warning("UI_ResultsPopup: no hero can take tokens; the chest holds none");
        for (int sum = 0; T >= 1 && !pool.empty() && sum < T;) {
            std::vector<LD> list;
            if (static_cast<int>(tally.entries.size()) < cap) list = pool;
            else
                for (const auto& e : tally.entries) list.push_back(e.first);
            const int size = static_cast<int>(list.size());
            int j = Random::Range(0, size);
            const std::shared_ptr<HeroData> hero = HeroDB::GetData(Enums::ToInt(list[static_cast<std::size_t>(j)]));
            if (hero && hero->IsMaxedOut()) j = Random::Range(0, size);
            const LD kind = list[static_cast<std::size_t>(j)];
            const int stack = Stack(T / 4 - sum);
            if (!tally.Has(kind)) draftedTokensIndexes.push_back(Enums::ToInt(kind));
            tally.Add(kind, stack);
            sum += stack;
        }
        std::stable_sort(tally.entries.begin(), tally.entries.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        for (const auto& [kind, n] : tally.entries) prizes.push_back({IT::Token, kind, n});
        if (!tally.entries.empty()) {
            GeneralManager::tokenAddPotID = Pot::ChestReward;
            UserProfile::AddTokens(tally.entries, true);
        }
    }

    // 5. Pity: the counter of the page and side has reached its threshold (and is reset).
    const bool pity = UserProfile::JudgeGetChestLast(page, dark);
    const Tuning::TierArray pityTiers = Tuning::GetChestLastestFigTier();
    const Tier pityTier = p < pityTiers.size() ? pityTiers[p] : Tier::Legendary;
    const HeroDB::Heroes heroes = dark ? HeroDB::GetAllData_Dark() : HeroDB::GetAllData();

    Tally<int> figs;
    const std::shared_ptr<HeroData> hero3 = HeroDB::GetData(3), hero4 = HeroDB::GetData(4);
    // 6. The tutorial's magic chest gives hero 4 exactly what its unlock needs.
    if (chestType == Enums::ChestTypes::ShopGem && TutorialManager::IsTutorialAvailable() && hero4 && hero4->IsLocked() &&
        hero3 && !hero3->IsLocked() && !pity) {
        figs.Add(4, Tuning::GetHeroUnlockFigurineRequirement(hero4->TierValue(), 4));
    } else {
        // 7. Drafted tiers, in the odds row's order Legendary, Epic, Rare, Common.
        const Tuning::IntTable odds = dark ? Tuning::ChestTierRarityOdds : Tuning::GetChestTierRarityOdds();
        const std::vector<int> row = At(odds, p, std::vector<int>{0, 0, 0, 100});
        const float L = static_cast<float>(At(row, 0, 0)), E = static_cast<float>(At(row, 1, 0)),
                    R = static_cast<float>(At(row, 2, 0));
        std::vector<Tier> draftedtiers;
        for (int s = 0; s <= page; ++s) {
            const float v = Random::Value();
            draftedtiers.push_back(v < E / 100   ? Tier::Epic
                                   : v < (E + R) / 100       ? Tier::Rare
                                   : v < (E + R + L) / 100 ? Tier::Legendary
                                                           : Tier::Common);
        }
        if (pity) draftedtiers.assign(1, pityTier);

        // 8. Chest assistance, then a hero of each drafted tier.
        std::vector<std::shared_ptr<HeroData>> slotHeroes;
        bool assisted = false;
        if (page >= 1 && !pity && Tuning::IsChestAssistanceEnabled(StateManager::DarkMode())) {
            std::vector<std::shared_ptr<HeroData>> candidates;
            for (const auto& h : heroes)
                if (h && h->IsLocked() && !h->IsReadyToUnlock() && h->IsSatisfyFigureOpen() &&
                    std::find(draftedTokensIndexes.begin(), draftedTokensIndexes.end(), h->Index) ==
                        draftedTokensIndexes.end())
                    candidates.push_back(h);
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const auto& a, const auto& b) { return ChestAssistantValue(*a) < ChestAssistantValue(*b); });
            const std::size_t m = (chestType == Enums::ChestTypes::ShopGem ? 5u : 3u) + (candidates.size() < 10 ? 1u : 0u);
            if (candidates.size() > m) {
                const auto& pick = candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(m)))];
                slotHeroes.push_back(pick);
                figs.Add(pick->Index, 2);
                assisted = true;
            }
        }
        for (std::size_t s = assisted ? 1 : 0; s < draftedtiers.size(); ++s) {
            std::vector<std::shared_ptr<HeroData>> ofTier;
            std::vector<float> weights;
            for (const auto& h : heroes)
                if (h && h->Tier == draftedtiers[s]) {
                    ofTier.push_back(h);
                    weights.push_back(static_cast<float>(h->Odds));
                }
            const int pick = ofTier.empty() ? -1 : WeightedPick(weights);
            if (pick < 0) {
                // A tier without a hero of the side leaves its slot empty.
                Log::Warning("UI_ResultsPopup: no hero of tier " + Enums::ToString(draftedtiers[s]) +
                             " to draw; the slot stays empty");
                continue;
            }
            const std::shared_ptr<HeroData>& h = ofTier[static_cast<std::size_t>(pick)];
            slotHeroes.push_back(h);
            if (figs.Has(h->Index)) figs.Add(h->Index, 1);
            else figs.Add(h->Index, pity ? F : 1);
            if (pity) break;
        }

        // 9. Extra figurines among the slot heroes, weighted by the page's tie-breaker.
        if (!pity) {
            const float tie = At(Tuning::FigurineTieBreakers, p, 1.0f);
            const int slots = static_cast<int>(draftedtiers.size());
            for (int n = assisted ? 1 : 0; !slotHeroes.empty() && n < F - slots; ++n) {
                std::vector<float> weights;
                for (const auto& h : slotHeroes) weights.push_back(tie * static_cast<float>(h->Odds));
                int pick = WeightedPick(weights);
                if (pick < 0) {
                    Log::Warning("draft pick problem");
                    pick = Random::Range(0, static_cast<int>(slotHeroes.size()));
                }
                figs.Add(slotHeroes[static_cast<std::size_t>(pick)]->Index, 1);
            }
        }
    }

    // 10. Figurine records by tier, then amount; a high tier drawn by luck restarts the pity count.
    std::stable_sort(figs.entries.begin(), figs.entries.end(), [](const auto& a, const auto& b) {
        const std::shared_ptr<HeroData> ha = HeroDB::GetData(a.first), hb = HeroDB::GetData(b.first);
        const int ta = ha ? ha->TierValue() : 0, tb = hb ? hb->TierValue() : 0;
        return ta != tb ? ta < tb : a.second < b.second;
    });
    for (const auto& [index, n] : figs.entries) {
        const std::shared_ptr<HeroData> h = HeroDB::GetData(index);
        if (!pity && h && h->TierValue() >= Enums::ToInt(pityTier)) UserProfile::SetChestLastNum(page, 0, true, dark);
        prizes.push_back({IT::Figurine, static_cast<LD>(index), n});
    }
    if (!figs.entries.empty()) {
        GeneralManager::figAddPotID = Pot::ChestReward;
        UserProfile::AddFigurines(figs.entries, true);
    }
}

}  // namespace qm
