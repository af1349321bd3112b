/*
 * Runs the bond table and its saved state without any scene, on a small table put in place of the
 * data file. Init groups the rows and drops saved levels whose condition fails, GetStateOnItem
 * judges a level from the heroes' levels, and SetFetterData saves an activation as JSON. The
 * summed bonus then reaches the hero stats through the hooks of HeroBondState. The table object is
 * shared, so each test starts from a Reset, and hero levels are set before Init because the
 * clean-up depends on them.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/HeroBondState.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "heroes/bonds/Quillmoor_FetterDB.h"
#include "platform/core/Resources.h"
#include "profile/UserProfile.h"
#include "tests/profile/profile_test_support.h"

namespace qm::test {
namespace {

// Bonds over the first three light heroes: bond 3 with levels at hero levels 10 and 30, bond 7
// (a flat and a percentage level) and bond 9 naming a hero the hero table lacks.
class BondsTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        Quillmoor_FetterDB::Reset();
        HeroDB::Heroes light = HeroDB::GetAllData();
        ASSERT_GE(light.size(), 3u);
        for (int i = 0; i < 3; ++i) h[i] = light[static_cast<std::size_t>(i)]->Index;
        // The part "x" is no number and sits between two valid ids, so the reader must skip it and
        // still take the hero after it.
        const std::string heroes = std::to_string(h[0]) + "|" + std::to_string(h[1]) + "|x|" + std::to_string(h[2]);
        // The first three lines hold no bond. The rows of bonds 3 and 7 alternate, so grouping has
        // to go by id and not by neighbouring lines.
        Resources::SetOverride("data/datacsv/FetterDB",
                               "id,heroId,level,attack,hp,restore,type\nbond,heroes,level,a,h,r,t\n,,,,,,\n"
                               "3," + heroes + ",10,15,60,8,0\n"
                               "7," + std::to_string(h[0]) + ",1,30,0,0,0\n"
                               "3," + heroes + ",30,10,10,10,1\n"
                               "7," + std::to_string(h[0]) + ",1,15,0,0,1\n"
                               "9,12345,1,5,5,5,0\n");
    }
    void TearDown() override {
        Quillmoor_FetterDB::Reset();
        ProfileTest::TearDown();
    }
    // Gives all three heroes the same level and refreshes their stats, so a bond's condition is
    // met or missed by all of them together.
    void Levels(int level) {
        for (int i : h) UserProfile::SetHeroProgress(i, HeroProgress(1, level));
        HeroDB::UpdateStats(UserProfile::GetHeroProgress());
    }
    static Quillmoor_FetterDB& Db() { return Quillmoor_FetterDB::GetInstance(); }
    // The storage key is written out here, so a change of key in the table's class makes these
    // checks fail.
    static std::string Stored() { return UserProfile::getOtherLocalStorage("fetterLocalData"); }
    int h[3] = {0, 0, 0};
};

TEST_F(BondsTest, TheTableGroupsRowsByBondInFileOrder) {
    Db().Init();
    // Order of first appearance: rows 3, 7, 3, 7, 9 give 3, 7, 9.
    EXPECT_EQ(Db().BondOrder(), (std::vector<int>{3, 7, 9}));
    const auto bond = Db().GetSimpleFetter(3);
    ASSERT_EQ(bond.size(), 2u);
    EXPECT_EQ(bond[0].heroIndexList, (std::vector<int>{h[0], h[1], h[2]})) << "the part that is no number is skipped";
    EXPECT_EQ(bond[1].level, 30);
    EXPECT_EQ(bond[1].additionType, 1);
    // Position 5 is past bond 3's two levels and gives a row with no attack; an unknown bond gives
    // an empty list.
    EXPECT_EQ(Db().GetSimpleFetterData(3, 5).attack, 0);
    EXPECT_TRUE(Db().GetSimpleFetter(4).empty());
}

TEST_F(BondsTest, LevelStatesFollowTheHeroesLevels) {
    // Level 15 lies between bond 3's conditions of 10 and 30, so its first level can be taken and
    // its second cannot.
    Levels(15);
    Db().Init();
    EXPECT_EQ(Db().GetStateOnItem(3, 0), Quillmoor_FetterDB::CanActivate);
    EXPECT_EQ(Db().GetStateOnItem(3, 1), Quillmoor_FetterDB::Locked);
    EXPECT_EQ(Db().GetStateOnItem(9, 0), Quillmoor_FetterDB::Locked) << "a hero the table lacks";
    EXPECT_TRUE(Db().GetAbleActiveFetter());
    Db().SetFetterData(3, 0);
    Db().SetFetterData(3, 0);
    EXPECT_EQ(Db().GetStateOnItem(3, 0), Quillmoor_FetterDB::Activated);
    EXPECT_EQ(Stored(), "{\"3\":[0]}") << "activating twice stores once";
}

TEST_F(BondsTest, StartUpDropsLevelsWhoseConditionNoLongerHolds) {
    Levels(25);
    // Stored before Init, which is the call that reads and cleans it.
    UserProfile::setOtherLocalStorage("fetterLocalData", "{\"3\":[0,1],\"4\":[0]}");
    Db().Init();
    EXPECT_EQ(Stored(), "{\"3\":[0]}") << "level 1 needs 30, and bond 4 is not in the table";
}

TEST_F(BondsTest, AStoredStateThatDoesNotParseIsKeptUntouched) {
    Levels(25);
    // One text is cut short; the other three are valid JSON of the wrong shape: a list at the top,
    // a string where a list belongs, and a key that is no number.
    for (const std::string bad : {"{\"3\":[0,", "[1,2]", "{\"3\":\"x\"}", "{\"three\":[0]}"}) {
        Quillmoor_FetterDB::Reset();
        UserProfile::setOtherLocalStorage("fetterLocalData", bad);
        // Cleared on each pass, so a copy kept by the pass before cannot satisfy the check below.
        UserProfile::setOtherLocalStorage("fetterLocalData_unreadable", "");
        Db().Init();
        EXPECT_EQ(Stored(), bad);
        EXPECT_TRUE(Db().LocalData().empty());
        // The first activation keeps the unreadable text aside before it writes the state.
        Db().SetFetterData(3, 0);
        EXPECT_EQ(UserProfile::getOtherLocalStorage("fetterLocalData_unreadable"), bad);
        EXPECT_EQ(Stored(), "{\"3\":[0]}");
    }
}

TEST_F(BondsTest, TheSummedBonusRaisesEveryLightHeroWhileBondsAreOpen) {
    Levels(40);
    Db().Init();
    Db().SetFetterData(3, 1);  // 10 % attack
    Db().SetFetterData(7, 1);  // 15 % attack
    Db().SetFetterData(7, 0);  // 30 flat attack
    const FetterTotalProperty t = Db().GetProperty();
    // Percentages and flat amounts are summed apart: 10 + 15 = 25 percent, and 30 flat from bond 7
    // alone.
    EXPECT_EQ(t.atkByPercent, 25);
    EXPECT_EQ(t.atkByInt, 30);
    EXPECT_EQ(t.hpByPercent, 10);

    Quillmoor_FetterDB::InstallHeroHooks();
    bool open = true;
    // Captures the flag by reference, so changing open below switches the bonds without installing
    // the hook again.
    HeroBondState::IsOpen = [&open] { return open; };
    std::shared_ptr<HeroData> light = HeroDB::GetData(h[0]);
    // The update writes its result back into the same fields, so the base values are set anew on
    // each call; otherwise the bonus would pile up.
    auto withBase = [&](int damage) {
        light->_damage = damage;
        light->_recovery = 10;
        light->_hp = 10;
        light->UpdateHeroStatsLater();
        return light->_damage;
    };
    // The spirit adds its own amount on top; take it out by comparing with bonds closed.
    open = false;
    const int spirit = withBase(200) - 200;
    open = true;
    EXPECT_EQ(withBase(200), 280 + spirit) << "floor(200 x 1.25) + 30";
    HeroDB::Heroes dark = HeroDB::GetAllData_Dark();
    ASSERT_FALSE(dark.empty());
    dark[0]->_damage = 200;
    dark[0]->UpdateHeroStatsLater();
    // The bonds are still open here, yet a dark hero keeps its base damage.
    EXPECT_EQ(dark[0]->_damage, 200);
    HeroBondState::Reset();
}

TEST_F(BondsTest, ReadingTheBonusForTheHeroRecordsNeverReadsTheTable) {
    UserProfile::setOtherLocalStorage("fetterLocalData", "{\"3\":[0]}");
    // Asked before Init, the total is zero, and asking must not trigger the table's loading.
    const FetterTotalProperty early = Db().CurrentTotal();
    EXPECT_EQ(early.atkByInt, 0);
    EXPECT_FALSE(Db().Inited());
    EXPECT_EQ(Stored(), "{\"3\":[0]}") << "nothing is cleaned before the profile's levels are known";
}

}  // namespace
}  // namespace qm::test
