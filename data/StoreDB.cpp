/*
 * Parses the stall table on Init and serves it by enemy type, stage, ingredient and evo material.
 * Init first zeroes the per-stage lists and asks LevelDB for the unlock levels, then checks a
 * table row completely before storing anything from it. The lookups read the shared State and do
 * not load, so before Init they give their fallbacks: null, zeros, empty collections or None.
 * Pointers and references into the state hold until the next Init or reset.
 */
#include "data/StoreDB.h"

#include <algorithm>
#include <charconv>

#include "data/ConfigReader.h"
#include "data/LevelDB.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"

namespace qm {

namespace {

using Drop = Enums::LevelDrop;
using Enemy = Enums::EnemyType;
using Stage = Enums::StageType;

constexpr const char* kTable = "StoreDB";
constexpr std::size_t kMinCells = 10;  // through the evo column

struct State {
    std::vector<StoreDB::StoreDataRaw> stores;
    std::map<Enemy, std::array<StoreDB::Ingredients, StoreDB::kSteps>> ingredientsReq;
    std::map<Drop, std::vector<Enemy>> storeListByIngredients;
    std::map<Stage, std::vector<int>> levelReq;
    std::map<Stage, std::vector<int>> starsReq;
};
State& S() {
    static State s;
    return s;
}

// Fallback for a stage without lists. It has maxStars (6) entries, one more than the kSteps (5) of
// a loaded list.
const std::vector<int>& Zeros() {
    static const std::vector<int> zeros(StoreDB::maxStars, 0);
    return zeros;
}

const StoreDB::Ingredients& NoIngredients() {
    static const StoreDB::Ingredients none;
    return none;
}

// The whole cell must be one integer that fits an int: "12x", " 12" and an empty cell are refused.
// A refused cell may still have changed `out`.
bool Int(const std::string& text, int& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [ptr, ec] = std::from_chars(first, last, out);
    return !text.empty() && ec == std::errc() && ptr == last;
}

// "3-5-8" gives 3, 5 and 8. Empty parts are dropped, so "3--8" gives two amounts with 8 as the
// second, and "-3" gives 3: a minus sign does not survive the split.
std::vector<std::string> SplitDash(const std::string& cell) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= cell.size()) {
        std::size_t dash = cell.find('-', start);
        std::string part = cell.substr(start, dash == std::string::npos ? std::string::npos : dash - start);
        if (!part.empty()) parts.push_back(part);
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    return parts;
}

void Warn(int line, const std::string& message) {
    Log::Warning(std::string(kTable) + " line " + std::to_string(line) + ": " + message + ", row skipped");
}

}  // namespace

// Init maps column itemIndex + n to entry n, so reordering or inserting here shifts the meaning of
// the table's columns.
const std::array<Drop, 24>& StoreDB::IngredientList() {
    static const std::array<Drop, 24> list = {
        Drop::ingredient_00_Basil,      Drop::ingredient_00_Chili,      Drop::ingredient_00_Cinnamon,
        Drop::ingredient_00_Garlic,     Drop::ingredient_01_Nutmeg,     Drop::ingredient_00_Sage,
        Drop::ingredient_01_Lime,       Drop::ingredient_01_Lemon,      Drop::ingredient_01_Ginger,
        Drop::ingredient_01_Lemongrass, Drop::ingredient_02_Onion,      Drop::ingredient_02_Coriander,
        Drop::ingredient_02_Goji,       Drop::ingredient_02_Salt,       Drop::ingredient_02_Vanilla,
        Drop::ingredient_03_Cocoa,      Drop::ingredient_03_Star,       Drop::ingredient_03_Pepper,
        Drop::ingredient_03_Saffron,    Drop::ingredient_03_Cloves,     Drop::ingredient_04_Wasabi,
        Drop::ingredient_04_Greenchilli, Drop::ingredient_04_Cloudberry, Drop::ingredient_04_Curry,
    };
    return list;
}

const std::map<Enemy, Vec3>& StoreDB::SignOffsets() {
    static const std::map<Enemy, Vec3> offsets = {
        {Enemy::Blob, {0, 0, 0}},       {Enemy::Snake, {0, 11, 0}},   {Enemy::Mushroom, {0, 8, 0}},
        {Enemy::Bee, {0, 14, 0}},       {Enemy::Shell, {0, -17, 0}},  {Enemy::Octopus, {132, -5, 0}},
        {Enemy::Owl, {0, 20, 0}},       {Enemy::Ermine, {0, 11, 0}},  {Enemy::Penguin, {0, 25, 0}},
        {Enemy::Hare, {112, -22, 0}},   {Enemy::Reindeer, {0, 12, 0}},
    };
    return offsets;
}

void StoreDB::ResetForTests() { S() = State{}; }

// Gives the stages numbered 0 to MaxStages - 1 two lists of kSteps zeros, which Init then fills
// slot by slot. A slot whose row was skipped keeps its 0.
void StoreDB::CreateRequirements() {
    S().starsReq.clear();
    S().levelReq.clear();
    for (int s = 0; s < Tuning::MaxStages; ++s) {
        S().starsReq[static_cast<Stage>(s)] = std::vector<int>(kSteps, 0);
        S().levelReq[static_cast<Stage>(s)] = std::vector<int>(kSteps, 0);
    }
}

void StoreDB::Init() {
    State& st = S();
    st.stores.clear();
    st.ingredientsReq.clear();
    CreateRequirements();
    const auto unlocks = LevelDB::GetStallUnlocks();

    std::string text = ConfigReader::Instance().ReadJsonByResources(DataPath);
    // Without text the stall list stays empty, but the zeroed stage lists are already in place for
    // the lookups.
    if (text.empty()) {
        Log::Error("ENEMYDB IS NULL!");
        return;
    }
    std::vector<std::string_view> lines = ConfigReader::SplitLines(text);
    int count = -1;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        if (lines[i].empty()) continue;
        ++count;  // a skipped row keeps its place, so the rows after it keep their positions
        std::vector<std::string> cells = ConfigReader::SplitCells(lines[i]);
        // The key is built from cell 5, so that cell has to exist. The override runs before the
        // checks below, which therefore judge the cells it leaves behind.
        if (cells.size() > 5)
            ConfigReader::ApplyRowOverride(cells, std::string(kTable) + "_" + cells[5], 5);
        if (cells.size() < kMinCells) {
            Warn(line, std::to_string(cells.size()) + " cells, at least " + std::to_string(kMinCells) + " needed");
            continue;
        }
        StoreDataRaw row;
        if (!Enums::TryParse(cells[0], row.Type)) {
            Warn(line, "\"" + cells[0] + "\" is no enemy type");
            continue;
        }
        if (!Enums::TryParse(cells[1], row.Stage)) {
            Warn(line, "\"" + cells[1] + "\" is no stage");
            continue;
        }
        if (!Int(cells[2], row.Duration) || !Int(cells[3], row.Payout) || !Int(cells[4], row.StarsRequirement) ||
            !Int(cells[7], row.VendorOffset)) {
            Warn(line, "a number cell is no integer");
            continue;
        }
        if (!Enums::TryParse(cells[9], row.Evo)) {
            Warn(line, "\"" + cells[9] + "\" is no evo material");
            continue;
        }
        // A second row of a type would replace its ingredient steps while GetStoreDataRaw still
        // found the first row, so the first one wins.
        if (GetStoreDataRaw(row.Type)) {
            Warn(line, "repeats the stall " + cells[0]);
            continue;
        }
        row.NameKey = cells[5];
        row.ChapterKey = cells[6];

        // Steps and ingredients gather in locals, so a bad amount further right discards the row
        // without a trace in the shared maps.
        std::array<Ingredients, kSteps> steps;
        std::vector<Drop> needed;
        bool amountsOk = true;
        for (std::size_t c = itemIndex; c < cells.size() && amountsOk; ++c) {
            if (cells[c].empty()) continue;
            Drop ingredient = GetIngIndex(static_cast<int>(c) - itemIndex);
            // An ingredient counts as needed once its cell has text, even if the amounts in it are
            // "0".
            needed.push_back(ingredient);
            std::vector<std::string> amounts = SplitDash(cells[c]);
            for (std::size_t j = 0; j < amounts.size(); ++j) {
                int amount = 0;
                if (!Int(amounts[j], amount)) {
                    Warn(line, "ingredient amount \"" + amounts[j] + "\" is no integer");
                    amountsOk = false;
                    break;
                }
                if (j >= static_cast<std::size_t>(kSteps)) {
                    Log::Warning(std::string(kTable) + " line " + std::to_string(line) + ": more than " +
                                 std::to_string(kSteps) + " amounts for " + Enums::ToString(ingredient) +
                                 ", the rest ignored");
                    break;
                }
                // A zero is not stored, so a key missing from a step means that none of the
                // ingredient is needed.
                if (amounts[j] != "0") steps[j][ingredient] = amount;
            }
        }
        if (!amountsOk) continue;

        // Rows come five to a stage, so the slot within the stage is the remainder: the seventh
        // data row has count 6 and slot 1. A skipped row still counts, which keeps the slots after
        // it right.
        const int p = count % kSteps;
        row.Index = count;
        // UnlockAt stays 0 for a stage LevelDB did not list; a listed stage needs an entry for
        // slot p.
        if (auto u = unlocks.find(row.Stage); u != unlocks.end()) row.UnlockAt = u->second[static_cast<std::size_t>(p)];
        auto lv = st.levelReq.find(row.Stage);
        auto sr = st.starsReq.find(row.Stage);
        if (lv != st.levelReq.end() && sr != st.starsReq.end()) {
            lv->second[static_cast<std::size_t>(p)] = row.UnlockAt;
            sr->second[static_cast<std::size_t>(p)] = row.StarsRequirement;
        } else {
            Log::Warning(std::string(kTable) + " line " + std::to_string(line) + ": stage " + cells[1] +
                         " has no requirement lists");
        }
        for (Drop d : needed) {
            auto& stalls = st.storeListByIngredients[d];
            // Init does not clear this index, so a repeated load finds its earlier entries here
            // and the search keeps a stall from being listed twice.
            if (std::find(stalls.begin(), stalls.end(), row.Type) == stalls.end()) stalls.push_back(row.Type);
        }
        // The move of `row` into the list comes last because its Type is still needed here.
        st.ingredientsReq[row.Type] = std::move(steps);
        st.stores.push_back(std::move(row));
    }
}

const StoreDB::StoreDataRaw* StoreDB::GetStoreDataRaw(Enemy type) {
    for (const auto& row : S().stores)
        if (row.Type == type) return &row;
    return nullptr;
}

const std::vector<StoreDB::StoreDataRaw>& StoreDB::GetAllStoreDataRaw() { return S().stores; }

const std::vector<int>& StoreDB::GetRestLevelRequirements(Stage stage) {
    auto it = S().levelReq.find(stage);
    return it == S().levelReq.end() ? Zeros() : it->second;
}

const std::vector<int>& StoreDB::GetStarRequirements(Stage stage) {
    auto it = S().starsReq.find(stage);
    return it == S().starsReq.end() ? Zeros() : it->second;
}

// Stars 0 and 1 both use step 0, 5 uses step 4, and 6 or more need nothing; the early return keeps
// the index within kSteps.
const StoreDB::Ingredients& StoreDB::GetIngredientsRequirements(Enemy eType, int stars) {
    if (stars >= maxStars) return NoIngredients();
    auto it = S().ingredientsReq.find(eType);
    if (it == S().ingredientsReq.end()) {
        Log::Warning("INGRED PROBLEM");
        return NoIngredients();
    }
    return it->second[static_cast<std::size_t>(std::max(0, stars - 1))];
}

// Returns a copy, so the caller's list does not change with a later load.
std::vector<Enemy> StoreDB::GetListOfStallsByIngredient(Drop drop) {
    auto it = S().storeListByIngredients.find(drop);
    if (it == S().storeListByIngredients.end() || it->second.empty()) {
        Log::Warning("GetListOfStallsByIngredient DATA PROBLEMOS");
        return {};
    }
    return it->second;
}

// The first stall in table order wins when several drop the same material.
Enemy StoreDB::GetStallByEvo(Enums::Evos evo) {
    for (const auto& row : S().stores)
        if (row.Evo == evo) return row.Type;
    return Enemy::None;
}

// Groups of five from value 20 on: 20 to 24 give 0, and 37 gives (37 - 20) / 5 = 3.
int StoreDB::GetSpiceRarity(Drop drop) { return (static_cast<int>(drop) - 20) / 5; }

Drop StoreDB::GetIngIndex(int listPosition) {
    const auto& list = IngredientList();
    if (listPosition < 0 || listPosition >= static_cast<int>(list.size())) {
        Log::Error("INGREDIENT INDEX PROBLEMO!!");
        return Drop::ingredient_00_Basil;
    }
    return list[static_cast<std::size_t>(listPosition)];
}

}  // namespace qm
