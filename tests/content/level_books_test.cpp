// The three campaign books and the arena floors: layout, bosses, waves, costs and drops.
#include "tests/content/content_support.h"

namespace qm::content {
namespace {

// One campaign level or arena floor, built by ReadBook from a numbered row and the unnumbered rows
// below it. Stage counts from 0 and number from 1. The numbered row is kept whole in first, so the
// tests can read their own columns from it. IsBoss looks at cell 23, which holds for the campaign
// books; the arena test looks at cell 22 instead.
struct Level {
    int stage = 0;
    int number = 0;  // 1-based within the stage
    int line = 0;
    std::vector<std::string> first;           // the level's first row
    std::vector<std::vector<int>> waves;      // enemy counts per column 0-14
    bool IsBoss() const { return !Cell(first, 23).empty(); }
};

// One table grouped by stage. A level's stage field equals its index in stages, and Count adds up
// the levels of all stages.
struct Book {
    std::string path;
    std::vector<std::vector<Level>> stages;
    int Count() const {
        int n = 0;
        for (const auto& s : stages) n += static_cast<int>(s.size());
        return n;
    }
};

// Groups the wave rows into levels and stages the way the level table reads them.
Book ReadBook(const std::string& path, Violations& v, int firstCells = 27, int numberCell = 17) {
    Book b;
    b.path = path;
    CsvTable t = CsvTable::Load(path, 3);
    // A missing table has no rows, so the loop below is skipped and an empty book comes back with
    // this one violation.
    v.Check(t.Loaded(), path, 0, "table is missing");
    int lastNumber = 0;
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        const auto& row = t.rows[i];
        const int line = t.lines[i];
        v.Check(!Cell(row, 0).empty(), path, line, "first cell of a wave row is empty");
        const std::string numberText = Cell(row, numberCell);
        // A number in this cell starts a new level; an empty cell means the row is a further wave
        // of the level above.
        if (!numberText.empty()) {
            auto n = Int(numberText);
            v.Check(n && *n > 0, path, line, "level number is not a positive integer");
            // Without a readable number the row can't be placed, so it is dropped whole, waves
            // included, and lastNumber stays as it was.
            if (!n) continue;
            v.Check(static_cast<int>(row.size()) >= firstCells, path, line,
                    "first row of a level has fewer than " + std::to_string(firstCells) + " cells");
            // A falling number opens a stage: 1, 2, 3, 1 gives a stage of three levels and then a
            // new one. A repeated number does not fall, so 1, 2, 2 stays in the stage and is
            // reported below as not running on.
            if (b.stages.empty() || *n < lastNumber) {
                b.stages.emplace_back();
                v.Check(*n == 1, path, line, "a stage does not start at level 1");
            } else {
                v.Check(*n == lastNumber + 1, path, line, "level numbers of a stage do not run on by one");
            }
            lastNumber = *n;
            Level l;
            l.stage = static_cast<int>(b.stages.size()) - 1;
            l.number = *n;
            l.line = line;
            l.first = row;
            b.stages.back().push_back(l);
        } else {
            v.Check(!b.stages.empty() && !b.stages.back().empty(), path, line,
                    "wave row before the first numbered level");
            // With 18 cells the row reaches index 17, the default number column, so its emptiness
            // is a real cell and not a cut-off line.
            v.Check(row.size() >= 18, path, line, "continuation row has fewer than 18 cells");
            // Nothing to attach the wave to yet; going on would call back() on an empty vector.
            if (b.stages.empty() || b.stages.back().empty()) continue;
        }
        // Always 15 entries, so tests can index by column. Empty, unreadable or negative cells
        // stay 0.
        std::vector<int> counts(15, 0);
        for (int k = 0; k < 15; ++k) {
            const std::string c = Cell(row, static_cast<std::size_t>(k));
            if (c.empty()) continue;
            auto n = Int(c);
            v.Check(n && *n >= 0, path, line, "enemy count cell " + std::to_string(k) + " is not a count");
            if (n && *n > 0) counts[static_cast<std::size_t>(k)] = *n;
        }
        // Numbered rows get here too, so a level's first row is also its first wave: one numbered
        // row with two rows below it makes three waves.
        b.stages.back().back().waves.push_back(counts);
    }
    return b;
}

int Total(const std::vector<int>& wave) {
    int n = 0;
    for (int c : wave) n += c;
    return n;
}

// Names a level in messages with the stage as a 0-based index: "stage 0 level 3" is the third
// level of the first stage.
std::string Where(const Level& l) {
    return "stage " + std::to_string(l.stage) + " level " + std::to_string(l.number);
}

class LevelBooks : public ShippedContent {
protected:
    struct Books {
        Book light, normal, dark;
    };
    // The folder picks the light and Normal books only; the dark book has one fixed path. Reading
    // also adds layout faults to v, so each test that calls this fails on a malformed book as well
    // as on its own rules.
    Books Read(Violations& v, const std::string& folder = "data_A") {
        return {ReadBook(folder + "/datacsv/LevelDB", v), ReadBook(folder + "/datacsv/LevelDB_Normal", v),
                ReadBook("Data/datacsv/LevelDB_dark", v)};
    }
};

// Six stages of five chapters; each chapter ends with its boss, the bosses come in kind order
// across the file (the k-th boss level fights the k-th kind's boss), and all books share the
// layout because chapter boundaries come from one stall table.
TEST_F(LevelBooks, LayoutBossesAndChaptersAgreeAcrossBooks) {
    Violations v;
    Books books = Read(v);
    std::vector<std::vector<int>> lightBossPositions;
    // The light book has to come first, because the other two are compared with the boss positions
    // it leaves behind.
    for (const Book* b : {&books.light, &books.normal, &books.dark}) {
        v.Check(static_cast<int>(b->stages.size()) == kStages, b->path, 0,
                "has " + std::to_string(b->stages.size()) + " stages, not 6");
        int bossCount = 0;
        std::vector<std::vector<int>> positions;
        for (const auto& stage : b->stages) {
            std::vector<int> pos;
            for (std::size_t i = 0; i < stage.size(); ++i)
                if (stage[i].IsBoss()) pos.push_back(static_cast<int>(i));
            bossCount += static_cast<int>(pos.size());
            if (!stage.empty()) {
                v.Check(pos.size() == kChapters, b->path, stage[0].line,
                        "stage " + std::to_string(stage[0].stage) + " has " + std::to_string(pos.size()) +
                            " boss levels, not one per chapter");
                // Positions are 0-based: in a stage of 60 levels the last boss must sit at index
                // 59.
                v.Check(!pos.empty() && pos.back() + 1 == static_cast<int>(stage.size()), b->path,
                        stage.back().line, "the last level of a stage is not its last chapter's boss");
            }
            positions.push_back(pos);
        }
        v.Check(bossCount == 30, b->path, 0, "has " + std::to_string(bossCount) + " boss levels, not 30");
        if (b == &books.light) lightBossPositions = positions;
        else
            v.Check(positions == lightBossPositions, b->path, 0,
                    "boss levels sit elsewhere than in the light book (chapter layout differs)");
    }
    EXPECT_TRUE(v.Empty()) << v;
}

// What each wave holds: at most five enemies, only the stage's kinds (by column), every level
// shows its chapter's kind, and a boss level keeps a wave before the one the boss replaces.
TEST_F(LevelBooks, WavesFitTheBattleAndTheirChapter) {
    Violations v;
    Books books = Read(v);
    for (const Book* b : {&books.light, &books.normal, &books.dark}) {
        for (const auto& stage : b->stages) {
            // Chapters are not written in the table; they are counted from the boss levels passed
            // so far, starting again at 0 in each stage.
            int chapter = 0;
            for (const auto& l : stage) {
                v.Check(!l.waves.empty(), b->path, l.line, Where(l) + " has no wave");
                v.Check(!l.IsBoss() || l.waves.size() >= 2, b->path, l.line,
                        Where(l) + " is a boss level with a single wave (the boss replaces the last)");
                bool showsChapterKind = false;
                for (std::size_t w = 0; w < l.waves.size(); ++w) {
                    const int n = Total(l.waves[w]);
                    v.Check(n >= 1 && n <= kMaxEnemies, b->path, l.line,
                            Where(l) + " wave " + std::to_string(w + 1) + " holds " + std::to_string(n) +
                                " enemies (1 to 5 fit the battle)");
                    // The boss takes the place of the last wave, so enemies listed there never
                    // appear and can't count as showing the chapter's kind.
                    const bool bossWave = l.IsBoss() && w + 1 == l.waves.size();
                    // Each chapter owns three neighbouring columns: chapter 0 reads columns 0 to
                    // 2, chapter 2 reads 6 to 8, and chapter 4 reads 12 to 14, the last of the 15.
                    for (int variant = 0; variant < 3; ++variant)
                        if (!bossWave && l.waves[w][static_cast<std::size_t>(3 * chapter + variant)] > 0)
                            showsChapterKind = true;
                }
                v.Check(showsChapterKind, b->path, l.line,
                        Where(l) + " has no enemy of its chapter's kind (its stall's captures)");
                // Raised only after the level's own checks, since a boss level still belongs to
                // the chapter it closes.
                if (l.IsBoss()) ++chapter;
            }
        }
    }
    EXPECT_TRUE(v.Empty()) << v;
}

// The cells of a level's first row: costs, star limits, drop, chest and boosts.
TEST_F(LevelBooks, LevelRowsHoldUsableValues) {
    Violations v;
    Books books = Read(v);
    for (const Book* b : {&books.light, &books.normal, &books.dark}) {
        const bool dark = b == &books.dark;
        for (const auto& stage : b->stages)
            for (const auto& l : stage) {
                const auto& r = l.first;
                // Each value stays optional, and the checks below test it before using it, so an
                // unreadable cell becomes a violation.
                auto energy = Int(Cell(r, 18)), grid = Int(Cell(r, 19)), two = Int(Cell(r, 20)),
                     three = Int(Cell(r, 21)), chest = Int(Cell(r, 24)), atk = Int(Cell(r, 25)),
                     hp = Int(Cell(r, 26));
                v.Check(energy && *energy > 0, b->path, l.line, Where(l) + " energy cost is not positive");
                v.Check(grid && *grid >= 0 && *grid <= 6, b->path, l.line, Where(l) + " grid type outside 0-6");
                // Fewer turns earn more stars: limits of 12 for two stars and 8 for three pass,
                // while 8 and 12 fail.
                v.Check(two && three && *three > 0 && *two >= *three, b->path, l.line,
                        Where(l) + " turn limits must satisfy 2-star >= 3-star > 0");
                v.Check(chest && *chest >= 0 && *chest <= 3, b->path, l.line,
                        Where(l) + " forced chest outside 0-3");
                v.Check(atk && hp && *atk > 0 && *hp > 0, b->path, l.line, Where(l) + " boosts must be positive");
                auto drop = Enums::TryParse<Enums::LevelDrop>(Cell(r, 22));
                v.Check(drop && *drop != Enums::LevelDrop::None, b->path, l.line,
                        Where(l) + " drop \"" + Cell(r, 22) + "\" is no level drop");
                // The range test needs a parsed value; an unknown name has already been reported
                // above.
                if (!drop) continue;
                const int d = Enums::ToInt(*drop);
                // The test goes by enum number, both ends included, so renumbering LevelDrop means
                // changing these bounds too.
                const bool darkItem = (d >= 63 && d <= 102);
                // gold_2x is the one drop outside the range that the dark book may use.
                if (dark)
                    v.Check(darkItem || *drop == Enums::LevelDrop::gold_2x, b->path, l.line,
                            Where(l) + " dark level drops a light item");
                else
                    v.Check(!darkItem && *drop != Enums::LevelDrop::spriter_00_rain, b->path, l.line,
                            Where(l) + " light level drops a dark item");
            }
    }
    EXPECT_TRUE(v.Empty()) << v;
}

// The gates that count levels and stars can all be reached.
TEST_F(LevelBooks, ProgressGatesAreReachable) {
    Violations v;
    Books books = Read(v);
    const std::string lp = books.light.path;
    v.Check(books.light.Count() >= kLightModeMaxLevel, lp, 0,
            "light book has " + std::to_string(books.light.Count()) + " levels; the Normal mode needs 345");
    v.Check(books.normal.Count() >= kLightModeMaxLevel, books.normal.path, 0,
            "Normal book is too short for the Difficult gate");
    // A level gives at most three stars, so 167 levels (501 stars) would be enough and 166 (498)
    // would not.
    v.Check(3 * books.light.Count() >= kDarkModeStarsRequirement, lp, 0, "500 stars cannot be earned");
    if (!books.light.stages.empty()) {
        const auto& forest = books.light.stages[0];
        v.Check(static_cast<int>(forest.size()) >= kPassLevelButtonLevelLimit, lp, 0,
                "Forest is shorter than the pass-level button's 23 levels");
        v.Check(!forest.empty() && !forest[0].IsBoss(), lp, 0, "the first battle is a boss level");
        // Index 2 is level 3. The size test comes first so that a shorter stage is reported
        // instead of read past its end.
        v.Check(forest.size() > 2 && Cell(forest[2].first, 22) == "token_Warrior", lp, 0,
                "Forest level 3 does not drop the first hero's tokens");
    }
    EXPECT_TRUE(v.Empty()) << v;
}

// Every A/B folder carries the same level books, so switching folders keeps the campaign.
TEST_F(LevelBooks, EveryDataFolderHasTheSameBooks) {
    auto base = Resources::LoadText("data_A/datacsv/LevelDB");
    auto baseNormal = Resources::LoadText("data_A/datacsv/LevelDB_Normal");
    // Two missing files would compare equal as empty optionals, so the base books must load before
    // the comparison means anything.
    ASSERT_TRUE(base && baseNormal);
    for (const auto& folder : kDataFolders) {
        // The other tests read the data_A copies only; this equality is what carries their results
        // over to the other folders. A folder without the file fails here too.
        EXPECT_EQ(Resources::LoadText(folder + "/datacsv/LevelDB"), base) << folder;
        EXPECT_EQ(Resources::LoadText(folder + "/datacsv/LevelDB_Normal"), baseNormal) << folder;
    }
}

// Items the progression needs can be farmed: every hero's tokens drop in its book, every
// ingredient a stall asks for drops in the light book, every gemstone an amulet asks for
// drops in the dark book.
TEST_F(LevelBooks, NeededItemsDropSomewhere) {
    Violations v;
    Books books = Read(v);
    // Drops are collected by the name written in cell 22, and the needs below are turned into the
    // same names before the lookup.
    std::set<std::string> lightDrops, darkDrops;
    for (const auto& s : books.light.stages)
        for (const auto& l : s) lightDrops.insert(Cell(l.first, 22));
    for (const auto& s : books.dark.stages)
        for (const auto& l : s) darkDrops.insert(Cell(l.first, 22));

    CsvTable heroes = CsvTable::Load("Data/datacsv/HeroDB", 2);
    for (std::size_t i = 0; i < heroes.rows.size(); ++i) {
        auto idx = Int(Cell(heroes.rows[i], 13));
        if (!idx) continue;
        // More than two characters in cell 23 mark a dark hero, whose tokens must then drop in the
        // dark book.
        const bool dark = Cell(heroes.rows[i], 23).size() > 2;
        // The hero table stores its token as a LevelDrop number, while the books store the name.
        const std::string token = Enums::ToString(static_cast<Enums::LevelDrop>(*idx));
        v.Check((dark ? darkDrops : lightDrops).count(token) > 0, heroes.path, heroes.lines[i],
                token + " drops from no level of its book");
    }
    CsvTable stalls = CsvTable::Load("Data/datacsv/StoreDB", 2);
    // From column 10 on, each column stands for one ingredient, and its title must be spelled like
    // the drop name.
    for (std::size_t c = 10; c < stalls.titles.size(); ++c) {
        bool needed = false;
        for (const auto& r : stalls.rows)
            for (const auto& a : SplitDash(Cell(r, c))) needed = needed || a != "0";
        if (needed)
            v.Check(lightDrops.count(stalls.titles[c]) > 0, stalls.path, 1,
                    stalls.titles[c] + " is needed by a stall but drops from no light level");
    }
    CsvTable amulets = CsvTable::Load("Data/datacsv/AmuletDB", 1);
    std::set<std::string> gems;
    for (std::size_t i = 0; i < amulets.rows.size(); ++i) {
        const std::string label = Cell(amulets.rows[i], 0);
        const auto pos = label.find("gemstone_");
        // Whatever precedes "gemstone_" is cut off, so labels that share a gemstone fall together
        // in the set and a missing one is reported once.
        if (pos != std::string::npos) gems.insert(label.substr(pos));
    }
    for (const auto& g : gems) v.Check(darkDrops.count(g) > 0, amulets.path, 0, g + " drops from no dark level");
    EXPECT_TRUE(v.Empty()) << v;
}

// Arena: five arenas of 5-10 floors, one boss floor closing each (five in the file, so the
// bosses run Dog to Dragon), key costs the key stock can pay and prizes the floors can grant.
TEST_F(LevelBooks, ArenaFloorsFitTheArenaRules) {
    Violations v;
    // Arena floors group into arenas just as levels do into stages, but their numbered rows need
    // only 25 cells.
    Book arena = ReadBook("Data/datacsv/ArenaDB", v, 25);
    const std::set<std::string> prizes = {"Token", "Spice", "ArenaCoins", "SpriterRain", "ArenaChest"};
    v.Check(arena.stages.size() >= 5, arena.path, 0, "fewer than five arenas");
    int bosses = 0;
    for (const auto& floors : arena.stages) {
        v.Check(floors.size() >= 5 && floors.size() <= 10, arena.path, floors.empty() ? 0 : floors[0].line,
                "an arena of " + std::to_string(floors.size()) + " floors (5 to 10 fit the screens)");
        for (std::size_t f = 0; f < floors.size(); ++f) {
            const auto& l = floors[f];
            const bool boss = !Cell(l.first, 22).empty();
            bosses += boss ? 1 : 0;
            // Comparing the two flags catches both faults: in an arena of 7 floors, a boss on
            // floor 3 fails, and so does a floor 7 without one.
            v.Check(boss == (f + 1 == floors.size()), arena.path, l.line,
                    "boss floors must be exactly the last floor of each arena");
            auto keys = Int(Cell(l.first, 18));
            v.Check(keys && *keys >= 1 && *keys <= kArenaKeysCap, arena.path, l.line, "key cost outside 1-5");
            v.Check(prizes.count(Cell(l.first, 20)) > 0, arena.path, l.line,
                    "prize \"" + Cell(l.first, 20) + "\" is not a floor prize kind");
            auto amount = Int(Cell(l.first, 21));
            v.Check(amount && *amount > 0, arena.path, l.line, "prize amount is not positive");
            for (const auto& w : l.waves)
                v.Check(Total(w) >= 1 && Total(w) <= kMaxEnemies, arena.path, l.line, "a wave outside 1-5 enemies");
            v.Check(!boss || l.waves.size() >= 2, arena.path, l.line, "boss floor with a single wave");
        }
    }
    // The size check above sets only a lower limit; together with one boss per arena, this count
    // rules out a sixth arena.
    v.Check(bosses == 5, arena.path, 0, std::to_string(bosses) + " boss floors, the file holds five bosses");
    EXPECT_TRUE(v.Empty()) << v;
}

}  // namespace
}  // namespace qm::content
