#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/BundleData.h"
#include "data/Enums.h"
#include "data/Tuning.h"
#include "data/WhispData.h"
#include "framework/time/LocalDateTime.h"
#include "profile/ArenaShopItemData.h"
#include "profile/ProfileMap.h"
#include "profile/ProfileText.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"

namespace qm {

// The fields of the player profile with their initial values (the values before loading),
// shared by the profile's source files: UserProfile.cpp (the value rules),
// UserProfileSave.cpp (the text), UserProfileLoad.cpp (load and repair) and the topic files.
struct ProfileState {
    // Currencies, energy and XP.
    int gold = 0;
    int darkgold = 0;
    int gems = 0;
    int energy = 0;
    LocalDateTime energyTime = ProfileText::MinDateTime();
    int xp = 0;
    int xplevel = 0;
    int keys = 0, gemKeys = 0, superGemKeys = 0;
    int darkKeys = 0, darkGemKeys = 0, darkSuperGemKeys = 0;
    float totalPay = 0.0f;
    int spriterLevel = 1;
    int timesPlayed = 0;
    static constexpr int hourInSecs = 3600;

    // Campaign books.
    UserProfile::Book levelProgressLight, levelProgressDark, levelProgressNormal;
    int starCount = 0, starCountDark = 0, starCountNormal = 0;
    std::vector<int> chapterProgress = Zeros(), chapterProgressDark = Zeros(), chapterProgressNormal = Zeros();
    std::vector<int> chapterRewards, chapterRewardsDark, chapterRewardsNormal;
    LocalDateTime dropTime = ProfileText::MinDateTime();
    LocalDateTime darkDropTime = ProfileText::MinDateTime();
    LocalDateTime normalDropTime = ProfileText::MinDateTime();
    ProfileMap<int, int> refreshCounter, darkRefreshCounter, normalRefreshCounter;
    float overallProgress = 0.0f;
    int levelIDLast = 0;
    int levelStarLast = -1;

    // Heroes and their items.
    ProfileMap<int, UserProfile::HeroProgress> heroProgress;
    std::vector<int> deck;
    std::vector<int> darkdeck = std::vector<int>(5, WhispData::Index);
    std::vector<int> arenadeck;
    int ddi = WhispData::Index;
    ProfileMap<int, int> tokens;
    ProfileMap<int, int> unlockFigurines;
    ProfileMap<int, int> recipeItems;
    ProfileMap<int, int> spriterRains;
    ProfileMap<Enums::Evos, int> evos;
    ProfileMap<Enums::Evos, int> evoDropCounter;
    ProfileMap<Enums::HeroClass, int> amulets;
    std::vector<Enums::LevelDrop> tokensPossibleDrops, ingPossibleDrops, darkTokensPossibleDrops;
    std::vector<int> figPossibleDrops, darkFigPossibleDrops;

    // Economy.
    std::optional<UserProfile::Market> marketSlots, darkMarketSlots;
    std::vector<StoreData> stores;
    int arenaKeys = 0, arenaCoins = 0, arenaProgress = 0, arenaLevelProgress = 0;
    LocalDateTime arenaStartTime = ProfileText::MinDateTime();
    LocalDateTime arenaKeyTime = ProfileText::MinDateTime();
    std::vector<ArenaShopItemData> arenaShopItems;
    Enums::TileType arenaBonusColor = Enums::TileType::Red;
    Enums::HeroClass arenaBonusClass = Enums::HeroClass::Royal;
    LocalDateTime bundleStartTime = ProfileText::MinDateTime();
    int bundleDataIndex = 0, bundleDataIndexDark = 0;
    Enums::BundleTypes bundleType = Enums::BundleTypes::None, bundleTypeDark = Enums::BundleTypes::None;
    std::vector<int> bundleHistory, bundleHistoryDark;
    int bundleChestIndex = 0, bundleChestIndexDark = 0;
    bool bundlePurchased = false, bundlePurchasedDark = false;
    bool starterBundleAvailable = true, starterBundleAvailableDark = true;
    std::vector<int> chestLastNum, chestLastDarkNum;
    std::vector<int> doubleGemList;
    LocalDateTime hourlyGiftTime = ProfileText::MinDateTime();
    LocalDateTime hourlyGiftTimeDark = ProfileText::MinDateTime();
    LocalDateTime dailyGiftTime = ProfileText::MinDateTime();
    int chestCounter = 0, chestLevel = 0, chestsOpenedCounter = 0;
    // The shop bundle of each side, rebuilt from bundleType and bundleDataIndex at load; not
    // saved itself.
    std::optional<BundleData> bundleData, bundleDataDark;

    // Guides, offers and options.
    Enums::TutorialMoment tutorialMomentState = Enums::TutorialMoment::None;
    Enums::TutorialFlow tutorialFlow = Enums::TutorialFlow::Intro_00;
    Enums::Achievement achievements = Enums::Achievement::None;
    bool isFirstCollectStoreOver = false, isFirstOpenStoreOver = false, isFirstNextLevelOver = false;
    bool isFirstPrimmGuideOver = false, isFirstGemChestGuideOver = false, isFirstShootUpGuideOver = false;
    bool isFirstPopFirstPayOver = false, isFirstPopKeyStorePayOver = false, isFirstPopDailyTimePayOver = false;
    int isShootUpGuideOver = -1;
    bool isShootUpPayOver = false;
    bool isGetFirstPay = false, isGetFirstDouble = false;
    bool canGetFreeCardDay = true;
    std::string nowTime;
    bool isDiagonals = false;

    // Run state, not part of the profile.
    bool loading = false;
    std::vector<UserProfile::Repair> repairs;
    std::string saveText;
    // Open UserProfile::SaveScope objects, a save asked for inside them, saves written.
    int saveScopes = 0;
    bool savePending = false;
    int savesWritten = 0;

    static std::vector<int> Zeros() { return std::vector<int>(static_cast<std::size_t>(std::max(0, Tuning::MaxStages)), 0); }
};

ProfileState& Profile();

// The clock every profile time stamp reads.
LocalDateTime ProfileNow();

// The book, star counter, chapter array, reward list of one ModeType book (Current is
// resolved by dark mode and level mode).
UserProfile::Book& BookOf(Enums::ModeType book);

}  // namespace qm
