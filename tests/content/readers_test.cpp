// The shipped tables load through the game's own readers without a single warning or error,
// and the readers answer the lookups the game starts with.
#include "data/AmuletDB.h"
#include "data/ArenaDB.h"
#include "data/EnemyDB.h"
#include "data/HeroDB.h"
#include "data/LevelDB.h"
#include "data/StoreDB.h"
#include "data/Tuning.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/Quillmoor_ItemForGame.h"
#include "data/SpiritDB.h"
#include "platform/core/Log.h"
#include "tests/content/content_support.h"

namespace qm::content {
namespace {

// Lists the captured lines that are not Info, each indented on its own line, so a failed count
// shows the messages behind it. With only Info lines the result is empty.
std::string Problems(const LogCapture& log) {
    std::string out;
    for (const auto& l : log.Lines())
        if (l.level != LogLevel::Info) out += "\n  " + l.text;
    return out;
}

// The readers keep their rows in singletons and statics that outlive a test. They are cleared
// before each test, so that rows left by another one cannot answer its lookups, and again
// afterwards, so that the shipped rows do not reach the next.
class ShippedReaders : public ShippedContent {
protected:
    void SetUp() override {
        ShippedContent::SetUp();
        Quillmoor_ItemForGame::ResetForTests();
        Quillmoor_ActionLimitDB::ResetForTests();
        Quillmoor_ControllerDB::ResetForTests();
        SpiritDB::ResetForTests();
        EnemyDB::Clear();
        ArenaDB::Clear();
    }
    // Mirrors SetUp: the base fixture is set up first and torn down last, so the resets run while
    // it is still in place.
    void TearDown() override {
        Quillmoor_ItemForGame::ResetForTests();
        Quillmoor_ActionLimitDB::ResetForTests();
        Quillmoor_ControllerDB::ResetForTests();
        SpiritDB::ResetForTests();
        EnemyDB::Clear();
        ArenaDB::Clear();
        ShippedContent::TearDown();
    }
};

// Every table read by column title goes through the shared reader cleanly.
TEST_F(ShippedReaders, TitleTablesParseWithoutWarnings) {
    for (const char* path : {"data/datacsv/Fairy", "data/datacsv/ActionLimit", "data/datacsv/ChestProbability",
                             "data/datacsv/FetterDB", "data/datacsv/DebugPayConfig"}) {
        // A fresh capture for each path keeps the messages of one table from being counted against
        // the next.
        LogCapture log;
        auto rows = ConfigReader::Instance().ParseToList(ConfigReader::Instance().ReadJsonByResources(path), path);
        EXPECT_FALSE(rows.empty()) << path;
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << path << Problems(log);
    }
}

// There is no Init call here. SetUp has just cleared both tables, so the getters themselves have
// to fill them, and the capture must be open before the first one runs.
TEST_F(ShippedReaders, EnemiesAndArenaLoadAndAnswer) {
    LogCapture log;
    auto all = EnemyDB::GetAllEnemies();
    EXPECT_EQ(all.size(), 140u);
    for (auto type : EnemyDB::BossList()) EXPECT_NE(EnemyDB::GetEnemyData(type), nullptr) << Enums::ToString(type);
    auto arenas = ArenaDB::GetAllArenas();
    ASSERT_GE(arenas.size(), 5u);
    std::vector<Enums::EnemyType> bosses;
    // Gathers the bosses in arena order, then floor order, skipping floors without one. Comparing
    // whole vectors fixes both order and number, so two swapped arenas or a second boss floor
    // would fail.
    for (const auto& arena : arenas)
        for (const auto& floor : arena)
            if (floor->BossType != Enums::EnemyType::None) bosses.push_back(floor->BossType);
    EXPECT_EQ(bosses, (std::vector<Enums::EnemyType>{Enums::EnemyType::ArenaBoss_Dog, Enums::EnemyType::ArenaBoss_Fox,
                                                     Enums::EnemyType::ArenaBoss_Fish, Enums::EnemyType::ArenaBoss_Rhino,
                                                     Enums::EnemyType::ArenaBoss_Dragon}));
    // An enemy named in a wave needs a row in the enemy table, or the lookup gives null.
    for (const auto& arena : arenas)
        for (const auto& floor : arena)
            for (const auto& wave : floor->Waves)
                for (auto e : wave) EXPECT_NE(EnemyDB::GetEnemyData(e), nullptr) << Enums::ToString(e);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << Problems(log);
}

TEST_F(ShippedReaders, SwitchesLimitsSpiritAndCatalogueLoad) {
    LogCapture log;
    Quillmoor_ItemForGame::GetInstance().Init();
    Quillmoor_ActionLimitDB::GetInstance().Init();
    Quillmoor_ControllerDB::Instance().Init();
    SpiritDB::Init();
    // Counted before the lookups below, so this covers the messages of the four Init calls alone.
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << Problems(log);

    auto& items = Quillmoor_ItemForGame::GetInstance();
    EXPECT_GT(items.GetItemIDByEnums(Enums::ItemType::Gold, "Gold"), 0);
    EXPECT_GT(items.GetItemIDByEnums(Enums::ItemType::RMB, "RMB"), 0);
    EXPECT_GT(items.GetItemIDByBindID(Enums::ItemType::Gems, 7), 0);
    EXPECT_GT(items.GetItemIDByBindID(Enums::ItemType::SpriterRain, 103), 0);
    // A round trip: the simple name gives an item id, and that id must lead back to bind ID 0 and
    // the Token type. The id property is compared with the ItemType number, not with warriorToken.
    const int warriorToken = items.GetItemIDBySimpleEnums("token_Warrior");
    EXPECT_EQ(items.GetGameItemEnumByItem(warriorToken, Enums::MatchDBItemPro::bindID), 0);
    EXPECT_EQ(items.GetGameItemEnumByItem(warriorToken, Enums::MatchDBItemPro::id), Enums::ToInt(Enums::ItemType::Token));

    auto& switches = Quillmoor_ControllerDB::Instance();
    EXPECT_FALSE(switches.dataList().empty());
    for (const char* name : {"Normal", "Spriter", "boxGold", "JumpGame", "ShootUp"}) EXPECT_TRUE(switches.JudgeLimit(name)) << name;
    EXPECT_TRUE(switches.JudgeShootUpStar("ShootUp"));
    EXPECT_FALSE(SpiritDB::spiritDatas().empty());
}

class ShippedProgressTables : public ShippedContent {
protected:
    void SetUp() override {
        ShippedContent::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        ShippedContent::TearDown();
    }
    // Shared by SetUp and TearDown so that both clear the same tables; a further table used by
    // this fixture needs its reset here.
    static void Reset() {
        HeroDB::Reset();
        LevelDB::Reset();
        StoreDB::ResetForTests();
        AmuletDB::ResetForTests();
    }
};

// Heroes, level books, stalls and amulets load cleanly and hold what the game starts with.
TEST_F(ShippedProgressTables, HeroesLevelsStallsAndAmuletsLoadWithoutWarnings) {
    LogCapture log;
    StoreDB::Init();
    AmuletDB::Init();
    HeroDB::Init();
    LevelDB::Init();
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << Problems(log);

    // Only the sum is fixed, not the split between the two lists.
    EXPECT_EQ(HeroDB::GetAllData().size() + HeroDB::GetAllData_Dark().size(), 61u);
    ASSERT_NE(HeroDB::GetData(0), nullptr);
    EXPECT_NE(HeroDB::GetData(87), nullptr);
    // With 61 heroes a lookup by row position would find something at 20. Null here, and a hero at
    // 87 above, show that GetData goes by the hero's index, which has gaps.
    EXPECT_EQ(HeroDB::GetData(20), nullptr);

    for (const auto* book : {&LevelDB::LightBook(), &LevelDB::DarkBook(), &LevelDB::NormalBook()}) {
        EXPECT_EQ(book->size(), static_cast<size_t>(kStages));
        // Each book must reach the same total over its stages; how the levels are spread among
        // them is left open.
        size_t levels = 0;
        for (const auto& [stage, list] : *book) levels += list.size();
        EXPECT_EQ(levels, static_cast<size_t>(kLightModeMaxLevel));
    }
    EXPECT_NE(LevelDB::GetSubLevel(Enums::StageType::Forest, 0), nullptr);

    EXPECT_EQ(StoreDB::GetAllStoreDataRaw().size(), 30u);
    EXPECT_EQ(AmuletDB::GetAllData().size(), 6u);
}

// The numbers the generator writes against are the balance defaults the game runs with.
TEST(ShippedDesignNumbers, MatchTheBalanceDefaults) {
    // Tuning values can change at run time, so they are reset first; otherwise a value set by an
    // earlier test could be compared.
    Tuning::ResetToDefaults();
    EXPECT_EQ(kLightModeMaxLevel, Tuning::LightModeMaxLevel);
    EXPECT_EQ(kPassLevelButtonLevelLimit, Tuning::PassLevelButtonLevelLimit);
    EXPECT_EQ(kDarkModeStarsRequirement, Tuning::DarkModeStarsRequirement);
    EXPECT_EQ(kHeroMaxLevel, Tuning::HeroMaxLevel);
    EXPECT_EQ(kMaxEnemies, Tuning::MaxEnemies);
    EXPECT_EQ(kArenaKeysCap, Tuning::ArenaKeysCap);
}

}  // namespace
}  // namespace qm::content
