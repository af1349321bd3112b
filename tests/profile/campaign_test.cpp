// Campaign books: recording wins with their best stars, star counters, running level numbers,
// stages, chapters and chapter rewards, and the gates of the Normal mode and of dark mode
// with the shipped level books.
#include "data/LevelDB.h"
#include "profile/ProfileState.h"
#include "tests/profile/progress_test_support.h"

namespace qm::test {
namespace {

using ST = Enums::StageType;
using LM = Enums::LevelMode;
using LP = UserProfile::LevelProgress;

class Campaign : public ProgressTest {};

// A level table of two stages: Forest with its boss third of three levels, Beach with its
// boss second of two (the table's rows: 15 enemy counts, two notes, number, energy, grid,
// turns, drop, boss flag, chest, attack, health).
std::string TwoStageTable() {
    const std::string enemies = "1,,,,,,,,,,,,,,,,";
    auto level = [&](int number, bool boss) {
        return enemies + "," + std::to_string(number) + ",6,2,10,5,None," + (boss ? "b" : "") + ",0,120,80\n";
    };
    // Three leading lines come before the first level. No row names its stage: the second stage
    // shows only in the number going back to 1 after a boss row.
    return "titles\nskip\nskip\n" + level(1, false) + level(2, false) + level(3, true) + level(1, false) +
           level(2, true);
}

// The counter grows by the improvement over the stars already recorded, so 3 after 2 adds 1 and 1
// after 3 adds nothing. A replay keeps the record's flag as it was, true or false, while a first
// clear sets it to true.
TEST_F(Campaign, AWinIsRecordedWithItsBestStarsAndReportedAsFirstOrRepeated) {
    struct Case {
        const char* name;
        std::vector<LP> forest;  // Light Forest before
        int level;
        int stars;
        std::vector<LP> after;
        int counterGain;
        // The expected reports in order. A first clear also sends the highest level as a running
        // number starting at 1, so level index 2 gives maxLightLevel=3; a replay sends the engine
        // event alone.
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"first clear with 2 stars", {}, 0, 2, {{2, true}}, 2,
         {"userSet:maxLightLevel=1", "engine:Level_Beat_FirstTime"}},
        {"first clear of the third level", Cleared(2), 2, 1, {{3, true}, {3, true}, {1, true}}, 1,
         {"userSet:maxLightLevel=3", "engine:Level_Beat_FirstTime"}},
        {"replay with 3 after 2", {{2, false}}, 0, 3, {{3, false}}, 1, {"engine:Level_Rebeat"}},
        {"replay with 1 after 3", {{3, true}}, 0, 1, {{3, true}}, 0, {"engine:Level_Rebeat"}},
        {"replay with the same stars", {{2, true}}, 0, 2, {{2, true}}, 0, {"engine:Level_Rebeat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::SetLevelProgress(Enums::ModeType::Light, ST::Forest, c.forest);
        At(ST::Forest, c.level);
        // Drops whatever the preparation reported, so that Calls below holds the win's own
        // reports.
        ForgetReports();
        // Read right before the win: the cases share one player, so only the difference is
        // meaningful.
        const int counter = UserProfile::StarCount(Enums::ModeType::Light);
        int saves = SavesOf([&] { EXPECT_TRUE(UserProfile::BeatLevel(c.stars)); });
        EXPECT_EQ(saves, 1);
        EXPECT_EQ(UserProfile::LevelBook(Enums::ModeType::Light).at(ST::Forest), c.after);
        EXPECT_EQ(UserProfile::StarCount(Enums::ModeType::Light), counter + c.counterGain);
        EXPECT_EQ(Calls(), c.calls);
    }
}

// A win that cannot be recorded where it belongs is refused: nothing changes, nothing is
// reported and the stored text stays as it was.
TEST_F(Campaign, AWinThatIsNotTheNextLevelOrHasNoStageIsRefused) {
    struct Case {
        const char* name;
        ST stage;
        int level;
        int stars;
        LM mode;
    };
    // The book holds one cleared level, index 0, so index 1 is the next one allowed. The last
    // three cases use that valid index, which leaves the stars or the mode as the only reason for
    // the refusal.
    const Case cases[] = {
        {"a level beyond the next one", ST::Forest, 2, 3, LM::Easy},
        {"a negative level", ST::Forest, -1, 3, LM::Easy},
        {"a stage that is not open", ST::Beach, 0, 3, LM::Easy},
        {"no stars", ST::Forest, 1, 0, LM::Easy},
        {"four stars", ST::Forest, 1, 4, LM::Easy},
        {"level mode Difficult", ST::Forest, 1, 3, LM::Difficult},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::SetLevelProgress(Enums::ModeType::Light, ST::Forest, {{2, true}});
        SetMode(c.mode);
        At(c.stage, c.level);
        ForgetReports();
        // Taken after the preparation, so that any later difference in the stored text would come
        // from the refused win.
        const std::string text = PreferenceCopy();
        EXPECT_EQ(SavesOf([&] { EXPECT_FALSE(UserProfile::BeatLevel(c.stars)); }), 0);
        EXPECT_EQ(PreferenceCopy(), text);
        EXPECT_TRUE(Calls().empty());
        SetMode(LM::Easy);
    }
}

TEST_F(Campaign, DarkModeRecordsInTheDarkBookWhateverTheLevelMode) {
    SetMode(LM::Normal);
    // Opens the Normal book at its Forest, so a win filed under the level mode would have a place
    // to land and the empty check below can tell the two books apart.
    UserProfile::UnlockNewMode();
    UserProfile::CheckForDarkModeUnlock();
    GameSession::DarkMode = true;
    At(ST::Forest, 0);
    ForgetReports();
    ASSERT_TRUE(UserProfile::BeatLevel(3));
    EXPECT_EQ(UserProfile::LevelBook(Enums::ModeType::Dark).at(ST::Forest), (std::vector<LP>{{3, true}}));
    EXPECT_TRUE(UserProfile::LevelBook(Enums::ModeType::Normal).at(ST::Forest).empty());
    EXPECT_EQ(UserProfile::StarCount(Enums::ModeType::Dark), 3);
    EXPECT_EQ(UserProfile::StarCount(Enums::ModeType::Normal), 0);
    // Dark levels are numbered from 1001, so the first dark level reports 1001 rather than 1.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"userSet:maxDarkLevel=1001", "engine:Level_Beat_FirstTime"}));
    EXPECT_EQ(UserProfile::GetCurrentLevelStar(), 3);
    EXPECT_TRUE(UserProfile::IsCurrentLevelUnlocked());
}

// A running number adds the records of the open stages before the current one, then the level
// index, then 1: Beach 4 after 30 Forest records is 30 + 4 + 1 = 35. Snow is not open, so both
// open stages count: 30 + 12 + 0 + 1 = 43.
TEST_F(Campaign, RunningLevelNumbersWalkTheStagesOfTheBook) {
    struct Case {
        const char* name;
        // Record counts for each stage. -1 leaves the stage unopened, whereas 0 opens it with an
        // empty list.
        int lightForest, lightBeach, normalForest;
        LM mode;
        bool isDark;
        ST stage;
        int level;
        int expected;
    };
    const Case cases[] = {
        {"light Beach 4 after 30 Forest levels", 30, 12, -1, LM::Easy, false, ST::Beach, 4, 35},
        {"light Beach 0", 30, 0, -1, LM::Easy, false, ST::Beach, 0, 31},
        {"light Forest 0", 0, -1, -1, LM::Easy, false, ST::Forest, 0, 1},
        {"a stage not open counts after every open one", 30, 12, -1, LM::Easy, false, ST::Snow, 0, 43},
        {"Normal continues after 345 Light levels", 345, -1, 0, LM::Normal, false, ST::Forest, 0, 346},
        {"Normal Forest 7", 345, -1, 10, LM::Normal, false, ST::Forest, 7, 353},
        {"Difficult is always 1", 30, 12, -1, LM::Difficult, false, ST::Beach, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewPlayer();
        UserProfile::SetLevelProgress(Enums::ModeType::Light, ST::Forest, Cleared(c.lightForest));
        if (c.lightBeach >= 0) UserProfile::SetLevelProgress(Enums::ModeType::Light, ST::Beach, Cleared(c.lightBeach));
        if (c.normalForest >= 0)
            UserProfile::SetLevelProgress(Enums::ModeType::Normal, ST::Forest, Cleared(c.normalForest));
        SetMode(c.mode);
        At(c.stage, c.level);
        // The level mode that counts here is the one chosen with SetMode; the argument stays Easy
        // even in the cases that expect a Normal or Difficult number. The dark flag, by contrast,
        // comes from the argument and not from GameSession.
        EXPECT_EQ(UserProfile::GetCurrentLevelIndex(c.isDark, LM::Easy), c.expected);
    }
    SetMode(LM::Easy);
    NewPlayer();
    UserProfile::SetLevelProgress(Enums::ModeType::Dark, ST::Forest, Cleared(30));
    UserProfile::SetLevelProgress(Enums::ModeType::Dark, ST::Beach, Cleared(12));
    At(ST::Beach, 4);
    // Dark numbers start after 1000: 1000 + 30 + 4 + 1 = 1035 for the current level. The maximum
    // counts all 42 records, giving 1042.
    EXPECT_EQ(UserProfile::GetCurrentLevelIndex(true, LM::Easy), 1035);
    EXPECT_EQ(UserProfile::GetMaxLevelIndex(true), 1042);
    // With one stage removed and the other emptied the book has no records, and the maximum falls
    // back to the base of 1000.
    Profile().levelProgressDark.erase(ST::Beach);
    Profile().levelProgressDark[ST::Forest].clear();
    EXPECT_EQ(UserProfile::GetMaxLevelIndex(true), 1000);
}

// The stage's numeric value is the index into the array of the active book, and dark mode takes
// precedence over the level mode. An index past the end grows the array with zeros first: stage 7
// turns six entries into eight, the last being 1.
TEST_F(Campaign, ChaptersGrowTheSelectedArray) {
    struct Case {
        const char* name;
        bool dark;
        LM mode;
        ST stage;
        std::vector<int> light, normal, darkArray;
    };
    const std::vector<int> six(6, 0);
    const Case cases[] = {
        {"Light Beach", false, LM::Easy, ST::Beach, {0, 1, 0, 0, 0, 0}, six, six},
        {"Normal Forest", false, LM::Normal, ST::Forest, six, {1, 0, 0, 0, 0, 0}, six},
        {"Dark Desert in level mode Normal", true, LM::Normal, ST::Desert, six, six, {0, 0, 0, 0, 0, 1}},
        {"a stage beyond the array", false, LM::Easy, static_cast<ST>(7), {0, 0, 0, 0, 0, 0, 0, 1}, six, six},
        {"Difficult changes nothing", false, LM::Difficult, ST::Forest, six, six, six},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewPlayer();
        GameSession::DarkMode = c.dark;
        SetMode(c.mode);
        // One save is expected in every case, including Difficult, where no array changes.
        EXPECT_EQ(SavesOf([&] { UserProfile::UnlockChapter(c.stage); }), 1);
        EXPECT_EQ(UserProfile::ChapterProgress(Enums::ModeType::Light), c.light);
        EXPECT_EQ(UserProfile::ChapterProgress(Enums::ModeType::Normal), c.normal);
        EXPECT_EQ(UserProfile::ChapterProgress(Enums::ModeType::Dark), c.darkArray);
    }
    GameSession::DarkMode = false;
    SetMode(LM::Easy);
    // Each call adds one to the entry instead of setting a flag. The Difficult case left the Light
    // array at zeros, so two calls give 2.
    UserProfile::UnlockChapter(ST::Forest);
    UserProfile::UnlockChapter(ST::Forest);
    EXPECT_EQ(UserProfile::GetChapterProgress(ST::Forest, Enums::ModeType::Light), 2);
}

// A chapter's gems are paid once per book: a second collection is refused and changes
// nothing, and the other books still owe their own reward.
TEST_F(Campaign, ChapterRewardsArePaidOncePerBook) {
    struct Case {
        const char* name;
        bool dark;
        LM mode;
        int gems;
        Enums::ModeType book;
    };
    const Case cases[] = {
        {"Light", false, LM::Easy, 100, Enums::ModeType::Light},
        {"Normal", false, LM::Normal, 150, Enums::ModeType::Normal},
        {"Dark", true, LM::Normal, 100, Enums::ModeType::Dark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewPlayer();
        UserProfile::SetGems(40);
        GameSession::DarkMode = c.dark;
        SetMode(c.mode);
        ForgetReports();
        // This call returns true while the reward is still to be paid and false once it has been,
        // so read it as "can be collected". Its mode argument stays Easy here too; the book comes
        // from the current selection.
        EXPECT_TRUE(UserProfile::IsChapterRewardGiven(2, LM::Easy));
        EXPECT_EQ(SavesOf([] { EXPECT_TRUE(UserProfile::GiveChapterReward(2)); }), 1);
        EXPECT_EQ(UserProfile::Gems(), 40 + c.gems);
        // The book's list stores the number of the chapter paid, which is what makes the second
        // collection fail.
        EXPECT_EQ(UserProfile::ChapterRewards(c.book), (std::vector<int>{2}));
        EXPECT_FALSE(UserProfile::IsChapterRewardGiven(2, LM::Easy));
        EXPECT_TRUE(UserProfile::IsChapterRewardGiven(3, LM::Easy));
        ASSERT_EQ(Reports().size(), 1u);
        // The report carries the amount, no cost, the reason, and the balance before and after:
        // for Light 100 gems, from 40 to 140.
        EXPECT_EQ(Reports()[0], (Report{"Gem", {c.gems, I(Cost::None), I(Add::GiveChapterReward), 40, 40 + c.gems}, ""}));

        // Taken after the payment, so the comparison below covers the refused second collection
        // alone.
        const std::string text = PreferenceCopy();
        EXPECT_EQ(SavesOf([] { EXPECT_FALSE(UserProfile::GiveChapterReward(2)); }), 0);
        EXPECT_EQ(UserProfile::Gems(), 40 + c.gems);
        EXPECT_EQ(PreferenceCopy(), text);
        EXPECT_EQ(Reports().size(), 1u);

        // The other books have not paid chapter 2.
        GameSession::DarkMode = !c.dark;
        // After the Light and Normal cases this selects the Dark book; after the Dark case it
        // selects Light.
        SetMode(LM::Easy);
        EXPECT_TRUE(UserProfile::IsChapterRewardGiven(2, LM::Easy));
        GameSession::DarkMode = false;
    }
    // Chapter 5 has been paid in no book, so the refusal here comes from the Difficult mode
    // itself.
    SetMode(LM::Difficult);
    EXPECT_FALSE(UserProfile::GiveChapterReward(5));
}

TEST_F(Campaign, StagesOpenOneByOneAndAnOpenStageIsNotOpenedAgain) {
    EXPECT_EQ(UserProfile::UnlockedStages(), (std::vector<ST>{ST::Forest}));
    // The argument is the index of the stage before the one to open: 0 is Forest, so Beach opens.
    // Repeating the call finds Beach open and must not save.
    EXPECT_EQ(SavesOf([] { UserProfile::UnlockNextStage(0); }), 1);
    EXPECT_EQ(UserProfile::UnlockedStages_Light(), (std::vector<ST>{ST::Forest, ST::Beach}));
    // A newly opened stage has a key with an empty list, which is how an open stage without wins
    // differs from a closed one.
    EXPECT_TRUE(UserProfile::GetLevelProgress(ST::Beach, false).empty());
    const std::string text = PreferenceCopy();
    EXPECT_EQ(SavesOf([] { UserProfile::UnlockNextStage(0); }), 0);
    // Desert is the last campaign stage: the Arena is never a key of a book.
    EXPECT_EQ(SavesOf([] { UserProfile::UnlockNextStage(5); }), 0);
    EXPECT_EQ(PreferenceCopy(), text);

    EXPECT_TRUE(UserProfile::UnlockedStages_Normal().empty());
    EXPECT_EQ(SavesOf([] { UserProfile::UnlockNewMode(); }), 1);
    EXPECT_EQ(UserProfile::UnlockedStages_Normal(), (std::vector<ST>{ST::Forest}));
    EXPECT_EQ(SavesOf([] { UserProfile::UnlockNewMode(); }), 0);
    // The Dark book opens with its Forest when it has no stage at all.
    EXPECT_TRUE(UserProfile::UnlockedStages_Dark().empty());
    EXPECT_EQ(SavesOf([] { UserProfile::CheckForDarkModeUnlock(); }), 1);
    EXPECT_EQ(UserProfile::UnlockedStages_Dark(), (std::vector<ST>{ST::Forest}));
    EXPECT_EQ(SavesOf([] { UserProfile::CheckForDarkModeUnlock(); }), 0);
}

// The gates with the shipped tables: the "Normal" switch is on; clearing every shipped Light
// level must open the Normal mode, and XP level 20 with 500 stars dark mode.
TEST_F(Campaign, TheNormalModeAndDarkModeOpenAtTheirGatesWithTheShippedBooks) {
    Quillmoor_ControllerDB::Instance().Init();
    LevelDB::Init();
    const std::vector<LevelDB::Levels> stages = LevelDB::GetAllStages(true, false);
    ASSERT_EQ(stages.size(), 6u);
    int total = 0;
    for (std::size_t s = 0; s < stages.size(); ++s) {
        // The position in the table is cast straight to a stage type, so the table's stages must
        // come in the order of the enum.
        UserProfile::SetLevelProgress(Enums::ModeType::Light, static_cast<ST>(s),
                                      Cleared(static_cast<int>(stages[s].size()), 1));
        total += static_cast<int>(stages[s].size());
    }
    // Checked before the gate itself: if the shipped table held fewer levels than the limit,
    // clearing all of them could never open the Normal mode.
    EXPECT_GE(total, Tuning::LightModeMaxLevel);
    EXPECT_TRUE(UserProfile::LevelNormalUnlock());
    EXPECT_FALSE(UserProfile::LevelDifficultUnlock());
    UserProfile::SetLevelProgress(Enums::ModeType::Light, ST::Desert, {});
    // The expected value is worked out from the table, because the levels left without Desert may
    // or may not still reach the limit.
    EXPECT_EQ(UserProfile::LevelNormalUnlock(), total - static_cast<int>(stages[5].size()) >= Tuning::LightModeMaxLevel);

    // Dark mode: XP level 20 and 500 stars of the current selection, until its introduction
    // has run; after that it stays unlocked.
    struct Gate {
        int level, stars;
        bool ready;
    };
    // 19 with 500 and 20 with 499 each miss one condition, so both are required; 99 with 2000
    // shows that they are minimums and not exact values.
    for (const Gate& g : {Gate{20, 500, true}, Gate{19, 500, false}, Gate{20, 499, false}, Gate{99, 2000, true}}) {
        SCOPED_TRACE(std::to_string(g.level) + " / " + std::to_string(g.stars));
        Profile().xplevel = g.level;
        Profile().starCount = g.stars;
        EXPECT_EQ(UserProfile::IsDarkModeReadyToUnlock(), g.ready);
        EXPECT_EQ(UserProfile::IsDarkModeUnlocked(), g.ready);
    }
    // A load gives the Dark book its Forest whatever the gates say; they only decide whether
    // dark mode can be entered.
    for (const Gate& g : {Gate{19, 500, false}, Gate{20, 500, true}}) {
        SCOPED_TRACE("load at " + std::to_string(g.level));
        NewPlayer();
        Profile().xplevel = g.level;
        Profile().starCount = g.stars;
        // The fields were written straight into the profile's state, so they must be saved before
        // Reset clears it; Load then has just the stored text to work from.
        UserProfile::Save();
        UserProfile::Reset();
        UserProfile::Load();
        EXPECT_TRUE(UserProfile::IsStageOpen(UserProfile::LevelBook(Enums::ModeType::Dark), ST::Forest));
        EXPECT_EQ(UserProfile::IsDarkModeUnlocked(), g.ready);
    }
    // Level 1 is far below the gate, so dark mode can stay unlocked only because its introduction
    // has run.
    Profile().xplevel = 1;
    UserProfile::SetTutorialMomentState(Enums::TutorialMoment::DarkModeIntro);
    EXPECT_FALSE(UserProfile::IsDarkModeReadyToUnlock());
    EXPECT_TRUE(UserProfile::IsDarkModeUnlocked());
}

TEST_F(Campaign, DarkBossesClearedAreCountedOnceDarkModeIsUnlocked) {
    Resources::SetOverride(LevelDB::DarkPath, TwoStageTable());
    LevelDB::Init();
    UserProfile::CheckForDarkModeUnlock();
    // Forest's boss is its third level and Beach's is its second, so three and one clears include
    // one boss.
    UserProfile::SetLevelProgress(Enums::ModeType::Dark, ST::Forest, Cleared(3));
    UserProfile::SetLevelProgress(Enums::ModeType::Dark, ST::Beach, Cleared(1));
    EXPECT_EQ(UserProfile::GetDarkChapterProgressIndex(), 0);  // dark mode still locked
    // This unlocks dark mode without touching the XP level or the star count, and the same records
    // now count.
    UserProfile::SetTutorialMomentState(Enums::TutorialMoment::DarkModeIntro);
    EXPECT_EQ(UserProfile::GetDarkChapterProgressIndex(), 1);
    UserProfile::SetLevelProgress(Enums::ModeType::Dark, ST::Beach, Cleared(2));
    EXPECT_EQ(UserProfile::GetDarkChapterProgressIndex(), 2);
    // Drops the small table, so that the level books it filled do not outlive this test.
    LevelDB::Reset();
}

// The first positive result is kept: 51 levels give 0.2, and 102 still give 0.2 although twice as
// many are cleared. A result of 0 is not kept, or the second check would still see 0.
TEST_F(Campaign, OverallProgressIsComputedOnceWhenPositive) {
    EXPECT_EQ(UserProfile::OverallLevelProgress(), 0.0f);
    UserProfile::SetLevelProgress(Enums::ModeType::Light, ST::Forest, Cleared(51));
    EXPECT_FLOAT_EQ(UserProfile::OverallLevelProgress(), 0.2f);
    UserProfile::SetLevelProgress(Enums::ModeType::Light, ST::Forest, Cleared(102));
    EXPECT_FLOAT_EQ(UserProfile::OverallLevelProgress(), 0.2f);
}

TEST_F(Campaign, ReadsOfTheCurrentLevelCreateNothing) {
    // Beach is not open for a new player. The reads must answer with a default record of 0 stars
    // and must not insert a Beach key, since a key in the book is what makes a stage open.
    At(ST::Beach, 3);
    EXPECT_EQ(UserProfile::GetCurrentLevelProgress(), LP(0, true));
    EXPECT_FALSE(UserProfile::IsCurrentLevelUnlocked());
    EXPECT_EQ(UserProfile::GetCurrentLevelStar(), 0);
    EXPECT_EQ(UserProfile::UnlockedStages(), (std::vector<ST>{ST::Forest}));
    UserProfile::SetLevelProgress(Enums::ModeType::Normal, ST::Forest, {{2, false}});
    At(ST::Forest, 0);
    EXPECT_EQ(UserProfile::GetCurrentNormalLevelProgress(), LP(2, false));
    EXPECT_EQ(UserProfile::GetCurrentLevelProgress(), LP(0, true));  // the Light book is active
}

// Numbers run through the Light stages and on into Normal: Forest has 1 to 3, Beach 4 and 5,
// Normal Forest 6 and 7. So 4 is Beach's first record and 7 is Normal Forest's second.
TEST_F(Campaign, TheDebugStarSetterFindsTheRecordByItsRunningNumber) {
    UserProfile::SetLevelProgress(Enums::ModeType::Light, ST::Forest, Cleared(3));
    UserProfile::SetLevelProgress(Enums::ModeType::Light, ST::Beach, Cleared(2));
    UserProfile::SetLevelProgress(Enums::ModeType::Normal, ST::Forest, Cleared(2));
    // Five Light records with 3 stars each make 15. The setter changes a record without adjusting
    // this counter, so it stays 15 after Beach's first level drops to 1 star.
    Profile().starCount = 15;
    UserProfile::DebugForStar(4, 1);  // Beach, level 1
    UserProfile::DebugForStar(7, 2);  // Normal Forest, level 2
    EXPECT_EQ(UserProfile::LevelBook(Enums::ModeType::Light).at(ST::Beach), (std::vector<LP>{{1, true}, {3, true}}));
    EXPECT_EQ(UserProfile::LevelBook(Enums::ModeType::Normal).at(ST::Forest), (std::vector<LP>{{3, true}, {2, true}}));
    EXPECT_EQ(UserProfile::StarCount(Enums::ModeType::Light), 15);
    // 8 is one past the last of the seven records, so nothing is found and nothing is saved.
    EXPECT_EQ(SavesOf([] { UserProfile::DebugForStar(8, 1); }), 0);
}

}  // namespace
}  // namespace qm::test
