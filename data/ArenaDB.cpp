/*
 * Parses the arena table into lists of floors and picks the floor that matches the player's
 * progress. An empty arena list means "not loaded": the getters call EnsureLoaded, which runs
 * LoadConfig, and Clear empties the list at a scene unload. Each accepted row adds one wave; a
 * change in the floor number starts a new floor, and a drop in it starts a new arena.
 */
#include "data/ArenaDB.h"

#include <algorithm>
#include <cstdio>

#include "data/ConfigReader.h"
#include "data/PlayerRecord.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"

namespace qm {

namespace {

// Cells 0 to 17 hold the enemy counts and the floor number; a floor's first row also needs cells
// 18 to 24.
constexpr std::size_t kContinuationCells = 18;
constexpr std::size_t kFirstRowCells = 25;
constexpr int kArenaBossCount = 5;  // ArenaBoss_Dog ... ArenaBoss_Dragon

struct ArenaTable {
    std::vector<ArenaDB::Floors> arenas;
    Subscription unloadHook;
};

ArenaTable& T() {
    static ArenaTable t;
    return t;
}

void WatchSceneUnloads() {
    auto& t = T();
    // The subscription outlives Clear, so repeated loads must not add a second one.
    if (t.unloadHook.Active()) return;
    t.unloadHook = SceneManager::SceneUnloaded().Subscribe([](int) { ArenaDB::Clear(); });
}

void Skip(int line, const std::string& what) {
    Log::Warning("ArenaDB line " + std::to_string(line) + ": " + what + ", row skipped");
}

std::string Pad2(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// Fills a new floor from cells 18-24; false when a cell does not read.
bool ReadFloor(const std::vector<std::string>& c, LevelData& floor, bool& hasBoss, std::string& bad) {
    float attack = 0, health = 0;
    // The comma expression names the bad cell and returns false. The floor may then be half
    // filled, and LoadConfig discards it.
    if (!ConfigReader::ConvertInt(c[18], floor.EnergyCost)) return bad = "energy cost", false;
    if (!ConfigReader::ConvertInt(c[19], floor.GridType)) return bad = "grid type", false;
    auto item = Enums::TryParse<Enums::ItemType>(c[20]);
    if (!item) return bad = "prize kind", false;
    floor.Drop = *item;
    if (!ConfigReader::ConvertInt(c[21], floor.DropAmount)) return bad = "prize amount", false;
    if (!ConfigReader::ConvertFloat(c[23], attack)) return bad = "attack boost", false;
    if (!ConfigReader::ConvertFloat(c[24], health)) return bad = "health boost", false;
    // The table holds percentages: 25 becomes 0.25.
    floor.AttackBoost = attack / 100.0f;
    floor.HealthBoost = health / 100.0f;
    // Any text in cell 22 marks a boss floor; which boss it is depends on LoadConfig's counter.
    hasBoss = !c[22].empty();
    return true;
}

void AddWave(const std::vector<std::string>& c, LevelData& floor) {
    std::vector<Enums::EnemyType> wave;
    for (int k = 0; k < 15; ++k) {
        const std::string& cell = c[static_cast<std::size_t>(k)];
        int count = 0;
        if (cell.empty() || cell == "0" || !ConfigReader::ConvertInt(cell, count) || count <= 0) continue;
        // A count becomes that many entries: 2 in cell 0 and 1 in cell 2 give three enemies, two
        // of the first type and one of the third.
        for (int i = 0; i < count; ++i)
            wave.push_back(static_cast<Enums::EnemyType>(Enums::ArenaEnemyIndexStart + k));
    }
    // Added even when it has no enemies, so a floor that has received a row never has an empty
    // Waves list.
    floor.Waves.push_back(std::move(wave));
}

void LoadConfig() {
    WatchSceneUnloads();
    auto& arenas = T().arenas;
    arenas.clear();
    // Added before the read, so a failed read leaves one arena without floors. The list is then
    // not empty, and no new read is tried until Clear.
    arenas.emplace_back();
    auto text = Resources::LoadText(ArenaDB::DataPath);
    if (!text) {
        Log::Error("LEVELDB IS NULL!");
        return;
    }
    auto lines = ConfigReader::SplitLines(ConfigReader::StripBom(*text));
    std::size_t a = 0;
    int n = 0;
    int bosses = 0;
    int floors = 0;
    // A placeholder without waves, so the first floor read does not push it.
    auto current = std::make_shared<LevelData>();
    for (std::size_t i = 3; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i) + 1;
        if (lines[i].empty()) continue;
        auto cells = ConfigReader::SplitCells(lines[i]);
        if (cells.size() < kContinuationCells) {
            Skip(lineNo, "fewer than 18 cells");
            continue;
        }
        if (cells[0].empty()) {
            Log::Warning("LEVELDATA ERROR");
            continue;
        }
        // An empty cell 17 keeps the running number, which makes the row another wave of the
        // current floor.
        int L = n;
        if (!cells[17].empty() && !ConfigReader::ConvertInt(cells[17], L)) {
            Skip(lineNo, "floor number \"" + cells[17] + "\" is not a number");
            continue;
        }
        if (L != n) {
            if (cells.size() < kFirstRowCells) {
                Skip(lineNo, "first row of a floor has fewer than 25 cells");
                continue;
            }
            // Floor numbers 1, 2, 3, 1 put the last floor in a new arena, since 1 < 3.
            const bool newArena = L < n;
            // The key needs the arena the floor will belong to, but a is raised only after the row
            // has been read. The first floor 1 after arena 0 gets "Level_01_01".
            const std::size_t arenaOfFloor = newArena ? a + 1 : a;
            ConfigReader::ApplyRowOverride(
                cells, "Level_" + Pad2(static_cast<int>(arenaOfFloor)) + "_" + Pad2(L), 17);
            auto floor = std::make_shared<LevelData>();
            bool hasBoss = false;
            std::string bad;
            // Nothing shared has changed up to here, so a skipped row leaves the current floor,
            // arena and floor number as they were.
            if (!ReadFloor(cells, *floor, hasBoss, bad)) {
                Skip(lineNo, bad + " does not read");
                continue;
            }
            // The finished floor belongs to the old arena, so this must come before a is raised.
            if (!current->Waves.empty()) arenas[a].push_back(current);
            if (hasBoss) {
                if (bosses < kArenaBossCount) {
                    // Bosses are handed out in file order across all arenas: the first boss floor
                    // gets the first boss.
                    floor->BossType = static_cast<Enums::EnemyType>(Enums::ArenaBossIndexStart + bosses);
                } else {
                    // Only five arena bosses exist; a further boss floor plays without one.
                    Log::Warning("LEVELDATA ERROR: ArenaDB line " + std::to_string(lineNo) +
                                 ": more boss floors than arena bosses, floor has no boss");
                }
                ++bosses;
            }
            // Counts on across arenas; skipped rows use up no number.
            floor->GlobalIndex = floors++;
            current = floor;
            if (newArena) {
                ++a;
                arenas.emplace_back();
            }
            n = L;
        }
        AddWave(cells, *current);
    }
    // No later row follows to push the last floor, so it is added here.
    arenas[a].push_back(current);
}

void EnsureLoaded() {
    if (T().arenas.empty()) LoadConfig();
}

}  // namespace

void ArenaDB::Init() {}

std::vector<ArenaDB::Floors> ArenaDB::GetAllArenas() {
    // The result copies the lists but shares the LevelData records, so floors a caller holds
    // survive Clear.
    EnsureLoaded();
    return T().arenas;
}

ArenaDB::Floors ArenaDB::GetCurrentArena() {
    EnsureLoaded();
    const auto& arenas = T().arenas;
    if (arenas.empty()) {
        Log::Warning("GetCurrentArena problemo");
        return {};
    }
    const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(PlayerRecord::Get().ArenaProgress()),
                                                 arenas.size() - 1);
    return arenas[at];
}

std::shared_ptr<LevelData> ArenaDB::GetCurrentArenaLevel() {
    EnsureLoaded();
    const auto& arenas = T().arenas;
    if (arenas.empty()) {
        Log::Warning("GetCurrentArena problemo");
        return nullptr;
    }
    const auto& floors = arenas[std::min<std::size_t>(static_cast<std::size_t>(PlayerRecord::Get().ArenaProgress()),
                                                      arenas.size() - 1)];
    // Also the case after a failed read, which leaves one arena without floors.
    if (floors.empty()) {
        Log::Warning("ARENA HAS NO FLOOR");
        return nullptr;
    }
    const std::size_t floor =
        std::min<std::size_t>(static_cast<std::size_t>(PlayerRecord::Get().ArenaLevelProgress()), floors.size() - 1);
    return floors[floor];
}

void ArenaDB::Clear() { T().arenas.clear(); }

bool ArenaDB::IsLoaded() { return !T().arenas.empty(); }

}  // namespace qm
