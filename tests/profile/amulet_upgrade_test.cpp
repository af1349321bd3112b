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

namespace qm {
namespace {

using Drop = Enums::LevelDrop;
using Class = Enums::HeroClass;
using Tier = Enums::MaterialTiers;

// Royal: emerald (row 0) needs k + 1 to reach raw level k, onyx (row 10) 2 at the tier
// step to raw 5. Pirate: a garbled amethyst cell. The other classes need nothing.
std::string Table(int rows = 90) {
    std::string text = "gemstone,lv0,lv1,...\n";
    for (int r = 0; r < rows; ++r) {
        text += "row" + std::to_string(r);
        for (int k = 0; k < 25; ++k) {
            std::string cell;
            if (r == 0) cell = std::to_string(k + 1);
            if (r == 10 && k == 5) cell = "2";
            if (r == 20 && k == 0) cell = "x";
            text += "," + cell;
        }
        text += "\n";
    }
    return text;
}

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
        Resources::SetOverride(AmuletDB::DataPath, text);
        AmuletDB::Init();
    }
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
    EXPECT_EQ(UserProfile::GetRecipeItem(Drop::gemstone_00_emerald), 2);
    EXPECT_EQ(UserProfile::GetRecipeItem(Drop::gemstone_02_onyx), 0);
    EXPECT_EQ(b.Tier(), Enums::AmuletTier::Bronze);
    EXPECT_EQ(b.LevelFormatted(), "I");

    UserProfile::SetAmuletRawLevel(Class::Royal, -1);
    AmuletData& c = Royal(-1);
    c.Upgrade();  // obtaining it costs its raw-level-0 gemstones
    EXPECT_EQ(c.LevelRaw(), 0);
    EXPECT_EQ(UserProfile::GetRecipeItem(Drop::gemstone_00_emerald), 1);
}

}  // namespace
}  // namespace qm
