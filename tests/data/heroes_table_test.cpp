/*
 * Feeds small hero tables to HeroDB and checks the records, evolution needs, warnings and counts
 * that come out. A Row writes itself as one comma-separated line, Load puts the lines behind two
 * heading lines as a resource override, and HeroDB::Init reads them. Remote settings are read by
 * Init too, so they must be set before it. Player progress comes in afterwards through UpdateStats
 * and the installed record. Table, overrides and settings are shared static state, which the
 * fixture clears around each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/HeroDB.h"
#include "data/Tuning.h"
#include "data/WhispData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/RemoteSettings.h"
#include "platform/core/Resources.h"
#include "tests/data/fake_player_record.h"

namespace qm {
namespace {

using Tier = Enums::HeroTier;
using Evos = Enums::Evos;

// One table line with working defaults, so a test sets only the cells it is about. Two rows in the
// same table need different index and prefix values.
struct Row {
    std::string colour = "Red", heroClass = "Royal";
    int dmin = 100, dmax = 1500, rmin = 20, rmax = 300, hmin = 300, hmax = 4500;
    std::string name = "Hero", prefix = "hero";
    int unlockAt = 1, index = 0, starStart = 1, starMax = 4, odds = 10;
    std::string skill = "Attack", skillValue = "25", reachTile = "Red", reachClass = "None";
    int offset = 0;
    std::string tier = "Common", dark = "";
    std::map<int, std::string> evo;  // column -> cell

    std::string Text() const {
        std::string s = colour + "," + heroClass + "," + std::to_string(dmin) + "," + std::to_string(dmax) + "," +
                        std::to_string(rmin) + "," + std::to_string(rmax) + "," + std::to_string(hmin) + "," +
                        std::to_string(hmax) + ",x," + name + ",zn," + prefix + "," + std::to_string(unlockAt) + "," +
                        std::to_string(index) + "," + std::to_string(starStart) + "," + std::to_string(starMax) +
                        "," + std::to_string(odds) + "," + skill + "," + skillValue + "," + reachTile + "," +
                        reachClass + "," + std::to_string(offset) + "," + tier + "," + dark;
        // The fixed cells fill columns 0 to 23, dark being the last, so evolution cells start at
        // 24.
        int last = 23;
        for (const auto& [col, _] : evo) last = std::max(last, col);
        // Gaps must be written as empty cells to keep later ones in place. With keys 27 and 30,
        // columns 24 to 26, 28 and 29 come out empty.
        for (int c = 24; c <= last; ++c) {
            auto it = evo.find(c);
            s += "," + (it == evo.end() ? std::string() : it->second);
        }
        return s;
    }
};

class HeroTable : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetAll();
        Resources::SetRoot(QM_TEST_DIR "/data/fixtures/d2a_root");
        Resources::ClearOverrides();
        RemoteSettings::Clear();
        Tuning::ResetToDefaults();
        WhispData::Reset();
        HeroDB::Reset();
    }
    void TearDown() override {
        HeroDB::Reset();
        RemoteSettings::Clear();
        Resources::ClearOverrides();
        Resources::SetRoot(QM_RESOURCE_DIR);
        Engine::ResetAll();
    }
    test::FakePlayerRecord record;
    static void Load(const std::vector<Row>& rows, const std::string& extra = "") {
        std::string text = "titles\ntypes\n";
        for (const auto& r : rows) text += r.Text() + "\n";
        // The override has to be in place before Init, which reads the table through it.
        Resources::SetOverride(HeroDB::DataPath, text + extra);
        HeroDB::Init();
    }
};

TEST_F(HeroTable, RowsBecomeRecordsWithSkillsDarkFlagAndEvolutionSteps) {
    Row warrior;
    // A column is 24 plus the Evos value: 27 is Evo_Purple_00 (3) and 30 is Evo_Yellow_01 (6). The
    // dashes separate the steps from one, two and three stars.
    warrior.evo = {{27, "5-10-0"}, {30, "0-0-8"}};
    Row owl;
    owl.index = 66;
    owl.name = "Owl";
    owl.prefix = "owl";
    owl.colour = "Purple";
    owl.tier = "Epic";
    owl.dark = "yes";
    owl.skill = "Recovery";
    owl.reachTile = "None";
    owl.reachClass = "Pirate";
    owl.evo = {{24, "3--4"}};
    Row twoChars = owl;
    twoChars.index = 5;
    twoChars.name = "Short";
    twoChars.prefix = "short";
    // Two characters in the dark cell do not make a hero dark, while the three of "yes" do.
    twoChars.dark = "ab";
    LogCapture log;
    Load({warrior, owl, twoChars}, "Red,Royal,1,2\nBlue,Nope,1,1,1,1,1,1,x,Bad,zn,bad,0,7,1,3,1,Attack,0,None,None,0,Rare,\n");

    auto w = HeroDB::GetData(0);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Name, "Hero");
    EXPECT_FALSE(w->IsDark);
    EXPECT_EQ(w->MyLeaderSkill.Type, Enums::LeaderSkillType::Attack);
    // The cell holds a percentage on top of the base: 25 becomes the factor 1.25.
    EXPECT_FLOAT_EQ(w->MyLeaderSkill.Value, 1.25f);
    EXPECT_EQ(w->MyBattleSkill.Type, Enums::BattleSkillType::RandomDamage);
    EXPECT_FLOAT_EQ(w->MyBattleSkill.Value, 60.0f);  // Common red
    EXPECT_EQ(w->Level, 1);

    EXPECT_EQ(HeroDB::GetEvoRequirements(0, 1), (HeroDB::EvoNeeds{{Evos::Evo_Purple_00, 5}}));
    EXPECT_EQ(HeroDB::GetEvoRequirements(0, 2), (HeroDB::EvoNeeds{{Evos::Evo_Purple_00, 10}}));
    // The purple cell has 0 at the third step, and a zero need is left out, so yellow stands
    // alone.
    EXPECT_EQ(HeroDB::GetEvoRequirements(0, 3), (HeroDB::EvoNeeds{{Evos::Evo_Yellow_01, 8}}));

    auto o = HeroDB::GetData(66);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->IsDark);
    EXPECT_TRUE(o->MyLeaderSkill.IsDark);
    EXPECT_FALSE(HeroDB::GetData(5)->IsDark);
    // Doubled dashes count as one: the 4 moves to the second step.
    EXPECT_EQ(HeroDB::GetEvoRequirements(66, 2), (HeroDB::EvoNeeds{{Evos::Evo_Red_00, 4}}));
    // "3--4" yields two steps only. Asking for the third gives an empty list and the warning
    // checked next.
    EXPECT_TRUE(HeroDB::GetEvoRequirements(66, 3).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "EVO DATA PROBLEM / heroindex:66 , stars: 3"));

    EXPECT_TRUE(log.Contains(LogLevel::Warning, "HeroDB line 6"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "HeroDB line 7"));
    EXPECT_EQ(HeroDB::GetData(7), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "HeroData GetData!!!! -> 7"));
    EXPECT_EQ(HeroDB::GetHeroIndex("Owl"), 66);
    EXPECT_EQ(HeroDB::GetHeroIndex("Nobody"), -1);
    EXPECT_EQ(HeroDB::GetListOfHeroesByEvo(Evos::Evo_Purple_00), (std::vector<int>{0}));
    EXPECT_TRUE(HeroDB::GetListOfHeroesByEvo(Evos::Evo_Green_05).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "FindHeroesByEvo DATA PROBLEMOS"));
    EXPECT_EQ(HeroDB::GetRarityByIndex(66), Tier::Epic);
    EXPECT_EQ(HeroDB::GetTokenRarity(Enums::LevelDrop::token_Fox), Tier::Stock);
}

TEST_F(HeroTable, RemoteRowReplacesAHeroByItsPrefix) {
    Row hero;
    Row replaced = hero;
    replaced.dmin = 111;
    replaced.name = "Renamed";
    Row otherPrefix = hero;
    otherPrefix.prefix = "other";
    // The setting holds one whole row as text. It takes the place of the table row with the same
    // index and prefix.
    RemoteSettings::Set("hero_DB", Json(replaced.Text()));
    Load({hero});
    EXPECT_EQ(HeroDB::GetData(0)->Name, "Renamed");
    EXPECT_EQ(HeroDB::GetData(0)->damageMin, 111);

    // The index still matches but the prefix does not, so the remote row is ignored. The second
    // Init also shows that the earlier replacement does not linger.
    RemoteSettings::Set("hero_DB", Json(otherPrefix.Text()));
    HeroDB::Init();
    EXPECT_EQ(HeroDB::GetData(0)->Name, "Hero");
}

TEST_F(HeroTable, MissingTableAnswersNeutralValues) {
    LogCapture log;
    // Load is not called, so no override exists and Init finds no table. Lookups must still
    // answer: null, empty, 0 or Stock.
    HeroDB::Init();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "HERODB IS NULL!"));
    EXPECT_EQ(HeroDB::GetData(0), nullptr);
    EXPECT_TRUE(HeroDB::GetAllData().empty());
    EXPECT_EQ(HeroDB::GetHeroesUnlockedCount(false), 0);
    EXPECT_EQ(HeroDB::GetRarityByIndex(0), Tier::Stock);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Enums.HeroTier GetDropRarity!!!!"));
}

TEST_F(HeroTable, ProgressCountsAndStrongestHeroes) {
    std::vector<Row> rows;
    const char* tiers[] = {"Common", "Rare", "Epic", "Epic"};
    for (int i = 0; i < 4; ++i) {
        Row r;
        r.index = i;
        r.prefix = "h" + std::to_string(i);
        r.tier = tiers[i];
        r.dmin = 100 + 50 * i;
        rows.push_back(r);
    }
    // The dark copy keeps the Epic tier and the stats of hero 2, so a count that mixes light and
    // dark heroes stands out.
    Row dark = rows[2];
    dark.index = 70;
    dark.prefix = "d";
    dark.dark = "dark";
    rows.push_back(dark);
    Load(rows);
    record.figurines[3] = 100;  // hero 3 is ready to unlock
    // Each entry maps a hero index to its stars and level. Hero 3 is left out and so stays locked
    // with 0 stars.
    HeroDB::UpdateStats({{0, {1, 1}}, {1, {2, 5}}, {2, {1, 1}}, {70, {3, 1}}});

    EXPECT_EQ(HeroDB::GetData(1)->Stars, 2);
    EXPECT_EQ(HeroDB::GetData(1)->Level, 5);
    EXPECT_EQ(HeroDB::GetData(3)->Stars, 0);
    EXPECT_EQ(HeroDB::GetHeroesUnlockedCount(false), 3);
    EXPECT_EQ(HeroDB::GetHeroesUnlockedCount(true), 1);
    // Hero 3 is not unlocked, yet it is ready to be, and such a hero does not count as locked.
    EXPECT_EQ(HeroDB::GetHeroesLockedCount(false), 0);
    // Light and dark Epic heroes, unlocked or ready to unlock.
    EXPECT_EQ(HeroDB::GetHeroNum(Tier::Epic), 3);
    // Asking for five returns the three light heroes owned. Their minimum damage of 200, 150 and
    // 100 sets the order; the second star of hero 1 does not lift it above hero 2. Hero 3 would
    // lead but is locked.
    EXPECT_EQ(HeroDB::GetHighestHeroesByStockPower(5, false), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(HeroDB::GetHighestHeroesByStockPower(1, false), (std::vector<int>{2}));
    // The tier list does include the locked hero 3, next to hero 2; dark hero 70 is left out.
    EXPECT_EQ(HeroDB::GetHeroesByTier({Tier::Epic}, false).size(), 2u);
}

TEST_F(HeroTable, EvolutionNeedsLoadOnlyWhenTheStarsChangeBelowTheMaximum) {
    Row hero;
    hero.starMax = 4;
    hero.evo = {{24, "1-2-3"}};
    Row capped = hero;
    capped.index = 1;
    capped.prefix = "capped";
    // Both heroes share the cell with three steps, but this one stops at three stars, so its third
    // step must never load.
    capped.starMax = 3;
    Load({hero, capped});
    HeroDB::UpdateStats({{0, {2, 1}}, {1, {2, 1}}});
    auto h = HeroDB::GetData(0);
    // Two stars select the second number of "1-2-3".
    EXPECT_EQ(h->EvoRequirements, (HeroDB::EvoNeeds{{Evos::Evo_Red_00, 2}}));
    // The same stars again keep what is loaded; a new star count loads the next step.
    h->EvoRequirements.clear();
    h->UpdateHeroStats(2, 30, false);
    EXPECT_TRUE(h->EvoRequirements.empty());
    h->UpdateHeroStats(3, 41, false);
    EXPECT_EQ(h->EvoRequirements, (HeroDB::EvoNeeds{{Evos::Evo_Red_00, 3}}));
    // At the maximum stars nothing is loaded.
    h->EvoRequirements.clear();
    h->UpdateHeroStats(4, 61, false);
    EXPECT_TRUE(h->EvoRequirements.empty());
    auto c = HeroDB::GetData(1);
    // Emptied first, so that needs left from two stars cannot be taken for newly loaded ones.
    c->EvoRequirements.clear();
    c->UpdateHeroStats(3, 41, false);
    EXPECT_TRUE(c->EvoRequirements.empty());
}

}  // namespace
}  // namespace qm
