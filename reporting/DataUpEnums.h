#pragma once

namespace qm {

// Codes of the game-event reports. Each is a plain integer enumeration numbered 0, 1, 2, ...
// in the order listed; a member travels as its integer value.
struct DataUpEnums {
    // The reason of a spend (key "costId").
    enum class CostPotID {
        None, DailyMarket, UpgradeHeroLevels, GoldShop, DarkGoldShop, FigBundleShop, RefreshLoot,
        SpeedUpStoreSales, BuySuperGemChest, BuyGemChest, BuySuperGemDarkChest, BuyGemDarkChest, ReviveClicked,
        CostGemsEnergy, ConvertGemToCoins, ConvertGemToDarkCoins, ConvertGemToArenaKeys, ConvertGemToEvos,
        ConvertGemToSpices, EnterLevel, LootLevel, HeroUnLock, HeroEvolute, HeroFigToToken, SellToken,
        AmuletUpgrade, StoreUpgrade, SpriterUpgrade
    };
    // The source of a gain (key "additionId").
    enum class AddPotID {
        None, OnlineGift, BattleStatsProfile, BundleShop, GoldShop, ConvertGemToCoins, ChestReward, LevelWinChest,
        LevelLootChest, FirstPay, TotalPay, PassPayFree, PassPayFirst, PassPaySec, DailyTimePay, MonthCardPay,
        WeekCardPay, FreeCardGet, MonthDailyCardGet, WeekDailyCardGet, KeyStorePay, StagePay, GiftTimePay,
        StoreCollect, StoreUpGrade, FigBundleShop, SellTokens, ArenaWinChest, ArenaShop, LevelUpXP,
        TutorialMagicChest, GemsShop, StarterBundle, KeyChestEnough, GiveChapterReward, UpgradeHeroLevels,
        UpgradeHeroEvolve, TTShare, CostGemsEnergy, VideoGetEnergy, DailyMarket, TutorialDarkReward,
        TutorialLightPrimm, HeroFigToToken, ConvertGemToEvos, ConvertGemToSpices, NatureTime, GoldGradePay,
        EvoGradePay, SpriterRainPay, GemGrowthFundFree, GemGrowthFundCheap, GemGrowthFundExpensive,
        GoldGrowthFundFree, GoldGrowthFundCheap, GoldGrowthFundExpensive, DarkGoldGrowthFundFree,
        DarkGoldGrowthFundCheap, DarkGoldGrowthFundExpensive, DarkKeyStorePay
    };
    // A step of the start-up and onboarding guide; only the members reported so far.
    enum class GuideStepID {
        Loading2 = 2,
        FirstSecondWave = 7,
        FirstThirdWave = 8,
        SecondFirstWave = 10,
        SecondSecondWave = 11,
        SecondThirdWave = 12,
        ThirdFirstWave = 21,
        ThirdSecondWave = 22,
        ThirdThirdWave = 23,
        EnterThurthLevel = 33
    };
    // How the player left a level result (key "returnOrNext").
    enum class BackOrNextLevel { Back = 1, Next = 2 };
    // The screen a popup was opened from.
    enum class WindowIDBeforeOpen { MainLobbyEnterGame = 2, MainLobby = 3, PayOutReward = 4 };
};

static_assert(static_cast<int>(DataUpEnums::CostPotID::EnterLevel) == 19);
static_assert(static_cast<int>(DataUpEnums::CostPotID::SpriterUpgrade) == 27);
static_assert(static_cast<int>(DataUpEnums::AddPotID::GemsShop) == 31);
static_assert(static_cast<int>(DataUpEnums::AddPotID::NatureTime) == 46);
static_assert(static_cast<int>(DataUpEnums::AddPotID::DarkKeyStorePay) == 59);

}  // namespace qm
