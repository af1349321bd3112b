#include <gtest/gtest.h>

#include <filesystem>

#include "data/Quillmoor_ActionLimitDB.h"
#include "data/PaidOfferStates.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "tests/data/fake_player_record.h"
#include "tests/data/no_shipped_resources.h"

namespace qm {
namespace {

using test::NoShippedResources;

// Levels reached and stars per book, read as the profile reads them: the levels reached are
// the light and Normal records together; the light stars, and the stars of the book on
// screen (Normal in level mode Normal, else light).
struct BookRecord : test::FakePlayerRecord {
    struct Tally {
        int levels = 0, stars = 0;
    };
    std::map<Enums::ModeType, Tally> books;
    int GetMaxLevelIndex(bool) override { return books[Enums::ModeType::Light].levels + books[Enums::ModeType::Normal].levels; }
    int GetTotalStars_Light() override { return books[Enums::ModeType::Light].stars; }
    int GetTotalStars() override {
        return books[levelMode == Enums::LevelMode::Normal ? Enums::ModeType::Normal : Enums::ModeType::Light].stars;
    }
};

constexpr const char* kTable =
    "id,name,condition1,condition2,condition3,condition4,condition5,actionType,actionIndex\n"
    "int,string,int,int,int,int,int,string,int\n"
    "ID,Name,Min level,Max level,Linked row,Stars,XP level,Offer,Pack\n"
    "1,Window,10,10,,,,,\n"
    "2,Stars,,,,30,,,\n"
    "3,Xp,,,,,5,,\n"
    "4,LinkEmpty,,,5,,,,\n"
    "5,PlainTarget,,,,,,,\n"
    "6,LinkStageAny,,,7,,,,\n"
    "7,StageAnyTarget,,,,,,StagePay,\n"
    "8,LinkStage2,,,9,,,,\n"
    "9,Stage2Target,,,,,,StagePay,2\n"
    "10,LinkDaily,,,11,,,,\n"
    "11,DailyTarget,,,,,,DailyTimePay,\n"
    "12,LinkMonth,,,13,,,,\n"
    "13,MonthTarget,,,,,,MonthCardPay,\n"
    "14,LinkGiftTime,,,15,,,,\n"
    "15,GiftTimeTarget,,,,,,GiftTimePay,3\n"
    "16,LinkOther,,,17,,,,\n"
    "17,OtherTarget,,,,,,TotalPay,\n"
    "-1,Disabled,,,,,,,\n"
    "18,Twice,,,,,,,\n"
    "19,Twice,99,,,,,,\n"
    "20,LinkMissing,,,404,,,,\n"
    "21,Garbled,ten,,,,,,\n"
    "22,Short,5\n"
    "23,Zero,0,0,0,0,0,,\n"
    "24,Spirite,99,,,,,,\n";

class FeatureLimitTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Resources::ClearOverrides();
        Quillmoor_ActionLimitDB::ResetForTests();
        PaidOfferStates::ResetDailyTimePay();
        PaidOfferStates::ResetGiftTimePay();
        PaidOfferStates::SetMonthCardActive(false);
        PaidOfferStates::ResetStagePay();
    }
    Quillmoor_ActionLimitDB& Load(const char* text = kTable) {
        Resources::SetOverride(Quillmoor_ActionLimitDB::DataPath, text);
        auto& db = Quillmoor_ActionLimitDB::GetInstance();
        db.Init();
        return db;
    }
    // Levels reached and stars of one book.
    void Book(Enums::ModeType book, int levels, int stars) { record.books[book] = {levels, stars}; }
    BookRecord record;
};

TEST_F(FeatureLimitTest, LevelsReachedOpenTheFeatureAndTheWindowClosesAboveItsTop) {
    auto& db = Load();
    struct Case {
        int light, normal;
        bool ordinary, window;
    } cases[] = {
        {9, 0, false, false},
        {10, 0, true, true},
        {11, 0, true, false},
        {4, 6, true, true},  // light and Normal records count together
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.light + c.normal);
        Book(Enums::ModeType::Light, c.light, 0);
        Book(Enums::ModeType::Normal, c.normal, 0);
        EXPECT_EQ(db.JudgeLimit("Window"), c.ordinary);
        EXPECT_EQ(db.JudgeLimitForAllLevelLimit("Window"), c.window);
    }
}

TEST_F(FeatureLimitTest, StarsAndXpLevelNeedAtLeastForTheOrdinaryCheckAndMoreForTheWindow) {
    auto& db = Load();
    Book(Enums::ModeType::Light, 20, 30);
    EXPECT_TRUE(db.JudgeLimit("Stars"));
    EXPECT_FALSE(db.JudgeLimitForAllLevelLimit("Stars"));
    Book(Enums::ModeType::Light, 20, 31);
    EXPECT_TRUE(db.JudgeLimitForAllLevelLimit("Stars"));
    Book(Enums::ModeType::Light, 20, 29);
    EXPECT_FALSE(db.JudgeLimit("Stars"));

    record.xpLevel = 5;
    EXPECT_TRUE(db.JudgeLimit("Xp"));
    EXPECT_FALSE(db.JudgeLimitForAllLevelLimit("Xp"));
    record.xpLevel = 6;
    EXPECT_TRUE(db.JudgeLimitForAllLevelLimit("Xp"));
    record.xpLevel = 4;
    EXPECT_FALSE(db.JudgeLimit("Xp"));
}

TEST_F(FeatureLimitTest, TheWindowCountsTheStarsOfTheBookOnScreen) {
    auto& db = Load();
    Book(Enums::ModeType::Light, 10, 0);
    Book(Enums::ModeType::Normal, 20, 40);
    record.levelMode = Enums::LevelMode::Normal;
    EXPECT_FALSE(db.JudgeLimit("Stars"));  // light stars only
    EXPECT_TRUE(db.JudgeLimitForAllLevelLimit("Stars"));
}

TEST_F(FeatureLimitTest, LinkedOffersPassByTheirStoredStates) {
    auto& db = Load();
    EXPECT_TRUE(db.JudgeLimit("LinkEmpty"));     // linked row without an offer
    EXPECT_TRUE(db.JudgeLimit("LinkStageAny"));  // stage pack without a pack index
    EXPECT_TRUE(db.JudgeLimit("LinkOther"));     // offers other than the four listed

    EXPECT_FALSE(db.JudgeLimit("LinkStage2"));
    PaidOfferStates::SetStagePay(2, 1);
    EXPECT_FALSE(db.JudgeLimit("LinkStage2"));
    PaidOfferStates::SetStagePay(2, 2);
    EXPECT_TRUE(db.JudgeLimit("LinkStage2"));
    EXPECT_TRUE(db.JudgeLimitForAllLevelLimit("LinkStage2"));

    EXPECT_FALSE(db.JudgeLimit("LinkDaily"));
    PaidOfferStates::SetDailyTimePay(2);
    EXPECT_TRUE(db.JudgeLimit("LinkDaily"));

    EXPECT_FALSE(db.JudgeLimit("LinkMonth"));
    PaidOfferStates::SetMonthCardActive(true);
    EXPECT_TRUE(db.JudgeLimit("LinkMonth"));

    // Timed gifts always look at gift 1, whatever the pack cell says.
    PaidOfferStates::SetGiftTimePay(3, 2);
    EXPECT_FALSE(db.JudgeLimit("LinkGiftTime"));
    PaidOfferStates::SetGiftTimePay(1, 2);
    EXPECT_TRUE(db.JudgeLimit("LinkGiftTime"));
}

TEST_F(FeatureLimitTest, NamesRowsAndCellsOutsideTheRules) {
    LogCapture log;
    auto& db = Load();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Short\" has 3 of 9 cells"));  // kept, see below
    EXPECT_TRUE(db.JudgeLimit("NoSuchFeature"));
    EXPECT_TRUE(db.JudgeLimitForAllLevelLimit("NoSuchFeature"));
    EXPECT_TRUE(db.JudgeLimit("Twice"));  // only the first row of a name counts
    EXPECT_TRUE(db.JudgeLimit("Zero"));   // conditions of 0 are off

    log.Clear();
    EXPECT_FALSE(db.JudgeLimit("Disabled"));
    EXPECT_FALSE(db.JudgeLimitForAllLevelLimit("Disabled"));
    EXPECT_TRUE(log.Contains("have not ActionLimit"));

    // A linked row that does not exist links nothing; a number cell with text is reported
    // and leaves its condition off.
    EXPECT_TRUE(db.JudgeLimit("LinkMissing"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no row with id 404"));
    EXPECT_TRUE(db.JudgeLimit("Garbled"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"ten\""));
    // Names compare exactly.
    EXPECT_FALSE(db.JudgeLimit("Spirite"));
    EXPECT_TRUE(db.JudgeLimit("spirite"));
}

// Rows written without their trailing commas, in a table whose id column comes last: a
// short row has no id cell.
constexpr const char* kShortRows =
    "name,condition1,condition2,condition3,condition4,condition5,actionType,actionIndex,id\n"
    "-\n"
    "-\n"
    "Full,5,,,,,,,1\n"
    "ShortMin,5\n"
    "ShortWindow,3,4\n"
    "TwiceShort,50\n"
    "TwiceShort,,,,,,,,2\n";

TEST_F(FeatureLimitTest, RowsShorterThanTheTitlesAreKeptAndAMissingIdDisablesThem) {
    LogCapture log;
    auto& db = Load(kShortRows);
    EXPECT_EQ(db.ActionLimitData().size(), 5u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"ShortMin\" has 2 of 9 cells"));

    enum Check { Ordinary, Window };
    struct Case {
        const char* name;
        Check check;
        int levels;
        bool expected;
    } cases[] = {
        {"Full", Ordinary, 4, false},  // the full row of the same layout reads as written
        {"Full", Ordinary, 5, true},
        {"ShortMin", Ordinary, 10, false},  // no id cell: a disabled row, never an open feature
        {"ShortMin", Window, 10, false},
        {"ShortWindow", Window, 3, false},
        {"TwiceShort", Ordinary, 60, false},  // the first row of a name counts, short or not
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.levels));
        Book(Enums::ModeType::Light, c.levels, 0);
        log.Clear();
        EXPECT_EQ(c.check == Ordinary ? db.JudgeLimit(c.name) : db.JudgeLimitForAllLevelLimit(c.name), c.expected);
        EXPECT_EQ(log.Contains("have not ActionLimit"), std::string(c.name) != "Full");
    }
}

TEST_F(FeatureLimitTest, AShortLinkedRowStillNamesItsOffer) {
    // The linked row (id 5 in the first column) lacks its pack cell; its offer still decides.
    auto& db = Load(
        "id,name,condition1,condition2,condition3,condition4,condition5,actionType,actionIndex\n-\n-\n"
        "1,LinkToShort,,,5,,,,\n"
        "2,ShortCondition,7\n"
        "5,ShortTarget,,,,,,MonthCardPay\n");
    EXPECT_FALSE(db.JudgeLimit("LinkToShort"));
    PaidOfferStates::SetMonthCardActive(true);
    EXPECT_TRUE(db.JudgeLimit("LinkToShort"));

    // A short row with its id first keeps the conditions it has and leaves the rest off.
    Book(Enums::ModeType::Light, 6, 0);
    EXPECT_FALSE(db.JudgeLimit("ShortCondition"));
    EXPECT_FALSE(db.JudgeLimitForAllLevelLimit("ShortCondition"));
    Book(Enums::ModeType::Light, 7, 0);
    EXPECT_TRUE(db.JudgeLimit("ShortCondition"));
    EXPECT_TRUE(db.JudgeLimitForAllLevelLimit("ShortCondition"));
}

TEST_F(FeatureLimitTest, MissingTableLeavesEveryFeatureOpen) {
    NoShippedResources none;
    LogCapture log;
    Quillmoor_ActionLimitDB::GetInstance().Init();
    EXPECT_TRUE(log.Count(LogLevel::Error) > 0);
    EXPECT_TRUE(Quillmoor_ActionLimitDB::GetInstance().ActionLimitData().empty());
    EXPECT_TRUE(Quillmoor_ActionLimitDB::GetInstance().JudgeLimit("Spirite"));
}

}  // namespace
}  // namespace qm
