/*
 * Parses the light, dark and normal level tables into books that map a stage to its levels in play
 * order, and answers lookups on levels, waves, bosses and drops. Init must run first; it fills one
 * shared set of books through LoadBook. Many lookups read ActiveBook, which depends on the
 * session's dark flag and then on the player's level mode, so the same call can answer from a
 * different book after a switch. Level indices passed in are 0-based positions in a stage. Node
 * queries combine a book with the player's progress records and the stall requirements.
 */
#include "data/LevelDB.h"

#include <algorithm>
#include <charconv>

#include "data/ArenaDB.h"
#include "data/ConfigReader.h"
#include "data/GameSession.h"
#include "data/PlayerRecord.h"
#include "data/StallSelection.h"
#include "data/StoreDB.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Resources.h"

namespace qm {

namespace {

using ET = Enums::EnemyType;
using ST = Enums::StageType;

// Cells 0-14 hold wave counts and cell 17 the level number; cells 18-26 are needed only on the row
// that opens a level.
constexpr std::size_t kContinuationCells = 18;
constexpr std::size_t kFirstRowCells = 27;
constexpr int kKindBossCount = 30;  // Boss_Blob ... Boss_Raptor
constexpr int kFirstKindBoss = 90;

enum class BookKind { Light, Dark, Normal };

struct Books {
    LevelDB::Book light;
    LevelDB::Book dark;
    LevelDB::Book normal;
};

// A function-local static is built on first use, so callers do not depend on the initialisation
// order of globals.
Books& B() {
    static Books b;
    return b;
}

// ---- What the books read of the balance values, the battle and the stall table ----

float DarkEnergyMultiplier() { return static_cast<float>(Tuning::DarkModeEnergyMultiplier); }
int LightModeMaxLevel() { return Tuning::LightModeMaxLevel; }
int BossIngredientAmount() { return Tuning::BossIngredientAmount; }
// Element c: the 1-based level number at which chapter c's stall unlocks.
std::vector<int> RestLevelRequirements(ST stage) { return StoreDB::GetRestLevelRequirements(stage); }

// ---- Loading ----

// A number as "%02d" writes it: at least two digits, the sign counted among them.
void AppendPad2(std::string& out, int v) {
    // Only 0 to 9 need a zero: 7 becomes "07", while -5 already has two characters and 123 stays
    // as it is.
    if (v >= 0 && v < 10) out.push_back('0');
    char buf[16];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    out.append(buf, end);
}

const char* TableName(BookKind kind) {
    switch (kind) {
        case BookKind::Dark: return "LevelDB_dark";
        case BookKind::Normal: return "LevelDB_Normal";
        default: return "LevelDB";
    }
}

struct Reader {
    BookKind kind;
    const char* table;
    int line = 0;

    void Skip(const std::string& what) const {
        Log::Warning(std::string(table) + " line " + std::to_string(line) + ": " + what + ", row skipped");
    }
};

// With emptyIsZero an empty cell is a valid 0; otherwise the converter decides about it.
bool ReadInt(std::string_view cell, int& out, bool emptyIsZero) {
    if (cell.empty() && emptyIsZero) {
        out = 0;
        return true;
    }
    return ConfigReader::ConvertInt(cell, out);
}

// Fills a new level from cells 18-26 of its first row; false names the cell that does not read.
bool ReadLevel(const std::vector<std::string_view>& c, BookKind kind, LevelData& level, std::string& bad) {
    int energy = 0, twoStars = 0, threeStars = 0;
    float attack = 0, health = 0;
    // The comma expression records the name of the cell, then returns false. Fields read before a
    // failure are already written, so the caller must discard the level.
    if (!ReadInt(c[18], energy, false)) return bad = "energy cost", false;
    if (!ReadInt(c[19], level.GridType, false)) return bad = "grid type", false;
    if (!ReadInt(c[20], twoStars, false)) return bad = "2-star turns", false;
    if (!ReadInt(c[21], threeStars, false)) return bad = "3-star turns", false;
    auto drop = Enums::TryParse<Enums::LevelDrop>(c[22]);
    if (!drop) return bad = "drop \"" + std::string(c[22]) + "\"", false;
    if (!ReadInt(c[24], level.ForceChest, true)) return bad = "forced chest", false;
    if (!ConfigReader::ConvertFloat(c[25], attack)) return bad = "attack boost", false;
    if (!ConfigReader::ConvertFloat(c[26], health)) return bad = "health boost", false;
    // Only dark levels scale their energy, and the fraction is dropped: cost 5 with multiplier 1.5
    // gives 7.
    level.EnergyCost =
        kind == BookKind::Dark ? Mathf::TruncToInt(static_cast<float>(energy) * DarkEnergyMultiplier()) : energy;
    level.StarRequirements = {twoStars, threeStars};
    level.Drop = *drop;
    // Percentages become fractions here, so 25 is stored as 0.25 with no 1 added.
    level.AttackBoost = attack / 100.0f;
    level.HealthBoost = health / 100.0f;
    level.IsDark = kind == BookKind::Dark;
    return true;
}

void AddWave(const std::vector<std::string_view>& c, int stage, LevelData& level) {
    std::vector<ET> wave;
    for (int k = 0; k < 15; ++k) {
        const std::string_view cell = c[static_cast<std::size_t>(k)];
        int count = 0;
        if (cell.empty() || cell == "0" || !ConfigReader::ConvertInt(cell, count) || count <= 0) continue;
        // Each stage owns 15 consecutive enemy values. A 3 in cell 4 of stage 2 adds three enemies
        // of value 34.
        wave.insert(wave.end(), static_cast<std::size_t>(count), static_cast<ET>(15 * stage + k));
    }
    // A row without usable counts still adds an empty wave, so wave numbers keep following the
    // rows.
    level.Waves.push_back(std::move(wave));
}

void LoadBook(const std::string& path, BookKind kind, LevelDB::Book& book) {
    book.clear();
    // Creates the stage even when the table cannot be loaded, so lookups find it empty rather than
    // missing.
    book[ST::Forest];
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("LEVELDB IS NULL!");
        return;
    }
    Reader r{kind, TableName(kind)};
    auto lines = ConfigReader::SplitLines(ConfigReader::StripBom(*text));
    // While reading, s is the current stage, n the number of the last accepted level, and bosses
    // and levels are running counts across the whole table.
    int s = 0;
    int n = 0;
    int bosses = 0;
    int levels = 0;
    // Stands in until the first level opens, so that current is never null.
    auto current = std::make_shared<LevelData>();
    // Each row's cells are views of its line (or of a remote row that replaced it).
    std::vector<std::string_view> cells;
    // Declared outside the loop because cells may point into it after an override.
    std::string remoteRow;
    std::string key;
    // The first three lines are not level rows.
    for (std::size_t i = 3; i < lines.size(); ++i) {
        r.line = static_cast<int>(i) + 1;
        if (lines[i].empty()) continue;
        ConfigReader::SplitCells(lines[i], cells);
        if (cells.size() < kContinuationCells) {
            r.Skip("fewer than 18 cells");
            continue;
        }
        if (cells[0].empty()) {
            Log::Warning("LEVELDATA ERROR");
            continue;
        }
        // An empty number cell inherits n, which makes the row a further wave of the current
        // level.
        int L = n;
        if (!cells[17].empty() && !ConfigReader::ConvertInt(cells[17], L)) {
            r.Skip("level number \"" + std::string(cells[17]) + "\" is not a number");
            continue;
        }
        if (L != n) {
            if (cells.size() < kFirstRowCells) {
                r.Skip("first row of a level has fewer than 27 cells");
                continue;
            }
            // A number lower than the last one starts the next stage: after level 20 of stage 0, a
            // 1 opens stage 1 with the key "Level_01_01".
            const bool newStage = L < n;
            const int stageOfLevel = newStage ? s + 1 : s;
            key.assign("Level_");
            AppendPad2(key, stageOfLevel);
            key.push_back('_');
            AppendPad2(key, L);
            if (kind == BookKind::Dark) key += "_dark";
            // Must come before ReadLevel and AddWave, so that a replaced row supplies both the
            // level values and its first wave.
            ConfigReader::ApplyRowOverride(cells, key, 17, remoteRow);

            auto level = std::make_shared<LevelData>();
            std::string bad;
            // Stage, number and counters change only after the row has been read, so a skipped row
            // does not shift the global index or use up a boss kind.
            if (!ReadLevel(cells, kind, *level, bad)) {
                r.Skip(bad + " does not read");
                continue;
            }
            if (!current->Waves.empty()) book[static_cast<ST>(s)].push_back(current);
            if (!cells[23].empty()) {
                if (bosses < kKindBossCount) {
                    // Boss kinds are dealt in table order, not read from the cell: the first boss
                    // level gets 90, the second 91, the thirtieth 119.
                    level->BossType = static_cast<ET>(kFirstKindBoss + bosses);
                } else {
                    // Thirty kind bosses exist; a further boss level plays without a boss.
                    Log::Warning("LEVELDATA ERROR: " + std::string(r.table) + " line " + std::to_string(r.line) +
                                 ": more boss levels than kind bosses, level has no boss");
                }
                ++bosses;
            }
            // Normal indices continue after the light range: with a light maximum of 200, the
            // first normal level gets 200. Dark levels all share 0.
            switch (kind) {
                case BookKind::Light: level->GlobalIndex = levels; break;
                case BookKind::Normal: level->GlobalIndex = levels + LightModeMaxLevel(); break;
                case BookKind::Dark: level->GlobalIndex = 0; break;
            }
            ++levels;
            current = level;
            if (newStage) {
                ++s;
                book[static_cast<ST>(s)];
            }
            n = L;
        }
        // Runs for opening rows too, so the row that starts a level also carries its first wave.
        AddWave(cells, s, *current);
    }
    // The last level has no successor to store it.
    book[static_cast<ST>(s)].push_back(current);
}

// ---- Lookups ----

LevelDB::Book& MutableBook(BookKind kind) {
    switch (kind) {
        case BookKind::Dark: return B().dark;
        case BookKind::Normal: return B().normal;
        default: return B().light;
    }
}

const LevelDB::Levels* FindStage(const LevelDB::Book& book, ST stage) {
    auto it = book.find(stage);
    return it == book.end() ? nullptr : &it->second;
}

std::shared_ptr<LevelData> SubLevelIn(const LevelDB::Book& book, ST stage, int level) {
    // The arena has a single current level from its own table, so the book and the index are
    // ignored.
    if (stage == ST::Arena) return ArenaDB::GetCurrentArenaLevel();
    const auto* levels = FindStage(book, stage);
    if (!levels || level < 0 || level >= static_cast<int>(levels->size())) {
        Log::Warning("SUBLEVEL INVALID -> " + Enums::ToString(stage) + " (" + std::to_string(level) + ") ");
        return nullptr;
    }
    return (*levels)[static_cast<std::size_t>(level)];
}

// The boss kind of the battle's current chapter (LevelManager::GetBossType outside the arena).
ET CurrentBossKind() {
    // A stage spans 15 enemy values and a chapter 3 of them: stage 1, chapter 2 gives 21.
    return static_cast<ET>(Enums::ToInt(GameSession::CurrentStage) * 15 + GameSession::Chapter * 3);
}

bool HasDrop(const LevelData& level, Enums::LevelDrop drop) {
    // Drop is a variant; if it holds another alternative the pointer is null and the level does
    // not match.
    auto d = std::get_if<Enums::LevelDrop>(&level.Drop);
    return d && *d == drop;
}

}  // namespace

void LevelDB::Init() {
    // The folder prefix applies to the light and normal tables; the dark path is used as it
    // stands.
    const std::string folder = PlayerRecord::Get().getDataPathValueStorge();
    LoadBook(folder + LightPath, BookKind::Light, B().light);
    LoadBook(DarkPath, BookKind::Dark, B().dark);
    LoadBook(folder + NormalPath, BookKind::Normal, B().normal);
}

const LevelDB::Book& LevelDB::ActiveBook() {
    // Dark mode takes priority over the player's level mode.
    if (GameSession::DarkMode) return B().dark;
    if (PlayerRecord::Get().LevelModeIndex() == Enums::LevelMode::Normal) return B().normal;
    return B().light;
}

const LevelDB::Book& LevelDB::GetStages(Enums::LevelMode mode) {
    // In dark mode the requested mode is ignored.
    if (GameSession::DarkMode) return B().dark;
    return mode == Enums::LevelMode::Normal ? B().normal : B().light;
}

std::shared_ptr<LevelData> LevelDB::GetSubLevel(Enums::StageType stage, int level) {
    return SubLevelIn(ActiveBook(), stage, level);
}

std::shared_ptr<LevelData> LevelDB::GetSubLevel(Enums::StageType stage, int level, Enums::LevelMode mode) {
    return SubLevelIn(GetStages(mode), stage, level);
}

std::shared_ptr<LevelData> LevelDB::GetCurrentSubLevel() {
    return GetSubLevel(GameSession::CurrentStage, GameSession::CurrentLevelIndex);
}

// Does not move on to the next stage: after a stage's last level it warns and returns null.
std::shared_ptr<LevelData> LevelDB::GetNextSubLevel() {
    return GetSubLevel(GameSession::CurrentStage, GameSession::CurrentLevelIndex + 1);
}

std::optional<LevelDB::Levels> LevelDB::GetStage(Enums::StageType stage) {
    const auto* levels = FindStage(ActiveBook(), stage);
    if (!levels) return std::nullopt;
    // Returns a copy of the list, but its pointers share the level records with the book.
    return *levels;
}

std::vector<LevelDB::Levels> LevelDB::GetAllStages(bool force, bool isDark) {
    // isDark counts only together with force, and a forced call never picks the normal book.
    const Book& book = force ? (isDark ? B().dark : B().light) : ActiveBook();
    std::vector<Levels> out;
    for (int s = 0;; ++s) {
        const auto* levels = FindStage(book, static_cast<ST>(s));
        // The scan ends at the first absent stage, which relies on stages being numbered without
        // gaps, as LoadBook creates them.
        if (!levels) break;
        out.push_back(*levels);
    }
    return out;
}

std::vector<int> LevelDB::GetAllLevels() {
    std::vector<int> out;
    const Book& book = ActiveBook();
    for (int s = 0;; ++s) {
        const auto* levels = FindStage(book, static_cast<ST>(s));
        if (!levels) break;
        out.push_back(static_cast<int>(levels->size()));
    }
    return out;
}

std::optional<std::vector<Enums::EnemyType>> LevelDB::GetWave(Enums::StageType stage, int level, int wave) {
    std::shared_ptr<LevelData> data;
    if (stage == ST::Arena) {
        data = ArenaDB::GetCurrentArenaLevel();
    } else if (const auto* levels = FindStage(ActiveBook(), stage);
               levels && level >= 0 && level < static_cast<int>(levels->size())) {
        data = (*levels)[static_cast<std::size_t>(level)];
    }
    // One check covers a missing level, a missing stage and a bad wave index; the result is then
    // nullopt, not an empty wave.
    if (!data || wave < 0 || wave >= static_cast<int>(data->Waves.size())) {
        Log::Warning("WAVE REQUESTED IS INVALID" + Enums::ToString(stage) + " _ " + std::to_string(level) + " _" +
                     std::to_string(wave));
        return std::nullopt;
    }
    return data->Waves[static_cast<std::size_t>(wave)];
}

int LevelDB::GetLastBossIndex(Enums::StageType stage) {
    const auto* levels = FindStage(ActiveBook(), stage);
    if (!levels) {
        Log::Warning("STAGE INVALID -> " + Enums::ToString(stage));
        return 0;
    }
    // Takes the stage's last position without looking at the boss flag. An empty stage gives -1, a
    // missing one 0.
    const int value = static_cast<int>(levels->size()) - 1;
    Log::Info("GetLastBossIndex is: " + std::to_string(value));
    return value;
}

float LevelDB::GetStageCompletion(Enums::StageType stage) {
    const auto* levels = FindStage(ActiveBook(), stage);
    auto records = PlayerRecord::Get().GetLevelProgress(stage, false);
    // The empty test also keeps the division below from having a zero divisor.
    if (!levels || levels->empty() || records.empty()) return 0.0f;
    int stars = 0;
    for (const auto& r : records) stars += r.Stars;
    // Three stars per level are the full score: 15 stars over 10 levels give 0.5.
    return static_cast<float>(stars) / static_cast<float>(levels->size() * 3);
}

std::map<Enums::StageType, std::array<int, 6>> LevelDB::GetStallUnlocks() {
    std::map<ST, std::array<int, 6>> out;
    for (const auto& [stage, levels] : ActiveBook()) {
        // Slot 0 is 1 for Forest and 0 elsewhere; the rest hold 1-based numbers of boss levels.
        // Forest bosses at indices 4 and 9 give 1, 5, 10, 0, 0, 0. Bosses beyond the fifth are not
        // recorded.
        std::array<int, 6> unlocks{};
        unlocks[0] = stage == ST::Forest ? 1 : 0;
        std::size_t slot = 1;
        for (std::size_t i = 0; i < levels.size() && slot < unlocks.size(); ++i)
            if (levels[i]->IsBoss()) unlocks[slot++] = static_cast<int>(i) + 1;
        out[stage] = unlocks;
    }
    return out;
}

std::map<Enums::EnemyType, int> LevelDB::GetEnemyList(Enums::StageType stage, int level) {
    std::map<ET, int> out;
    const auto* levels = FindStage(ActiveBook(), stage);
    if (!levels || level < 0 || level >= static_cast<int>(levels->size())) return out;
    const LevelData& data = *(*levels)[static_cast<std::size_t>(level)];
    const std::size_t waves = data.Waves.size();
    for (std::size_t w = 0; w < waves; ++w) {
        // The boss wave is the last wave of a boss level; its listed enemies are not counted.
        if (data.IsBoss() && w + 1 == waves) {
            // The boss wave yields only the boss's ingredients, under the reference kind.
            const ET reference = ItemPopupShown && ItemPopupShown() ? StallSelection::Current().Type
                                                                    : CurrentBossKind();
            const int ref = Enums::ToInt(reference);
            // Reference values come in threes per boss kind, so 21 matches boss 97. If the level's
            // boss is a different one, the wave adds nothing.
            if (Enums::ToInt(data.BossType) == ref / 3 + kFirstKindBoss) out[reference] += BossIngredientAmount();
            continue;
        }
        // Three neighbouring enemy values count as one kind under the lowest: 33, 34 and 35 all
        // add to 33.
        for (ET e : data.Waves[w]) out[static_cast<ET>(Enums::ToInt(e) / 3 * 3)] += 1;
    }
    return out;
}

std::map<Enums::StageType, std::vector<LevelDB::NodeData>> LevelDB::GetNodesByBubbleIngredient(
    Enums::EnemyType enemy) {
    std::map<ST, std::vector<NodeData>> out;
    const int e = Enums::ToInt(enemy);
    // Enemy 34 belongs to group 33, hence stage 2; its group number 11 modulo 5 gives chapter 1.
    const ST stage = static_cast<ST>((e / 3 * 3) / 15);
    const int chapter = (e / 3) % 5;
    const std::vector<int> req = RestLevelRequirements(stage);
    if (chapter >= static_cast<int>(req.size())) {
        Log::Warning("levelReq.Length <= chapterIndex");
        return out;
    }
    const auto* levels = FindStage(ActiveBook(), stage);
    auto records = PlayerRecord::Get().GetLevelProgress(stage, true);
    const int recorded = static_cast<int>(records.size());
    const int progress = PlayerRecord::Get().GetChapterProgress(stage, Enums::ModeType::Current);
    const ET wanted = StallSelection::Current().Type;
    int running = chapter;
    std::vector<NodeData> nodes;
    const int count = levels ? static_cast<int>(levels->size()) : 0;
    // Requirements are 1-based level numbers, so 1 is subtracted; the maximum keeps a requirement
    // of 0 from giving index -1.
    for (int i = std::max(0, req[static_cast<std::size_t>(chapter)] - 1); i < count; ++i) {
        auto enemies = GetEnemyList(stage, i);
        auto found = enemies.find(wanted);
        if (found == enemies.end()) continue;
        const auto& level = (*levels)[static_cast<std::size_t>(i)];
        NodeData node;
        node.Stage = stage;
        node.LevelIndex = i;
        node.ChapterIndex = running;
        node.IsBoss = level->IsBoss();
        node.BubbleCount = found->second;
        // Levels in chapters beyond the player's progress show 0 whatever the records hold. The
        // level right after the recorded ones gets -1, except the first level in dark mode, which
        // gets 0.
        if (running > progress) {
            node.StarProgress = 0;
        } else if (i < recorded) {
            node.StarProgress = records[static_cast<std::size_t>(i)].Stars;
        } else if (i == recorded) {
            node.StarProgress = (GameSession::DarkMode && i == 0) ? 0 : -1;
        } else {
            node.StarProgress = 0;
        }
        // The index test guards the record access: a level with progress -1 sits just past the end
        // of the records and counts as available.
        node.IsDropAvailable = (node.StarProgress != 0 && i < recorded)
                                   ? records[static_cast<std::size_t>(i)].DropAvailable
                                   : true;
        nodes.push_back(node);
        if (node.IsBoss) ++running;
    }
    out[stage] = std::move(nodes);
    return out;
}

std::map<Enums::StageType, std::vector<LevelDB::NodeData>> LevelDB::GetNodesByDrop(Enums::LevelDrop drop,
                                                                                   Enums::LevelMode mode) {
    std::map<ST, std::vector<NodeData>> out;
    for (const auto& [stage, levels] : GetStages(mode)) {
        // Progress is asked for the given mode, while the levels come from GetStages, where dark
        // mode overrides it.
        auto records = PlayerRecord::Get().GetLevelProgress(stage, mode, true);
        const int recorded = static_cast<int>(records.size());
        const int progress = PlayerRecord::Get().GetChapterProgress(stage, mode);
        const std::vector<int> req = RestLevelRequirements(stage);
        int running = 0;
        std::vector<NodeData> nodes;
        for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
            const auto& level = levels[static_cast<std::size_t>(i)];
            if (HasDrop(*level, drop)) {
                NodeData node;
                node.Stage = stage;
                node.LevelIndex = i;
                node.ChapterIndex = running;
                node.IsBoss = level->IsBoss();
                // Levels without a record get 0 here, so a negative value can only come from a
                // record itself.
                node.StarProgress =
                    (progress >= running && i < recorded) ? records[static_cast<std::size_t>(i)].Stars : 0;
                if (node.StarProgress == 0)
                    node.IsDropAvailable = true;
                else if (node.StarProgress < 0)
                    node.IsDropAvailable = false;
                else
                    node.IsDropAvailable = records[static_cast<std::size_t>(i)].DropAvailable;
                nodes.push_back(node);
            }
            // The size test comes before the element access, so the last chapter does not read
            // past the requirements.
            if (i >= 2 && running + 1 < static_cast<int>(req.size()) &&
                i == req[static_cast<std::size_t>(running + 1)])
                ++running;
        }
        // Stages without a matching level still get an entry, with an empty list.
        out[stage] = std::move(nodes);
    }
    return out;
}

const LevelDB::Book& LevelDB::LightBook() { return B().light; }
const LevelDB::Book& LevelDB::DarkBook() { return B().dark; }
const LevelDB::Book& LevelDB::NormalBook() { return B().normal; }

void LevelDB::Reset() {
    // Empties the books in place, so references to them stay valid; levels still held elsewhere
    // live on through their shared pointers.
    for (BookKind k : {BookKind::Light, BookKind::Dark, BookKind::Normal}) MutableBook(k).clear();
}

}  // namespace qm
