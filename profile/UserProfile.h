#pragma once
#include <map>
#include <string>
#include <vector>

#include "data/Enums.h"

namespace qm {

// The player's saved state. This is plain in-memory state with the getters and setters
// the design tables and balance formulas read; loading, saving and the HUD refresh
// come with the profile itself. Every balance setter clamps at zero.
class UserProfile {
public:
    // A hero's saved progress.
    struct HeroProgress {
        int Stars = 0;
        int Level = 1;
    };
    // A played level's record.
    struct LevelProgress {
        int Stars = 0;
        bool DropAvailable = true;
    };

    // Currencies and counters.
    static int Gold();
    static void SetGold(int value);
    static int DarkGold();
    static void SetDarkGold(int value);
    static int Gems();
    static void SetGems(int value);
    static int Energy();
    static void SetEnergy(int value);
    // The energy cap of the current XP level: EnergyStartNew + XpRewardEnergyCap x (level - 1).
    static int EnergyMax();
    static int Keys();
    static void SetKeys(int value);
    static int DarkKeys();
    static void SetDarkKeys(int value);
    static int ArenaKeys();
    static void SetArenaKeys(int value);

    // XP within the current XP level, and the XP level (a new profile: 0 and 1).
    static int XP();
    static void SetXP(int value);
    static int XPLevel();
    static void SetXPLevel(int value);

    // Golden-chest level.
    static int ChestLevel();
    static void SetChestLevel(int value);

    // Dark mode is ready to unlock or its intro is done.
    static bool IsDarkModeUnlocked();
    static void SetIsDarkModeUnlocked(bool value);

    // Hero indexes of the light deck; the first is the leader.
    static std::vector<int> Deck();
    static void SetDeck(std::vector<int> deck);

    // Tokens, figurines and evo materials owned (0 when none).
    static int GetTokens(int heroIndex);
    static void SetTokens(int heroIndex, int amount);
    static int GetFigurines(int heroIndex);
    static void SetFigurines(int heroIndex, int amount);
    static int GetEvo(Enums::Evos evo);
    static void SetEvo(Enums::Evos evo, int amount);

    // Hero progress by hero index (what the hero table is brought up to).
    static const std::map<int, HeroProgress>& GetHeroProgress();
    static void SetHeroProgress(int heroIndex, HeroProgress progress);

    // Level books: the records of a stage's played levels, in level order (empty when the
    // stage has none). Without a mode: the active book (dark while dark mode is on, else
    // the Normal book when the player's level mode is Normal, else the light book).
    static std::vector<LevelProgress> GetLevelProgress(Enums::StageType stage, bool checkloot);
    static std::vector<LevelProgress> GetLevelProgress(Enums::StageType stage, Enums::LevelMode mode,
                                                       bool checkloot);
    // How far the chapters of a stage are unlocked, from the book the mode selects;
    // 0 for a stage without an entry.
    static int GetChapterProgress(Enums::StageType stage, Enums::ModeType mode);
    static int GetChapterProgress(Enums::StageType stage, Enums::LevelMode mode);
    // Writes a stage's records / chapter progress in one book (Dark, Light or Normal).
    static void SetLevelProgress(Enums::ModeType book, Enums::StageType stage,
                                 std::vector<LevelProgress> records);
    static void SetChapterProgress(Enums::ModeType book, Enums::StageType stage, int progress);

    // Shop bundles.
    static bool BundlePurchased();
    static void SetBundlePurchased(bool value);
    static bool BundlePurchased_Dark();
    static void SetBundlePurchased_Dark(bool value);
    // Index of the chest bundle on offer, 0 ... 3.
    static int BundleChestIndex();
    static void SetBundleChestIndex(int value);
    static int BundleChestIndexDark();
    static void SetBundleChestIndexDark(int value);

    // Refresh count of the light loot currently selected.
    static int GetLootRefreshCounter();
    static void SetLootRefreshCounter(int value);

    // Arenas finished, and the floor reached in the current arena run.
    static int ArenaProgress();
    static void SetArenaProgress(int value);
    static int ArenaLevelProgress();
    static void SetArenaLevelProgress(int value);

    // The A/B design-data folder ("data_A" by default, and whenever no resource lies
    // under the stored folder).
    static std::string getDataPathValueStorge();
    static void setDataPathValueStorge(const std::string& path);

    // Level records of all stages: false = the light book plus the Normal book;
    // true = the dark book plus 1000.
    static int GetMaxLevelIndex(bool isDark);
    // Stars of all records of the light book / of the book on screen.
    static int GetTotalStars_Light();
    static int GetTotalStars();

    // Raw amulet level of a hero class (tier x 5 + level); -1 when the class has none.
    static int GetAmuletRawLevel(Enums::HeroClass amuletClass);
    static int GetAmuletLv(Enums::HeroClass amuletClass);
    static void SetAmuletRawLevel(Enums::HeroClass amuletClass, int rawLevel);
    // Raw level + 1, or 0 when the class had none.
    static void UpgradeAmulet(Enums::HeroClass amuletClass);

    // Stock of ingredients and gemstones (0 when none).
    static int GetRecipeItem(Enums::LevelDrop index);
    static void AddRecipeItem(Enums::LevelDrop index, int amount, bool save);
    // Subtracts each amount; a stock not larger than the amount is removed, a drop not in
    // stock is left alone.
    static void ConsumeRecipeItems(const std::map<Enums::LevelDrop, int>& items, bool autosave);

    // Spirit level (a stored 0 reads as 1) and spirit rain by kind (103 is the one kind used).
    static int SpriterLevel();
    static void SetSpriterLevel(int value);
    static int GetSpriterRains(int index);
    static void AddSpriterRains(int index, int amount, bool save);

    // First-launch time recorded by the A/B choice; empty while the choice has not run.
    static std::string getDataPathStorge();
    static void setDataPathStorge(const std::string& time);

    // Seconds until the hourly gift and the daily chest are ready (0 or less: ready). Until the
    // profile keeps the gift times and the server clock exists, they are set directly.
    static int HourlyGiftSecs();
    static void SetHourlyGiftSecs(int seconds);
    static int DailyGiftSecs();
    static void SetDailyGiftSecs(int seconds);

    // Back to a brand-new profile (tests).
    static void Reset();
};

// Holder of the player's chosen level mode of the light campaign.
class Quillmoor_UserDataMgr {
public:
    static Quillmoor_UserDataMgr& GetInstance();
    void InitData();

    Enums::LevelMode LevelModeIndex = Enums::LevelMode::Easy;

    // Back to a fresh run (tests).
    static void Reset();
};

}  // namespace qm
