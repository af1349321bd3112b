/*
 * Fills in a shop offer's rewards, price and title key when it is constructed. The hero
 * constructor derives the table row from the hero's tier; the other takes fixed starter amounts or
 * the chest row whose index the profile holds. Where a row is absent, both warn and return with
 * the remaining fields at their defaults.
 */
#include "data/BundleData.h"

#include "data/BundleNames.h"
#include "data/PlayerRecord.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace qm {

namespace {
// Rejects negative indexes before the cast, which would turn them into huge ones.
bool InRows(int index, std::size_t rows) { return index >= 0 && static_cast<std::size_t>(index) < rows; }
}  // namespace

BundleData::BundleData(std::shared_ptr<::qm::HeroData> hd) : BundleType(Enums::BundleTypes::Fig) {
    HeroData = std::move(hd);
    // Tests the member, because hd is empty after the move.
    if (!HeroData) {
        Log::Warning("BUNDLE WITHOUT HERO");
        return;
    }
    IsDark = HeroData->IsDark;
    HeroIndex = HeroData->Index;
    switch (HeroData->Tier) {
        case Enums::HeroTier::Rare: FigReward = 10; break;
        case Enums::HeroTier::Epic: FigReward = Random::Range(5, 8); break;
        case Enums::HeroTier::Legendary: FigReward = Random::Range(8, 10); break;
        default: FigReward = 5; break;
    }
    BundleIndex = HeroData->TierValue() - 1;
    const auto rows = IsDark ? Tuning::DarkFigBundlePackages() : Tuning::FigBundlePackages();
    const auto figCosts = IsDark ? Tuning::DarkBundleFigCosts() : Tuning::BundleFigCosts();
    const auto& names = IsDark ? BundleNames::Dark() : BundleNames::Light();
    // The order counts: the row's length is read only once the index is known to be inside the
    // table. On failure FigReward and BundleIndex stay set, but the title key is empty and the
    // costs are 0.
    if (!InRows(BundleIndex, rows.size()) || !InRows(BundleIndex, figCosts.size()) ||
        !InRows(BundleIndex, names.size()) || rows[static_cast<std::size_t>(BundleIndex)].size() < 3) {
        // Only Common to Legendary heroes have a bundle row.
        Log::Warning("NO FIGURINE BUNDLE FOR TIER -> " + Enums::ToString(HeroData->Tier));
        return;
    }
    const auto& row = rows[static_cast<std::size_t>(BundleIndex)];
    BundleNameID = names[static_cast<std::size_t>(BundleIndex)];
    // The base price plus a price per figurine, so FigReward must be settled first. A base of 20,
    // a figurine cost of 3 and 10 figurines give 50.
    GemCost = row[2] + figCosts[static_cast<std::size_t>(BundleIndex)] * FigReward;
    EnergyReward = row[0];
    GoldReward = row[1];
}

BundleData::BundleData(bool starterPack, bool isDark) : IsDark(isDark) {
    const std::string prefix = isDark ? "dark_" : "";
    if (starterPack) {
        BundleType = Enums::BundleTypes::Starter;
        BundleIndex = -1;
        EnergyReward = isDark ? Tuning::DarkStarterPackageEnergy : Tuning::StarterPackageEnergy;
        GoldReward = isDark ? Tuning::DarkStarterPackageGold : Tuning::StarterPackageGold;
        GemReward = isDark ? Tuning::DarkStarterPackageGems : Tuning::StarterPackageGems;
        BundleNameID = prefix + "shop_bundle_starter";
        return;
    }
    BundleType = Enums::BundleTypes::Chest;
    BundleIndex = isDark ? PlayerRecord::Get().BundleChestIndexDark() : PlayerRecord::Get().BundleChestIndex();
    // Set before the range test, so even a chest index without a row has a title key. Dark index 2
    // gives "dark_shop_bundle_2".
    BundleNameID = prefix + "shop_bundle_" + std::to_string(BundleIndex);
    const auto rows = isDark ? Tuning::DarkChestBundles() : Tuning::ChestBundles();
    if (!InRows(BundleIndex, rows.size()) || rows[static_cast<std::size_t>(BundleIndex)].size() < 3) {
        Log::Warning("NO CHEST BUNDLE -> " + std::to_string(BundleIndex));
        return;
    }
    const auto& row = rows[static_cast<std::size_t>(BundleIndex)];
    EnergyReward = row[0];
    GoldReward = row[1];
    GemReward = row[2];
}

bool BundleData::SoldOut() const {
    // One flag per shop, whatever the bundle type.
    return IsDark ? PlayerRecord::Get().BundlePurchased_Dark() : PlayerRecord::Get().BundlePurchased();
}

}  // namespace qm
