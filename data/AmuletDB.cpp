/*
 * Reads the gemstone table into one shared state and answers lookups on it. Init gives six classes
 * an empty requirement map, then walks the rows, fifteen to a class, and creates a class's amulet
 * at its first row. The tier methods need no loaded table: they work from enum numbers and fixed
 * weights, and GetMaterialDrawList draws a tier through TierForDraw and collects its gemstones.
 * Init and ResetForTests destroy the amulets, so pointers from GetData and GetAllData must not be
 * kept across them.
 */
#include "data/AmuletDB.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "data/ConfigReader.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace qm {

namespace {

using Drop = Enums::LevelDrop;
using Class = Enums::HeroClass;
using Tier = Enums::MaterialTiers;

constexpr const char* kTable = "AmuletDB";
// The order matters twice: GetMaterialTier indexes this array by a gemstone's group of five, and
// TierForDraw adds up the weights in this order.
constexpr Tier kTiers[] = {Tier::StandardCommon, Tier::StandardRare, Tier::GoldCommon};
constexpr int kFirstGemstone = 88;
constexpr int kLastGemstone = 102;

struct State {
    std::map<Class, std::map<int, AmuletDB::Materials>> materialsReq;
    std::map<Class, std::unique_ptr<AmuletData>> amulets;
};
State& S() {
    static State s;
    return s;
}

// One lasting empty map, so that a lookup that finds nothing can still return a reference.
const AmuletDB::Materials& None() {
    static const AmuletDB::Materials none;
    return none;
}

void EmptyRequirements() {
    S().materialsReq.clear();
    // With classes 0 to 5 present, a level without data reads as empty and raises no warning,
    // while Init can still tell a row that lies past the sixth class.
    for (int c = 0; c < 6; ++c) S().materialsReq[static_cast<Class>(c)];
}

}  // namespace

const std::array<Drop, 15>& AmuletDB::MaterialList() {
    static const std::array<Drop, 15> list = {
        Drop::gemstone_00_emerald,  Drop::gemstone_00_aquamarine, Drop::gemstone_00_tigerseye,
        Drop::gemstone_00_diamond,  Drop::gemstone_00_opal,       Drop::gemstone_01_amethyst,
        Drop::gemstone_01_amber,    Drop::gemstone_01_moonstone,  Drop::gemstone_01_ruby,
        Drop::gemstone_01_malachite, Drop::gemstone_02_onyx,      Drop::gemstone_02_ametrine,
        Drop::gemstone_02_rosequartz, Drop::gemstone_02_pearl,    Drop::gemstone_02_turquoise,
    };
    return list;
}

const std::map<Tier, std::array<int, 3>>& AmuletDB::MaterialOdds() {
    static const std::map<Tier, std::array<int, 3>> odds = {
        {Tier::StandardCommon, {50, 36, 24}},
        {Tier::StandardRare, {30, 25, 25}},
        {Tier::GoldCommon, {7, 14, 21}},
    };
    return odds;
}

void AmuletDB::ResetForTests() {
    S().amulets.clear();
    EmptyRequirements();
}

void AmuletDB::Init() {
    S().amulets.clear();
    EmptyRequirements();
    std::string text = ConfigReader::Instance().ReadJsonByResources(DataPath);
    if (text.empty()) {
        Log::Error("AMULETDB IS NULL!");
        return;
    }
    std::vector<std::string_view> lines = ConfigReader::SplitLines(text);
    int count = -1;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        // A row's meaning comes from its position alone. Blank lines do not count, but a row with
        // unreadable cells does. The 17th filled row has count 16: gemstone 16 % 15 = 1,
        // aquamarine, and class 16 / 15 = 1.
        ++count;
        const int line = static_cast<int>(i) + 1;
        const Drop gemstone = MaterialList()[static_cast<std::size_t>(count % 15)];
        const Class heroClass = static_cast<Class>(count / 15);
        std::vector<std::string> cells = ConfigReader::SplitCells(lines[i]);

        auto req = S().materialsReq.find(heroClass);
        if (req == S().materialsReq.end()) {
            Log::Warning("AmuletDB problemo -> !_materialsReq.ContainsKey(heroClass) (line " + std::to_string(line) + ")");
            continue;
        }
        // The cell at itemIndex goes to key 0, the raw level that the first upgrade reaches. An
        // empty cell leaves the gemstone out of that level.
        for (std::size_t k = 0; k + itemIndex < cells.size(); ++k) {
            const std::string& cell = cells[k + itemIndex];
            if (cell.empty()) continue;
            int amount = 0;
            auto [ptr, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), amount);
            // The number must fill the whole cell: "12a" parses as 12 but stops before the end, so
            // it is refused.
            if (ec != std::errc() || ptr != cell.data() + cell.size()) {
                Log::Warning(std::string(kTable) + " line " + std::to_string(line) + ": \"" + cell +
                             "\" is no amount, read as none");
                continue;
            }
            req->second[static_cast<int>(k)][gemstone] = amount;
        }
        if (!S().amulets.count(heroClass)) {
            auto amulet = std::make_unique<AmuletData>();
            amulet->LoadStats(heroClass);
            S().amulets.emplace(heroClass, std::move(amulet));
        }
    }
}

AmuletData* AmuletDB::GetData(Class heroClass) {
    auto it = S().amulets.find(heroClass);
    return it == S().amulets.end() ? nullptr : it->second.get();
}

std::vector<AmuletData*> AmuletDB::GetAllData() {
    std::vector<AmuletData*> all;
    for (auto& [c, amulet] : S().amulets) all.push_back(amulet.get());
    return all;
}

const AmuletDB::Materials& AmuletDB::GetMaterialsRequirements(Class heroClass, int lvl) {
    auto req = S().materialsReq.find(heroClass);
    if (req == S().materialsReq.end()) {
        Log::Warning("AMULET PROBLEMO");
        return None();
    }
    // A locked amulet has raw level -1 and so reads key 0.
    auto level = req->second.find(lvl + 1);
    return level == req->second.end() ? None() : level->second;
}

bool AmuletDB::IsDropMaterial(Drop drop) {
    const int v = static_cast<int>(drop);
    return v >= kFirstGemstone && v <= kLastGemstone;
}

Tier AmuletDB::GetMaterialTier(Drop drop) {
    if (!IsDropMaterial(drop)) {
        Log::Warning("GetMaterialTier PROBLEMO: " + Enums::ToString(drop));
        return Tier::StandardCommon;
    }
    // Example: value 97 gives (97 - 88) / 5 = 1, StandardRare. The range test above keeps the
    // index within 0 to 2.
    return kTiers[(static_cast<int>(drop) - kFirstGemstone) / 5];
}

bool AmuletDB::IsMaterialGold(Drop drop) {
    // Testing IsDropMaterial first keeps other drops from raising the warning in GetMaterialTier.
    return IsDropMaterial(drop) && GetMaterialTier(drop) == Tier::GoldCommon;
}

int AmuletDB::GetMaterialValue(Drop drop, int amount) { return IsMaterialGold(drop) ? amount + 100 : amount; }

// Compares r with running sums of the weights, from the last tier down. Chest 0 has the sums 50,
// 80 and 87, so r = 49 gives StandardCommon, 50 gives StandardRare and 80 gives GoldCommon.
Tier AmuletDB::TierForDraw(int chestIndex, int r) {
    chestIndex = std::clamp(chestIndex, 0, 2);
    int cum[3];
    int sum = 0;
    for (int t = 0; t < 3; ++t) {
        sum += MaterialOdds().at(kTiers[t])[static_cast<std::size_t>(chestIndex)];
        cum[t] = sum;
    }
    for (int t = 2; t >= 1; --t)
        if (cum[t - 1] <= r) return kTiers[t];
    return Tier::StandardCommon;
}

std::vector<Drop> AmuletDB::GetMaterialDrawList(int chestIndex) {
    chestIndex = std::clamp(chestIndex, 0, 2);
    int total = 0;
    // The weights do not add up to 100: the totals are 87, 75 and 70 for chests 0, 1 and 2.
    for (Tier t : kTiers) total += MaterialOdds().at(t)[static_cast<std::size_t>(chestIndex)];
    const Tier tier = TierForDraw(chestIndex, Random::Range(0, total));
    std::vector<Drop> list;
    for (Drop d : MaterialList())
        if (GetMaterialTier(d) == tier) list.push_back(d);
    return list;
}

}  // namespace qm
