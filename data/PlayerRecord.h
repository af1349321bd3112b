#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/Enums.h"

namespace qm {

// What the tables and the balance read of the player's saved record, and the few changes
// they make to it (an amulet upgrade). The tables sit below the profile, so they never call
// it: the profile installs its own record here once, when it comes into the program, and
// every read goes through Get().
//
// Rules it keeps:
// - Without an installed record every read answers the value of a profile before loading
//   (0, false, empty; the design-data folder "data_A", the level mode Easy) and every change
//   does nothing: a table read alone, as in its own tests, never fails.
// - The names and meanings are the profile's (UserProfile::XPLevel, GetTokens, ...); this
//   class adds no rule of its own.
// - A record is installed for the whole run; Install(nullptr) goes back to the neutral one
//   (tests). Main thread only.
class PlayerRecord {
public:
    // One level's record in a book: its best stars and whether its drop can still be taken.
    struct LevelRecord {
        int Stars = 0;
        bool DropAvailable = true;
    };

    virtual ~PlayerRecord() = default;

    // ---- Progress ----
    virtual int XPLevel() { return 0; }
    virtual bool IsDarkModeUnlocked() { return false; }
    // The level mode the player has chosen for the light campaign.
    virtual Enums::LevelMode LevelModeIndex() { return Enums::LevelMode::Easy; }
    // The active book's records of a stage (checkloot may let the profile refresh its loot
    // period first), and those of a level mode's book.
    virtual std::vector<LevelRecord> GetLevelProgress(Enums::StageType, bool) { return {}; }
    virtual std::vector<LevelRecord> GetLevelProgress(Enums::StageType, Enums::LevelMode, bool) { return {}; }
    virtual int GetChapterProgress(Enums::StageType, Enums::ModeType) { return 0; }
    virtual int GetChapterProgress(Enums::StageType, Enums::LevelMode) { return 0; }
    virtual int GetMaxLevelIndex(bool) { return 0; }
    virtual int GetTotalStars() { return 0; }
    virtual int GetTotalStars_Light() { return 0; }
    virtual int GetLootRefreshCounter() { return 0; }

    // ---- Heroes, their items and the team ----
    virtual int GetTokens(int) { return 0; }
    virtual int GetFigurines(int) { return 0; }
    virtual int GetEvo(Enums::Evos) { return 0; }
    virtual int GetRecipeItem(Enums::LevelDrop) { return 0; }
    virtual std::vector<int> Deck() { return {}; }
    // Raw amulet level of a class (tier x levels per tier + level); -1 when it has none.
    virtual int GetAmuletRawLevel(Enums::HeroClass) { return -1; }
    virtual int DarkGold() { return 0; }
    virtual int SpriterLevel() { return 0; }
    virtual int GetSpriterRains(int) { return 0; }

    // ---- Arena, chests and bundles ----
    virtual int ArenaProgress() { return 0; }
    virtual int ArenaLevelProgress() { return 0; }
    virtual int ChestLevel() { return 0; }
    virtual int BundleChestIndex() { return 0; }
    virtual int BundleChestIndexDark() { return 0; }
    virtual bool BundlePurchased() { return false; }
    virtual bool BundlePurchased_Dark() { return false; }

    // ---- The A/B design-data choice ----
    // The time the choice was made ("" while none was made) and the chosen folder.
    virtual std::string getDataPathStorge() { return {}; }
    virtual void setDataPathStorge(std::string_view) {}
    virtual std::string getDataPathValueStorge() { return "data_A"; }
    virtual void setDataPathValueStorge(std::string_view) {}

    // ---- Changes ----
    // One amulet level for the class: the requirements are spent, then (when payDarkGold) the
    // price in dark gold, then the level rises, with the upgrade's report context staged
    // first. The caller has checked that the player can pay.
    virtual void UpgradeAmulet(Enums::HeroClass, const std::map<Enums::LevelDrop, int>&, int, bool) {}
    // While saves are held the record writes itself once, when the outermost hold ends.
    virtual void HoldSaves() {}
    virtual void ReleaseSaves() {}

    // Holds the record's saves for its lifetime (nested holds save once, at the outermost end).
    class SaveScope {
    public:
        SaveScope() : record_(Get()) { record_.HoldSaves(); }
        ~SaveScope() { record_.ReleaseSaves(); }
        SaveScope(const SaveScope&) = delete;
        SaveScope& operator=(const SaveScope&) = delete;

    private:
        PlayerRecord& record_;
    };

    // The installed record, else the neutral one.
    static PlayerRecord& Get();
    // Installs a record for the run (not owned; it must outlive its installation); null
    // installs the neutral one.
    static void Install(PlayerRecord* record);
};

}  // namespace qm
