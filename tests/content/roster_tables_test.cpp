// Heroes, enemies, stalls and amulets: the rows every screen and the battle look up.
#include "tests/content/content_support.h"

namespace qm::content {
namespace {

using Enums = qm::Enums;

// One hero row with the columns that several tests share already parsed. The line number is kept
// for messages, and the raw cells for columns that a single test reads itself, such as stats,
// leader skill and evolution amounts.
struct HeroRow {
    int line = 0;
    int index = -1;
    Enums::TileType tile{};
    Enums::HeroClass cls{};
    Enums::HeroTier tier{};
    int unlockAt = -1, starStart = 0, starMax = 0, odds = 0;
    bool dark = false;
    std::string name, prefix;
    std::vector<std::string> cells;
};

// Parses the hero table and records problems in v instead of stopping. The table goes back through
// t because callers need its path for their own messages. A missing table is one violation and,
// having no rows, gives an empty list.
std::vector<HeroRow> ReadHeroes(Violations& v, CsvTable& t) {
    t = CsvTable::Load("Data/datacsv/HeroDB", 2);
    v.Check(t.Loaded(), t.path, 0, "table is missing");
    std::vector<HeroRow> out;
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        const auto& r = t.rows[i];
        HeroRow h;
        h.line = t.lines[i];
        h.cells = r;
        // 54 is 24 leading columns plus the 30 evolution columns 24 to 53. A row of another width
        // is reported but still parsed, so its other problems show up in the same run.
        v.Check(r.size() == 54, t.path, h.line, "row has " + std::to_string(r.size()) + " cells, not 54");
        bool ok = Enums::TryParse(Cell(r, 0), h.tile) && Enums::TryParse(Cell(r, 1), h.cls) &&
                  Enums::TryParse(Cell(r, 22), h.tier);
        v.Check(ok, t.path, h.line, "colour, class or tier is no member name");
        auto idx = Int(Cell(r, 13)), us = Int(Cell(r, 12)), ss = Int(Cell(r, 14)), sm = Int(Cell(r, 15)),
             od = Int(Cell(r, 16));
        v.Check(idx && us && ss && sm && od, t.path, h.line, "index, unlock, stars or odds is no integer");
        // A row with an unreadable key cell is left out, since the checks in the tests would work
        // on default values. Its index is then absent as well, so the same row can also fail the
        // check for the full set of heroes.
        if (!ok || !idx || !us || !ss || !sm || !od) continue;
        h.index = *idx, h.unlockAt = *us, h.starStart = *ss, h.starMax = *sm, h.odds = *od;
        // The flag is read from the length of the text: an empty or two-character cell means
        // light, three characters or more mean dark.
        h.dark = Cell(r, 23).size() > 2;
        h.name = Cell(r, 9);
        h.prefix = Cell(r, 11);
        out.push_back(h);
    }
    return out;
}

class RosterTables : public ShippedContent {};

// The 61 heroes by index and book, with unique names and sprite prefixes, playable stats,
// skills that parse, and star ranges the evolution screens can show.
TEST_F(RosterTables, HeroRowsAreCompleteAndConsistent) {
    Violations v;
    CsvTable t;
    auto heroes = ReadHeroes(v, t);
    // The index ranges hold 20, 16 and 25 heroes, 61 together. The gaps, 20 to 42 and 59 to 62,
    // are deliberate parts of the rule: a row with such an index is reported.
    std::set<int> expected;
    for (int i = 0; i <= 19; ++i) expected.insert(i);
    for (int i = 43; i <= 58; ++i) expected.insert(i);
    for (int i = 63; i <= 87; ++i) expected.insert(i);
    std::set<int> seen;
    std::set<std::string> names, prefixes;
    for (const auto& h : heroes) {
        // insert gives false in second when the value is already present. Repeats must be caught
        // here, because the set comparison at the end cannot see them.
        v.Check(seen.insert(h.index).second, t.path, h.line, "index " + std::to_string(h.index) + " repeated");
        v.Check(expected.count(h.index) > 0, t.path, h.line, "index is no hero token");
        v.Check(h.dark == (h.index >= 63), t.path, h.line, "dark flag does not match the index range");
        v.Check(Enums::ToInt(h.tile) <= 4, t.path, h.line, "colour is not one of the five hero colours");
        v.Check(h.cls != Enums::HeroClass::None && h.tier != Enums::HeroTier::None, t.path, h.line,
                "class or tier None");
        v.Check(!h.name.empty() && names.insert(h.name).second, t.path, h.line, "name empty or repeated");
        v.Check(!h.prefix.empty() && prefixes.insert(h.prefix).second, t.path, h.line, "prefix empty or repeated");
        // A hero's index is also the number of its token in LevelDrop, so the cast gives the name
        // that column 8 must hold. Renumbering either side alone breaks this link.
        v.Check(Cell(h.cells, 8) == Enums::ToString(static_cast<Enums::LevelDrop>(h.index)), t.path, h.line,
                "token column does not name the hero's token");
        // Start may equal maximum; such a hero has no star step left to pay for. A maximum of 6
        // means five steps in the evolution columns.
        v.Check(h.starStart >= 1 && h.starStart <= h.starMax && h.starMax <= 6, t.path, h.line,
                "stars must satisfy 1 <= start <= max <= 6");
        // Columns 2 to 7 are three pairs of low and high: 2 and 3, 4 and 5, 6 and 7. Both ends may
        // be equal, and the message names the column of the low end.
        for (int c = 2; c < 8; c += 2) {
            auto lo = Int(Cell(h.cells, c)), hi = Int(Cell(h.cells, c + 1));
            v.Check(lo && hi && *lo > 0 && *lo <= *hi, t.path, h.line, "stat range " + std::to_string(c) + " broken");
        }
        v.Check(Enums::TryParse<Enums::LeaderSkillType>(Cell(h.cells, 17)).has_value() &&
                    Int(Cell(h.cells, 18)).has_value() &&
                    Enums::TryParse<Enums::TileType>(Cell(h.cells, 19)).has_value() &&
                    Enums::TryParse<Enums::HeroClass>(Cell(h.cells, 20)).has_value(),
                t.path, h.line, "leader skill cells do not parse");
        v.Check(h.odds > 0, t.path, h.line, "draw weight is not positive");
    }
    // Comparing the sets finds heroes that are missing; extra indexes were already reported with
    // their line in the loop.
    v.Check(seen == expected, t.path, 0, "the table does not hold exactly the 61 heroes");
    EXPECT_TRUE(v.Empty()) << v;
}

// Evolution cells: one amount per star step up to the hero's maximum, every step from the
// start stars on costs something, at most four materials a step, and every material is
// wanted by some hero.
TEST_F(RosterTables, HeroEvolutionNeedsFitTheirStars) {
    Violations v;
    CsvTable t;
    auto heroes = ReadHeroes(v, t);
    std::set<int> named;
    for (const auto& h : heroes) {
        // Counts the materials needed at each star step, not their amounts. A maximum of 5 stars
        // gives four steps. The max with 0 matters because a negative number cast to size_t would
        // ask for an enormous vector.
        std::vector<int> perStep(static_cast<std::size_t>(std::max(0, h.starMax - 1)), 0);
        for (int e = 0; e < 30; ++e) {
            const std::string cell = Cell(h.cells, static_cast<std::size_t>(24 + e));
            // An empty cell means the hero does not use this material, which is valid.
            if (cell.empty()) continue;
            named.insert(e);
            auto parts = SplitDash(cell);
            // For a maximum of 5 stars, a cell such as 0-2-4-6 fits with its four amounts. The
            // zero holds the place of a step that does not need this material, so later amounts
            // stay on their own step.
            v.Check(static_cast<int>(parts.size()) == h.starMax - 1, t.path, h.line,
                    "evo column " + std::to_string(e) + " has " + std::to_string(parts.size()) +
                        " amounts for " + std::to_string(h.starMax - 1) + " star steps");
            // The second bound keeps a cell with too many amounts, already reported above, from
            // writing past the end of perStep.
            for (std::size_t j = 0; j < parts.size() && j < perStep.size(); ++j) {
                auto a = Int(parts[j]);
                v.Check(a && *a >= 0, t.path, h.line, "evo amount is no count");
                if (a && *a > 0) ++perStep[j];
            }
        }
        // Steps below the hero's starting stars are never taken, so they may cost nothing. With
        // start 3 and maximum 5, j runs over 2 and 3, which the message calls star steps 3 and 4.
        for (int j = h.starStart - 1; j < h.starMax - 1; ++j) {
            const int n = perStep[static_cast<std::size_t>(j)];
            v.Check(n >= 1 && n <= 4, t.path, h.line,
                    "star step " + std::to_string(j + 1) + " needs " + std::to_string(n) + " materials (1 to 4)");
        }
    }
    for (int e = 0; e < 30; ++e)
        v.Check(named.count(e) > 0, t.path, 0, Enums::ToString(static_cast<Enums::Evos>(e)) + " is needed by no hero");
    EXPECT_TRUE(v.Empty()) << v;
}

// The heroes that the first team, the tutorial, the chests, the market and the offers count on.
TEST_F(RosterTables, HeroRolesThatTheGameAssumes) {
    Violations v;
    CsvTable t;
    auto heroes = ReadHeroes(v, t);
    std::map<int, HeroRow> byIndex;
    // Should an index occur twice, the later row replaces the earlier one here.
    for (const auto& h : heroes) byIndex[h.index] = h;
    auto has = [&](int i) { return byIndex.count(i) > 0; };
    // The checks below read byIndex with square brackets, which would quietly insert a default row
    // for an absent hero. These are the five indexes read that way, so the test stops here if one
    // is absent.
    ASSERT_TRUE(has(0) && has(3) && has(4) && has(63) && has(64));
    v.Check(byIndex[0].unlockAt == 0, t.path, byIndex[0].line, "hero 0 is not unlocked at the start");
    int firstTeam = 0;
    // Goes by position in the file, not by index, so reordering the rows changes the first team.
    // Reading heroes[0] below is valid because hero 0 was found above.
    for (std::size_t i = 0; i < heroes.size() && i < 5; ++i) firstTeam += heroes[i].unlockAt == 0 ? 1 : 0;
    v.Check(firstTeam >= 1 && heroes[0].index == 0, t.path, 0, "the first team (first five rows) is empty");
    v.Check(byIndex[3].unlockAt != 0 && byIndex[3].tier == Enums::HeroTier::Stock, t.path, byIndex[3].line,
            "hero 3 must be a locked Stock hero (the tutorial's unlock)");
    v.Check(byIndex[4].unlockAt != 0, t.path, byIndex[4].line, "hero 4 must start locked (the tutorial chest)");
    for (int i : {63, 64})
        v.Check(byIndex[i].tier == Enums::HeroTier::Stock, t.path, byIndex[i].line,
                "dark hero " + std::to_string(i) + " must unlock with the five figurines of the dark intro");
    // Eight checks, four tiers on each side. Rare and Epic need two heroes to draw, Common and
    // Legendary one. Stock is not among the tiers counted, so Stock heroes do not help to meet
    // these numbers.
    for (bool dark : {false, true}) {
        const std::string side = dark ? "dark" : "light";
        for (auto tier : {Enums::HeroTier::Common, Enums::HeroTier::Rare, Enums::HeroTier::Epic,
                          Enums::HeroTier::Legendary}) {
            int n = 0;
            for (const auto& h : heroes) n += (h.dark == dark && h.tier == tier && h.odds > 0) ? 1 : 0;
            const int need = (tier == Enums::HeroTier::Rare || tier == Enums::HeroTier::Epic) ? 2 : 1;
            v.Check(n >= need, t.path, 0, side + " side has " + std::to_string(n) + " " + Enums::ToString(tier) +
                                              " heroes to draw; chests need " + std::to_string(need));
        }
    }
    bool yellowRare = false, nomad = false;
    for (const auto& h : heroes) {
        // Comparing tiers by number relies on the HeroTier members being declared in rising order
        // from Rare upwards. The Nomad search, unlike this one, accepts either side.
        yellowRare = yellowRare || (!h.dark && h.tile == Enums::TileType::Yellow &&
                                    Enums::ToInt(h.tier) >= Enums::ToInt(Enums::HeroTier::Rare) && h.starMax >= 5);
        nomad = nomad || h.cls == Enums::HeroClass::Nomad;
    }
    v.Check(yellowRare, t.path, 0, "no light yellow hero of tier Rare or above with five stars");
    v.Check(nomad, t.path, 0, "no Nomad hero");
    EXPECT_TRUE(v.Empty()) << v;
}

// One row for every enemy type that can appear, in type order, with positive stats and unique
// sprite prefixes; a stage's five kinds wear five colours and bosses outclass their kind.
TEST_F(RosterTables, EnemyRowsCoverEveryType) {
    Violations v;
    CsvTable t = CsvTable::Load("Data/datacsv/EnemyDB", 2);
    ASSERT_TRUE(t.Loaded());
    v.Check(t.rows.size() == 140, t.path, 0, std::to_string(t.rows.size()) + " rows, types 0-139 need 140");
    std::set<std::string> prefixes;
    // Both maps are keyed by row position, which stands for the enemy type; that holds because
    // each row is checked to be the type of its position.
    std::map<int, std::string> colour;
    std::map<int, int> health;
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        const auto& r = t.rows[i];
        const int line = t.lines[i];
        auto type = Enums::TryParse<Enums::EnemyType>(Cell(r, 0));
        v.Check(type && Enums::ToInt(*type) == static_cast<int>(i), t.path, line, "row is not type " + std::to_string(i));
        auto dmg = Int(Cell(r, 1)), hp = Int(Cell(r, 2)), pace = Int(Cell(r, 3));
        v.Check(dmg && hp && pace && *dmg > 0 && *hp > 0 && *pace >= 1, t.path, line, "damage, health or pace not positive");
        v.Check(!Cell(r, 4).empty() && prefixes.insert(Cell(r, 4)).second, t.path, line, "prefix empty or repeated");
        auto tile = Enums::TryParse<Enums::TileType>(Cell(r, 5));
        v.Check(tile && Enums::ToInt(*tile) <= 4, t.path, line, "colour is not a hero colour");
        colour[static_cast<int>(i)] = Cell(r, 5);
        // An unreadable health is not stored and later reads as 0, so a boss without one also
        // fails the comparison with its kind.
        if (hp) health[static_cast<int>(i)] = *hp;
    }
    for (int s = 0; s < kStages; ++s) {
        std::set<std::string> c;
        // A stage covers 15 types, five kinds of three types each, and the first type of a kind
        // gives its colour. Stage 1 therefore compares types 15, 18, 21, 24 and 27.
        for (int k = 0; k < 5; ++k) c.insert(colour[15 * s + 3 * k]);
        v.Check(c.size() == 5, t.path, 0, "stage " + std::to_string(s) + " kinds share a colour (stall evo colours)");
    }
    // Kind k has the types 3k to 3k+2 and its boss is type 90+k, so boss 94 must have more health
    // than type 14. Types from 120 on have no such partner and only get the row checks above.
    for (int k = 0; k < 30; ++k)
        v.Check(health[90 + k] > health[3 * k + 2], t.path, 0, "boss of kind " + std::to_string(k) + " is weaker than its kind");
    EXPECT_TRUE(v.Empty()) << v;
}

// Thirty stalls in village order, one per base kind; each drops its own evo material (of its
// kind's colour and its stage's grade), pays in multiples of five and asks for ingredients
// at each of its five star steps.
TEST_F(RosterTables, StallRowsInVillageOrder) {
    Violations v;
    CsvTable t = CsvTable::Load("Data/datacsv/StoreDB", 2);
    // The enemy table is needed as well, because a stall's evo colour is checked against the
    // colour of its enemy.
    CsvTable enemies = CsvTable::Load("Data/datacsv/EnemyDB", 2);
    ASSERT_TRUE(t.Loaded() && enemies.Loaded());
    v.Check(t.rows.size() == 30, t.path, 0, std::to_string(t.rows.size()) + " stalls, not 30");
    // Ten leading columns and 24 ingredient columns make 34 titles; the ingredients start at
    // column 10.
    v.Check(t.titles.size() == 34, t.path, 1, "not 24 ingredient columns");
    std::set<std::string> evos, names;
    std::set<std::size_t> usedIngredients;
    int lastStars = -1;
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        const auto& r = t.rows[i];
        const int line = t.lines[i];
        // Position decides everything about a stall: row 7 belongs to stage 1 and must name enemy
        // type 21, three types per kind.
        const int s = static_cast<int>(i) / 5;
        auto type = Enums::TryParse<Enums::EnemyType>(Cell(r, 0));
        v.Check(type && Enums::ToInt(*type) == 3 * static_cast<int>(i), t.path, line, "not the base kind of stall " + std::to_string(i));
        auto stage = Enums::TryParse<Enums::StageType>(Cell(r, 1));
        v.Check(stage && Enums::ToInt(*stage) == s, t.path, line, "stage is not stall index / 5");
        auto dur = Int(Cell(r, 2)), pay = Int(Cell(r, 3)), stars = Int(Cell(r, 4));
        v.Check(dur && *dur > 0, t.path, line, "duration not positive");
        v.Check(pay && *pay >= 5 && *pay % 5 == 0, t.path, line, "payout not a multiple of 5 from 5 up");
        v.Check(stars && *stars >= 0, t.path, line, "star requirement no count");
        // The first stall of a stage is exempt, so it may ask for fewer stars than the last stall
        // of the stage before. Within a stage the number must strictly rise.
        if (stars && i % 5 != 0) v.Check(*stars > lastStars, t.path, line, "star requirement does not rise within its stage");
        // An unreadable number leaves the previous one in place, so the next stall is still
        // compared with the last known value.
        if (stars) lastStars = *stars;
        v.Check(!Cell(r, 5).empty() && names.insert(Cell(r, 5)).second, t.path, line, "name key empty or repeated");
        v.Check(!Cell(r, 6).empty(), t.path, line, "chapter key empty");
        auto evo = Enums::TryParse<Enums::Evos>(Cell(r, 9));
        v.Check(evo && *evo != Enums::Evos::None && evos.insert(Cell(r, 9)).second, t.path, line, "evo missing or shared");
        // Evos are numbered by grade and then colour, five colours to a grade. Evo 17 has grade 17
        // / 5 = 3 and colour 17 % 5 = 2, so it belongs to a stall in rows 15 to 19 whose enemy
        // wears colour 2. The enemy of stall i sits in row 3i, and the bound guards against a
        // short enemy table.
        if (evo && 3 * i < enemies.rows.size()) {
            const int e = Enums::ToInt(*evo);
            v.Check(e / 5 == s, t.path, line, "evo grade differs from the stall's stage");
            v.Check(Cell(enemies.rows[3 * i], 5) == Enums::ToString(static_cast<Enums::TileType>(e % 5)), t.path, line,
                    "evo colour differs from the stall enemy's colour");
        }
        // Stalls have the same five steps in every row, unlike heroes, whose number of steps
        // follows their maximum stars.
        std::vector<int> perStep(5, 0);
        for (std::size_t c = 10; c < r.size(); ++c) {
            if (Cell(r, c).empty()) continue;
            auto parts = SplitDash(Cell(r, c));
            v.Check(parts.size() == 5, t.path, line, t.titles[c] + " does not give five star steps");
            for (std::size_t j = 0; j < parts.size() && j < 5; ++j) {
                auto a = Int(parts[j]);
                v.Check(a && *a >= 0, t.path, line, "ingredient amount no count");
                // The comma keeps both actions under the if: a positive amount counts for its step
                // and marks the column as used. An ingredient with nothing but zeros stays unused
                // and fails the count of 24 below.
                if (a && *a > 0) ++perStep[j], usedIngredients.insert(c);
            }
        }
        for (int j = 0; j < 5; ++j)
            v.Check(perStep[static_cast<std::size_t>(j)] >= 1, t.path, line, "star step " + std::to_string(j + 1) + " needs nothing");
    }
    v.Check(usedIngredients.size() == 24, t.path, 0, "an ingredient is needed by no stall");
    EXPECT_TRUE(v.Empty()) << v;
}

// The stall star goals of each chapter can be met from the levels before it.
TEST_F(RosterTables, StallStarGoalsAreReachable) {
    Violations v;
    CsvTable stalls = CsvTable::Load("Data/datacsv/StoreDB", 2);
    CsvTable book = CsvTable::Load("data_A/datacsv/LevelDB", 3);
    ASSERT_TRUE(stalls.Loaded() && book.Loaded());
    // Levels before each chapter's first level, counted from the boss marks of the book.
    std::vector<int> before;  // index 5s + c
    int levels = 0;
    before.push_back(0);
    for (const auto& r : book.rows) {
        // Rows with an empty column 17 are not counted as levels, and a boss mark on one would be
        // ignored too.
        if (Cell(r, 17).empty()) continue;
        ++levels;
        if (!Cell(r, 23).empty()) before.push_back(levels);
    }
    for (std::size_t i = 0; i < stalls.rows.size() && i < before.size(); ++i) {
        auto stars = Int(Cell(stalls.rows[i], 4));
        // A level can give three stars, so 10 earlier levels allow a goal of up to 30. The first
        // stall has no level before it and must therefore ask for 0.
        v.Check(stars && *stars <= 3 * before[i], stalls.path, stalls.lines[i],
                "asks " + Cell(stalls.rows[i], 4) + " stars, only " + std::to_string(3 * before[i]) + " can be earned");
    }
    EXPECT_TRUE(v.Empty()) << v;
}

// Amulets: six classes of fifteen gemstone rows; every raw level 0-24 of every class costs
// at least one gemstone, so no upgrade is free or missing.
TEST_F(RosterTables, AmuletRowsCoverEveryClassAndLevel) {
    Violations v;
    CsvTable t = CsvTable::Load("Data/datacsv/AmuletDB", 1);
    ASSERT_TRUE(t.Loaded());
    v.Check(t.rows.size() == 90, t.path, 0, std::to_string(t.rows.size()) + " rows, not 6 x 15");
    for (int cls = 0; cls < 6; ++cls) {
        // Counts, for each raw level, the gemstones that this class needs; the amounts themselves
        // do not matter.
        std::vector<int> needs(25, 0);
        for (int g = 0; g < 15; ++g) {
            // Rows are grouped by class, so class 2 with gemstone 3 is row 33. If the table is too
            // short the loop stops, and the levels left without any gemstone are reported below.
            const std::size_t i = static_cast<std::size_t>(15 * cls + g);
            if (i >= t.rows.size()) break;
            const auto& r = t.rows[i];
            // The expected label joins the class name and the gemstone name with an underscore.
            // The gemstones are the LevelDrop members 88 to 102, and the rows must follow that
            // order.
            const std::string label = Enums::ToString(static_cast<Enums::HeroClass>(cls)) + "_" +
                                      Enums::ToString(static_cast<Enums::LevelDrop>(88 + g));
            v.Check(Cell(r, 0) == label, t.path, t.lines[i], "label \"" + Cell(r, 0) + "\", expected " + label);
            // Column 0 is the label, so raw level k is in column k + 1.
            for (int k = 0; k < 25; ++k) {
                const std::string c = Cell(r, static_cast<std::size_t>(1 + k));
                // Here an empty cell is the way to say that a gemstone is not needed. A written
                // zero is an error, unlike in the hero and stall tables, where it holds the place
                // of a step.
                if (c.empty()) continue;
                auto a = Int(c);
                v.Check(a && *a > 0, t.path, t.lines[i], "amount \"" + c + "\" is not a positive integer");
                if (a && *a > 0) ++needs[static_cast<std::size_t>(k)];
            }
        }
        for (int k = 0; k < 25; ++k)
            v.Check(needs[static_cast<std::size_t>(k)] > 0, t.path, 0,
                    Enums::ToString(static_cast<Enums::HeroClass>(cls)) + " raw level " + std::to_string(k) + " needs nothing");
    }
    EXPECT_TRUE(v.Empty()) << v;
}

}  // namespace
}  // namespace qm::content
