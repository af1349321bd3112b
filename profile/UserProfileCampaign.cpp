// The campaign books' operations: reads of the books by dark mode and level mode, running
// level numbers, the level-mode and dark-mode gates, recording a win, stages, chapters and
// chapter rewards.
//
// Level mode Difficult has no book of its own: its reads follow the selection table (the
// Light book, the Dark star counter), and nothing is recorded while it is selected, so a
// Difficult win can never land in the Light book.
#include <algorithm>
#include <string>

#include "data/GameSession.h"
#include "data/LevelDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "profile/ProfileNotices.h"
#include "profile/ProfileState.h"
#include "profile/UserProfile.h"
#include "reporting/analytics/AnalyticsManager.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "reporting/analytics/TAManager.h"

namespace qm {
namespace {

using Book = UserProfile::Book;
using Mode = Enums::LevelMode;
using Stage = Enums::StageType;

Mode StoredMode() { return Quillmoor_UserDataMgr::GetInstance().LevelModeIndex(); }

// Dark mode takes precedence: while it is on, a stored mode of Difficult has no effect.
bool Difficult() { return !GameSession::DarkMode && StoredMode() == Mode::Difficult; }

// Returns a copy, and an empty one for a stage that is not in the book. An open stage without wins
// looks the same, so IsStageOpen is the way to tell them apart.
std::vector<UserProfile::LevelProgress> Records(const Book& book, Stage stage) {
    auto it = book.find(stage);
    return it == book.end() ? std::vector<UserProfile::LevelProgress>{} : it->second;
}

std::vector<Stage> StagesOf(const Book& book) {
    std::vector<Stage> out;
    out.reserve(book.size());
    for (const auto& [stage, records] : book) out.push_back(stage);
    return out;
}

// A level without a record gives a default record, which covers the next level still to be cleared
// as well as a negative index.
UserProfile::LevelProgress CurrentRecord(const Book& book) {
    auto it = book.find(GameSession::CurrentStage);
    const int index = GameSession::CurrentLevelIndex;
    if (it == book.end() || index < 0 || index >= static_cast<int>(it->second.size())) return {};
    return it->second[static_cast<std::size_t>(index)];
}

// The walk of the running level numbers: stage values 0 ... (keys - 1), skipping values that
// are not keys; the current stage gives n + the level index, the others add their records.
int Walk(const Book& book, int n) {
    // With 10 records in stage 0, 10 in stage 1, the current stage 2, level index 3 and n = 1, the
    // result is 1 + 10 + 10 + 3 = 24. If the current stage is not met, the result is n plus the
    // records walked.
    const int keys = static_cast<int>(book.size());
    for (int v = 0; v < keys; ++v) {
        auto it = book.find(static_cast<Stage>(v));
        if (it == book.end()) continue;
        if (it->first == GameSession::CurrentStage) return n + GameSession::CurrentLevelIndex;
        n += static_cast<int>(it->second.size());
    }
    return n;
}

int CountRecords(const Book& book) {
    int n = 0;
    for (const auto& [stage, records] : book) n += static_cast<int>(records.size());
    return n;
}

// The chapter-reward list of the selection table; null in level mode Difficult.
std::vector<int>* RewardList() {
    ProfileState& s = Profile();
    if (GameSession::DarkMode) return &s.chapterRewardsDark;
    switch (StoredMode()) {
        case Mode::Normal: return &s.chapterRewardsNormal;
        case Mode::Difficult: return nullptr;
        default: return &s.chapterRewards;
    }
}

}  // namespace

// ---- Reads ----

const UserProfile::Book& UserProfile::ActiveLevelProgress() { return BookOf(Enums::ModeType::Current); }

// Dark mode overrides the type passed in. Outside it, every type but Normal reads the Light book.
const UserProfile::Book& UserProfile::GetLevelProgress(Enums::LevelMode type) {
    ProfileState& s = Profile();
    if (GameSession::DarkMode) return s.levelProgressDark;
    return type == Mode::Normal ? s.levelProgressNormal : s.levelProgressLight;
}

// The refresh runs before the records are copied, because changes made later would not show in the
// returned list. It is tied to Forest, so asking for another stage does not trigger it.
std::vector<UserProfile::LevelProgress> UserProfile::GetLevelProgress(Enums::StageType stage, bool checkloot) {
    if (stage == Stage::Forest && checkloot) CheckForLootRefresh();
    return Records(ActiveLevelProgress(), stage);
}

std::vector<UserProfile::LevelProgress> UserProfile::GetLevelProgress(Enums::StageType stage, Enums::LevelMode mode,
                                                                       bool checkloot) {
    if (stage == Stage::Forest && checkloot) CheckForLootRefresh();
    return Records(GetLevelProgress(mode), stage);
}

std::vector<UserProfile::LevelProgress> UserProfile::GetLevelProgress_Light(Enums::StageType stage, bool checkloot) {
    if (stage == Stage::Forest && checkloot) CheckForLootRefresh();
    return Records(Profile().levelProgressLight, stage);
}

std::vector<UserProfile::LevelProgress> UserProfile::GetLevelNormalProgress(Enums::StageType stage) {
    return Records(Profile().levelProgressNormal, stage);
}

std::vector<UserProfile::LevelProgress> UserProfile::GetLevelDarkProgress(Enums::StageType stage) {
    return Records(Profile().levelProgressDark, stage);
}

// A stage is open as soon as its key exists, even with no records; UnlockNextStage adds the key
// with an empty list.
bool UserProfile::IsStageOpen(const Book& book, Enums::StageType stage) { return book.count(stage) > 0; }

std::vector<Enums::StageType> UserProfile::UnlockedStages() { return StagesOf(ActiveLevelProgress()); }
std::vector<Enums::StageType> UserProfile::UnlockedStages_Light() { return StagesOf(Profile().levelProgressLight); }
std::vector<Enums::StageType> UserProfile::UnlockedStages_Normal() { return StagesOf(Profile().levelProgressNormal); }
std::vector<Enums::StageType> UserProfile::UnlockedStages_Dark() { return StagesOf(Profile().levelProgressDark); }

UserProfile::LevelProgress UserProfile::GetCurrentLevelProgress() { return CurrentRecord(ActiveLevelProgress()); }
UserProfile::LevelProgress UserProfile::GetCurrentDarkLevelProgress() { return CurrentRecord(ActiveLevelProgress()); }
UserProfile::LevelProgress UserProfile::GetCurrentNormalLevelProgress() {
    return CurrentRecord(Profile().levelProgressNormal);
}

namespace {
// Writes into the active book itself, unlike the reads above, which hand out copies. A level
// without a record is refused with a warning, and nothing is saved then.
bool SetDrop(Enums::StageType stage, int index, bool available, const char* what) {
    UserProfile::Book& book = BookOf(Enums::ModeType::Current);
    auto it = book.find(stage);
    if (it == book.end() || index < 0 || index >= static_cast<int>(it->second.size())) {
        Log::Warning(std::string(what) + ": no level " + std::to_string(index) + " in stage " +
                     std::string(Enums::ToString(stage)) + " of the active book");
        return false;
    }
    it->second[static_cast<std::size_t>(index)].DropAvailable = available;
    UserProfile::Save();
    return true;
}
}  // namespace

bool UserProfile::ClaimDrop(Enums::StageType stage, int index) { return SetDrop(stage, index, false, "ClaimDrop"); }
bool UserProfile::RefreshDrop(Enums::StageType stage, int index) { return SetDrop(stage, index, true, "RefreshDrop"); }

int UserProfile::GetCurrentLevelStar() { return GetCurrentLevelProgress().Stars; }

// True only for a level that has a record, which BeatLevel adds on the first win. With 4 records,
// index 3 gives true and index 4 gives false.
bool UserProfile::IsCurrentLevelUnlocked() {
    const Book& book = ActiveLevelProgress();
    auto it = book.find(GameSession::CurrentStage);
    const int index = GameSession::CurrentLevelIndex;
    return it != book.end() && index >= 0 && index < static_cast<int>(it->second.size());
}

bool UserProfile::GetIsDark(Enums::ModeType mode) {
    if (mode == Enums::ModeType::Current) return GameSession::DarkMode;
    return mode == Enums::ModeType::Dark;
}

// True means that the chapter is absent from the list. The mode argument is not used: dark mode
// and then the stored mode choose the list, and Difficult reads the Light one.
bool UserProfile::IsChapterRewardGiven(int chapterIndex, Enums::LevelMode) {
    ProfileState& s = Profile();
    const std::vector<int>* list = &s.chapterRewards;
    if (GameSession::DarkMode)
        list = &s.chapterRewardsDark;
    else if (StoredMode() == Mode::Normal)
        list = &s.chapterRewardsNormal;
    return std::find(list->begin(), list->end(), chapterIndex) == list->end();
}

// Keeps the three number ranges apart. The first dark level is 1 + 1000 = 1001, and Normal
// continues after Light: with LevelMaxLight() at 60, its first level is 61. The mode argument is
// not used; the stored mode decides.
int UserProfile::GetCurrentLevelIndex(bool isDark, Enums::LevelMode) {
    ProfileState& s = Profile();
    if (isDark) return Walk(s.levelProgressDark, 1) + 1000;
    switch (StoredMode()) {
        case Mode::Normal: return Walk(s.levelProgressNormal, LevelMaxLight() + 1);
        case Mode::Difficult: return 1;
        default: return Walk(s.levelProgressLight, 1);
    }
}

bool UserProfile::LevelNormalUnlock() {
    return Quillmoor_ControllerDB::Instance().JudgeLimit("Normal") && LevelMaxLight() >= Tuning::LightModeMaxLevel;
}

// Counts the Normal records over all stages, so it depends on the number of levels cleared and not
// on which stage they are in.
bool UserProfile::LevelDifficultUnlock() {
    return Quillmoor_ControllerDB::Instance().JudgeLimit("Normal") &&
           CountRecords(Profile().levelProgressNormal) >= Tuning::LightModeMaxLevel;
}

// Counts the dark bosses beaten. Records are appended in level order, so level i of a stage is
// cleared when i is below the number of records: with bosses at positions 4 and 9 and 7 records,
// the stage adds 1.
int UserProfile::GetDarkChapterProgressIndex() {
    if (!IsDarkModeUnlocked()) return 0;
    const std::vector<LevelDB::Levels> stages = LevelDB::GetAllStages(true, true);
    const Book& dark = Profile().levelProgressDark;
    int count = 0;
    for (std::size_t s = 0; s < stages.size(); ++s) {
        auto it = dark.find(static_cast<Stage>(s));
        // Stages open one after another, so the first one not in the book ends the count.
        if (it == dark.end()) break;
        const std::size_t cleared = it->second.size();
        for (std::size_t i = 0; i < stages[s].size(); ++i)
            if (stages[s][i] && stages[s][i]->IsBoss() && i < cleared) ++count;
    }
    return count;
}

float UserProfile::OverallLevelProgress() {
    // The value is computed only while it is 0 or less and is then kept in the profile. With 51
    // records the first call stores 51 / 255 = 0.2, and later calls return that without counting
    // again.
    ProfileState& s = Profile();
    if (s.overallProgress <= 0.0f)
        s.overallProgress = static_cast<float>(CountRecords(ActiveLevelProgress())) / 255.0f;
    return s.overallProgress;
}

bool UserProfile::IsLevelModePlayable() { return !Difficult(); }

// ---- Changes ----

bool UserProfile::BeatLevel(int stars) {
    // Replays a cleared level or appends the next one. The checks run before the first change, so
    // false means that the book and the star count are untouched.
    const Stage stage = GameSession::CurrentStage;
    const int index = GameSession::CurrentLevelIndex;
    if (Difficult()) {
        Log::Warning("BeatLevel: level mode Difficult has no book; the win is not recorded");
        return false;
    }
    if (stars < 1 || stars > 3) {
        Log::Warning("BeatLevel: stars out of range: " + std::to_string(stars));
        return false;
    }
    Book& book = BookOf(Enums::ModeType::Current);
    auto it = book.find(stage);
    if (it == book.end()) {
        Log::Warning("Stage not found");
        return false;
    }
    std::vector<LevelProgress>& records = it->second;
    const int count = static_cast<int>(records.size());
    // The index may equal the count, which is the next level. With 4 records, 0 to 3 are replays,
    // 4 is a first win and 5 is refused.
    if (index < 0 || index > count) {
        // Only the next level of a stage can be cleared for the first time; anything else
        // would record the win under another level's position.
        Log::Warning("BeatLevel: level " + std::to_string(index) + " is not the next of its stage (" +
                     std::to_string(count) + " cleared)");
        return false;
    }
    SaveScope once;
    if (index < count) {
        LevelProgress& record = records[static_cast<std::size_t>(index)];
        if (record.Stars < stars) {
            // Only the gain is added: going from 1 star to 3 adds 2. This has to run before
            // record.Stars is overwritten, or the difference would be 0. A replay with fewer or
            // equal stars changes neither value.
            SetStarCount(StarCount() + stars - record.Stars);
            record.Stars = stars;
        }
        AnalyticsManager::ReportLevelRetried();
    } else {
        records.emplace_back(stars, true);
        SetStarCount(StarCount() + stars);
        const bool dark = GameSession::DarkMode;
        // Normal wins are sent under "maxLightLevel" too. This fits because GetCurrentLevelIndex
        // numbers Normal levels on from the Light ones.
        TAManager::UserSet(dark ? "maxDarkLevel" : "maxLightLevel", GetCurrentLevelIndex(dark, StoredMode()));
        AnalyticsManager::ReportLevelBeatFirstTime();
    }
    Save();
    return true;
}

// Opens the stage after the given one in the active book; -1 opens stage 0.
void UserProfile::UnlockNextStage(int currentStageIndex) {
    const int next = currentStageIndex + 1;
    // Only the campaign stages (Forest to Desert) are keys of a book.
    if (next < 0 || next >= Tuning::MaxStages || next > Enums::ToInt(Stage::Desert)) {
        Log::Warning("UnlockNextStage: no campaign stage after " + std::to_string(currentStageIndex));
        return;
    }
    Book& book = BookOf(Enums::ModeType::Current);
    // try_emplace leaves an existing key as it is, so a repeated call can't wipe the records of an
    // open stage.
    if (!book.try_emplace(static_cast<Stage>(next)).second) {
        Log::Warning("STAGE ALREADY UNLOCKED");
        return;
    }
    Save();
}

void UserProfile::UnlockNewMode() {
    // Always the Normal book, whatever mode is selected. The empty Forest list makes the first
    // level the next one that BeatLevel accepts.
    if (!Profile().levelProgressNormal.try_emplace(Stage::Forest).second) {
        Log::Warning("STAGE ALREADY UNLOCKED");
        return;
    }
    Save();
}

// Raises the selected mode's counter for the stage by one. In Difficult no array is chosen, so
// nothing is counted.
void UserProfile::UnlockChapter(Enums::StageType stage) {
    ProfileState& s = Profile();
    const int at = Enums::ToInt(stage);
    if (at < 0) {
        Log::Warning("UnlockChapter: no stage " + std::to_string(at));
        return;
    }
    std::vector<int>* array = nullptr;
    if (GameSession::DarkMode)
        array = &s.chapterProgressDark;
    else if (StoredMode() == Mode::Normal)
        array = &s.chapterProgressNormal;
    else if (StoredMode() != Mode::Difficult)
        array = &s.chapterProgress;
    if (array) {
        if (at < static_cast<int>(array->size())) {
            ++(*array)[static_cast<std::size_t>(at)];
        } else {
            // Fills the gap with zeros: an array of size 2 and stage 4 give size 5, with 0 at
            // positions 2 and 3 and 1 at position 4.
            array->resize(static_cast<std::size_t>(at) + 1, 0);
            (*array)[static_cast<std::size_t>(at)] = 1;
        }
    }
    Save();
}

// Pays the gems for a chapter once per list: the chapter is entered when it is paid, and a chapter
// already entered is refused.
bool UserProfile::GiveChapterReward(int chapterIndex) {
    std::vector<int>* list = RewardList();
    if (!list) {
        // Difficult keeps no rewards: nothing is due.
        Log::Warning("GiveChapterReward: level mode Difficult has no chapter rewards");
        return false;
    }
    if (std::find(list->begin(), list->end(), chapterIndex) != list->end()) {
        Log::Warning("GiveChapterReward: chapter " + std::to_string(chapterIndex) + " was already rewarded");
        return false;
    }
    // Dark mode is tested first, so a stored mode of Normal does not change the dark reward.
    const bool normal = !GameSession::DarkMode && StoredMode() == Mode::Normal;
    const int amount = normal ? Tuning::ChapterRewardNormal : Tuning::ChapterReward;
    SaveScope once;
    list->push_back(chapterIndex);
    // Read once, so that the report and SetGems work from the same starting value.
    const int before = Gems();
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGem(amount, DataUpEnums::CostPotID::None,
                                                               DataUpEnums::AddPotID::GiveChapterReward, before,
                                                               before + amount);
    SetGems(before + amount);
    return true;
}

void UserProfile::ChangeLevelMode(Enums::LevelMode mode) {
    Quillmoor_UserDataMgr& data = Quillmoor_UserDataMgr::GetInstance();
    // Selecting the current mode again raises no notice. On a real change the mode is stored
    // first, so listeners that read it get the new one.
    if (data.LevelModeIndex() == mode) return;
    data.SetLevelModeIndex(mode);
    ProfileNotices::LevelModeChanged().Raise();
}

// levelIndex is a running number starting at 1, over the Light records and then the Normal ones.
// The loops turn it into a stage and a level within that stage.
void UserProfile::DebugForStar(int levelIndex, int stars) {
    if (levelIndex > GetMaxLevelIndex(false)) {
        Log::Info("haven't levelIndex Data");
        return;
    }
    ProfileState& s = Profile();
    int stageNumber = -1;
    int level = 0;  // 1-based within the stage
    int total = 0;
    for (int v = 0; v < Tuning::MaxStages && stageNumber < 0; ++v) {
        auto it = s.levelProgressLight.find(static_cast<Stage>(v));
        if (it == s.levelProgressLight.end()) break;
        const int before = total;
        total += static_cast<int>(it->second.size());
        // The first stage whose running total reaches levelIndex holds the level. With 10 records
        // in each of two stages, 14 passes stage 0 at 10 and is met in stage 1 at 20, giving level
        // 14 - 10 = 4.
        if (total >= levelIndex) {
            stageNumber = v;
            level = levelIndex - before;
        }
    }
    // Runs only if the Light book did not hold the level, and total carries on from there.
    for (int k = 0; k < Tuning::MaxStages && stageNumber < 0; ++k) {
        auto it = s.levelProgressNormal.find(static_cast<Stage>(k));
        if (it == s.levelProgressNormal.end() || it->second.empty()) break;
        const int before = total;
        total += static_cast<int>(it->second.size());
        if (total >= levelIndex) {
            // The offset of 6 marks the Normal book. After 20 Light records, levelIndex 23 gives
            // stage 6 and level 3; below, 6 / 6 = 1 selects Normal and 6 % 6 = 0 its first stage.
            stageNumber = 6 + k;
            level = levelIndex - before;
        }
    }
    // A levelIndex of 0 or less is reached at once by the first total, so it is the level test
    // that turns it away here.
    if (stageNumber < 0 || level < 1) {
        Log::Info("haven't levelIndex Data");
        return;
    }
    Book& book = stageNumber / 6 == 0 ? s.levelProgressLight : s.levelProgressNormal;
    auto it = book.find(static_cast<Stage>(stageNumber % 6));
    if (it == book.end() || level > static_cast<int>(it->second.size())) return;
    it->second[static_cast<std::size_t>(level - 1)].Stars = stars;
    Save();
}

}  // namespace qm
