#pragma once
#include <string_view>

namespace qm {

// The vocabulary of the game-event channel. Each enumeration is a plain integer enumeration
// numbered 0, 1, 2, ... in the order listed, and a member travels as its integer value. Only
// two kinds of name ever reach a server: an EventID member's name (as "eventName") and a
// UserInfo member's name (as the key of an analytics user property).
struct DataUpEnums {
#define QM_DATAUP_EVENTS(X)                                                                                     \
    X(Gold) X(Gem) X(Xp) X(Token) X(Fig) X(Evo) X(Spice) X(Material) X(Energy) X(PlayerUp) X(HeroUp)           \
    X(HeroUnlock) X(HeroUpStar) X(MaterialUp) X(StoreUp) X(StoreReady) X(StoreCollect) X(XpPopupOpen)           \
    X(LevelOver3) X(QuickLoot) X(QuickLootReflash) X(SmallStageReward) X(ArenaLevelOver) X(ArenaStoreOpen)      \
    X(ArenaStoreBuy) X(ArenaStoreClose2) X(OnlineGift_Light) X(OnlineGift_Dark) X(StageGiftPayPopupOpen)        \
    X(StageGiftPayPopupBuy) X(TotalPayPopupOpen) X(TotalPayPopupGoShop) X(TotalPayPopupGet)                     \
    X(PassPayInsidePopupOpen) X(PassPayPopupBuy) X(PassPayPopupGet) X(SecPassPayInsidePopupOpen)                \
    X(SecPassPayPopupBuy) X(SecPassPayPopupGet) X(CardPayPopupOpen) X(MonthCardBuy) X(WeekCardBuy)              \
    X(MonthCardRewardGet) X(WeekCardRewardGet) X(FreeCardRewardGet) X(DailyTimePopupOpen) X(DailyTimePopupBuy)  \
    X(KeyStorePopupOpen) X(KeyStorePopupBuy) X(EnergyPopupOpen) X(GemBuyEnergy) X(AdGetEnergy)                  \
    X(ChestPopupOpen) X(ChestInfoOpen) X(ChestBuy) X(ShopPopupOpen) X(DailyShopBuy) X(GoldShopBuy)              \
    X(GemShopBuy) X(BundleShopBuy) X(WatchVideo) X(NewUserEnterGame) X(GuidePoint) X(ArchivesDataError)         \
    X(LoginError) X(FightRoundOver) X(VideoForMonthPop) X(PassLevelButton) X(SpriterRains) X(SpriterUp)         \
    X(FetterActived) X(OpenGrowthFund) X(BuyGrowthFund)
#define QM_DATAUP_MEMBER(name) name,
    // The events, one per reporter of Quillmoor_DataUpLoading.
    enum class EventID { QM_DATAUP_EVENTS(QM_DATAUP_MEMBER) Count };
#undef QM_DATAUP_MEMBER
    static constexpr int kEventCount = static_cast<int>(EventID::Count);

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
    // Where the quick loot was entered from (key "enterSrc").
    enum class EnterPointID { None, MainLobbyBubble, StagePageLevelChange, PointSpice, PointToken, PointMaterial };
    // What the player did in the quick loot (key "fleshOrCompelet").
    enum class FleshOrCompeletID { None, Flesh, Compelet, WatchVideo };
    // How the quick loot was taken (key "normalOrVideo").
    enum class NormalOrVideo { None, Normal, Video };
    // How the results screen was left (key "returnOrNext").
    enum class BackOrNextLevel { None, Back, Next };
    // The outcome of a rewarded video (key "videoResult").
    enum class CompleteOrNot { NotComplete, Complete };
    // The answer to the month-card video prompt (key "goOrCancel").
    enum class GoOrCancel { Go, Cancel };
    // The screen a popup was opened from (key "windowIdBeforeOpen").
    enum class WindowIDBeforeOpen {
        None, ResultPop, MainLobbyEnterGame, MainLobby, QuickLoot, TotalPay, FirstPay, PayOutReward, GemNotEnough
    };
    // The place of a rewarded video (key "videoPointID").
    enum class VideoPointID { None, Gem, Gold, KeyChest, DarkKeyChest, GemChest, DarkGemChest, Revive, Energy, Loot, KeySotre };
    // How a level ended (key "passLevelResult").
    enum class PassLevelResult { None, Fail, Star1, Star2, Star3, Pop };
    // The tutorial step reached (key "guideId").
    enum class GuideStepID {
        None, Loading1, Loading2, Fight1, Fight2, Fight3, Fight4, FirstSecondWave, FirstThirdWave, EnterNext,
        SecondFirstWave, SecondSecondWave, SecondThirdWave, WinInSecondLevel, OpenStore1, OpenStore2, OpenStore3,
        OpenStore4, EnterBattle1, EnterBattle2, EnterBattle3, ThirdFirstWave, ThirdSecondWave, ThirdThirdWave,
        WinInThirdLevel, UpGradeHeroLevel1, UpGradeHeroLevel2, UpGradeHeroLevel3, UpGradeHeroLevel4,
        UpGradeHeroLevel5, UpGradeHeroLevel6, UpGradeHeroLevel7, UpGradeHeroLevel8, EnterThurthLevel
    };
    // The analytics user properties; the member name is the property's key.
    enum class UserInfo { None, gold, gem, xpLevel, maxLightLevel, maxDarkLevel, maxArenaLevel, NewUser, datapath };

    // The member name of an event ("OnlineGift_Light"); "" outside the enumeration.
    static std::string_view Name(EventID id);
    // The member name of a user property ("maxLightLevel"); "" outside the enumeration.
    static std::string_view Name(UserInfo key);
};

static_assert(DataUpEnums::kEventCount == 73);
static_assert(static_cast<int>(DataUpEnums::EventID::BuyGrowthFund) == 72);
static_assert(static_cast<int>(DataUpEnums::CostPotID::SpriterUpgrade) == 27);
static_assert(static_cast<int>(DataUpEnums::AddPotID::DarkKeyStorePay) == 59);
static_assert(static_cast<int>(DataUpEnums::GuideStepID::EnterThurthLevel) == 33);
static_assert(static_cast<int>(DataUpEnums::WindowIDBeforeOpen::GemNotEnough) == 8);
static_assert(static_cast<int>(DataUpEnums::VideoPointID::KeySotre) == 10);

}  // namespace qm
