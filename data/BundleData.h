#pragma once
#include <memory>
#include <string>

#include "data/Enums.h"
#include "data/HeroData.h"

namespace qm {

// The gem-shop bundle on offer: a figurine bundle for one hero, the starter pack or a
// chest bundle, with its rewards, gem price and title text key.
class BundleData {
public:
    BundleData() = default;
    // Figurine bundle of a hero.
    explicit BundleData(std::shared_ptr<::qm::HeroData> hd);
    // The starter pack, or else the chest bundle currently offered.
    BundleData(bool starterPack, bool isDark);

    int HeroIndex = 0;
    int FigReward = 0;
    int EnergyReward = 0;
    // Gold, or dark gold in a dark bundle.
    int GoldReward = 0;
    // Figurine bundle: hero tier - 1; chest bundle: chest-bundle index; starter pack: -1.
    int BundleIndex = 0;
    int GemCost = 0;
    int GemRewardPrice = 0;
    float GemStartRewardPrice = 0.0f;
    int GemReward = 0;
    Enums::BundleTypes BundleType = Enums::BundleTypes::None;
    std::string BundleNameID;
    std::shared_ptr<::qm::HeroData> HeroData;
    bool IsDark = false;

    // The profile's purchase flag of this bundle's shop.
    bool SoldOut() const;
};

}  // namespace qm
