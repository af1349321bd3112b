#pragma once
#include <map>
#include <string>
#include <vector>

#include "data/PlayerRecord.h"

namespace qm::test {

// A player's record for the table tests: plain fields that a test sets, answered as the
// profile would answer them, installed while it lives (the record before it again after).
// Absent map entries read 0 (an amulet -1), as in the profile. Changes are recorded, not
// applied: a test of what a change does to the player belongs with the profile's tests.
struct FakePlayerRecord : PlayerRecord {
    int xpLevel = 0;
    bool darkModeUnlocked = false;
    Enums::LevelMode levelMode = Enums::LevelMode::Easy;
    // The records of the active book, and the chapters unlocked, by stage.
    std::map<Enums::StageType, std::vector<LevelRecord>> levels;
    std::map<Enums::StageType, int> chapters;
    int maxLevelIndex = 0, totalStars = 0, totalStarsLight = 0, lootRefreshCounter = 0;
    std::map<int, int> tokens, figurines, spiritRains;
    std::map<Enums::Evos, int> evos;
    std::map<Enums::LevelDrop, int> recipeItems;
    std::vector<int> deck;
    std::map<Enums::HeroClass, int> amulets;
    int darkGold = 0, spiritLevel = 0;
    int arenaProgress = 0, arenaLevelProgress = 0, chestLevel = 0;
    int bundleChestIndex = 0, bundleChestIndexDark = 0;
    bool bundlePurchased = false, bundlePurchasedDark = false;
    std::string dataTime, dataFolder = "data_A";
    // The record in force before this one, installed again when this one goes.
    PlayerRecord* previous;
    // Amulet upgrades asked for, in order.
    struct AmuletUpgrade {
        Enums::HeroClass heroClass;
        std::map<Enums::LevelDrop, int> requirements;
        int price;
        bool payDarkGold;
    };
    std::vector<AmuletUpgrade> upgradedAmulets;

    FakePlayerRecord() : previous(&PlayerRecord::Get()) { PlayerRecord::Install(this); }
    ~FakePlayerRecord() override { PlayerRecord::Install(previous); }
    FakePlayerRecord(const FakePlayerRecord&) = delete;
    FakePlayerRecord& operator=(const FakePlayerRecord&) = delete;

    template <typename K>
    static int Of(const std::map<K, int>& m, K key, int absent = 0) {
        auto it = m.find(key);
        return it == m.end() ? absent : it->second;
    }

    int XPLevel() override { return xpLevel; }
    bool IsDarkModeUnlocked() override { return darkModeUnlocked; }
    Enums::LevelMode LevelModeIndex() override { return levelMode; }
    std::vector<LevelRecord> GetLevelProgress(Enums::StageType stage, bool) override {
        auto it = levels.find(stage);
        return it == levels.end() ? std::vector<LevelRecord>{} : it->second;
    }
    std::vector<LevelRecord> GetLevelProgress(Enums::StageType stage, Enums::LevelMode, bool checkloot) override {
        return GetLevelProgress(stage, checkloot);
    }
    int GetChapterProgress(Enums::StageType stage, Enums::ModeType) override { return Of(chapters, stage); }
    int GetChapterProgress(Enums::StageType stage, Enums::LevelMode) override { return Of(chapters, stage); }
    int GetMaxLevelIndex(bool) override { return maxLevelIndex; }
    int GetTotalStars() override { return totalStars; }
    int GetTotalStars_Light() override { return totalStarsLight; }
    int GetLootRefreshCounter() override { return lootRefreshCounter; }

    int GetTokens(int hero) override { return Of(tokens, hero); }
    int GetFigurines(int hero) override { return Of(figurines, hero); }
    int GetEvo(Enums::Evos evo) override { return Of(evos, evo); }
    int GetRecipeItem(Enums::LevelDrop item) override { return Of(recipeItems, item); }
    std::vector<int> Deck() override { return deck; }
    int GetAmuletRawLevel(Enums::HeroClass c) override { return Of(amulets, c, -1); }
    int DarkGold() override { return darkGold; }
    int SpriterLevel() override { return spiritLevel; }
    int GetSpriterRains(int index) override { return Of(spiritRains, index); }

    int ArenaProgress() override { return arenaProgress; }
    int ArenaLevelProgress() override { return arenaLevelProgress; }
    int ChestLevel() override { return chestLevel; }
    int BundleChestIndex() override { return bundleChestIndex; }
    int BundleChestIndexDark() override { return bundleChestIndexDark; }
    bool BundlePurchased() override { return bundlePurchased; }
    bool BundlePurchased_Dark() override { return bundlePurchasedDark; }

    std::string getDataPathStorge() override { return dataTime; }
    void setDataPathStorge(std::string_view time) override { dataTime = std::string(time); }
    std::string getDataPathValueStorge() override { return dataFolder; }
    void setDataPathValueStorge(std::string_view path) override { dataFolder = std::string(path); }

    void UpgradeAmulet(Enums::HeroClass c, const std::map<Enums::LevelDrop, int>& requirements, int price,
                       bool payDarkGold) override {
        upgradedAmulets.push_back({c, requirements, price, payDarkGold});
    }
};

}  // namespace qm::test
