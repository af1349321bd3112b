#pragma once
#include <string>

namespace qm {

// The names of the publisher SDK's custom checkpoints: short lower-camel names of a player
// action, handed by the screens to OrsinaSDKManager::CustomEventDot. Case matters.
class Quillmoor_PointConifg {
public:
    enum class PointConifgEnum {
        Quillmoor_Liquidate, Quillmoor_Skip, Quillmoor_Recovery, Quillmoor_Prepare, Quillmoor_UpgradeStore,
        Quillmoor_UpgradeStoreCompletion, Quillmoor_Buy, Quillmoor_BuyCompletion, Quillmoor_BuyEnergy,
        Quillmoor_VideoEnergy, Quillmoor_OrdinaryBox, Quillmoor_MagicBox, Quillmoor_MysteriousBox,
        Quillmoor_BuyNiamonds1, Quillmoor_BuyNiamonds2, Quillmoor_BuyNiamonds3, Quillmoor_BuyNiamonds4,
        Quillmoor_BuyNiamonds5, Quillmoor_BuyNiamonds6, Quillmoor_BuyNovice, Quillmoor_BuyHero1, Quillmoor_BuyHero2,
        Quillmoor_BuyHero3, Quillmoor_BuyHero4, Quillmoor_BuyMagicBox1, Quillmoor_BuyMagicBox2,
        Quillmoor_BuyMysticalBox1, Quillmoor_BuyMysticalBox2, Quillmoor_HeroUpgrade, Quillmoor_HeroUpgradeCompletion,
        Quillmoor_Arena, Quillmoor_ArenaCompletion, Quillmoor_OnlineRewards, Quillmoor_RaiseLevel,
        Quillmoor_RaiseLevelCompletion, Quillmoor_TeamLeaderChange, Quillmoor_ReplaceHero, Quillmoor_BuyGold1,
        Quillmoor_BuyGold2, Quillmoor_BuyGold3
    };
    static constexpr int kCount = 40;

    // The checkpoint name of type; "" for any value outside 0 to 39. Logs the name.
    static std::string GetPointString(PointConifgEnum type);
};

}  // namespace qm
