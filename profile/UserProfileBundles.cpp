// The shop bundles: one bundle per side (light and dark) in cycles of BundleCycleInDays days
// of offer and BundleCooldownInDays days without one. The first cycle of a side offers its
// starter pack; later cycles alternate a figurine bundle of a locked hero with a chest bundle
// whose tier rises with each one bought.
#include <algorithm>
#include <string>

#include "data/HeroDB.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Preferences.h"
#include "profile/ProfileNotices.h"
#include "profile/ProfileState.h"
#include "profile/ProfileTimer.h"
#include "profile/UserProfile.h"
#include "reporting/PendingReports.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"

namespace qm {
namespace {

using Type = Enums::BundleTypes;

// These three return references into the profile, so an assignment through them changes the
// profile itself. An empty optional means that the side has no bundle.
std::optional<BundleData>& Current(bool isDark) { return isDark ? Profile().bundleDataDark : Profile().bundleData; }
std::vector<int>& History(bool isDark) { return isDark ? Profile().bundleHistoryDark : Profile().bundleHistory; }
bool& SoldOutFlag(bool isDark) { return isDark ? Profile().bundlePurchasedDark : Profile().bundlePurchased; }

}  // namespace

int UserProfile::GetBundleRemainingSeconds() {
    return ProfileTimer::RemainingSecs(Profile().bundleStartTime, Tuning::BundleCycleInSecs);
}

// A query that can change state: once the cooldown is over it starts the next cycle. With a
// cooldown of 100 seconds, a remainder of 0 is still on sale, -40 is cooldown, and -100 resets and
// returns false.
bool UserProfile::CheckForBundleCooldown() {
    const int remaining = GetBundleRemainingSeconds();
    if (remaining >= 0) return false;
    // Widened before the negation, because negating the smallest int would overflow.
    if (-static_cast<std::int64_t>(remaining) < Tuning::BundleCooldownInSecs) return true;
    ResetBundles();
    return false;
}

// The pointer leads into the profile's slot, so a later ResetBundles changes what it shows. An
// empty light slot starts a new cycle but still gives null for this call; the next call finds the
// new bundle.
const BundleData* UserProfile::GetBundleData(bool isDark) {
    auto& bundle = Current(isDark);
    if (bundle) return &*bundle;
    if (!isDark) {
        ResetBundles();
        return nullptr;
    }
    // With dark mode unlocked an empty slot stays empty until ResetBundles fills it. While dark
    // mode is locked ResetBundles makes no dark bundle, so one is made here on demand.
    if (IsDarkModeUnlocked()) return nullptr;
    bundle.emplace(false, true);
    SaveBundles();
    return &*bundle;
}

void UserProfile::ResetBundles() {
    ProfileState& s = Profile();
    SaveScope once;
    s.bundleStartTime = ProfileNow();
    s.bundlePurchased = s.bundlePurchasedDark = false;
    CreateBundle(false);
    // Cleared after CreateBundle, which picks the starter pack while it is available. The dark
    // flag is left alone while dark mode is locked, so that side's starter pack is not used up
    // before it can be offered.
    s.starterBundleAvailable = false;
    if (IsDarkModeUnlocked()) {
        CreateBundle(true);
        s.starterBundleAvailableDark = false;
    }
    Preferences::SetInt(BundleNotifyKey, 1);
    // The load commits its preferences once, at its end.
    if (!IsLoading()) Preferences::Save();
    if (XPLevel() > Tuning::BundleNotiXpFilter) ProfileNotices::ShopAndChestChanged().Raise();
    SaveBundles();
}

// The starter pack goes first. Otherwise the last kind is asked for before SaveBundles stores the
// new one, so a figurine bundle is followed by a chest bundle. If no hero can be drawn, a chest
// bundle takes the place.
void UserProfile::CreateBundle(bool isDark) {
    SaveScope once;
    auto& bundle = Current(isDark);
    if (isStarterPackAvailable(isDark)) {
        bundle.emplace(true, isDark);
    } else if (BundleType(isDark) == Type::Fig) {
        bundle.emplace(false, isDark);
    } else if (auto hero = DrawBundleFig(isDark)) {
        bundle.emplace(hero);
        (isDark ? Profile().bundleDataIndexDark : Profile().bundleDataIndex) = hero->Index;
    } else {
        bundle.emplace(false, isDark);
    }
    Save();
}

// Narrows the locked heroes down by history and then by missing figurines, and picks one at
// random. Null tells CreateBundle to fall back to a chest bundle.
std::shared_ptr<HeroData> UserProfile::DrawBundleFig(bool isDark) {
    std::vector<std::shared_ptr<HeroData>> candidates;
    for (const auto& hero : isDark ? HeroDB::GetAllData_Dark() : HeroDB::GetAllData())
        if (hero && hero->IsLocked() && !hero->IsReadyToUnlock()) candidates.push_back(hero);
    // With fewer than two candidates the history is cleared instead of applied, so a single
    // remaining hero can be offered again.
    if (candidates.size() < 2) {
        ClearBundleHistory(isDark);
    } else {
        const auto& history = History(isDark);
        std::erase_if(candidates, [&](const auto& h) {
            return std::find(history.begin(), history.end(), h->Index) != history.end();
        });
        // Every candidate was offered: the history starts over, and this draw offers none.
        if (candidates.empty()) ClearBundleHistory(isDark);
    }
    const auto& ranges = Tuning::FigBundleTierPackagesMinMax;
    std::vector<std::shared_ptr<HeroData>> eligible;
    for (const auto& hero : candidates) {
        const auto range = ranges.find(hero->Tier);
        if (range == ranges.end() || range->second.size() < 2) continue;
        const int missing = hero->FigCost() - GetFigurines(hero->Index);
        // Both ends count. For a range of 20 to 60 and a cost of 100, a hero with 50 figurines
        // lacks 50 and is eligible; one with 90 lacks 10 and is not.
        if (missing >= range->second[0] && missing <= range->second[1]) eligible.push_back(hero);
    }
    if (eligible.empty()) {
        // Clearing lets heroes that the history filtered out return in the next draw.
        ClearBundleHistory(isDark);
        return nullptr;
    }
    auto hero = eligible[static_cast<std::size_t>(Random::Range(0, static_cast<int>(eligible.size())))];
    AddFigToBundleHistory(hero->Index, isDark);
    return hero;
}

void UserProfile::SaveBundles() {
    ProfileState& s = Profile();
    auto store = [](const std::optional<BundleData>& bundle, Type& kind, int& index) {
        if (!bundle) {
            kind = Type::None;
            return;
        }
        kind = bundle->BundleType;
        // The stored index has two meanings, a hero for a figurine bundle and a bundle index
        // otherwise, so LoadBundles must look at the kind first. An empty slot stores None and
        // leaves the old index.
        index = bundle->BundleType == Type::Fig ? bundle->HeroIndex : bundle->BundleIndex;
    };
    if (!s.bundleData) Log::Info("bundleData is null!!");
    store(s.bundleData, s.bundleType, s.bundleDataIndex);
    store(s.bundleDataDark, s.bundleTypeDark, s.bundleDataIndexDark);
    Save();
}

void UserProfile::LoadBundles() {
    ProfileState& s = Profile();
    auto load = [](bool isDark, Type kind, int index) {
        auto& bundle = Current(isDark);
        if (kind == Type::Fig) {
            auto hero = HeroDB::GetData(index);
            if (!hero) {
                Log::Error("_bundleData = new BundleData(heroData) NULL!");
                bundle.reset();
                return;
            }
            bundle.emplace(hero);
        } else {
            // A negative index marks the starter pack: it sets the same constructor argument that
            // CreateBundle passes as true for it.
            bundle.emplace(index < 0, isDark);
        }
    };
    if (s.bundleType == Type::None)
        ResetBundles();
    else
        load(false, s.bundleType, s.bundleDataIndex);
    if (s.bundleTypeDark != Type::None) load(true, s.bundleTypeDark, s.bundleDataIndexDark);
}

void UserProfile::ClearBundleHistory(bool isDark) {
    Log::Info(std::string("cleaning... dark ? ") + (isDark ? "True" : "False"));
    History(isDark).clear();
    Save();
}

void UserProfile::AddFigToBundleHistory(int index, bool isDark) {
    History(isDark).push_back(index);
    Save();
}

const std::vector<int>& UserProfile::BundleHistory(bool isDark) { return History(isDark); }

// Sells only what the profile has on sale now: the kind and hero must match the current bundle and
// the side must not be sold out. A stale bundle held by the caller is refused before anything is
// granted.
bool UserProfile::PurchaseFigBundle(const BundleData& bundle) {
    const auto& current = Current(bundle.IsDark);
    if (!current || current->BundleType != Type::Fig || bundle.BundleType != Type::Fig ||
        current->HeroIndex != bundle.HeroIndex || SoldOutFlag(bundle.IsDark)) {
        Log::Warning("PurchaseFigBundle REFUSED: not the figurine bundle on sale");
        return false;
    }
    // The rewards are read from a copy, so they stay the same even if a call below replaces the
    // bundle in the slot.
    const BundleData b = *current;
    SaveScope once;
    auto& reporter = Quillmoor_DataUpLoading::GetInstance();
    using AddPot = DataUpEnums::AddPotID;
    PendingReports::figAddPotID = AddPot::FigBundleShop;
    AddFigurines(b.HeroIndex, b.FigReward, false);
    const int energy = Energy();
    reporter.UpLoadingDataForEnergy(b.EnergyReward, DataUpEnums::CostPotID::None, AddPot::FigBundleShop, energy,
                                    energy + b.EnergyReward);
    SetEnergy(energy + b.EnergyReward);
    if (b.IsDark) {
        SetDarkGold(DarkGold() + b.GoldReward);
    } else {
        const int gold = Gold();
        reporter.UpLoadingDataForGold(b.GoldReward, DataUpEnums::CostPotID::None, AddPot::FigBundleShop, gold,
                                      gold + b.GoldReward);
        SetGold(gold + b.GoldReward);
    }
    // Blocks another purchase on this side until ResetBundles clears it.
    SoldOutFlag(b.IsDark) = true;
    Save();
    return true;
}

// Books the purchase but grants no contents. A payout with shouldChangeShopStatue false leaves the
// tier counter and the sold-out flag alone; the other combinations raise the counter and close the
// offer.
void UserProfile::PurchaseChestBundle(bool isDark, bool isPayout, bool shouldChangeShopStatue) {
    if (!isPayout || shouldChangeShopStatue) {
        ++(isDark ? Profile().bundleChestIndexDark : Profile().bundleChestIndex);
        SoldOutFlag(isDark) = true;
    }
    Save();
}

void UserProfile::PurchaseStarterBundle(bool isDark, bool isPayout, bool shouldChangeShopStatue) {
    if (!isPayout || shouldChangeShopStatue) {
        (isDark ? Profile().starterBundleAvailableDark : Profile().starterBundleAvailable) = false;
        SoldOutFlag(isDark) = true;
    }
    Save();
}

void UserProfile::UpdateSoldOutBundle(bool isDark) { SoldOutFlag(isDark) = true; }

}  // namespace qm
