/*
 * Checks how enemy stalls collect bubbles, get unlocked and gain stars in the player's profile. A
 * stall's stars go from -1 (locked) to 0 (unlocked) and then up one at a time, so an upgrade comes
 * after UnlockStore; only the Blob stall takes another way in. The fixture gives each test a new
 * profile, a helper that reaches the live stall record and one that counts engine events. Steps
 * inside a test share that profile, so later expectations build on the earlier steps.
 */
#include <map>
#include <string>
#include <vector>

#include "data/GameSession.h"
#include "platform/device/AnalyticsRecorder.h"
#include "profile/ProfileState.h"
#include "tests/profile/economy_test_support.h"

namespace qm::test {
namespace {

using Enemy = Enums::EnemyType;

class Stalls : public EconomyTest {
protected:
    // Hands out the profile's own record, so a reference kept across an upgrade shows the new
    // stars. Ask only for an enemy that has a stall, because the pointer is dereferenced right
    // after the check.
    static StoreData& Stall(Enemy type) {
        StoreData* s = UserProfile::GetStoreData(type);
        EXPECT_NE(s, nullptr);
        return *s;
    }
    // Nothing in these tests clears the recorder between checks, so the expected values add up
    // over a test.
    static int AnalyticsEvents(const std::string& name) {
        int n = 0;
        for (const Json& r : AnalyticsRecorder::Find("engine", "customEvent"))
            if (JsonUtil::GetString(r, "event") == name) ++n;
        return n;
    }
};

TEST_F(Stalls, CapturedEnemiesReachTheirStalls) {
    struct Case {
        const char* what;
        std::vector<std::pair<Enemy, int>> bubbles;
        bool doubleUp;
        int mushroom, snake;
    };
    // The cases run in order on one profile, so the last two columns are running totals: mushrooms
    // go 2 x 2 = 4, then 4 + 1 = 5, and snakes go 1, then 1 + 2 = 3, then 3 - 20 held at 0.
    const std::vector<Case> cases = {
        {"two mushrooms, doubled", {{Enemy::Mushroom, 2}}, true, 4, 0},
        {"one snake and one mushroom", {{Enemy::Snake, 1}, {Enemy::Mushroom, 1}}, false, 5, 1},
        {"an enemy without a stall is skipped", {{Enemy::Mushroom2, 3}, {Enemy::Snake, 2}}, false, 5, 3},
        {"a negative count stops at 0", {{Enemy::Snake, -10}}, true, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserProfile::AddEnemyBubbles(c.bubbles, c.doubleUp, true);
        EXPECT_EQ(UserProfile::GetBubbles(Enemy::Mushroom), c.mushroom);
        EXPECT_EQ(UserProfile::GetBubbles(Enemy::Snake), c.snake);
        EXPECT_EQ(PreferenceCopy(), UserProfile::SaveText());
        // The saved stall texts carry the new counts (a stall's text ends with its bubbles).
        const std::string stalls = UserProfile::RestaurantToString();
        // The opening quote and the comma belong to the search key, so a longer name with the same
        // beginning cannot match.
        for (const auto& [name, count] : {std::pair{"\"Mushroom,", c.mushroom}, std::pair{"\"Snake,", c.snake}}) {
            const std::size_t at = stalls.find(name);
            ASSERT_NE(at, std::string::npos) << name;
            const std::size_t end = stalls.find('"', at + 1);
            const std::string text = stalls.substr(at + 1, end - at - 1);
            EXPECT_EQ(text.substr(text.rfind(',') + 1), std::to_string(count)) << text;
            EXPECT_NE(PreferenceCopy().find(text), std::string::npos) << text << " saved";
        }
    }
    EXPECT_EQ(UserProfile::GetBubbles(Enemy::Boss_Blob), 0);
}

TEST_F(Stalls, BossLevelsUnlockStallsOutsideDarkMode) {
    EXPECT_EQ(Stall(Enemy::Snake).Stars(), -1);
    GameSession::DarkMode = true;
    const std::string before = UserProfile::SaveText();
    // In dark mode the call stops before the event is sent, unlike the two refusals at the end of
    // this test, which are still counted.
    EXPECT_FALSE(UserProfile::UnlockStore(Enemy::Snake));
    EXPECT_EQ(UserProfile::SaveText(), before);
    EXPECT_EQ(AnalyticsEvents("Shop_Unlock"), 0) << "nothing happened, nothing is reported";
    GameSession::DarkMode = false;

    EXPECT_TRUE(UserProfile::UnlockStore(Enemy::Snake));
    EXPECT_EQ(Stall(Enemy::Snake).Stars(), 0) << "ready to be opened";
    EXPECT_EQ(UserProfile::GetEvo(Stall(Enemy::Snake).EvoDrop()), 0) << "0 stars pay no evo material";
    EXPECT_EQ(AnalyticsEvents("Shop_Unlock"), 1);
    EXPECT_EQ(AnalyticsEvents("Shop_Upgrade"), 0);

    // The request is reported before the checks that stop it.
    EXPECT_FALSE(UserProfile::UnlockStore(Enemy::Snake)) << "already unlocked";
    EXPECT_EQ(AnalyticsEvents("Shop_Unlock"), 2);
    EXPECT_FALSE(UserProfile::UnlockStore(Enemy::Blob)) << "the first stall opens on its own";
    EXPECT_EQ(AnalyticsEvents("Shop_Unlock"), 3);
    EXPECT_EQ(AnalyticsEvents("Shop_Upgrade"), 0);
    EXPECT_EQ(Stall(Enemy::Snake).Stars(), 0);
}

TEST_F(Stalls, StarsSpendTheNextStarsIngredientsAndPayEvoMaterials) {
    UserProfile::UnlockStore(Enemy::Mushroom);
    StoreData& stall = Stall(Enemy::Mushroom);
    const Enums::Evos evo = stall.EvoDrop();
    ASSERT_NE(evo, Enums::Evos::None);

    // Opening (0 -> 1) spends nothing and pays 1.
    EXPECT_TRUE(UserProfile::UpgradeStore(stall));
    EXPECT_EQ(stall.Stars(), 1);
    EXPECT_EQ(UserProfile::GetEvo(evo), 1);

    // 1 -> 2 -> 3: each spends the list of the star level it starts from and pays the new count.
    int evos = 1;
    for (int from = 1; from <= 2; ++from) {
        SCOPED_TRACE("from " + std::to_string(from) + " stars");
        // Copied before the upgrade, because the list depends on the current stars and the spend
        // is checked against the old level.
        const auto needs = stall.RecipeItemsRequirements();
        ASSERT_FALSE(needs.empty());
        std::map<Enums::LevelDrop, int> stock;
        for (const auto& [drop, amount] : needs) {
            // One more than needed, so taking the whole balance instead of the amount would show.
            // The stock is read back because a spare from the first round may still be there in
            // the second.
            UserProfile::AddRecipeItem(drop, amount + 1, true);
            stock[drop] = UserProfile::GetRecipeItem(drop);
        }
        // Drops the reports of the grants and of the round before, so that exactly one StoreUp can
        // be expected.
        Quillmoor_DataUpLoading::Reset();
        EXPECT_TRUE(UserProfile::UpgradeStore(stall));
        EXPECT_EQ(stall.Stars(), from + 1);
        for (const auto& [drop, amount] : needs) EXPECT_EQ(UserProfile::GetRecipeItem(drop), stock[drop] - amount);
        // Running total of the material: 1 from the opening, 1 + 2 = 3 at two stars, 3 + 3 = 6 at
        // three.
        evos += from + 1;
        EXPECT_EQ(UserProfile::GetEvo(evo), evos);
        const auto up = Reports("StoreUp");
        ASSERT_EQ(up.size(), 1u);
        EXPECT_EQ(up[0].args[0], from);
        EXPECT_EQ(up[0].args[1], from + 1);
        EXPECT_EQ(up[0].args[4], Enums::ToInt(Enemy::Mushroom));
        for (const auto& r : Reports("Spice")) EXPECT_EQ(r.args[2], static_cast<int>(DataUpEnums::CostPotID::StoreUpgrade));
    }
    // Three upgrades have succeeded by now but two events are expected, so this count is not the
    // number of stars.
    EXPECT_EQ(AnalyticsEvents("Shop_Upgrade"), 2);

    // Without the ingredients the star is refused and nothing changes.
    const std::string before = UserProfile::SaveText();
    EXPECT_FALSE(UserProfile::UpgradeStore(stall));
    EXPECT_EQ(stall.Stars(), 3);
    EXPECT_EQ(UserProfile::SaveText(), before);
}

TEST_F(Stalls, TheFirstStallOpensWithOneStar) {
    // Goes straight to 1 star without the stop at 0 that UnlockStore makes.
    UserProfile::UnlockFirstStore();
    EXPECT_EQ(Stall(Enemy::Blob).Stars(), 1);
    EXPECT_EQ(UserProfile::GetAllStoreData().front().Type, Enemy::Blob);
    EXPECT_EQ(PreferenceCopy(), UserProfile::SaveText());
}

}  // namespace
}  // namespace qm::test
