// XP levels: the grants of a level-up at each threshold, the chain of level-ups with its one
// staged XP report, and the cap at level 99.
#include "profile/ProfileState.h"
#include "tests/profile/progress_test_support.h"

namespace qm::test {
namespace {

class XpLevels : public ProgressTest {
protected:
    static void Stand(int level, int xp, int energy, int gems, int keys) {
        ProfileState& s = Profile();
        s.xplevel = level;
        s.xp = xp;
        s.energy = energy;
        s.gems = gems;
        s.keys = keys;
    }
    // Stages the report of an XP gain as the screens do, then adds it through the setter.
    static void Gain(int xp, Add source) {
        PendingReports::xpAmount = xp;
        PendingReports::XpAddPotID = source;
        PendingReports::xpLevelBefore = UserProfile::XPLevel();
        UserProfile::SetXP(UserProfile::XP() + xp);
    }
};

TEST_F(XpLevels, EachLevelUpGrantsGemsAFullEnergyCapAndAKey) {
    struct Case {
        int level, xp, energy;
        int newXp, newEnergy;  // the cap of the new level is 29 + level
    };
    const Case cases[] = {
        {1, 75, 30, 0, 61},     // needs 75; cap at 2: 31
        {2, 160, 5, 10, 37},    // needs 150; cap at 3: 32
        {3, 240, 10, 15, 43},   // needs 225; cap at 4: 33
        {10, 760, 0, 10, 40},   // needs 750; cap at 11: 40
        {98, 7400, 200, 50, 328},  // needs 7350; cap at 99: 128
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Stand(c.level, c.xp, c.energy, 7, 2);
        ForgetReports();
        ASSERT_TRUE(UserProfile::IsLevelingUp());
        EXPECT_EQ(SavesOf([] { EXPECT_TRUE(UserProfile::LevelUpXP()); }), 1);
        EXPECT_EQ(UserProfile::XPLevel(), c.level + 1);
        EXPECT_EQ(UserProfile::XP(), c.newXp);
        EXPECT_EQ(UserProfile::Energy(), c.newEnergy);
        EXPECT_EQ(UserProfile::EnergyMax(), 30 + c.level);
        EXPECT_EQ(UserProfile::Gems(), 27);
        EXPECT_EQ(UserProfile::Keys(), 3);
        const int cap = 30 + c.level;
        EXPECT_EQ(Reports(), (std::vector<Report>{
                                 {"Gem", {20, I(Cost::None), I(Add::LevelUpXP), 7, 27}, ""},
                                 {"Energy", {cap, I(Cost::None), I(Add::LevelUpXP), c.energy, c.energy + cap}, ""},
                             }));
        EXPECT_EQ(Calls(), (std::vector<std::string>{"Gem", "userSet:xpLevel=" + std::to_string(c.level + 1), "Energy",
                                                     "engine:XP_Level_Up"}));
    }
}

// 250 XP at level 1 is two levels: the staged report goes once, by the test that ends the
// chain, with the level reached. 200 XP stops at level 2.
TEST_F(XpLevels, AChainOfLevelUpsSendsOneXpReportWithTheLevelReached) {
    struct Case {
        int xp;
        int level, left;
    };
    for (const Case& c : {Case{250, 3, 25}, Case{200, 2, 125}, Case{40, 1, 40}}) {
        SCOPED_TRACE(std::to_string(c.xp) + " XP");
        Stand(1, 0, 30, 0, 0);
        ForgetReports();
        Gain(c.xp, Add::LevelWinChest);
        while (UserProfile::IsLevelingUp()) {
            EXPECT_TRUE(Reports().empty() || Reports().back().event != "Xp");
            ASSERT_TRUE(UserProfile::LevelUpXP());
        }
        EXPECT_EQ(UserProfile::XPLevel(), c.level);
        EXPECT_EQ(UserProfile::XP(), c.left);
        int xpReports = 0;
        for (const Report& r : Reports())
            if (r.event == "Xp") {
                ++xpReports;
                EXPECT_EQ(r.args, (std::vector<int>{c.xp, I(Cost::None), I(Add::LevelWinChest), 1, c.level}));
            }
        EXPECT_EQ(xpReports, 1);
        EXPECT_EQ(PendingReports::xpAmount, 0);
        EXPECT_EQ(PendingReports::XpAddPotID, Add::None);
        EXPECT_EQ(PendingReports::xpLevelBefore, 0);
        EXPECT_EQ(PendingReports::xpLevelAfter, 0);
    }
    // A gain with nothing staged reports nothing.
    ForgetReports();
    UserProfile::SetXP(UserProfile::XP() + 5);
    EXPECT_TRUE(Reports().empty());
}

// Level 99 is the last: XP still adds up, but no level-up is due, the staged report is sent
// at once and a level-up asked for anyway changes nothing.
TEST_F(XpLevels, LevellingStopsAtLevel99) {
    Stand(98, 7350 + 8000, 10, 0, 0);
    ASSERT_TRUE(UserProfile::LevelUpXP());
    EXPECT_EQ(UserProfile::XPLevel(), 99);
    EXPECT_EQ(UserProfile::XP(), 8000);
    ForgetReports();
    Gain(500, Add::StoreCollect);
    EXPECT_FALSE(UserProfile::IsLevelingUp());
    EXPECT_EQ(Reports(), (std::vector<Report>{{"Xp", {500, I(Cost::None), I(Add::StoreCollect), 99, 99}, ""}}));
    const std::string text = PreferenceCopy();
    EXPECT_EQ(SavesOf([] {
                  EXPECT_FALSE(UserProfile::LevelUpXP());
                  EXPECT_FALSE(UserProfile::LevelUpXPInGameplay());
              }),
              0);
    EXPECT_EQ(UserProfile::XPLevel(), 99);
    EXPECT_EQ(PreferenceCopy(), text);
    // Without the XP for it a level-up is refused as well.
    Stand(4, 10, 0, 0, 0);
    EXPECT_FALSE(UserProfile::LevelUpXP());
    EXPECT_EQ(UserProfile::XPLevel(), 4);
}

}  // namespace
}  // namespace qm::test
