/*
 * Builds small teams with known values and compares the team sums, the hero powers and the plan of
 * a counting number with results worked out by hand. The tests write their values straight onto
 * the records that HeroDB hands out, and TeamTotals::Compute receives just the indices, so a
 * record has to be set up before Compute runs. Compute leaves the leader's boosts on those same
 * records, which is why PowerBoosted is read after it. The last test needs no heroes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/WhispData.h"
#include "heroes/power/PowerCount.h"
#include "heroes/team/TeamTotals.h"
#include "tests/profile/profile_test_support.h"

namespace qm::test {
namespace {

using T = Enums::TileType;

// Shipped hero records given the base values of a case (amulets off, no boosts yet).
class TeamTotalsTest : public ProfileTest {
protected:
    // Overwrites the shared record in place. Class, leader skill, amulet and all three boosts are
    // neutralised, so the shipped data adds nothing to the numbers of the case.
    std::shared_ptr<HeroData> Hero(int index, T colour, int damage, int recovery, int health) {
        std::shared_ptr<HeroData> h = HeroDB::GetData(index);
        EXPECT_TRUE(h);
        h->TileType = colour;
        h->Class = Enums::HeroClass::None;
        h->MyLeaderSkill = LeaderSkill{};
        h->_damage = damage;
        h->_recovery = recovery;
        h->_hp = health;
        h->SetAmuletBoost(1.0f);
        h->damageBoost = h->healthBoost = h->recoveryBoost = 1.0f;
        return h;
    }
    // Takes the first n indices in database order; the callers index the result directly, so the
    // database must hold at least n heroes.
    std::vector<int> LightIndices(int n) {
        std::vector<int> out;
        for (const auto& h : HeroDB::GetAllData())
            if (static_cast<int>(out.size()) < n) out.push_back(h->Index);
        return out;
    }
};

TEST_F(TeamTotalsTest, TheWorkedTeamHandsOverItsTotals) {
    const std::vector<int> idx = LightIndices(3);
    auto a = Hero(idx[0], T::Red, 100, 20, 300);
    a->MyLeaderSkill.Type = Enums::LeaderSkillType::Attack;
    a->MyLeaderSkill.Value = 1.2f;
    // The skill reaches Red, so the Blue hero keeps its plain 90 damage.
    a->MyLeaderSkill.ReachTile = T::Red;
    auto b = Hero(idx[1], T::Red, 80, 30, 250);
    auto c = Hero(idx[2], T::Blue, 90, 25, 280);

    const TeamTotals::Result r = TeamTotals::Compute(idx, false, false, {});
    EXPECT_EQ(r.health, 830);
    EXPECT_EQ(r.attack, 306);  // A 120 and B 96 with the leader's x 1.2, C 90
    EXPECT_EQ(r.recovery, 75);
    // Power is (8 x damage + 3 x recovery + health) / 4 with boosts applied: (960 + 60 + 300) / 4
    // = 330. The team power below sums the rounded values, 330 + 277 + 269.
    EXPECT_EQ(a->PowerBoosted(), 330);
    EXPECT_EQ(b->PowerBoosted(), 277);
    EXPECT_EQ(c->PowerBoosted(), 269);  // 268.75
    EXPECT_EQ(r.power, 876);
    EXPECT_EQ(r.leader, a);
}

TEST_F(TeamTotalsTest, PowersRoundHalvesToTheEvenNeighbour) {
    const std::vector<int> idx = LightIndices(1);
    auto h = Hero(idx[0], T::Green, 100, 30, 184);  // (800 + 90 + 184) / 4 = 268.5
    // Rounding halves up would give 269 here, while cutting the fraction off would fail the 270
    // below; the pair together pins the rule.
    EXPECT_EQ(h->PowerBoosted(), 268);
    h->_hp = 188;  // 269.5
    EXPECT_EQ(h->PowerBoosted(), 270);
}

TEST_F(TeamTotalsTest, ArenaBonusMultipliesEveryTotal) {
    const std::vector<int> idx = LightIndices(2);
    Hero(idx[0], T::Red, 100, 20, 300);
    Hero(idx[1], T::Blue, 90, 25, 280);
    // The function is asked per hero: health is 1800 + 280 = 2080, not 6 x 580.
    const TeamTotals::Result r =
        TeamTotals::Compute(idx, false, true, [&](HeroData& h) { return h.Index == idx[0] ? 6 : 1; });
    EXPECT_EQ(r.health, 6 * 300 + 280);
    EXPECT_EQ(r.attack, 6 * 100 + 90);
    EXPECT_EQ(r.recovery, 6 * 20 + 25);
    EXPECT_EQ(r.power, 6 * 290 + 269);  // round((800 + 60 + 300) / 4) = 290
}

TEST_F(TeamTotalsTest, ATeamWithoutALeaderKeepsNoStaleBoost) {
    HeroDB::Heroes dark = HeroDB::GetAllData_Dark();
    ASSERT_GE(dark.size(), 1u);
    auto d = dark[0];
    d->TileType = T::Red;
    d->_damage = 100;
    d->_recovery = 20;
    d->_hp = 300;
    d->SetAmuletBoost(1.0f);
    // A boost an earlier team's leader left on the shared record.
    d->healthBoost = 1.5f;
    d->damageBoost = 1.5f;
    // Index 99 fills a slot with a whisp. One stands in the leader's slot here, so the team has no
    // leader, but Compute must still put the hero's boosts back to 1.
    const std::vector<int> team = {99, d->Index, 99, 99, 99};
    const TeamTotals::Result r = TeamTotals::Compute(team, true, false, {});
    EXPECT_FALSE(r.leader);
    // Four times the Red whisp's health stands for four whisps of different colours, so this
    // relies on the colours sharing one health value.
    const int whisps = 4 * WhispData::GetWhispData(T::Red)->Health();
    EXPECT_EQ(r.health, 300 + whisps);
    EXPECT_FLOAT_EQ(d->healthBoost, 1.0f);
    EXPECT_FLOAT_EQ(d->damageBoost, 1.0f);
}

TEST_F(TeamTotalsTest, WhispsTakeTheirColoursInOrderAndGetNoBoost) {
    HeroDB::Heroes dark = HeroDB::GetAllData_Dark();
    ASSERT_GE(dark.size(), 1u);
    auto d = dark[0];
    d->TileType = T::Red;
    d->MyLeaderSkill = LeaderSkill{};
    d->MyLeaderSkill.Type = Enums::LeaderSkillType::Health;
    d->MyLeaderSkill.Value = 2.0f;
    d->MyLeaderSkill.ReachTile = T::Yellow;
    const TeamTotals::Result r = TeamTotals::Compute({d->Index, 99, 99, 99, 99}, true, false, {});
    ASSERT_EQ(r.heroes.size(), 5u);
    // The whisp counter starts at the first whisp: Red, Yellow, Blue, Purple.
    EXPECT_EQ(r.heroes[1]->TileType, T::Red);
    EXPECT_EQ(r.heroes[2]->TileType, T::Yellow);
    EXPECT_EQ(r.heroes[4]->TileType, T::Purple);
    EXPECT_FALSE(r.heroes[2]->IsBoosted()) << "a Yellow whisp is not reached by a Yellow skill";
    EXPECT_EQ(r.leader, d);
}

TEST(PowerCounting, ShortAndLongChangesCountAsTheWidgetsShowThem) {
    const PowerCount::Plan up = PowerCount::Steps(100, 7);
    EXPECT_EQ(up.values, (std::vector<int>{101, 102, 103, 104, 105, 106, 107}));
    EXPECT_FLOAT_EQ(up.interval, 0.6f / 7);
    // A twentieth of -250 is -12.5, cut to -12. Twenty such steps reach -240, and a 21st lands on
    // the exact target.
    const PowerCount::Plan down = PowerCount::Steps(0, -250);
    ASSERT_EQ(down.values.size(), 21u);
    EXPECT_EQ(down.values[0], -12);
    EXPECT_EQ(down.values[19], -240);
    EXPECT_EQ(down.values[20], -250);
    EXPECT_FLOAT_EQ(down.interval, 0.03f);
    EXPECT_EQ(PowerCount::Steps(100, 40).values.size(), 20u) << "an exact twentieth adds no last step";
    EXPECT_TRUE(PowerCount::Steps(5, 0).values.empty());
}

}  // namespace
}  // namespace qm::test
