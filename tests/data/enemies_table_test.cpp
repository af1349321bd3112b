/*
 * These tests cover loading the enemy table from CSV, replacing its rows from remote settings, and
 * sorting enemy types into base types and roles. The first lookup loads the table; a failed load
 * leaves it empty and is tried again on the next lookup, and a scene unload empties it. The table,
 * the resource overrides and the remote settings are static, so the fixture resets them around
 * each test. The EnemyKinds tests use only the type lists and need no table.
 */
#include <gtest/gtest.h>

#include "data/EnemyDB.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/RemoteSettings.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"

namespace qm {
namespace {

using ET = Enums::EnemyType;

const char* kEnemies =
    "type,damage,health,pace,prefix,color\n"
    "string,int,int,int,string,string\n"
    "Blob,10,100,2,blob,Green\n"
    "Blob2,12,120,2,blob2,Green\n"
    "Blob,99,999,9,blob_dup,Red\n"
    "Snake,7,70\n"
    "Wombat,1,1,1,wombat,Red\n"
    "Bee,x,50,1,bee,Yellow\n"
    "Boss_Blob,50,2000,3,boss_blob,Purple,extra\n";

class EnemyTable : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetAll();
        // An empty root: only the tables a test provides exist.
        Resources::SetRoot(QM_TEST_DIR "/data/fixtures/d2a_root");
        Resources::ClearOverrides();
        RemoteSettings::Clear();
        // Clearing before the test matters as much as after it: with a table still loaded, the
        // lookup would not read the rows the test provides.
        EnemyDB::Clear();
    }
    void TearDown() override {
        EnemyDB::Clear();
        Resources::ClearOverrides();
        Resources::SetRoot(QM_RESOURCE_DIR);
        RemoteSettings::Clear();
        Engine::ResetAll();
    }
};

TEST_F(EnemyTable, RowsLoadOnFirstLookupWithTheFirstRowOfATypeWinning) {
    Resources::SetOverride(EnemyDB::DataPath, kEnemies);
    LogCapture log;
    auto blob = EnemyDB::GetEnemyData(ET::Blob);
    ASSERT_TRUE(blob);
    // The later Blob row has damage 99, so 10 proves that the first row is the one found by type.
    EXPECT_EQ(blob->Damage, 10);
    EXPECT_EQ(blob->HealthCap, 100);
    EXPECT_EQ(blob->AttackPace, 2);
    EXPECT_EQ(blob->Prefix, "blob");
    EXPECT_EQ(blob->TileType, Enums::TileType::Green);

    auto boss = EnemyDB::GetEnemyData(ET::Boss_Blob);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->HealthCap, 2000);
    // A type whose row was skipped and a type that never had one both give null.
    EXPECT_EQ(EnemyDB::GetEnemyData(ET::Snake), nullptr);
    EXPECT_EQ(EnemyDB::GetEnemyData(ET::None), nullptr);

    // Blob, Blob2, the duplicate Blob and the boss; the three bad rows are skipped by line.
    EXPECT_EQ(EnemyDB::GetAllEnemies().size(), 4u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "EnemyDB line 6"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "EnemyDB line 7"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "EnemyDB line 8"));
}

TEST_F(EnemyTable, RemoteRowReplacesOnlyWithSameWidthAndPrefix) {
    Resources::SetOverride(EnemyDB::DataPath, kEnemies);
    // The settings key is the row's prefix cell, not its type, and that same cell must be equal in
    // the remote row. This one has six cells and the prefix blob, so it replaces the row.
    RemoteSettings::Set("blob", Json("Blob,11,111,4,blob,Red"));
    RemoteSettings::Set("blob2", Json("Blob2,13,130,2,blob2"));            // one cell short
    // The width of seven cells fits the boss row, so only the different prefix keeps the file's
    // values.
    RemoteSettings::Set("boss_blob", Json("Boss_Blob,1,1,1,other,Red,x"));  // other key cell
    auto blob = EnemyDB::GetEnemyData(ET::Blob);
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->Damage, 11);
    EXPECT_EQ(blob->AttackPace, 4);
    EXPECT_EQ(blob->TileType, Enums::TileType::Red);
    EXPECT_EQ(EnemyDB::GetEnemyData(ET::Blob2)->Damage, 12);
    EXPECT_EQ(EnemyDB::GetEnemyData(ET::Boss_Blob)->Damage, 50);
}

TEST_F(EnemyTable, MissingTableLogsAndRetriesOnTheNextLookup) {
    LogCapture log;
    EXPECT_EQ(EnemyDB::GetEnemyData(ET::Blob), nullptr);
    EXPECT_TRUE(EnemyDB::GetAllEnemies().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ENEMYDB IS NULL!"));

    // No Clear is needed in between: the failed load did not mark the table as loaded, so the next
    // lookup finds the new rows.
    Resources::SetOverride(EnemyDB::DataPath, kEnemies);
    ASSERT_TRUE(EnemyDB::GetEnemyData(ET::Blob));
}

TEST_F(EnemyTable, SceneUnloadEmptiesTheTableAndTheNextLookupReloads) {
    SceneManager::Register(1, "lobby", nullptr);
    SceneManager::Register(2, "battle", nullptr);
    SceneManager::LoadSceneNow(1);
    Resources::SetOverride(EnemyDB::DataPath, kEnemies);
    auto before = EnemyDB::GetEnemyData(ET::Blob);
    ASSERT_TRUE(before);

    // The new text has no effect while the old table is loaded; it is read only by the lookup
    // after the unload. The two t lines stand in for the header.
    Resources::SetOverride(EnemyDB::DataPath,
                           "t\nt\nBlob,20,200,3,blob,Green\n");
    SceneManager::LoadScene(2);
    // The check for the empty table comes after this frame, which follows the request to load the
    // scene.
    Engine::Frame(1.0 / 60);
    EXPECT_FALSE(EnemyDB::IsLoaded());

    auto after = EnemyDB::GetEnemyData(ET::Blob);
    ASSERT_TRUE(after);
    // The old record is still held here, so the reloaded one cannot have taken over its address.
    EXPECT_NE(after, before);
    EXPECT_EQ(after->Damage, 20);
    // A record taken before the reload stays as it was.
    EXPECT_EQ(before->Damage, 10);
}

TEST(EnemyKinds, BaseTypeOfEveryKindOfType) {
    struct Case {
        ET type;
        ET base;
    } cases[] = {
        {ET::Snake3, ET::Snake},         {ET::Snake, ET::Snake},
        {ET::Boss_Snake, ET::Boss_Snake}, {ET::ArenaBear2, ET::ArenaBear},
        {ET::ArenaUnicorn3, ET::ArenaUnicorn}, {ET::ArenaBoss_Fox, ET::ArenaBoss_Fox},
        {ET::ArenaBoss_Dog, ET::ArenaBoss_Dog}, {ET::None, ET::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnemyDB::GetEnemyTypeOriginal(c.type), c.base) << Enums::ToString(c.type);
}

TEST(EnemyKinds, RolesAreTestedThroughTheBaseType) {
    // The lists are asked about Spider2 and answer for Spider, so a new variant needs no entry of
    // its own. One type can have several roles at once.
    EXPECT_TRUE(EnemyDB::IsInList(EnemyDB::BoardAttackerList(), ET::Spider2));
    EXPECT_TRUE(EnemyDB::IsInList(EnemyDB::BiterList(), ET::Spider2));
    EXPECT_TRUE(EnemyDB::IsInList(EnemyDB::ParalyzerList(), ET::Spider2));
    EXPECT_FALSE(EnemyDB::IsInList(EnemyDB::HealerList(), ET::Spider2));
    EXPECT_TRUE(EnemyDB::IsInList(EnemyDB::HealerList(), ET::ArenaBird3));
    EXPECT_FALSE(EnemyDB::IsInList(EnemyDB::BoardAttackerList(), ET::None));
    // The battle picks the boss of stage s, chapter c as element c + 5s.
    ASSERT_EQ(EnemyDB::BossList().size(), 35u);
    // Chapter 2 of stage 3 is element 2 + 15 = 17. With five chapters to a stage, the 35 entries
    // cover stages 0 to 6, both numbers counting from 0.
    EXPECT_EQ(EnemyDB::BossList()[2 + 5 * 3], ET::Boss_Penguin);
}

}  // namespace
}  // namespace qm
