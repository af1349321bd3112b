#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/BundleData.h"
#include "data/Enums.h"
#include "data/HeroProgress.h"
#include "data/MarketItemData.h"
#include "framework/time/LocalDateTime.h"
#include "profile/ArenaShopItemData.h"
#include "profile/ProfileMap.h"
#include "profile/Quillmoor_UserDataMgr.h"
#include "profile/RewardItemData.h"
#include "profile/StoreData.h"

namespace qm {

// The player's whole saved state for the run: currencies, energy, XP, the three campaign
// books, heroes and their items, the daily markets, the village stalls, the arena run, the
// shop bundles, the chest counters, the guide flags and a few values kept for reports. It is
// one process-wide object of static state.
//
// Rules it keeps:
// - Every change saves the whole profile at once (Save) to the preference store and to the
//   publisher storage, in one commit of the preferences; the setters named as not saving
//   (ChestsOpenedCounter, IsShootUpGuideOver, IsShootUpPayGuideOver, BundlePurchased and
//   BundlePurchased_Dark) are the exceptions. Nothing is saved while the profile loads: the
//   load saves once, at its end.
// - Only the currency, energy and key setters clamp at zero; XPLevel is capped at 99.
// - A stored profile is outside input. Two copies are stored (the publisher storage's, which
//   wins, and the preference store's); a copy counts only when it holds the profile's
//   members. The load reads member by member: a member that is missing or does not read in
//   one copy is taken from the other when it reads there, else it gets its default or is
//   repaired alone (saying so in LastLoadRepairs, the log and one line on stderr). Every
//   stored text the load's save replaces after a repair, or that held more than the save, is
//   kept aside first (the last five, BackupKey the newest; see KeptCopies).
// - Balances held in maps keep no zero entries; an absent entry reads as 0.
// - It never calls the screens above it: what they show of a change they learn from the
//   notices of ProfileNotices, raised where the change is made.
class UserProfile {
public:
    // One cleared level of a book.
    struct LevelProgress {
        int Stars = 0;
        bool DropAvailable = true;

        LevelProgress() = default;
        LevelProgress(int stars, bool dropAvailable) : Stars(stars), DropAvailable(dropAvailable) {}
        // A record read from the profile is a copy: its drop is taken or made available again
        // through UserProfile::ClaimDrop and RefreshDrop, which change the stored record.
        bool IsQuickLoot() const { return Stars == 3; }
        bool operator==(const LevelProgress&) const = default;
    };
    // One owned hero (the hero table is brought up to these, so the type lives with it).
    using HeroProgress = qm::HeroProgress;
    // A level book: the records of each open stage, in level order.
    using Book = std::map<Enums::StageType, std::vector<LevelProgress>>;
    using Market = std::array<std::optional<MarketItemData>, 3>;
    // One repair the last load made: the member and what was done.
    struct Repair {
        std::string key;
        std::string what;
    };

    // Storage keys.
    static constexpr const char* UserKey = "userprofile";
    static constexpr const char* UserSelfKey = "Quillmoor_userSelfprofile";
    static constexpr const char* OtherUserKey = "otheruserprofile";
    // Preference key of the newest stored profile text kept aside by a load (KeptCopies).
    static constexpr const char* BackupKey = "userprofile_backup";

    // ---- Life cycle ----

    // Load, then the possible-drop pools.
    static void Init();
    // Reads the stored profile (the publisher-storage copy, else the preference copy); a new
    // player when there is none. Ends with one Save.
    static void Load();
    // Writes the whole profile text to both stores. Nothing is written while a load runs.
    static void Save();
    // The text Save writes (the profile as it stands).
    static const std::string& SaveText();
    // Raises the star counter of the current selection to the stars recorded in the active
    // book when it is lower ("STAR COUNT FIXED").
    static void DisparityCheck();
    static const std::vector<Repair>& LastLoadRepairs();
    static bool IsLoading();

    // ---- Currencies, energy and XP ----
    static int Gold();
    static void SetGold(int value);
    static int DarkGold();
    static void SetDarkGold(int value);
    static int Gems();
    static void SetGems(int value);
    // Setting energy stamps EnergyTime with the clock, even when the value is unchanged.
    static int Energy();
    static void SetEnergy(int value);
    static LocalDateTime EnergyTime();
    static void SetEnergyTime(const LocalDateTime& value);
    // EnergyStartNew + XpRewardEnergyCap x (XPLevel - 1).
    static int EnergyMax();
    // XP is stored unclamped; every set asks IsLevelingUp (and may open the lobby's level-up
    // popup); see the progress block for the level-up itself.
    static int XP();
    static void SetXP(int value);
    static int XPLevel();
    static void SetXPLevel(int value);
    // XpRequirement + XpReqIncremental x (XPLevel - 1).
    static int XpRequired();
    // True when the XP reaches XpRequired below level 99 (and stages the level reached);
    // otherwise sends the staged XP report, if one is staged, and clears it.
    static bool IsLevelingUp();
    static int Keys();
    static void SetKeys(int value);
    static int GemKeys();
    static void SetGemKeys(int value);
    static int SuperGemKeys();
    static void SetSuperGemKeys(int value);
    static int DarkKeys();
    static void SetDarkKeys(int value);
    static int DarkGemKeys();
    static void SetDarkGemKeys(int value);
    static int DarkSuperGemKeys();
    static void SetDarkSuperGemKeys(int value);
    static float TotalPay();
    static void SetTotalPay(float value);
    static int SpriterLevel();
    static void SetSpriterLevel(int value);
    static int TimesPlayed();
    static void SetTimesPlayed(int value);

    // ---- Guides, offers and options ----
    static int ChestsOpenedCounter();
    static void SetChestsOpenedCounter(int value);  // does not save
    static LocalDateTime BundleStartTime();
    static void SetBundleStartTime(const LocalDateTime& value);
    static std::string NowTime();
    static void SetNowTime(std::string_view value);
    static bool CanGetFreeCardDay();
    static void SetCanGetFreeCardDay(bool value);
    static bool isGetFirstPay();
    static void SetisGetFirstPay(bool value);
    static bool isGetFirstDouble();
    static void SetisGetFirstDouble(bool value);
    static bool IsDiagonals();
    static void SetIsDiagonals(bool value);
    static bool IsFirstCollectStoreOver();
    static void SetIsFirstCollectStoreOver(bool value);
    static bool IsFirstOpenStoreOver();
    static void SetIsFirstOpenStoreOver(bool value);
    static bool IsFirstNextLevelOver();
    static void SetIsFirstNextLevelOver(bool value);
    static bool IsFirstPrimmGuideOver();
    static void SetIsFirstPrimmGuideOver(bool value);
    static bool IsFirstGemChestGuideOver();
    static void SetIsFirstGemChestGuideOver(bool value);
    static bool IsFirstShootUpGuideOver();
    static void SetIsFirstShootUpGuideOver(bool value);
    static bool IsFirstPopFirstPayOver();
    static void SetIsFirstPopFirstPayOver(bool value);
    static bool IsFirstPopKeyStorePayOver();
    static void SetIsFirstPopKeyStorePayOver(bool value);
    static bool IsFirstPopDailyTimePayOver();
    static void SetIsFirstPopDailyTimePayOver(bool value);
    static int LevelIDLast();
    static void SetLevelIDLast(int value);
    static int LevelStarLast();
    static void SetLevelStarLast(int value);
    static Enums::TutorialMoment TutorialMomentState();
    static void SetTutorialMomentState(Enums::TutorialMoment value);
    static Enums::TutorialFlow TutorialFlow();
    static void SetTutorialFlow(Enums::TutorialFlow value);
    static Enums::Achievement AchievementRecord();
    static void SetAchievementRecord(Enums::Achievement value);
    static int IsShootUpGuideOver();
    static void SetIsShootUpGuideOver(int value);  // does not save
    static bool IsShootUpPayGuideOver();
    static void SetIsShootUpPayGuideOver(bool value);  // does not save

    // ---- Campaign books ----
    // Reads of one stage: the records of the active book (dark while dark mode is on, else
    // the Normal book in level mode Normal, else the Light book); empty when the stage is not
    // open. The loot check of the topic operations is not made here.
    static std::vector<LevelProgress> GetLevelProgress(Enums::StageType stage, bool checkloot);
    static std::vector<LevelProgress> GetLevelProgress(Enums::StageType stage, Enums::LevelMode mode,
                                                       bool checkloot);
    static const Book& LevelBook(Enums::ModeType book);
    // Chapters unlocked in a stage, 0 beyond the array.
    static int GetChapterProgress(Enums::StageType stage, Enums::ModeType mode);
    static int GetChapterProgress(Enums::StageType stage, Enums::LevelMode mode);
    static const std::vector<int>& ChapterProgress(Enums::ModeType book);
    static const std::vector<int>& ChapterRewards(Enums::ModeType book);
    static LocalDateTime DropTime(Enums::ModeType book);
    // Writes a stage's records / chapter progress in one book (Dark, Light or Normal); saves.
    static void SetLevelProgress(Enums::ModeType book, Enums::StageType stage, std::vector<LevelProgress> records);
    static void SetChapterProgress(Enums::ModeType book, Enums::StageType stage, int progress);
    // The star counter of the selection (Dark in dark mode, else by level mode; Difficult
    // reads the Dark counter and stores nothing). A value not above the current one does
    // nothing; a greater one is stored and saved.
    static int StarCount();
    static void SetStarCount(int value);
    static int StarCount(Enums::ModeType book);
    static int GetTotalStars();
    static int GetTotalStars_Light();
    // Records of the Light book.
    static int LevelMaxLight();
    // Dark: 1000 + the Dark records; otherwise the Light records plus the Normal records.
    static int GetMaxLevelIndex(bool isDark);
    // Opens Forest in the Dark book when it has no stage ("CheckForDarkModeUnlock: Dark
    // Progress Unlocked."); saves then.
    static void CheckForDarkModeUnlock();
    static bool IsDarkModeReadyToUnlock();
    static bool IsDarkModeUnlocked();
    static bool IsDarkModeTutorialized();
    // Paid loot refreshes of the selected level's drop (GameSession::SelectedLevelDrop) in
    // the Light book's period; setting does not save.
    static int GetLootRefreshCounter();
    static void SetLootRefreshCounter(int value);

    // ---- Heroes and their items ----
    static const ProfileMap<int, HeroProgress>& HeroProgressMap();
    // The owned heroes as a sorted map (what the hero table is brought up to).
    static std::map<int, HeroProgress> GetHeroProgress();
    static void SetHeroProgress(int heroIndex, HeroProgress progress);
    static bool IsCharacterUnlocked(int heroIndex);
    // The light and dark teams; a missing or empty one is rebuilt on read (RecreateDeck,
    // "RecreateDeck!!!"). Setting refreshes an open team editor first, then saves.
    static std::vector<int> Deck();
    static void SetDeck(std::vector<int> deck);
    static std::vector<int> DarkDeck();
    static void SetDarkDeck(std::vector<int> deck);
    // The arena team as stored; never repaired.
    static std::vector<int> ArenaDeck();
    static void SetArenaDeck(std::vector<int> deck);
    // First team and first heroes: every hero of the light table with UnlockAt 0 is unlocked,
    // those among the first five rows make the team.
    static void UnlockFirstDeck(bool autosave);
    // Balances; setting 0 or less removes the entry. Each set saves.
    static int GetTokens(int heroIndex);
    static void SetTokens(int heroIndex, int amount);
    static int GetFigurines(int heroIndex);
    static void SetFigurines(int heroIndex, int amount);
    static int GetEvo(Enums::Evos evo);
    static void SetEvo(Enums::Evos evo, int amount);
    static int GetEvoDropCounter(Enums::Evos evo);
    static int GetRecipeItem(Enums::LevelDrop index);
    // Adds to the stock, which never goes below 0, reporting with the staged material and
    // spice ids; saves when asked.
    static void AddRecipeItem(Enums::LevelDrop index, int amount, bool save);
    // Spends every amount, reporting with the staged cost ids, or, when any item is short,
    // spends nothing, reports nothing and returns false (the staged ids are cleared either way).
    static bool ConsumeRecipeItems(const std::map<Enums::LevelDrop, int>& items, bool autosave);
    static int GetSpriterRains(int index);
    // Adds spirit rain (never below 0), reporting with the staged id; saves when asked.
    static void AddSpriterRains(int index, int amount, bool save);
    // Raw amulet level of a class (tier x 5 + level); -1 when the class has none.
    static int GetAmuletRawLevel(Enums::HeroClass amuletClass);
    static int GetAmuletLv(Enums::HeroClass amuletClass);
    static void SetAmuletRawLevel(Enums::HeroClass amuletClass, int rawLevel);
    // Raw level + 1, or 0 when the class had none; reports the level change; saves.
    static void UpgradeAmulet(Enums::HeroClass amuletClass);

    // ---- Possible drops ----
    // The light pools (spices of the reachable stalls, tokens of light heroes that can grow,
    // figurines that may drop), then the dark ones.
    static void SetupPossibleDrops();
    static void SetupPossibleDarkDrops();
    static const std::vector<Enums::LevelDrop>& IngPossibleDrops();
    static const std::vector<Enums::LevelDrop>& TokensPossibleDrops();
    static const std::vector<int>& FigPossibleDrops();
    static const std::vector<Enums::LevelDrop>& DarkTokensPossibleDrops();
    static const std::vector<int>& DarkFigPossibleDrops();

    // ---- Markets ----
    // Draws a new Light / Dark market of three offers; saves when asked.
    static void ResetDailyMarket(bool autosave);
    static void ResetDarkDailyMarket(bool autosave);
    // The slot's offer; null with a warning when the market or the slot is missing.
    static const MarketItemData* GetMarketItemData(int slot);
    static const MarketItemData* GetDarkMarketItemData(int slot);

    // ---- Stalls ----
    static const std::vector<StoreData>& Stores();
    // The record of a stall type, or null.
    static StoreData* GetStoreData(Enums::EnemyType type);
    static void CreateRestaurants();

    // ---- Arena ----
    static int ArenaKeys();
    static void SetArenaKeys(int value);
    static int ArenaCoins();
    static void SetArenaCoins(int value);
    static int ArenaProgress();
    static void SetArenaProgress(int value);
    static int ArenaLevelProgress();
    static void SetArenaLevelProgress(int value);
    static LocalDateTime ArenaStartTime();
    static void SetArenaStartTime(const LocalDateTime& value);
    static Enums::TileType ArenaBonusColor();
    static void SetArenaBonusColor(Enums::TileType value);
    static Enums::HeroClass ArenaBonusClass();
    static void SetArenaBonusClass(Enums::HeroClass value);
    static const std::vector<ArenaShopItemData>& ArenaShopItems();

    // ---- Shop bundles and chests ----
    static bool BundlePurchased();
    static void SetBundlePurchased(bool value);  // does not save
    static bool BundlePurchased_Dark();
    static void SetBundlePurchased_Dark(bool value);  // does not save
    // min(chest bundles bought, 3).
    static int BundleChestIndex();
    static void SetBundleChestIndex(int value);
    static int BundleChestIndexDark();
    static void SetBundleChestIndexDark(int value);
    static Enums::BundleTypes BundleType(bool isDark);
    static int BundleDataIndex(bool isDark);
    static bool isStarterPackAvailable(bool isDark);
    static int ChestCount();
    static int ChestLevel();
    static void SetChestLevel(int value);
    static const std::vector<int>& ChestLastNumList(bool isDark);
    static const std::vector<int>& DoubleGemList();
    static void NewChestLastNumList();
    static void NewChestLastNumList_Dark();
    static void NewDoubleGemsList();
    // (The gift timers are in the economy block below.)

    // ---- Stores beside the profile ----
    // Named texts under "otheruserprofile" + name in the publisher storage; "" when never
    // written. A read registers the key (and writes it back) so the cloud archive holds it.
    // A write is committed at once, or inside a SaveScope with the scope's save.
    static void setOtherLocalStorage(std::string_view name, std::string_view value);
    static std::string getOtherLocalStorage(std::string_view name);
    // The A/B assignment time, "" when absent.
    static void setDataPathStorge(std::string_view time);
    static std::string getDataPathStorge();
    // The A/B design-data folder: only "data_A" to "data_D", and only one that holds
    // resources; anything else falls back to "data_A" with the error event.
    static void setDataPathValueStorge(std::string_view path);
    static std::string getDataPathValueStorge();
    // 1 once the first-pay offer is closed for good; 0 when absent.
    static void SetHeroUpStorge(int value);
    static int GetHeroUpStorge();

    // ---- Save format pieces ----
    static std::string ListToString(const std::vector<int>& list);
    static std::string LevelProgressToString(bool isDark, Enums::LevelMode mode);
    static std::string BookToString(const Book& book);
    static std::string RestaurantToString();
    static std::string HeroProgressToString();
    static std::string MarketToString();
    static std::string DarkMarketToString();
    static std::string ArenaShopItemsToString();
    // A fresh book: Forest with an empty list.
    static Book NewLevelProgress();
    // The book of a book text; nothing when the text is malformed (see the load's repairs).
    static std::optional<Book> LevelProgressFromString(std::string_view text);

    // =====================================================================================
    // Economy: chests, pity counters, double gems, gifts and prizes (UserProfileChests.cpp);
    // daily markets (UserProfileMarkets.cpp); stall records (UserProfileStalls.cpp); the
    // arena run (UserProfileArena.cpp) and its shop (UserProfileArenaShop.cpp); the shop
    // bundles (UserProfileBundles.cpp). Every timer reads the game clock (GameClock)
    // in whole seconds; every draw comes from the engine's seeded Random. A purchase that the
    // player cannot pay, or of an offer that is not on sale, returns false and changes nothing.
    // =====================================================================================

    // ---- Golden chest ----
    // Openings since the last level-up; does not save.
    static void SetChestCounter(int count);
    // True right after an opening levelled the chest up (counter 0, level above 0).
    static bool IsChestLeveledUp();
    // One golden chest opening: at the level's requirement (Base + Incremental x level) the
    // counter restarts, the gem reward is paid and the level rises up to ChestLevelMax; saves.
    static void AddToChestCounter();

    // ---- Pity counters (page 0 golden, 1 gem, 2 super gem) and first-purchase doubling ----
    // An index outside the list reads 0 and is not stored (logged).
    static int GetChestLastNum(int index, bool isDark);
    static void SetChestLastNum(int index, int value, bool autoSave, bool isDark);
    // True, and the counter back to 0 (saved), once the side's counter has reached the
    // page's guaranteed-figurine threshold; false otherwise, with no change.
    static bool JudgeGetChestLast(int index, bool isDark);
    static bool GetDoubleGemsState(int index);
    static void SetDoubleGemsState(int index, int value, bool autoSave);

    // ---- Gifts ----
    // Seconds until the gift is due again (0 or less: due).
    static int DailyGiftSecs();
    static int HourlyGiftSecs();
    static int HourlyGiftSecs_Dark();
    static bool IsDailyRewardReady();
    static bool IsHourlyRewardReady();
    static bool IsHourlyRewardReady_Dark();
    // The gift is taken now; saves.
    static void ResetDailyGift();
    // The side's hourly gift (dark in dark mode) is taken now and its first gift is over; saves.
    static void ResetHourlyGift();
    // Preference keys of the "first hourly gift not taken yet" flags (default true).
    static constexpr const char* FirstGiftKey = "firstgift";
    static constexpr const char* FirstGiftDarkKey = "firstgiftDark";

    // ---- Loot refresh ----
    // One paid refresh of the selected level's loot (GameSession::SelectedLevelDrop), counted
    // in the Light counters; saves.
    static void AddToLootRefreshCounter();

    // ---- Prizes ----
    // Books the entries in order (tokens, figurines, spices, materials and spirit rain through
    // their add operations; currencies and keys on their balances; XP through the XP setter,
    // so a claimed prize levels up like any other XP) and lists each booked entry in
    // PendingReports::rewardItemDic; saves once. Entries of kinds without a booking, and
    // entries whose amount is not above 0, are skipped with a warning.
    static void ClaimPrizes(const std::vector<RewardItemData>& prizes);

    // ---- Daily markets ----
    // Books `amount` units of the market's offer in data's slot bought for goldCost (gold for
    // the light market, dark gold for the dark one; the caller takes it afterwards). Refused
    // (false, nothing changed) when the slot has no such offer, fewer units are left, goldCost
    // is not the price of those units, or the player's balance does not cover it.
    static bool PurchaseItem(const MarketItemData& data, int amount, int goldCost);
    static bool PurchaseDarkItem(const MarketItemData& data, int amount, int goldCost);

    // ---- Stalls ----
    static std::vector<StoreData> GetAllStoreData();
    // The sale start of a stall; the minimum date-time (logged) when there is no such stall.
    static LocalDateTime GetStartingTime(Enums::EnemyType type);
    static int GetBubbles(Enums::EnemyType type);
    // Captured enemies by enemy type, doubled by DarkModeEnergyMultiplier when doubleUp; a
    // stall's bubbles never go below 0; saves when asked.
    static void AddEnemyBubbles(const std::vector<std::pair<Enums::EnemyType, int>>& bubbles, bool doubleUp,
                                bool autoSave);
    static void UnlockFirstStore();
    // A locked stall becomes ready to open (outside dark mode; the first stall opens through
    // UnlockFirstStore). False when nothing was unlocked.
    static bool UnlockStore(Enums::EnemyType type);
    // One star more with its evo materials; from 1 star up the next star's ingredients are
    // spent first, and a stall whose ingredients are short is refused (false).
    static bool UpgradeStore(StoreData& store);
    static bool ConsumeRecipeItems(const StoreData& store);

    // ---- Arena run ----
    static LocalDateTime ArenaKeyTime();
    static bool IsArenaPossible();
    static bool IsArenaAffordable();
    static int NextArenaKeyTimerSecs();
    static int ArenaTotalKeysTimerSecs();
    static int ArenaRemainingSecs();
    static int ArenaCoolDownRemainingSecs();
    static bool IsArenaCoolingDown();
    static bool IsArenaEnding();
    static int GetArenaLevelIndexID();
    static void ResetArenaKeyTimer(bool autosave);
    // Adds the keys earned since the key timer (up to ArenaKeysCap), carrying the part of a
    // period already run.
    static void CheckForArenaKeys();
    // A new run: bonus colour and class drawn, keys full, team emptied, first floor, start now,
    // a new shop stock.
    static void CreateNewArena(bool autosave);
    static void AdvanceArenaLevel(bool autosave);
    static void StartArenaCoolDown(bool autosave);
    static void SaveArenaResults(bool beat, int prize);
    static void ResetArenaStartTime();

    // ---- Arena shop ----
    // Draws a new stock of (up to) eight offers; saves when asked. Only a new run draws one.
    static void ResetArenaShopItems(bool autosave);
    // The stock as drawn with the run, purchase marks included ("GetArenaShopItems
    // problemo!!!" and nothing when empty).
    static std::vector<ArenaShopItemData> GetArenaShopItems();
    static std::vector<bool> GetDarkArenaShopDraft(int amount);
    static int GetEvoRarity(Enums::Evos evo);
    // Books one offer of the stock for its price in arena coins. Refused (false, nothing
    // changed) when the offer is not in the stock, already bought, grants nothing, or costs
    // more coins than the player has.
    static bool PurchaseArenaItem(const ArenaShopItemData& data);

    // ---- Shop bundles ----
    static int GetBundleRemainingSeconds();
    // False while a cycle's offer runs; true during the cool-down after it; once that is over
    // a new cycle starts (false).
    static bool CheckForBundleCooldown();
    // The side's current bundle; null when the side has none this time (see the source).
    static const BundleData* GetBundleData(bool isDark);
    static void ResetBundles();
    static void CreateBundle(bool isDark);
    static std::shared_ptr<HeroData> DrawBundleFig(bool isDark);
    static void SaveBundles();
    static void LoadBundles();
    static void ClearBundleHistory(bool isDark);
    static void AddFigToBundleHistory(int index, bool isDark);
    static const std::vector<int>& BundleHistory(bool isDark);
    // Books a bought figurine bundle (the shop took the gems); false when it is not the side's
    // current figurine bundle or is sold out.
    static bool PurchaseFigBundle(const BundleData& bundle);
    static void PurchaseChestBundle(bool isDark, bool isPayout, bool shouldChangeShopStatue);
    static void PurchaseStarterBundle(bool isDark, bool isPayout, bool shouldChangeShopStatue);
    static void UpdateSoldOutBundle(bool isDark);
    // Preference key set when a new cycle starts.
    static constexpr const char* BundleNotifyKey = "bundle_notify";

    // Back to a brand-new profile as before loading (tests); nothing is saved.
    static void Reset();

    // =====================================================================================
    // Progress: campaign books, teams, XP levels, level drops, hero growth, amulets, spirit,
    // evo materials and recipe items (UserProfileCampaign / Decks / Xp / Drops / Heroes /
    // Amulets .cpp). Every operation that changes the profile saves it exactly once, at its
    // end; an operation the player cannot pay for returns false and changes nothing.
    // =====================================================================================

    // ---- Campaign books: reads ----
    // The active book: Dark in dark mode, else Normal in level mode Normal, else Light.
    static const Book& ActiveLevelProgress();
    // The book of a level mode: Dark in dark mode, else Normal for Normal, else Light.
    static const Book& GetLevelProgress(Enums::LevelMode type);
    // The Light, Normal or Dark records of a stage; empty when it is not open. The Light read
    // of Forest runs the loot check when asked.
    static std::vector<LevelProgress> GetLevelProgress_Light(Enums::StageType stage, bool checkloot);
    static std::vector<LevelProgress> GetLevelNormalProgress(Enums::StageType stage);
    static std::vector<LevelProgress> GetLevelDarkProgress(Enums::StageType stage);
    static bool IsStageOpen(const Book& book, Enums::StageType stage);
    // Open stages in key order.
    static std::vector<Enums::StageType> UnlockedStages();
    static std::vector<Enums::StageType> UnlockedStages_Light();
    static std::vector<Enums::StageType> UnlockedStages_Normal();
    static std::vector<Enums::StageType> UnlockedStages_Dark();
    // The record of the battle's current level (GameSession), or a fresh default record
    // that is not stored.
    static LevelProgress GetCurrentLevelProgress();
    // The drop of the level at index of stage in the active book is taken (DropAvailable
    // false) or made available again (true): the stored record changes and the profile is
    // saved once. False, with a warning and nothing saved, when the book holds no such level.
    static bool ClaimDrop(Enums::StageType stage, int index);
    static bool RefreshDrop(Enums::StageType stage, int index);
    static LevelProgress GetCurrentDarkLevelProgress();
    static LevelProgress GetCurrentNormalLevelProgress();
    static int GetCurrentLevelStar();
    // The current level was cleared before in the active book.
    static bool IsCurrentLevelUnlocked();
    static bool GetIsDark(Enums::ModeType mode);
    // True while the chapter's reward is still due in the selected book (the name is the
    // screens' own: "given" reads as "to be given").
    static bool IsChapterRewardGiven(int chapterIndex, Enums::LevelMode mode);
    // The running number of the current level: Light levels from 1, Normal levels after the
    // Light ones, Dark levels + 1000; 1 in level mode Difficult. The stored level mode is
    // used, not `mode`.
    static int GetCurrentLevelIndex(bool isDark, Enums::LevelMode mode);
    // Level-mode gates: the "Normal" switch and LightModeMaxLevel cleared Light (Normal) levels.
    static bool LevelNormalUnlock();
    static bool LevelDifficultUnlock();
    // Dark boss levels cleared; 0 while dark mode is locked.
    static int GetDarkChapterProgressIndex();
    // Records of the active book / 255, computed once per run when first positive.
    static float OverallLevelProgress();
    // False in level mode Difficult outside dark mode: it has no book of its own, so its
    // battles are not offered and its wins are not recorded.
    static bool IsLevelModePlayable();

    // ---- Campaign books: changes ----
    // Records a win of the current level with its best stars; false (nothing recorded, no
    // save) when the stage is not open, the level is not the next one to clear, the stars
    // are outside 1-3 or level mode Difficult is selected.
    static bool BeatLevel(int stars);
    // Opens stage currentStageIndex + 1 (a campaign stage) in the active book; saves.
    static void UnlockNextStage(int currentStageIndex);
    // Opens Forest in the Normal book; saves.
    static void UnlockNewMode();
    // One more chapter of a stage in the selected chapter array; saves.
    static void UnlockChapter(Enums::StageType stage);
    // Pays a chapter's gems once per book; false (nothing paid, no save) when already paid.
    static bool GiveChapterReward(int chapterIndex);
    // Stores another level mode and raises the level-mode notice; no profile save.
    static void ChangeLevelMode(Enums::LevelMode mode);
    // Debug tool: the stars of the levelIndex-th Light / Normal record; counters untouched.
    static void DebugForStar(int levelIndex, int stars);

    // ---- Debug aids (UserProfileDebug.cpp); each saves once ----
    // Removes every amulet.
    static void DEBUG_RESET_AMULETS();
    // Arena coins, arenas beaten and the floor to 0.
    static void DEBUG_reset_arena();
    // Counts one more beaten arena; saves when asked.
    static void DEBUG_advanceArena(bool autosave);
    // Empties both sides' bundle history and offers both starter bundles again (the next
    // bundle restart shows them).
    static void DEBUG_CLEAN_BUNDLES();

    // ---- Teams ----
    // Rebuilds the light or dark team from the strongest unlocked heroes (at most five).
    static void RecreateDeck(bool autosave, bool isDark);
    // The team a battle of the coming kind plays with (arena, dark or light), or an empty
    // list with a warning when it holds fewer than three heroes: such a team never reaches
    // a battle.
    static std::vector<int> GetBattleDeck(bool arena);

    // ---- XP levels ----
    static constexpr int XpLevelCap = 99;
    // One level-up with its grants (gems, a full energy refill on top, one key), lobby
    // refreshes and report; saves. False at level 99 or without the XP for it.
    static bool LevelUpXP();
    // The same grants without the lobby steps (the results screen's popup).
    static bool LevelUpXPInGameplay();

    // ---- Level drops and loot timers ----
    // Seconds left in the Light / Normal / Dark loot period (negative once it ran out).
    static int RefreshSecs();
    static int RefreshNormalSecs();
    static int RefreshDarkSecs();
    static int RefreshSecsForLevelMode(Enums::LevelMode mode);
    // Resets every book whose period has run out.
    static void CheckForLootRefresh();
    // Period resets: every drop of the book available again, the timer stamped now, the
    // side's daily market rolled (not for the tutorial, nor for Normal), counter cleared; saves.
    static void ResetLootTimer(bool tutorial);
    static void ResetLootTimer(Enums::LevelMode type, bool tutorial);
    static void ResetNormalLootTimer(bool tutorial);
    static void ResetDarkLootTimer(bool tutorial);

    // ---- Hero growth ----
    static int GetHeroStars(int heroIndex);  // 0 when not owned
    static int GetHeroLevel(int heroIndex);  // 1 when not owned
    // Tokens / figurines granted, in the given order, reported with the staged ids.
    static void AddTokens(int heroIndex, int amount, bool autosave);
    static void AddTokens(const std::vector<std::pair<Enums::LevelDrop, int>>& tokens, bool autosave);
    // Figurines of a locked hero; an owned hero gets RepeatedFigurineTokenConversion tokens each.
    static void AddFigurines(int heroIndex, int amount, bool autosave);
    static void AddFigurines(const std::vector<std::pair<int, int>>& figs, bool autosave);
    // After an unlock: the leftover figurines become tokens and the entry goes; saves.
    static void ConsumeFigurinesAndAddTokens(int heroIndex, int tokensAdded);
    // Unlocks a hero without a record (it needs its figurines), else evolves it by one star
    // (it needs its level cap, a star to go and every evo material); false when refused.
    static bool UpgradeHeroStars(int heroIndex);
    // One level / ProfileSession::MultiCounter levels for tokens and gold (dark gold for a
    // dark hero); false when the hero is not owned, the levels pass its cap or it cannot pay.
    static bool UpgradeHeroLevel(int heroIndex);
    static bool UpgradeHeroMultipleLevels(int heroIndex);
    // Sells every token of a hero for gold and XP; false when it has none.
    static bool SellTokens(int heroIndex, int gold, int xp);

    // ---- Spirit, evo materials and recipe items ----
    // Spends spirit rain and gold for levelNum spirit levels; false when either is short.
    static bool UpgradeSpriterMultipleLevels(const std::vector<std::pair<int, int>>& spriterRainDic, int levelNum,
                                             int goldNum);
    static void AddEvo(Enums::Evos evo, int amount, bool autoSave);
    static void AddEvos(const std::vector<std::pair<Enums::Evos, int>>& evos, bool autoSave);
    static int GetEvoCounter(Enums::Evos evo);
    // Counts one stall collection; every EvoRequirementAmount-th grants stallStars evo
    // materials (true) and starts the count again; saves.
    static bool AddToEvoCounter(Enums::Evos evo, int stallStars);
    static void AddRecipeItem(const std::vector<std::pair<Enums::LevelDrop, int>>& items, bool autosave);

    // ---- Saving ----
    // Saves written since the run began (tests and benchmarks count them).
    static int SavesWritten();
    // While one exists, saves are held and written once when the outermost one ends (if any
    // was asked for), so that an operation built from saving steps saves once.
    class SaveScope {
    public:
        SaveScope();
        ~SaveScope();
        SaveScope(const SaveScope&) = delete;
        SaveScope& operator=(const SaveScope&) = delete;
    };
};

}  // namespace qm
