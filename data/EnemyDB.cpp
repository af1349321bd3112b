/*
 * Parses the enemy table text into shared rows, with an index from type value to first row, and
 * answers lookups from both. The rows, the index and the scene-unload subscription sit in one
 * function-local static. Both row lookups pass through EnsureLoaded, which reads the text while
 * there are no rows; loading also hooks scene unloads to Clear, so the next lookup reads afresh.
 * The role lists and offset maps are separate constants, built on first call and untouched by
 * Clear. IsInList joins the two ideas of type and role by reducing a variant to its base type
 * before searching a list.
 */
#include "data/EnemyDB.h"

#include <algorithm>
#include <array>

#include "data/ConfigReader.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"

namespace qm {

namespace {

using ET = Enums::EnemyType;

// The index array is addressed directly by the enum value, so this has to stay one above the
// highest EnemyType value. None (140) has a slot as well.
constexpr int kTypeCount = 141;  // EnemyType values 0 ... 140
// Cells 0 to 5 are read below: type, damage, health cap, attack pace, prefix and tile colour.
// Longer rows are accepted.
constexpr std::size_t kCellsNeeded = 6;

// The two containers belong together: firstByType holds positions in rows, so reordering or
// removing rows without rebuilding the index would return the wrong enemy.
struct EnemyTable {
    // Ownership is shared with callers, so a row fetched before Clear stays alive afterwards, but
    // a reload creates new objects and the old pointer no longer follows the table.
    std::vector<std::shared_ptr<EnemyData>> rows;
    // Row index of the first row of each type, -1 when none.
    std::array<int, kTypeCount> firstByType{};
    // Clear leaves this alone, so one subscription serves all later reloads.
    Subscription unloadHook;
};

// Created on the first call, which avoids depending on the construction order of statics in other
// source files.
EnemyTable& T() {
    static EnemyTable t;
    return t;
}

void WatchSceneUnloads() {
    auto& t = T();
    // LoadConfig comes here again after each Clear; an active hook means the subscription from an
    // earlier load still works.
    if (t.unloadHook.Active()) return;
    t.unloadHook = SceneManager::SceneUnloaded().Subscribe([](int) { EnemyDB::Clear(); });
}

void Warn(int line, const std::string& what) {
    Log::Warning("EnemyDB line " + std::to_string(line) + ": " + what + ", row skipped");
}

// Appends to rows without emptying them first, so it must run only when rows is empty, as
// EnsureLoaded makes sure. A bad row is logged and skipped, and the rest of the text still loads.
void LoadConfig() {
    WatchSceneUnloads();
    auto& t = T();
    auto text = Resources::LoadText(EnemyDB::DataPath);
    // Without the text the rows stay empty, so each later lookup tries again and logs this error
    // again.
    if (!text) {
        Log::Error("ENEMYDB IS NULL!");
        return;
    }
    // The array starts as zeros, and 0 is a valid row position, so every slot must be set to -1
    // before the rows are read.
    t.firstByType.fill(-1);
    auto lines = ConfigReader::SplitLines(ConfigReader::StripBom(*text));
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i) + 1;
        if (lines[i].empty()) continue;
        auto cells = ConfigReader::SplitCells(lines[i]);
        // This has to come before the reads of cells[4] and cells[5] below, which are unchecked.
        if (cells.size() < kCellsNeeded) {
            Warn(lineNo, "fewer than 6 cells");
            continue;
        }
        // The row's prefix is its remote override key.
        std::string key = cells[4];
        // Parsing starts only after this call, so whatever it changes in the cells goes through
        // the same checks as text from the resource.
        ConfigReader::ApplyRowOverride(cells, key, 4);

        auto row = std::make_shared<EnemyData>();
        // Both a name and a defined number are accepted, so "Bee" and "9" give the same type;
        // "bee" is rejected because letter case counts.
        auto type = Enums::TryParse<ET>(cells[0]);
        auto tile = Enums::TryParse<Enums::TileType>(cells[5]);
        if (!type) {
            Warn(lineNo, "unknown enemy type \"" + cells[0] + "\"");
            continue;
        }
        if (!tile) {
            Warn(lineNo, "unknown tile colour \"" + cells[5] + "\"");
            continue;
        }
        // A failure can leave the row partly filled, which does no harm because the row has not
        // been stored yet and is dropped here.
        if (!ConfigReader::ConvertInt(cells[1], row->Damage) || !ConfigReader::ConvertInt(cells[2], row->HealthCap) ||
            !ConfigReader::ConvertInt(cells[3], row->AttackPace)) {
            Warn(lineNo, "damage, health or attack pace is not a number");
            continue;
        }
        row->Type = *type;
        row->TileType = *tile;
        row->Prefix = cells[4];
        const int v = Enums::ToInt(row->Type);
        // The first row of a type wins; a later duplicate is still stored in rows but only
        // GetAllEnemies shows it. The size is taken before the push, so with 5 rows stored the new
        // one is indexed as 5, its position after the push.
        if (v >= 0 && v < kTypeCount && t.firstByType[static_cast<std::size_t>(v)] < 0)
            t.firstByType[static_cast<std::size_t>(v)] = static_cast<int>(t.rows.size());
        t.rows.push_back(std::move(row));
    }
}

// Empty rows stand for "not loaded", so a text without one valid row is parsed again on every
// lookup.
void EnsureLoaded() {
    if (T().rows.empty()) LoadConfig();
}

}  // namespace

void EnemyDB::Init() {}

// Looks up the exact type: Blob2 needs its own row and does not fall back to Blob. The row is
// shared and not const, so a caller that changes it changes it for everyone until the table is
// reloaded.
std::shared_ptr<EnemyData> EnemyDB::GetEnemyData(Enums::EnemyType type) {
    EnsureLoaded();
    const int v = Enums::ToInt(type);
    if (v < 0 || v >= kTypeCount) return nullptr;
    const int at = T().firstByType[static_cast<std::size_t>(v)];
    // If the text has never been read successfully the index still holds zeros, so the check for
    // empty rows is what prevents reading rows[0] from an empty vector.
    if (at < 0 || T().rows.empty()) return nullptr;
    return T().rows[static_cast<std::size_t>(at)];
}

// The returned vector is a copy that survives Clear, but its pointers lead to the same row objects
// that GetEnemyData returns.
std::vector<std::shared_ptr<EnemyData>> EnemyDB::GetAllEnemies() {
    EnsureLoaded();
    return T().rows;
}

void EnemyDB::Clear() {
    T().rows.clear();
    T().firstByType.fill(-1);
}

bool EnemyDB::IsLoaded() { return !T().rows.empty(); }

// Works by arithmetic on the enum values, so it depends on variants being numbered in consecutive
// groups of three.
Enums::EnemyType EnemyDB::GetEnemyTypeOriginal(Enums::EnemyType type) {
    // None must leave early: it is 140, and the arena formula would turn it into 140 - (20 % 3) =
    // 138, ArenaBoss_Rhino.
    if (type == ET::None) return type;
    const auto& bosses = BossList();
    // Bosses are single values, not groups of three. Without this test Boss_Mushroom (91) would
    // become 91 / 3 * 3 = 90, Boss_Blob.
    if (std::find(bosses.begin(), bosses.end(), type) != bosses.end()) return type;
    const int v = Enums::ToInt(type);
    if (v < 0 || v > Enums::ToInt(ET::None)) return type;
    // Only 0 to 89 get this far below the arena start, as 90 to 119 are bosses. Integer division
    // drops the variant: Snake3 is 8, and 8 / 3 * 3 = 6 is Snake.
    if (v < Enums::ArenaEnemyIndexStart) return static_cast<ET>(v / 3 * 3);
    // The same rounding, counted from the arena start: ArenaBird2 is 124, (124 - 120) % 3 = 1, so
    // the result is 123, ArenaBird.
    return static_cast<ET>(v - ((v - Enums::ArenaEnemyIndexStart) % 3));
}

// Sheep3 (35) is reduced to Sheep (33) and so counts as a healer. Only the searched type is
// reduced, so a variant such as Blob2 written into a list would never match.
bool EnemyDB::IsInList(const std::vector<Enums::EnemyType>& list, Enums::EnemyType type) {
    const ET base = GetEnemyTypeOriginal(type);
    return std::find(list.begin(), list.end(), base) != list.end();
}

const std::vector<Enums::EnemyType>& EnemyDB::BossList() {
    static const std::vector<ET> list = [] {
        std::vector<ET> l;
        // These values are Boss_Blob to Boss_Raptor. GetEnemyTypeOriginal relies on this list, so
        // a new boss missing here would be rounded down to some other type.
        for (int v = 90; v < 120; ++v) l.push_back(static_cast<ET>(v));
        for (ET e : {ET::ArenaBoss_Dog, ET::ArenaBoss_Fish, ET::ArenaBoss_Fox, ET::ArenaBoss_Rhino,
                     ET::ArenaBoss_Dragon})
            l.push_back(e);
        return l;
    }();
    return list;
}

// Roles can overlap: Spider is here, in BiterList and in ParalyzerList, so finding a type in one
// list does not rule out the others.
const std::vector<Enums::EnemyType>& EnemyDB::BoardAttackerList() {
    static const std::vector<ET> list = {ET::Blob, ET::Snake, ET::Spider, ET::Crab, ET::Shell, ET::Octopus, ET::Rat, ET::Monkey, ET::Ox, ET::Owl, ET::Ermine, ET::Croc, ET::Frog, ET::Stego, ET::Ptero, ET::Boss_Blob, ET::Boss_Snake, ET::Boss_Spider, ET::Boss_Crab, ET::Boss_Shell, ET::Boss_Octopus, ET::Boss_Rat, ET::Boss_Monkey, ET::Boss_Ox, ET::Boss_Owl, ET::Boss_Ermine, ET::Boss_Croc, ET::Boss_Frog, ET::Boss_Stego, ET::Boss_Ptero, ET::ArenaCat, ET::ArenaDuck, ET::ArenaBoss_Dog, ET::ArenaBoss_Fish};
    return list;
}

// Holds no bosses. A boss does not inherit the role of its kind: Mushroom heals, while
// Boss_Mushroom is listed under StingerList.
const std::vector<Enums::EnemyType>& EnemyDB::HealerList() {
    static const std::vector<ET> list = {ET::Mushroom, ET::Turtle, ET::Sheep, ET::Penguin, ET::Butterfly, ET::Raptor, ET::ArenaBird};
    return list;
}

// The boss forms of all six campaign healers are here, although those healers themselves are not.
const std::vector<Enums::EnemyType>& EnemyDB::StingerList() {
    static const std::vector<ET> list = {ET::Bee, ET::Fish, ET::Dragon, ET::Hare, ET::Snail, ET::Tricera, ET::Boss_Mushroom, ET::Boss_Bee, ET::Boss_Fish, ET::Boss_Turtle, ET::Boss_Sheep, ET::Boss_Dragon, ET::Boss_Penguin, ET::Boss_Hare, ET::Boss_Snail, ET::Boss_Butterfly, ET::Boss_Tricera, ET::Boss_Raptor, ET::ArenaBear, ET::ArenaBoss_Fox, ET::ArenaBoss_Rhino};
    return list;
}

// Turtle and Boss_Turtle are the only members that are not in BoardAttackerList too; Turtle is
// also a healer.
const std::vector<Enums::EnemyType>& EnemyDB::BiterList() {
    static const std::vector<ET> list = {ET::Blob, ET::Snake, ET::Spider, ET::Turtle, ET::Rat, ET::Owl, ET::Croc, ET::Boss_Blob, ET::Boss_Snake, ET::Boss_Spider, ET::Boss_Turtle, ET::Boss_Rat, ET::Boss_Owl, ET::Boss_Croc, ET::ArenaBoss_Dog};
    return list;
}

const std::vector<Enums::EnemyType>& EnemyDB::ParalyzerList() {
    static const std::vector<ET> list = {ET::Spider, ET::Shell, ET::Ox, ET::Reindeer, ET::Bat, ET::Brach, ET::Boss_Spider, ET::Boss_Shell, ET::Boss_Ox, ET::Boss_Reindeer, ET::Boss_Bat, ET::Boss_Brach, ET::ArenaUnicorn, ET::ArenaBoss_Dragon};
    return list;
}

// Equals HealerList plus Blob and Snake, but is written out separately, so a new healer has to be
// added to both lists if it has the animation.
const std::vector<Enums::EnemyType>& EnemyDB::HasSkillAnimationList() {
    static const std::vector<ET> list = {ET::Blob, ET::Mushroom, ET::Snake, ET::Turtle, ET::Sheep, ET::Penguin, ET::Butterfly, ET::Raptor, ET::ArenaBird};
    return list;
}

// Search with the exact type and allow for no entry: types that are not listed have no offset
// here, and at() would throw for them.
const std::map<Enums::EnemyType, EnemyDB::Offset>& EnemyDB::SkillOffsets() {
    static const std::map<ET, Offset> map = {
    {ET::Mushroom, {4, 0}},
    {ET::Mushroom2, {4, 0}},
    {ET::Mushroom3, {4, 0}},
    {ET::Butterfly, {-4, 0}},
    {ET::Butterfly2, {-4, 0}},
    {ET::Butterfly3, {-4, 0}}
    };
    return map;
}

// Variants can differ from their base, so reducing the type first would give wrong positions: Crab
// has x 7 but Crab3 has 5, and Raptor is {10, -20} while Raptor2 is {12, -1}. A listed kind need
// not have a boss entry: Spider is here, Boss_Spider is not.
const std::map<Enums::EnemyType, EnemyDB::Offset>& EnemyDB::AttackOffsets() {
    static const std::map<ET, Offset> map = {
    {ET::Blob, {-1, -1}},
    {ET::Blob2, {0, -1}},
    {ET::Blob3, {-1, -1}},
    {ET::Boss_Blob, {-1, -3}},
    {ET::Spider, {5, 0}},
    {ET::Spider2, {5, 0}},
    {ET::Spider3, {5, 0}},
    {ET::Mushroom, {1, -1}},
    {ET::Crab, {7, -8}},
    {ET::Crab2, {7, -8}},
    {ET::Crab3, {5, -8}},
    {ET::Boss_Crab, {12, -11}},
    {ET::Shell, {4, -8}},
    {ET::Shell2, {4, -8}},
    {ET::Shell3, {4, -8}},
    {ET::Boss_Shell, {9, -13}},
    {ET::Fish, {3, -2}},
    {ET::Fish2, {3, -2}},
    {ET::Fish3, {3, -2}},
    {ET::Boss_Fish, {0, -11}},
    {ET::Turtle, {3, 0}},
    {ET::Turtle2, {3, 0}},
    {ET::Turtle3, {3, 0}},
    {ET::Boss_Turtle, {4, 0}},
    {ET::Octopus, {4, -2}},
    {ET::Octopus2, {4, -2}},
    {ET::Octopus3, {4, -2}},
    {ET::Boss_Octopus, {7, -6}},
    {ET::Rat, {4, 0}},
    {ET::Rat2, {4, 0}},
    {ET::Rat3, {4, 0}},
    {ET::Boss_Rat, {0, -2}},
    {ET::Boss_Sheep, {1, -2}},
    {ET::Monkey, {5, -7}},
    {ET::Monkey2, {5, -7}},
    {ET::Monkey3, {5, -7}},
    {ET::Boss_Monkey, {10, -15}},
    {ET::Owl, {9, -1}},
    {ET::Owl2, {9, -1}},
    {ET::Owl3, {9, -1}},
    {ET::Boss_Owl, {10, -2}},
    {ET::Ermine, {5, 0}},
    {ET::Ermine2, {5, 0}},
    {ET::Ermine3, {5, 0}},
    {ET::Boss_Ermine, {5, 0}},
    {ET::Penguin, {3, -13}},
    {ET::Penguin2, {3, -13}},
    {ET::Penguin3, {3, -13}},
    {ET::Boss_Penguin, {5, -24}},
    {ET::Hare, {2, -4}},
    {ET::Hare2, {2, -4}},
    {ET::Hare3, {2, -4}},
    {ET::Boss_Hare, {3, -6}},
    {ET::Reindeer, {1, -2}},
    {ET::Reindeer2, {1, -2}},
    {ET::Reindeer3, {1, -2}},
    {ET::Boss_Reindeer, {1, -2}},
    {ET::ArenaCat, {3, -6}},
    {ET::ArenaCat2, {3, -6}},
    {ET::ArenaCat3, {3, -6}},
    {ET::ArenaBear, {3, -5}},
    {ET::ArenaBear2, {3, -5}},
    {ET::ArenaBear3, {3, -5}},
    {ET::ArenaBoss_Dog, {2, -2}},
    {ET::ArenaBoss_Rhino, {0, -10}},
    {ET::ArenaBoss_Dragon, {0, -10}},
    {ET::ArenaDuck, {2, 0}},
    {ET::ArenaDuck2, {2, 0}},
    {ET::ArenaDuck3, {2, 0}},
    {ET::ArenaBoss_Fox, {24, -50}},
    {ET::Snail, {0, -18}},
    {ET::Snail2, {0, -18}},
    {ET::Snail3, {0, -18}},
    {ET::Boss_Snail, {-2, -46}},
    {ET::Butterfly, {6, -12}},
    {ET::Butterfly2, {6, -12}},
    {ET::Butterfly3, {6, -12}},
    {ET::Boss_Butterfly, {12, -18}},
    {ET::Boss_Croc, {14, 0}},
    {ET::Frog, {0, -18}},
    {ET::Frog2, {0, -18}},
    {ET::Frog3, {0, -18}},
    {ET::Boss_Frog, {-2, -38}},
    {ET::Bat, {4, -11}},
    {ET::Bat2, {4, -11}},
    {ET::Bat3, {4, -11}},
    {ET::Boss_Bat, {0, -26}},
    {ET::Stego, {25, -21}},
    {ET::Stego2, {25, -21}},
    {ET::Stego3, {25, -21}},
    {ET::Boss_Stego, {30, -36}},
    {ET::Tricera, {0, -6}},
    {ET::Tricera2, {0, -6}},
    {ET::Tricera3, {0, -6}},
    {ET::Boss_Tricera, {10, -6}},
    {ET::Brach, {12, -1}},
    {ET::Brach2, {12, -1}},
    {ET::Brach3, {12, -1}},
    {ET::Boss_Brach, {12, -1}},
    {ET::Raptor, {10, -20}},
    {ET::Raptor2, {12, -1}},
    {ET::Raptor3, {12, -1}},
    {ET::Boss_Raptor, {33, -44}}
    };
    return map;
}

// The numbers are x, y, width and height. Blob's {0, 0, 32, 0} sets the width to 32 and leaves the
// height at the default, while Boss_Mushroom sets both to 60 and 10. Some types have no entry,
// such as Octopus, though Boss_Octopus has one.
const std::map<Enums::EnemyType, EnemyDB::ShadowSpec>& EnemyDB::ShadowSpecs() {
    static const std::map<ET, ShadowSpec> map = {
    {ET::Blob, {0, 0, 32, 0}},
    {ET::Blob2, {0, 0, 32, 0}},
    {ET::Blob3, {0, 0, 32, 0}},
    {ET::Mushroom, {0, 0, 36, 0}},
    {ET::Mushroom2, {0, 0, 37, 0}},
    {ET::Mushroom3, {0, 0, 38, 0}},
    {ET::Boss_Mushroom, {0, 0, 60, 10}},
    {ET::Snake, {0, 0, 34, 0}},
    {ET::Snake2, {0, 0, 34, 0}},
    {ET::Snake3, {0, 0, 34, 0}},
    {ET::Bee, {0, -2, 20, 0}},
    {ET::Bee2, {0, -2, 20, 0}},
    {ET::Bee3, {0, -2, 20, 0}},
    {ET::Boss_Bee, {0, -2, 40, 0}},
    {ET::Spider, {-2, 2, 42, 15}},
    {ET::Spider2, {-2, 2, 42, 15}},
    {ET::Spider3, {-2, 2, 42, 15}},
    {ET::Boss_Spider, {-2, 3, 62, 18}},
    {ET::Crab, {1, 0, 40, 0}},
    {ET::Crab2, {1, 0, 40, 0}},
    {ET::Crab3, {1, 0, 40, 0}},
    {ET::Boss_Crab, {4, 0, 70, 10}},
    {ET::Fish, {0, 0, 32, 0}},
    {ET::Fish2, {0, 0, 32, 0}},
    {ET::Fish3, {0, 0, 32, 0}},
    {ET::Boss_Fish, {2, 1, 60, 10}},
    {ET::Turtle, {2, 0, 32, 0}},
    {ET::Turtle2, {2, 0, 32, 0}},
    {ET::Turtle3, {2, 0, 32, 0}},
    {ET::Boss_Turtle, {3, 0, 55, 0}},
    {ET::Boss_Octopus, {0, 0, 50, 10}},
    {ET::Rat, {0, 0, 32, 0}},
    {ET::Rat2, {0, 0, 32, 0}},
    {ET::Rat3, {0, 0, 32, 0}},
    {ET::Boss_Rat, {-2, 1, 62, 15}},
    {ET::Sheep, {1, 1, 37, 10}},
    {ET::Sheep2, {1, 1, 37, 10}},
    {ET::Sheep3, {1, 1, 37, 10}},
    {ET::Boss_Sheep, {2, 5, 70, 20}},
    {ET::Monkey, {1, 0, 35, 0}},
    {ET::Monkey2, {1, 0, 35, 0}},
    {ET::Monkey3, {1, 0, 35, 0}},
    {ET::Boss_Monkey, {2, 1, 66, 10}},
    {ET::Ox, {0, 0, 35, 0}},
    {ET::Ox2, {0, 0, 35, 0}},
    {ET::Ox3, {0, 0, 35, 0}},
    {ET::Boss_Ox, {0, 0, 60, 10}},
    {ET::Dragon, {-1, 0, 35, 0}},
    {ET::Dragon2, {-1, 0, 35, 0}},
    {ET::Dragon3, {-1, 0, 35, 0}},
    {ET::Boss_Dragon, {2, 1, 56, 12}},
    {ET::Boss_Owl, {1, 0, 60, 10}},
    {ET::Ermine, {-1, 0, 35, 0}},
    {ET::Ermine2, {-1, 0, 35, 0}},
    {ET::Ermine3, {-1, 0, 35, 0}},
    {ET::Boss_Ermine, {-1, 1, 50, 10}},
    {ET::Boss_Penguin, {0, 0, 50, 10}},
    {ET::Boss_Hare, {0, 1, 60, 15}},
    {ET::Reindeer, {1, 0, 35, 0}},
    {ET::Reindeer2, {1, 0, 35, 0}},
    {ET::Reindeer3, {1, 0, 35, 0}},
    {ET::Boss_Reindeer, {1, 2, 65, 15}},
    {ET::ArenaBird, {0, -3, 20, 0}},
    {ET::ArenaBird2, {0, -3, 20, 0}},
    {ET::ArenaBird3, {0, -3, 20, 0}},
    {ET::ArenaBear, {0, 0, 25, 0}},
    {ET::ArenaBear2, {0, 0, 25, 0}},
    {ET::ArenaBear3, {0, 0, 25, 0}},
    {ET::ArenaCat, {0, 2, 35, 10}},
    {ET::ArenaCat2, {0, 2, 35, 10}},
    {ET::ArenaCat3, {0, 2, 35, 10}},
    {ET::ArenaDuck, {0, 0, 25, 0}},
    {ET::ArenaDuck2, {0, 0, 25, 0}},
    {ET::ArenaDuck3, {0, 0, 25, 0}},
    {ET::ArenaBoss_Dog, {0, 5, 75, 20}},
    {ET::ArenaBoss_Fox, {0, 0, 50, 0}},
    {ET::ArenaUnicorn, {0, 2, 35, 10}},
    {ET::ArenaUnicorn2, {0, 2, 35, 10}},
    {ET::ArenaUnicorn3, {0, 2, 35, 10}},
    {ET::ArenaBoss_Fish, {0, -2, 50, 0}},
    {ET::ArenaBoss_Rhino, {2, 5, 85, 20}},
    {ET::Snail, {0, 0, 35, 0}},
    {ET::Snail2, {0, 0, 35, 0}},
    {ET::Snail3, {0, 0, 35, 0}},
    {ET::Boss_Snail, {0, 2, 50, 15}},
    {ET::Butterfly, {0, -3, 20, 0}},
    {ET::Butterfly2, {0, -3, 20, 0}},
    {ET::Butterfly3, {0, -3, 20, 0}},
    {ET::Boss_Butterfly, {0, -2, 40, 0}},
    {ET::Croc, {0, 0, 35, 0}},
    {ET::Croc2, {0, 0, 35, 0}},
    {ET::Croc3, {0, 0, 35, 0}},
    {ET::Boss_Croc, {-1, 0, 50, 10}},
    {ET::Frog, {0, 0, 35, 0}},
    {ET::Frog2, {0, 0, 35, 0}},
    {ET::Frog3, {0, 0, 35, 0}},
    {ET::Boss_Frog, {0, 0, 50, 0}},
    {ET::Bat, {0, -3, 18, 0}},
    {ET::Bat2, {0, -3, 18, 0}},
    {ET::Bat3, {0, -3, 18, 0}},
    {ET::Boss_Bat, {0, -2, 40, 0}},
    {ET::ArenaBoss_Dragon, {0, -2, 60, 0}},
    {ET::Ptero, {0, -3, 24, 0}},
    {ET::Ptero2, {0, -3, 24, 0}},
    {ET::Ptero3, {0, -3, 24, 0}},
    {ET::Boss_Ptero, {0, -2, 40, 0}},
    {ET::Boss_Tricera, {1, 2, 65, 15}},
    {ET::Boss_Brach, {10, 2, 80, 12}},
    {ET::Boss_Raptor, {4, 0, 60, 10}}
    };
    return map;
}

}  // namespace qm
