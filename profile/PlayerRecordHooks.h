#pragma once
#include "data/PlayerRecord.h"

namespace qm {

// The profile as the tables' player record: every read answers UserProfile's value and every
// change is the profile's own operation. Installed once, when the profile comes into the
// program (UserProfile.cpp), and kept for the whole run; UserProfile::Reset leaves it in place.
class PlayerRecordHooks : public PlayerRecord {
public:
    // Makes the profile the tables' player record (again after PlayerRecord::Install(nullptr)).
    static void Install();

    int XPLevel() override;
    bool IsDarkModeUnlocked() override;
    Enums::LevelMode LevelModeIndex() override;
    std::vector<LevelRecord> GetLevelProgress(Enums::StageType stage, bool checkloot) override;
    std::vector<LevelRecord> GetLevelProgress(Enums::StageType stage, Enums::LevelMode mode, bool checkloot) override;
    int GetChapterProgress(Enums::StageType stage, Enums::ModeType mode) override;
    int GetChapterProgress(Enums::StageType stage, Enums::LevelMode mode) override;
    int GetMaxLevelIndex(bool isDark) override;
    int GetTotalStars() override;
    int GetTotalStars_Light() override;
    int GetLootRefreshCounter() override;

    int GetTokens(int heroIndex) override;
    int GetFigurines(int heroIndex) override;
    int GetEvo(Enums::Evos evo) override;
    int GetRecipeItem(Enums::LevelDrop item) override;
    std::vector<int> Deck() override;
    int GetAmuletRawLevel(Enums::HeroClass amuletClass) override;
    int DarkGold() override;
    int SpriterLevel() override;
    int GetSpriterRains(int index) override;

    int ArenaProgress() override;
    int ArenaLevelProgress() override;
    int ChestLevel() override;
    int BundleChestIndex() override;
    int BundleChestIndexDark() override;
    bool BundlePurchased() override;
    bool BundlePurchased_Dark() override;

    std::string getDataPathStorge() override;
    void setDataPathStorge(std::string_view time) override;
    std::string getDataPathValueStorge() override;
    void setDataPathValueStorge(std::string_view path) override;

    void UpgradeAmulet(Enums::HeroClass amuletClass, const std::map<Enums::LevelDrop, int>& requirements, int price,
                       bool payDarkGold) override;
    void HoldSaves() override;
    void ReleaseSaves() override;
};

}  // namespace qm
