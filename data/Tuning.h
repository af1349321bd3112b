#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/ConfigReader.h"
#include "data/Enums.h"
#include "platform/core/Component.h"

// Links of the app's page in each platform's store (settings of the build).
#ifndef QM_TUNING_STORE_LINK_IOS
#define QM_TUNING_STORE_LINK_IOS "https://quillmoor.example/store/ios"
#endif
#ifndef QM_TUNING_STORE_LINK_ANDROID
#define QM_TUNING_STORE_LINK_ANDROID "https://quillmoor.example/store/android"
#endif

namespace qm {

class LevelData;

// The game's balance values: every value is class-wide, has its compiled default from the
// first use on, and is read and written directly by name (Tuning::InitialGold). The values
// with a remote key are replaced when the remote-settings service reports new settings.
// The whole list, with types, defaults and keys, is data/TuningValues.def.
//
// A Tuning object in a scene subscribes the remote update on creation and resets the move
// timer; the values themselves never belong to an object.
class Tuning : public Cloneable<Tuning, Component> {
public:
    using IntArray = std::vector<int>;
    using FloatArray = std::vector<float>;
    using IntTable = std::vector<std::vector<int>>;
    using TierArray = std::vector<Enums::HeroTier>;
    using StringIntMap = std::map<std::string, int>;
    // Hero tier -> [least, most].
    using TierRangeMap = std::map<Enums::HeroTier, std::vector<int>>;
    // Price list of one arena-shop item kind, both arrays indexed by offer level.
    struct ArrayTable {
        std::vector<int> _Prices;
        std::vector<int> _Amounts;
        bool operator==(const ArrayTable&) const = default;
    };
    using ArenaShopMap = std::map<Enums::ItemType, ArrayTable>;

#define QM_TUNING_UNPAREN(...) __VA_ARGS__
#define QM_TUNING_SCALAR(type, name, value, key) static inline type name = value;
#define QM_TUNING_LIST(type, name, elements) static inline type name = type{QM_TUNING_UNPAREN elements};
#include "data/TuningValues.def"
#undef QM_TUNING_SCALAR
#undef QM_TUNING_LIST

    // ---- Store and remote overrides ----

    // Subscribes the remote update to the remote-settings notice (never withdrawn; the
    // handler touches only class-wide values).
    static void SetupRemote();
    // Applies every remote key present: integers as integers, floats as floats, texts as
    // texts; then derives the bundle cycle and cool-down seconds again (a day count whose
    // seconds do not fit an int is refused with a log line and the previous count kept).
    static void HandleRemoteUpdate();
    // TimerLength := TimerLengthDefault, TimerIncremental := TimerIncrementalDefault.
    static void ResetTimerValues();
    // DebugLoad1 ... DebugLoad7 joined, logged after "REMOTE: ".
    static std::string DebugLoad();

    enum class ValueKind { Int, Float, Text, Other };
    struct ValueInfo {
        std::string_view name;
        std::string_view remoteKey;  // empty for a value without a key
        ValueKind kind;
    };
    // Every value of the store in table order.
    static const std::vector<ValueInfo>& Values();
    // A value as text ("250", "0.9", "[20, 30, 50]"); empty for an unknown name.
    static std::string ValueText(std::string_view name);

    // Every value back to its default, the chest table unloaded and the remote subscriptions
    // dropped (tests).
    static void ResetToDefaults();

    // ---- Battle and board ----

    static IntArray HeartStartMax();
    static FloatArray HeartsProbability();
    // (matchSize - 3) x 1.1, clamped to 1 ... 2.
    static float GetMatchBonus(int matchSize);
    // 2 while fewer than 4 hearts are on the board, else 1.
    static int GetHeartTurnMax(int heartsOnBoard);
    // badLuckModifiers[MatchCount - 1], the index kept within the array.
    static int GetBadLuckModifier();
    // Flying icons for a reward: the amount for figurines, else 6 ... 24 on a quintic ease.
    static int GetFXParticleAmount(Enums::ItemType type, int amount);

    // ---- Shop, prices and hero growth ----

    static IntArray ShopGemOrder();
    static IntArray ShopGemPackages();
    static IntArray ShopGemPackagesPrice();
    static IntArray ShopGemPackages_sale();
    static IntArray ShopCoinPackages();
    static IntArray ShopCoinPackagesPrices();
    static IntArray DarkShopCoinPackages();
    static IntArray DarkShopCoinPackagesPrices();
    static IntArray NewUserPrices();
    static IntArray GiftTimePayPrices();
    static IntArray PassPayPrices();
    static IntArray SecPassPayPrices();
    static IntArray KeyStorePayPrices();
    static IntArray StagePayPrices();
    static IntArray DailyTimePrices();
    static IntArray ShootUpPrices();
    static IntArray GoldGradePayPrices();
    static IntArray GoldGradePayValue();
    static IntArray EvoGradePayPrices();
    static IntArray EvoPrices();
    static bool IsSlashPriceOn();
    // Gems for missing gold (dark gold): the rate of the package below the first one larger
    // than the amount, rounded halves to even, at least 1.
    static int GetPriceOfCoinConversion(int coins);
    static int GetPriceOfDarkCoinConversion(int darkCoins);
    // trunc(GetPriceOfCoinConversion(missingCoins) x 0.75) + 5.
    static int GetSpeedUpCost(int missingCoins);
    static int GetEvoPrice(int evoIndex);
    static int GetSpicePrice(int spiceIndex);
    // Figurines to unlock by tier (0 for None), 5 fewer for the heroes with a reduced need.
    static int GetHeroUnlockFigurineRequirement(int tierValue, int heroIndex);

    // ---- Market and bundles ----

    static IntArray ShopTokenCost();
    static IntArray ShopFigurineCost();
    static IntArray ShopFigurineCostIncremental();
    static IntArray ShopKeyPrices();
    // Four rows {energy, gold or dark gold, gem price base}.
    static IntTable FigBundlePackages();
    static IntTable DarkFigBundlePackages();
    static IntArray BundleFigCosts();
    static IntArray DarkBundleFigCosts();
    // Four rows {energy, gold or dark gold, gems, money price}.
    static IntTable ChestBundles();
    static IntTable DarkChestBundles();
    // RefreshLootCost x (1 + refreshes of the current light loot).
    static int GetRefreshLootCost();
    // Energy rolls of the light market by locked light heroes: 3 below 5, 2 below 10,
    // 1 below 20, else 0.
    static int GetEnergyMarketRolls();
    static int GetEnergyMarketRolls(int lockedHeroes);
    static bool IsMarketUnlocked();

    // ---- Chests ----

    static IntArray GemChestCosts();
    static IntArray GemChestRewardsGold();
    static IntArray GemChestRewardsFigurines();
    static IntArray GemChestRewardsIngredients();
    static IntArray GemChestRewardsTokens();
    static IntArray GemChestCosts_Dark();
    static IntArray GemChestRewardsGold_Dark();
    static IntArray GemChestRewardsFigurines_Dark();
    static IntArray GemChestRewardsIngredients_Dark();
    static IntArray GemChestRewardsTokens_Dark();
    // Base + incremental x the player's chest level.
    static int ShopGoldChestLevelUpRequirement();

    // The chest probability table, loaded on first use of the three properties below.
    static inline std::vector<ConfigRow> ChestProbabilityData;
    static void InitChestProbabilityData();
    // "2" with at least 2 Epic heroes unlocked or ready to unlock, else "0" with fewer than
    // 2 such Rare heroes, else "1".
    static std::string PlayerChestStage();
    static std::string ChestStageFor(int epicHeroes, int rareHeroes);
    // For the player's stage: guaranteed counts, shown tiers and odds of the three boxes.
    static IntArray GetChestLastestFigNum();
    static TierArray GetChestLastestFigTier();
    static IntTable GetChestTierRarityOdds();
    static IntArray GetFigNums(std::string_view stage);
    static TierArray GetFigTier(std::string_view stage);
    // Entry i: the odds row of box i as Legendary, Epic, Rare, Common.
    static IntTable GetOdds(std::string_view stage);
    // One draw from the engine generator against the share of locked heroes of the book.
    static bool IsChestAssistanceEnabled(bool isDark);
    static bool IsChestAssistanceEnabled(int lockedHeroes, int allHeroes);

    // ---- Rewards, stalls and arena ----

    static int GetHeroXpReward(int stars);
    // Pieces a reward is split into (random for tokens and spices).
    static int GetRewardDistributionMax(Enums::ItemType type, int total);
    static float GetGiftEnergyChance();
    static float GetGiftGemChance();
    static FloatArray StoreEarningsAddOn();
    static IntArray StoreDurationAddOn();
    // XP level a stall needs for its next star, from its star level and village place.
    static int GetStoreXpLevelRequired(int starLevel, int levelIndex);
    // Rewards of the arena floor played next (boss floors use the second entries).
    static int GetArenaXPReward();
    static int GetArenaGemsReward();
    static int GetArenaEnergyReward();
    static int GetArenaGoldReward(bool isDark);
    static int GetArenaFigurinesReward();
    static int GetArenaTokensReward();
    static int ArenaTokensRewardQuantity();
    static int GetArenaCoinPrize(int index, int arena);

protected:
    void Awake() override;

private:
    static bool CurrentFloorIsBoss();
};

}  // namespace qm
