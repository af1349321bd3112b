#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/boot/GeneralManager.h"
#include "tests/battle/battle_test_support.h"

namespace qm::test {
namespace {

// The turn's colour tally as "Colour count" entries.
std::vector<std::string> GeneralManager_ColourTally() {
    std::vector<std::string> out;
    for (const auto& m : GeneralManager::colorList)
        for (const auto& [k, v] : m) out.push_back(k + " " + std::to_string(v));
    return out;
}

using FX = Enums::AnimatedFXtype;

// Lines of a picture over the quiet background (colour (column - row) mod 5), on which falls
// after a claim make no new run: rows 4 ... 0 are
//   "Y B P G R Y B", "B P G R Y B P", "P G R Y B P G", "G R Y B P G R", "R Y B P G R Y".
// The claims start as the fuse ends, on an open board; refills bring slime, which never
// matches, unless a case asks for more.
class ClaimsTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        OpenBoard();
        AddStandingFoe();
        Events* hub = Events::Instance().Get();
        subs.push_back(hub->On_Heal_Match.Subscribe([this](int heal) { heals.push_back(heal); }));
        // The turn's report takes the tally and empties it once the move is over.
        subs.push_back(hub->On_Move_Finish.Subscribe([this] { turnTally = GeneralManager_ColourTally(); }));
        BattleStatsProfile::TeamRecovery = 40;
        FXManager::Reset();
        GeneralManager::colorList.clear();
    }
    void TearDown() override {
        subs.clear();
        BoardTest::TearDown();
    }
    // Paints, flags the standing runs as a move would, and lets the fuse burn out.
    void Claim(const std::vector<std::string>& picture, const std::function<void()>& before = {}) {
        Paint(picture);
        if (before) before();
        LevelManager::SetTileWeights({{TT::Slime, 100}});
        GameManager::MatchedTilesCounter = static_cast<int>(GameManager::GetMatchedTiles(false, false).size());
        Events::Instance()->BATTLE_START_MOVE();
        Events::Instance()->BATTLE_FINISH_TIMER();
        ASSERT_TRUE(RunUntilIdle());
    }
    // The claimed tiles' collection flights: colour letter and delay, in order.
    static std::vector<std::string> Collected() {
        std::vector<std::string> out;
        for (const auto& r : FXManager::Requests())
            if (r.type == FX::None) out.push_back(std::string(1, LetterOf(r.colour)) + std::to_string(r.delay));
        return out;
    }
    static int Effects(FX type) {
        return static_cast<int>(std::count_if(FXManager::Requests().begin(), FXManager::Requests().end(),
                                              [type](const FXManager::Request& r) { return r.type == type; }));
    }

    std::vector<Subscription> subs;
    std::vector<int> heals;
    // The colour tally as the move ended.
    std::vector<std::string> turnTally;
};

TEST_F(ClaimsTest, AnLOfFiveFadesWithDelaysInItsGroupOrderAndFormsNoPowerTile) {
    Claim({"Y B P G R Y B", "B P G R Y B P", "R G R Y B P G", "R R Y B P G R", "R R R P G R Y"});
    EXPECT_EQ(Collected(), (std::vector<std::string>{"R0", "R1", "R2", "R3", "R4"}));
    for (Tile* t : Grid::AllTiles()) EXPECT_NE(t->Specialty(), TS::Power);
    EXPECT_TRUE(BattleStatsProfile::AttackAllColours.empty()) << "five is no attack on all";
    EXPECT_EQ(director->ReceivedMatchCounts, (std::vector<int>{1}));
    EXPECT_EQ(LevelManager::ComboCounter().ComboCount, 0);
    EXPECT_EQ(turnTally, (std::vector<std::string>{"Red 5"}));
}

TEST_F(ClaimsTest, LargeGroupsGatherIntoAPowerTileAtTheirLatestSwappedTile) {
    struct Case {
        int size;
        std::vector<std::string> picture;
        int multiplier;
    };
    const Case cases[] = {
        {6, {"Y B P G R Y B", "B P G R Y B P", "P G R Y B P G", "G R Y B P G R", "R R R R R R Y"}, 2},
        {7, {"Y B P G R Y B", "B P G R Y B P", "P G R Y B P G", "G R Y B P G R", "R R R R R R R"}, 3},
        {10, {"Y B P G R Y B", "R P G R Y B P", "R G R Y B P G", "R R Y B P G R", "R R R R R R R"}, 6},
        {11, {"R B P G R Y B", "R P G R Y B P", "R G R Y B P G", "R R Y B P G R", "R R R R R R R"}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        SetUp();
        Tile* target = At(3, 0);
        Claim(c.picture, [target] { target->MatchIndex = 1; });
        EXPECT_EQ(target->Specialty(), TS::Power);
        EXPECT_EQ(target->Multiplier(), c.multiplier);
        EXPECT_EQ(target->TileType, TT::Red);
        EXPECT_EQ(target->TileSprite->SpriteName(), "Tile_Red1");
        EXPECT_FALSE(target->IsLoose());
        EXPECT_FALSE(target->Matched());
        EXPECT_EQ(static_cast<int>(Collected().size()), c.size) << "every tile of the group is collected";
        EXPECT_EQ(BattleStatsProfile::AttackAllColours, (std::vector<TT>{TT::Red}));
        EXPECT_EQ(Tile::LastType, TT::Red);
        EXPECT_GE(CinematicManager::PixelParticles, 45) << "30 at the forming, 15 as it shows";
        EXPECT_EQ(director->ReceivedMatchCounts, (std::vector<int>{1}));
        TearDown();
    }
}

TEST_F(ClaimsTest, AColourNoHeroHasFadesAllAtOnceAndFormsNoPowerTile) {
    LevelManager::SetUnlockedTiles({TT::Yellow, TT::Blue});
    Claim({"Y B P G R Y B", "B P G R Y B P", "P G R Y B P G", "G R Y B P G R", "R R R R R R Y"});
    EXPECT_EQ(Collected(), (std::vector<std::string>(6, "R0")));
    for (Tile* t : Grid::AllTiles()) EXPECT_NE(t->Specialty(), TS::Power);
    EXPECT_EQ(BattleStatsProfile::AttackAllColours, (std::vector<TT>{TT::Red})) << "six still attack all";
}

TEST_F(ClaimsTest, EveryClaimedHeartHealsTheTeamOnce) {
    Claim({"Y B P G R Y B", "B P G R Y B P", "P G R Y B P G", "G R Y B P G R", "H H H P G R Y"});
    EXPECT_EQ(heals, (std::vector<int>{40, 40, 40}));
}

TEST_F(ClaimsTest, SeparateGroupsAreClaimedOneAfterAnotherWithTheComboFromTheSecond) {
    Claim({"Y Y Y G R Y B", "B P G R Y B P", "P G R Y B P G", "G R Y B P G R", "R R R P G R Y"});
    std::vector<float> red, yellow;
    for (const auto& r : FXManager::Requests()) {
        if (r.type != FX::None) continue;
        (r.colour == TT::Red ? red : yellow).push_back(r.time);
    }
    ASSERT_EQ(red.size(), 3u);
    ASSERT_EQ(yellow.size(), 3u);
    EXPECT_GE(*std::min_element(yellow.begin(), yellow.end()) - *std::max_element(red.begin(), red.end()), 0.1f - 1e-4f);
    EXPECT_EQ(director->ReceivedMatchCounts, (std::vector<int>{2}));
    EXPECT_EQ(LevelManager::ComboCounter().ComboCount, 1);
    EXPECT_EQ(turnTally, (std::vector<std::string>{"Red 3", "Yellow 3"}));
}

TEST_F(ClaimsTest, ACascadeAfterTheRefillCountsOnInTheSameMove) {
    Claim({"R B P G R Y B", "R P G R Y B P", "Y G R Y B P G", "Y R Y B P G R", "Y R R P G R Y"});
    EXPECT_EQ(director->ReceivedMatchCounts, (std::vector<int>{2}));
    EXPECT_EQ(Collected(), (std::vector<std::string>{"Y0", "Y1", "Y2", "R0", "R1", "R2"}));
    EXPECT_EQ(LevelManager::ComboCounter().ComboCount, 1);
}

TEST_F(ClaimsTest, AClaimedPowerTileExplodesItsCrossAfterwards) {
    Claim({"Y B P G R Y B", "B P G R Y B P", "P G R Y B P G", "G R Y B P G R", "R3 R R P G R Y"});
    EXPECT_EQ(director->ReceivedMatchCounts, (std::vector<int>{2})) << "the explosion is a group of its own";
    // The run, then the cross within two cells of the corner, all red by then.
    EXPECT_EQ(Collected(), (std::vector<std::string>{"R1", "R2", "R0", "R1", "R2", "R3", "R4"}));
    EXPECT_EQ(Effects(FX::SmokePuffs), 1);
    EXPECT_EQ(Effects(FX::Death), 1);
    EXPECT_TRUE(GameManager::ExplodingTiles.empty());
    for (Tile* t : Grid::AllTiles()) EXPECT_NE(t->Specialty(), TS::Exploding);
    EXPECT_EQ(At(0, 0)->Multiplier(), 1);
}

TEST_F(ClaimsTest, APowerTileInsideACrossExplodesInTurn) {
    Claim({"Y B P G R Y B", "B P G R Y B P", "B2 G R Y B P G", "G R Y B P G R", "R3 R R P G R Y"});
    EXPECT_EQ(director->ReceivedMatchCounts, (std::vector<int>{3}));
    EXPECT_EQ(Effects(FX::SmokePuffs), 2);
    EXPECT_TRUE(GameManager::ExplodingTiles.empty());
    for (Tile* t : Grid::AllTiles()) {
        EXPECT_NE(t->Specialty(), TS::Power);
        EXPECT_NE(t->Specialty(), TS::Exploding);
    }
}

TEST_F(ClaimsTest, BricksNextToAGroupAreClearedAndLockedTilesUnlock) {
    Claim({"Y B P G R Y B", "B P G R Y B P", "P G R Y B P G", "G R Xd B P G R", "Hl H H Xd G R Y"});
    EXPECT_TRUE(Grid::GetTilesByType(TT::Brick).empty()) << "both bricks touched the group";
    EXPECT_EQ(Effects(FX::Poof), 2);
    EXPECT_EQ(Effects(FX::BigPoof), 1) << "the chain breaks";
    EXPECT_EQ(Enemy::EnemyAnimationCounter, 0);
    EXPECT_EQ(heals.size(), 3u);
    for (Tile* t : Grid::AllTiles()) EXPECT_NE(t->Specialty(), TS::Locked);
}

}  // namespace
}  // namespace qm::test
