/*
 * Parses the hero table text into shared HeroData records and answers lookups on them by index,
 * name, tier, evo item and light or dark side. Init fills one table in file order, the UpdateStats
 * methods then recompute the records from player progress, and the queries that look at stars or
 * power reflect the latest such update. The lists and pointers handed out refer to the table's own
 * records, so a change made through one is seen by every other holder.
 */
#include "data/HeroDB.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "data/ConfigReader.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace qm {

namespace {

constexpr std::size_t kDefinitionCells = 24;  // cells 0-23
constexpr int kEvoItems = 30;                 // Evo_Red_00 ... Evo_Green_05

struct HeroTable {
    HeroDB::Heroes heroes;        // file order
    // Hero index to position in heroes. Positions stay valid because rows are only appended, and
    // both containers are cleared together.
    std::map<int, std::size_t> byIndex;
    // Hero index to its evolution steps, where element 0 holds the needs for going from 1 to 2
    // stars.
    std::map<int, std::vector<HeroDB::EvoNeeds>> evoReqData;
    // Evo item -> hero index -> stars below which the hero is listed for the item.
    std::map<Enums::Evos, std::map<int, int>> heroesListByEvos;
};

HeroTable& T() {
    static HeroTable t;
    return t;
}

// Only logs; the caller still has to leave the row itself.
void Skip(int line, const std::string& what) {
    Log::Warning("HeroDB line " + std::to_string(line) + ": " + what + ", row skipped");
}

// Leaves out untouched when the cell names no value of E, so the caller has to check the result.
template <class E>
bool ReadEnum(const std::string& cell, E& out) {
    auto v = Enums::TryParse<E>(cell);
    if (!v) return false;
    out = *v;
    return true;
}

// Fills a record from cells 0-23; false names the cell that does not read.
bool ReadHero(const std::vector<std::string>& c, HeroData& h, std::string& bad) {
    int stats[6] = {};
    // Cells 2 to 7 hold the six stats. The comma expression in each failing return stores the
    // reason in bad and then yields false.
    for (int i = 0; i < 6; ++i)
        if (!ConfigReader::ConvertInt(c[static_cast<std::size_t>(2 + i)], stats[i])) return bad = "stat", false;
    h.LoadStats({stats[0], stats[1], stats[2], stats[3], stats[4], stats[5]});
    if (!ReadEnum(c[0], h.TileType)) return bad = "colour \"" + c[0] + "\"", false;
    if (!ReadEnum(c[1], h.Class)) return bad = "class \"" + c[1] + "\"", false;
    h.Name = c[9];
    h.ZnName = c[10];
    h.Prefix = c[11];
    if (!ConfigReader::ConvertInt(c[12], h.UnlockAt)) return bad = "unlock", false;
    if (!ConfigReader::ConvertInt(c[13], h.Index)) return bad = "index", false;
    if (!ConfigReader::ConvertInt(c[14], h.StarStart)) return bad = "start stars", false;
    if (!ConfigReader::ConvertInt(c[15], h.StarMax)) return bad = "max stars", false;
    if (!ConfigReader::ConvertInt(c[16], h.Odds)) return bad = "odds", false;
    float percent = 0;
    LeaderSkill& skill = h.MyLeaderSkill;
    if (!ReadEnum(c[17], skill.Type)) return bad = "leader skill \"" + c[17] + "\"", false;
    if (!ConfigReader::ConvertFloat(c[18], percent)) return bad = "leader skill value", false;
    if (!ReadEnum(c[19], skill.ReachTile)) return bad = "leader skill colour \"" + c[19] + "\"", false;
    if (!ReadEnum(c[20], skill.ReachClass)) return bad = "leader skill class \"" + c[20] + "\"", false;
    if (!ConfigReader::ConvertInt(c[21], h.Offset)) return bad = "offset", false;
    if (!ReadEnum(c[22], h.Tier)) return bad = "tier \"" + c[22] + "\"", false;
    // The dark mark is judged by length alone: a cell of three or more characters makes the hero
    // dark, while an empty one or a lone "1" does not.
    h.IsDark = c[23].size() > 2;
    // The cell holds a bonus in whole percent and the record a multiplier: 25 becomes 1.25, and 0
    // becomes 1, which changes nothing.
    skill.Value = percent / 100.0f + 1.0f;
    skill.IsDark = h.IsDark;
    // Built from the colour and tier, so both must have been read by this point.
    h.MyBattleSkill = BattleSkill(h.TileType, h.Tier);
    h.Level = h.LevelStart();
    return true;
}

// Reads the evolution columns of a row: element j of a cell is the amount of that evo item
// needed for the evolution from j + 1 to j + 2 stars.
std::vector<HeroDB::EvoNeeds> ReadEvolutions(const std::vector<std::string>& c, const HeroData& h, int line) {
    std::vector<HeroDB::EvoNeeds> steps;
    auto& byEvos = T().heroesListByEvos;
    for (std::size_t col = HeroDB::itemIndex; col < c.size(); ++col) {
        // An empty cell keeps the hero off the item's list, whereas a cell of "0" puts it on the
        // list without asking for any amount.
        if (c[col].empty()) continue;
        // The column's distance from itemIndex is the numeric value of the evo item, so the column
        // order has to follow the enum.
        const int e = static_cast<int>(col) - HeroDB::itemIndex;
        if (e >= kEvoItems) {
            Log::Warning("HeroDB line " + std::to_string(line) + ": evolution cell past the last evo item ignored");
            break;
        }
        const auto evo = static_cast<Enums::Evos>(e);
        // A number above every star count lists the hero for as long as it exists.
        byEvos[evo][h.Index] = h.StarMax + 1;
        // j counts the evolution steps and from is the read position. The cell "3-0--5" gives 3
        // for step 0, nothing for step 1 and 5 for step 2.
        std::size_t j = 0;
        std::size_t from = 0;
        const std::string& cell = c[col];
        while (from <= cell.size()) {
            std::size_t dash = cell.find('-', from);
            if (dash == std::string::npos) dash = cell.size();
            std::string element = cell.substr(from, dash - from);
            from = dash + 1;
            if (element.empty()) continue;  // doubled dashes count as one
            // steps is shared by all columns of the row, so it grows to the longest cell; shorter
            // columns simply add nothing to the later steps.
            if (steps.size() < j + 1) steps.resize(j + 1);
            int amount = 0;
            if (element != "0") {
                if (ConfigReader::ConvertInt(element, amount))
                    steps[j][evo] = amount;
                else
                    Log::Warning("HeroDB line " + std::to_string(line) + ": evolution amount \"" + element +
                                 "\" is not a number");
            }
            // Zero and unreadable amounts also use up a step, which keeps the amounts after them
            // at the right star count.
            ++j;
        }
    }
    return steps;
}

void Append(std::shared_ptr<HeroData> hero) {
    auto& t = T();
    // The size before the push is the position the new hero is about to get, so this line must
    // stay ahead of push_back.
    t.byIndex[hero->Index] = t.heroes.size();
    t.heroes.push_back(std::move(hero));
}

HeroDB::Heroes ByMode(bool isDark) {
    HeroDB::Heroes out;
    for (const auto& h : T().heroes)
        if (h->IsDark == isDark) out.push_back(h);
    return out;
}

}  // namespace

void HeroDB::Init() {
    auto& t = T();
    t.heroes.clear();
    t.byIndex.clear();
    auto text = Resources::LoadText(DataPath);
    // The old heroes are already gone here, so a failed load leaves the hero list empty rather
    // than stale.
    if (!text) {
        Log::Error("HERODB IS NULL!");
        return;
    }
    auto lines = ConfigReader::SplitLines(ConfigReader::StripBom(*text));
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i) + 1;
        if (lines[i].empty()) continue;
        auto cells = ConfigReader::SplitCells(lines[i]);
        // ReadHero and the override below index the cells without checking, so short rows have to
        // be dropped first.
        if (cells.size() < kDefinitionCells) {
            Skip(lineNo, "fewer than 24 cells");
            continue;
        }
        // Runs before parsing, so that the record is built from the cells as the override leaves
        // them.
        ConfigReader::ApplyRowOverride(cells, cells[11] + "_DB", 11);
        auto hero = std::make_shared<HeroData>();
        std::string bad;
        if (!ReadHero(cells, *hero, bad)) {
            Skip(lineNo, bad + " does not read");
            continue;
        }
        // The first row with an index wins. The test has to come before ReadEvolutions, which
        // writes to the table under that index.
        if (t.byIndex.count(hero->Index)) {
            Skip(lineNo, "hero index " + std::to_string(hero->Index) + " already in the table");
            continue;
        }
        // Has to precede Append, which moves the pointer away.
        t.evoReqData[hero->Index] = ReadEvolutions(cells, *hero, lineNo);
        Append(std::move(hero));
    }
}

// A hero without progress gets -1 stars and its starting level. UpdateHeroStatsLater needs its own
// loop so that it starts only after every hero has been through UpdateHeroStats.
void HeroDB::UpdateStats(const std::map<int, HeroProgress>& progress) {
    for (const auto& h : T().heroes) {
        auto it = progress.find(h->Index);
        if (it != progress.end())
            h->UpdateHeroStats(it->second.Stars, it->second.Level, false);
        else
            h->UpdateHeroStats(-1, h->LevelStart(), false);
    }
    for (const auto& h : T().heroes) h->UpdateHeroStatsLater();
}

// Feeds each hero its own stars and level back, so only what is derived from them is recomputed.
void HeroDB::UpdateStatsForAddition() {
    for (const auto& h : T().heroes) h->UpdateHeroStats(h->Stars, h->Level, true);
}

void HeroDB::UpdateStatsPerClass(Enums::HeroClass heroClass) {
    for (const auto& h : T().heroes)
        if (h->Class == heroClass) h->UpdateHeroStats(h->Stars, h->Level, true);
}

std::shared_ptr<HeroData> HeroDB::GetData(int index) {
    auto it = T().byIndex.find(index);
    if (it == T().byIndex.end()) {
        Log::Warning("HeroData GetData!!!! -> " + std::to_string(index));
        return nullptr;
    }
    return T().heroes[it->second];
}

// Scans in file order for an exact match, so the first of two equal names is returned; -1 means
// none was found.
int HeroDB::GetHeroIndex(const std::string& name) {
    for (const auto& h : T().heroes)
        if (h->Name == name) return h->Index;
    Log::Warning("HeroData GetData!!!! -> " + name);
    return -1;
}

HeroDB::Heroes HeroDB::GetAllData() { return ByMode(false); }
HeroDB::Heroes HeroDB::GetAllData_Dark() { return ByMode(true); }

HeroDB::Heroes HeroDB::GetHeroesByTier(const std::vector<Enums::HeroTier>& tiers, bool isDark) {
    Heroes out;
    for (const auto& h : T().heroes)
        if (h->IsDark == isDark && std::find(tiers.begin(), tiers.end(), h->Tier) != tiers.end()) out.push_back(h);
    return out;
}

// The numeric value of a drop doubles as a hero index, so a drop has the tier of that hero, or
// Stock if there is no such hero.
Enums::HeroTier HeroDB::GetTokenRarity(Enums::LevelDrop drop) { return GetRarityByIndex(Enums::ToInt(drop)); }

Enums::HeroTier HeroDB::GetRarityByIndex(int index) {
    auto it = T().byIndex.find(index);
    if (it == T().byIndex.end()) {
        Log::Warning("Enums.HeroTier GetDropRarity!!!!");
        return Enums::HeroTier::Stock;
    }
    return T().heroes[it->second]->Tier;
}

// Covers light and dark heroes together and also counts those that are ready to unlock but have no
// stars yet.
int HeroDB::GetHeroNum(Enums::HeroTier tier) {
    int n = 0;
    for (const auto& h : T().heroes)
        if (h->Tier == tier && (h->Stars > 0 || h->IsReadyToUnlock())) ++n;
    return n;
}

HeroDB::EvoNeeds HeroDB::GetEvoRequirements(int heroIndex, int stars) {
    const auto& data = T().evoReqData;
    auto it = data.find(heroIndex);
    // With 1 star this is step 0, the evolution to 2 stars. Stars of 0 or less, or past the last
    // step, give a warning and an empty result.
    const int step = stars - 1;
    if (it == data.end() || step < 0 || step >= static_cast<int>(it->second.size())) {
        Log::Warning("EVO DATA PROBLEM / heroindex:" + std::to_string(heroIndex) + " , stars: " +
                     std::to_string(stars));
        return {};
    }
    return it->second[static_cast<std::size_t>(step)];
}

std::vector<int> HeroDB::GetListOfHeroesByEvo(Enums::Evos evo) {
    std::vector<int> out;
    auto it = T().heroesListByEvos.find(evo);
    if (it != T().heroesListByEvos.end()) {
        // Walks the heroes rather than the item's map, so the result comes in file order and not
        // in index order.
        for (const auto& h : T().heroes) {
            auto entry = it->second.find(h->Index);
            if (entry != it->second.end() && h->Stars < entry->second) out.push_back(h->Index);
        }
    }
    if (out.empty()) Log::Warning("FindHeroesByEvo DATA PROBLEMOS");
    return out;
}

std::vector<int> HeroDB::GetHighestHeroesByStockPower(int amount, bool isDark) {
    Heroes unlocked;
    for (const auto& h : T().heroes)
        if (h->IsDark == isDark && h->IsUnlocked()) unlocked.push_back(h);
    // The stable sort keeps heroes of equal power in file order, so the selection does not vary
    // between calls.
    std::stable_sort(unlocked.begin(), unlocked.end(),
                     [](const auto& a, const auto& b) { return a->StockPower > b->StockPower; });
    std::vector<int> out;
    // A negative amount is raised to 0 before the cast; otherwise -1 would turn into a huge
    // unsigned number and return every unlocked hero.
    const std::size_t n = std::min(unlocked.size(), static_cast<std::size_t>(std::max(0, amount)));
    for (std::size_t i = 0; i < n; ++i) out.push_back(unlocked[i]->Index);
    return out;
}

int HeroDB::GetHeroesUnlockedCount(bool isDark) {
    int n = 0;
    for (const auto& h : T().heroes)
        if (h->IsDark == isDark && h->Stars > 0) ++n;
    return n;
}

// A hero that is ready to unlock but has no stars is counted neither here nor in
// GetHeroesUnlockedCount, so the two need not add up to the total.
int HeroDB::GetHeroesLockedCount(bool isDark) {
    int n = 0;
    for (const auto& h : T().heroes)
        if (h->IsDark == isDark && h->Stars <= 0 && !h->IsReadyToUnlock()) ++n;
    return n;
}

// The star bound is strict: ReStar 1 asks for more than 2 stars, so 3 and up. Light and dark
// heroes both qualify.
HeroDB::Heroes HeroDB::GetYellowBoBoLi(int ReStar) {
    Heroes out;
    for (const auto& h : T().heroes) {
        const bool tier = h->Tier == Enums::HeroTier::Rare || h->Tier == Enums::HeroTier::Epic ||
                          h->Tier == Enums::HeroTier::Legendary;
        if (h->TileType == Enums::TileType::Yellow && tier && h->Stars > ReStar + 1) out.push_back(h);
    }
    return out;
}

const std::string& HeroDB::GetTileIconPrefix(Enums::TileType colour, int multiplier, bool outlined,
                                             bool colourInBattle) {
    // A board refill asks for dozens of icon names a frame, all among a few dozen: each is
    // made the first time it is asked for.
    static std::unordered_map<std::uint64_t, std::string> made;
    // Packs the arguments into separate bits: the two flags lowest, the multiplier from bit 2, the
    // colour from bit 34. Multiplier 3 with only outlined set gives 12 + 2 = 14 below the colour.
    // The casts to 32 unsigned bits stop a negative multiplier from spilling into the colour.
    const std::uint64_t key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(Enums::ToInt(colour))) << 34 |
                              static_cast<std::uint64_t>(static_cast<std::uint32_t>(multiplier)) << 2 |
                              (outlined ? 2u : 0u) | (colourInBattle ? 1u : 0u);
    // A new key starts with an empty string that is filled in below. The returned reference
    // survives later insertions, since unordered_map does not move its elements when it grows and
    // nothing is erased here.
    auto [entry, added] = made.try_emplace(key);
    if (!added) return entry->second;
    const std::string name = Enums::ToString(colour);
    // Below 2 the plain icon is used, and "_off" takes priority over outlined. From 2 up the
    // number in the name is one less, so multiplier 3 ends in 2, and colourInBattle has no effect.
    if (multiplier < 2) {
        std::string suffix = !colourInBattle ? "_off" : (outlined ? "_on" : "");
        entry->second = name + "_tileicon_" + "00" + suffix;
    } else {
        entry->second = "tile_icon_special_" + name + std::to_string(multiplier - 1) + (outlined ? "_on" : "");
    }
    return entry->second;
}

// Replaces the whole table, evolution data included. Records still held elsewhere live on but are
// no longer found or updated here.
void HeroDB::Reset() { T() = HeroTable{}; }

}  // namespace qm
