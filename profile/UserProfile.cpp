#include "profile/UserProfile.h"

#include <algorithm>

#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "shell/StateManager.h"

namespace qm {

namespace {

struct Book {
    std::map<Enums::StageType, std::vector<UserProfile::LevelProgress>> levels;
    std::map<Enums::StageType, int> chapters;
};

struct ProfileState {
    int gold = 0;
    int darkGold = 0;
    int gems = 0;
    int energy = 0;
    int keys = 0;
    int darkKeys = 0;
    int arenaKeys = 0;
    int xp = 0;
    int xpLevel = 1;
    int chestLevel = 0;
    bool darkModeUnlocked = false;
    std::vector<int> deck;
    std::map<int, int> tokens;
    std::map<int, int> figurines;
    std::map<Enums::Evos, int> evos;
    std::map<int, UserProfile::HeroProgress> heroes;
    Book light;
    Book dark;
    Book normal;
    bool bundlePurchased = false;
    bool bundlePurchasedDark = false;
    int bundleChestIndex = 0;
    int bundleChestIndexDark = 0;
    int lootRefreshCounter = 0;
    int arenaProgress = 0;
    int arenaLevelProgress = 0;
    std::string dataPath = "data_A";
    std::map<Enums::HeroClass, int> amulets;
    std::map<Enums::LevelDrop, int> recipeItems;
    int spriterLevel = 1;
    std::map<int, int> spriterRains;
    std::string dataPathTime;
    int hourlyGiftSecs = 0;
    int dailyGiftSecs = 0;
};

ProfileState& S() {
    static ProfileState s;
    return s;
}

int Clamp0(int v) { return std::max(0, v); }

int Lookup(const std::map<int, int>& m, int key) {
    auto it = m.find(key);
    return it == m.end() ? 0 : it->second;
}

bool NormalModeChosen() {
    return Quillmoor_UserDataMgr::GetInstance().LevelModeIndex == Enums::LevelMode::Normal;
}

Book& BookFor(Enums::ModeType mode) {
    switch (mode) {
        case Enums::ModeType::Dark: return S().dark;
        case Enums::ModeType::Normal: return S().normal;
        case Enums::ModeType::Current:
            if (StateManager::DarkMode()) return S().dark;
            return NormalModeChosen() ? S().normal : S().light;
        case Enums::ModeType::Light:
        default: return S().light;
    }
}

Book& BookFor(Enums::LevelMode mode) {
    if (StateManager::DarkMode()) return S().dark;
    return mode == Enums::LevelMode::Normal ? S().normal : S().light;
}

std::vector<UserProfile::LevelProgress> Records(const Book& book, Enums::StageType stage) {
    auto it = book.levels.find(stage);
    return it == book.levels.end() ? std::vector<UserProfile::LevelProgress>{} : it->second;
}

int Chapters(const Book& book, Enums::StageType stage) {
    auto it = book.chapters.find(stage);
    return it == book.chapters.end() ? 0 : it->second;
}

}  // namespace

int UserProfile::Gold() { return S().gold; }
void UserProfile::SetGold(int value) { S().gold = Clamp0(value); }
int UserProfile::DarkGold() { return S().darkGold; }
void UserProfile::SetDarkGold(int value) { S().darkGold = Clamp0(value); }
int UserProfile::Gems() { return S().gems; }
void UserProfile::SetGems(int value) { S().gems = Clamp0(value); }
int UserProfile::Energy() { return S().energy; }
void UserProfile::SetEnergy(int value) { S().energy = Clamp0(value); }
int UserProfile::EnergyMax() { return Tuning::EnergyStartNew + Tuning::XpRewardEnergyCap * (S().xpLevel - 1); }
int UserProfile::HourlyGiftSecs() { return S().hourlyGiftSecs; }
void UserProfile::SetHourlyGiftSecs(int seconds) { S().hourlyGiftSecs = seconds; }
int UserProfile::DailyGiftSecs() { return S().dailyGiftSecs; }
void UserProfile::SetDailyGiftSecs(int seconds) { S().dailyGiftSecs = seconds; }
int UserProfile::Keys() { return S().keys; }
void UserProfile::SetKeys(int value) { S().keys = Clamp0(value); }
int UserProfile::DarkKeys() { return S().darkKeys; }
void UserProfile::SetDarkKeys(int value) { S().darkKeys = Clamp0(value); }
int UserProfile::ArenaKeys() { return S().arenaKeys; }
void UserProfile::SetArenaKeys(int value) { S().arenaKeys = Clamp0(value); }

int UserProfile::XP() { return S().xp; }
void UserProfile::SetXP(int value) { S().xp = Clamp0(value); }
int UserProfile::XPLevel() { return S().xpLevel; }
void UserProfile::SetXPLevel(int value) { S().xpLevel = std::max(1, value); }

int UserProfile::ChestLevel() { return S().chestLevel; }
void UserProfile::SetChestLevel(int value) { S().chestLevel = Clamp0(value); }

bool UserProfile::IsDarkModeUnlocked() { return S().darkModeUnlocked; }
void UserProfile::SetIsDarkModeUnlocked(bool value) { S().darkModeUnlocked = value; }

std::vector<int> UserProfile::Deck() { return S().deck; }
void UserProfile::SetDeck(std::vector<int> deck) { S().deck = std::move(deck); }

int UserProfile::GetTokens(int heroIndex) { return Lookup(S().tokens, heroIndex); }
void UserProfile::SetTokens(int heroIndex, int amount) { S().tokens[heroIndex] = Clamp0(amount); }
int UserProfile::GetFigurines(int heroIndex) { return Lookup(S().figurines, heroIndex); }
void UserProfile::SetFigurines(int heroIndex, int amount) { S().figurines[heroIndex] = Clamp0(amount); }
int UserProfile::GetEvo(Enums::Evos evo) {
    auto it = S().evos.find(evo);
    return it == S().evos.end() ? 0 : it->second;
}
void UserProfile::SetEvo(Enums::Evos evo, int amount) { S().evos[evo] = Clamp0(amount); }

const std::map<int, UserProfile::HeroProgress>& UserProfile::GetHeroProgress() { return S().heroes; }
void UserProfile::SetHeroProgress(int heroIndex, HeroProgress progress) { S().heroes[heroIndex] = progress; }

std::vector<UserProfile::LevelProgress> UserProfile::GetLevelProgress(Enums::StageType stage, bool) {
    return Records(BookFor(Enums::ModeType::Current), stage);
}

std::vector<UserProfile::LevelProgress> UserProfile::GetLevelProgress(Enums::StageType stage,
                                                                       Enums::LevelMode mode, bool) {
    return Records(BookFor(mode), stage);
}

int UserProfile::GetChapterProgress(Enums::StageType stage, Enums::ModeType mode) {
    return Chapters(BookFor(mode), stage);
}

int UserProfile::GetChapterProgress(Enums::StageType stage, Enums::LevelMode mode) {
    return Chapters(BookFor(mode), stage);
}

void UserProfile::SetLevelProgress(Enums::ModeType book, Enums::StageType stage,
                                   std::vector<LevelProgress> records) {
    BookFor(book).levels[stage] = std::move(records);
}

void UserProfile::SetChapterProgress(Enums::ModeType book, Enums::StageType stage, int progress) {
    BookFor(book).chapters[stage] = Clamp0(progress);
}

bool UserProfile::BundlePurchased() { return S().bundlePurchased; }
void UserProfile::SetBundlePurchased(bool value) { S().bundlePurchased = value; }
bool UserProfile::BundlePurchased_Dark() { return S().bundlePurchasedDark; }
void UserProfile::SetBundlePurchased_Dark(bool value) { S().bundlePurchasedDark = value; }
int UserProfile::BundleChestIndex() { return S().bundleChestIndex; }
void UserProfile::SetBundleChestIndex(int value) { S().bundleChestIndex = std::clamp(value, 0, 3); }
int UserProfile::BundleChestIndexDark() { return S().bundleChestIndexDark; }
void UserProfile::SetBundleChestIndexDark(int value) { S().bundleChestIndexDark = std::clamp(value, 0, 3); }

int UserProfile::GetLootRefreshCounter() { return S().lootRefreshCounter; }
void UserProfile::SetLootRefreshCounter(int value) { S().lootRefreshCounter = Clamp0(value); }

int UserProfile::ArenaProgress() { return S().arenaProgress; }
void UserProfile::SetArenaProgress(int value) { S().arenaProgress = Clamp0(value); }
int UserProfile::ArenaLevelProgress() { return S().arenaLevelProgress; }
void UserProfile::SetArenaLevelProgress(int value) { S().arenaLevelProgress = Clamp0(value); }

std::string UserProfile::getDataPathValueStorge() {
    std::string path = S().dataPath.empty() ? std::string("data_A") : S().dataPath;
    if (!Resources::AnyUnder(path)) {
        path = "data_A";
        S().dataPath = path;
    }
    Log::Info("DATA FOLDER READ: " + path);
    return path;
}

void UserProfile::setDataPathValueStorge(const std::string& path) {
    if (path.empty() || !Resources::AnyUnder(path)) {
        Log::Warning("DATA FOLDER NOT FOUND: " + path + ", USING data_A");
        S().dataPath = "data_A";
    } else {
        S().dataPath = path;
    }
    Log::Info("DATA FOLDER STORED: " + S().dataPath);
}

namespace {
int CountRecords(const Book& book) {
    int n = 0;
    for (const auto& [stage, records] : book.levels) n += static_cast<int>(records.size());
    return n;
}
int SumStars(const Book& book) {
    int n = 0;
    for (const auto& [stage, records] : book.levels)
        for (const auto& r : records) n += r.Stars;
    return n;
}
}  // namespace

int UserProfile::GetMaxLevelIndex(bool isDark) {
    if (isDark) return 1000 + CountRecords(S().dark);
    return CountRecords(S().light) + CountRecords(S().normal);
}
int UserProfile::GetTotalStars_Light() { return SumStars(S().light); }
int UserProfile::GetTotalStars() { return SumStars(BookFor(Enums::ModeType::Current)); }

int UserProfile::GetAmuletRawLevel(Enums::HeroClass amuletClass) {
    auto it = S().amulets.find(amuletClass);
    return it == S().amulets.end() ? -1 : it->second;
}
int UserProfile::GetAmuletLv(Enums::HeroClass amuletClass) { return GetAmuletRawLevel(amuletClass); }
void UserProfile::SetAmuletRawLevel(Enums::HeroClass amuletClass, int rawLevel) {
    if (rawLevel < 0)
        S().amulets.erase(amuletClass);
    else
        S().amulets[amuletClass] = rawLevel;
}
void UserProfile::UpgradeAmulet(Enums::HeroClass amuletClass) {
    auto it = S().amulets.find(amuletClass);
    if (it == S().amulets.end())
        S().amulets[amuletClass] = 0;
    else
        ++it->second;
}

int UserProfile::GetRecipeItem(Enums::LevelDrop index) {
    auto it = S().recipeItems.find(index);
    return it == S().recipeItems.end() ? 0 : it->second;
}
void UserProfile::AddRecipeItem(Enums::LevelDrop index, int amount, bool) {
    int& stock = S().recipeItems[index];
    stock = Clamp0(stock + amount);
}
void UserProfile::ConsumeRecipeItems(const std::map<Enums::LevelDrop, int>& items, bool) {
    for (const auto& [drop, amount] : items) {
        auto it = S().recipeItems.find(drop);
        if (it == S().recipeItems.end()) continue;
        if (it->second <= amount)
            S().recipeItems.erase(it);
        else
            it->second -= amount;
    }
}

int UserProfile::SpriterLevel() { return std::max(1, S().spriterLevel); }
void UserProfile::SetSpriterLevel(int value) { S().spriterLevel = std::max(1, value); }
int UserProfile::GetSpriterRains(int index) { return Lookup(S().spriterRains, index); }
void UserProfile::AddSpriterRains(int index, int amount, bool) {
    int& stock = S().spriterRains[index];
    stock = Clamp0(stock + amount);
}

std::string UserProfile::getDataPathStorge() { return S().dataPathTime; }
void UserProfile::setDataPathStorge(const std::string& time) { S().dataPathTime = time; }

void UserProfile::Reset() { S() = ProfileState{}; }

Quillmoor_UserDataMgr& Quillmoor_UserDataMgr::GetInstance() {
    static Quillmoor_UserDataMgr instance;
    return instance;
}

void Quillmoor_UserDataMgr::InitData() {}

void Quillmoor_UserDataMgr::Reset() { GetInstance().LevelModeIndex = Enums::LevelMode::Easy; }

}  // namespace qm
