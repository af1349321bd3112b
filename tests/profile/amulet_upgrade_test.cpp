/*
 * Checks what upgrading an amulet takes from the player and how the amulet's level moves. The
 * fixture installs a generated table as the amulet data and resets the profile, amulet data,
 * overrides and random state around each test. The test upgrades from three raw levels in turn and
 * pays from one shared purse, so each expected balance builds on the one before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "data/AmuletDB.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "profile/UserProfile.h"
#include "tests/data/amulet_table_support.h"

namespace qm {
namespace {

using Drop = Enums::LevelDrop;
using Class = Enums::HeroClass;
using Tier = Enums::MaterialTiers;

std::string Table(int rows = 90) { return test::AmuletTable(rows); }

class AmuletUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Resources::ClearOverrides();
        UserProfile::Reset();
        AmuletDB::ResetForTests();
        Random::Reset();
    }
    static void Load(const std::string& text = Table()) {
        // The override has to be in place before Init, which loads the table from DataPath.
        Resources::SetOverride(AmuletDB::DataPath, text);
        AmuletDB::Init();
    }
    // LoadStats is given just the class, so the raw level must be in the profile before it runs.
    static AmuletData& Royal(int raw) {
        UserProfile::SetAmuletRawLevel(Class::Royal, raw);
        AmuletData* a = AmuletDB::GetData(Class::Royal);
        a->LoadStats(Class::Royal);
        return *a;
    }
};

TEST_F(AmuletUpgradeTest, UpgradesTakeGemstonesAndDarkGoldExceptAtTierSteps) {
    Load();
    UserProfile::SetDarkGold(1000);
    UserProfile::AddRecipeItem(Drop::gemstone_00_emerald, 10, false);

    AmuletData& a = Royal(0);
    a.Upgrade();  // Stone I -> Stone II: 200 dark gold and 2 emeralds
    EXPECT_EQ(UserProfile::GetAmuletRawLevel(Class::Royal), 1);
    EXPECT_EQ(a.LevelRaw(), 1);
    EXPECT_EQ(UserProfile::DarkGold(), 800);
    EXPECT_EQ(UserProfile::GetRecipeItem(Drop::gemstone_00_emerald), 8);

    UserProfile::AddRecipeItem(Drop::gemstone_02_onyx, 2, false);
    AmuletData& b = Royal(4);
    b.Upgrade();  // Stone V -> Bronze I: gemstones only
    EXPECT_EQ(UserProfile::DarkGold(), 800);
    // The step costs 6 of the 8 emeralds left and both onyx stones.
    EXPECT_EQ(UserProfile::GetRecipeItem(Drop::gemstone_00_emerald), 2);
    EXPECT_EQ(UserProfile::GetRecipeItem(Drop::gemstone_02_onyx), 0);
    EXPECT_EQ(b.Tier(), Enums::AmuletTier::Bronze);
    EXPECT_EQ(b.LevelFormatted(), "I");

    // Raw level -1 is an amulet not yet obtained; the upgrade brings it to 0 and takes 1 of the 2
    // remaining emeralds.
    UserProfile::SetAmuletRawLevel(Class::Royal, -1);
    AmuletData& c = Royal(-1);
    c.Upgrade();  // obtaining it costs its raw-level-0 gemstones
    EXPECT_EQ(c.LevelRaw(), 0);
    EXPECT_EQ(UserProfile::GetRecipeItem(Drop::gemstone_00_emerald), 1);
}

}  // namespace
}  // namespace qm
