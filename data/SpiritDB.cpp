/*
 * Turns the spirit's level table from text cells into typed rows and answers questions about
 * costs, stats and the next breakthrough from the player's current level. The first query loads
 * through Init: raw rows come in as text, then InitData converts them into the list that Row
 * indexes. Both lists live in one shared State, which stays until it is rebuilt or reset.
 * FairyData and spiritDatas hand out that state without loading, so before Init they may be empty.
 */
#include "data/SpiritDB.h"

#include <algorithm>
#include <charconv>

#include "data/Enums.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "data/PlayerRecord.h"
#include "data/Quillmoor_ControllerDB.h"
#include "platform/core/Log.h"

namespace qm {

namespace {

constexpr const char* kTable = "Fairy";
constexpr int kSpiritRain = 103;  // spriter_00_rain

struct State {
    std::vector<ConfigRow> fairyData;
    std::vector<SpiritData> spiritDatas;
};
State& S() {
    static State s;
    return s;
}

// Accepts a cell when the whole text is one integer within int range: "-5" passes, while "", " 5",
// "+5" and "12x" fail. On failure `problem` says why, and `out` may already hold the leading
// digits, so the half-filled row has to be dropped.
bool Int(const ConfigRow& row, const char* column, int& out, std::string& problem) {
    auto it = row.find(column);
    if (it == row.end()) {
        problem = std::string("has no ") + column;
        return false;
    }
    const std::string& text = it->second;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
        problem = std::string(column) + " \"" + text + "\" is no integer";
        return false;
    }
    return true;
}

bool Text(const ConfigRow& row, const char* column, std::string& out, std::string& problem) {
    auto it = row.find(column);
    if (it == row.end()) {
        problem = std::string("has no ") + column;
        return false;
    }
    out = it->second;
    return true;
}

// Neither loads nor logs; null marks an index beyond the table, which the loops below use to stop
// or to skip.
const SpiritData* Row(int index) {
    const auto& rows = S().spiritDatas;
    return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

bool SpiritDB::IsFirstBreak = false;

const std::vector<ConfigRow>& SpiritDB::FairyData() { return S().fairyData; }
const std::vector<SpiritData>& SpiritDB::spiritDatas() { return S().spiritDatas; }

void SpiritDB::ResetForTests() {
    S() = State{};
    IsFirstBreak = false;
}

// The floor of 1 keeps Level() - 1 from going negative when the record holds 0.
int SpiritDB::Level() { return std::max(1, PlayerRecord::Get().SpriterLevel()); }

// Loaded means at least one typed row: after a load that gave none, the next query tries again.
void SpiritDB::Init() {
    if (!S().spiritDatas.empty()) return;
    if (S().fairyData.empty()) InitFairyData();
    InitData();
}

void SpiritDB::InitFairyData() {
    std::string text = ConfigReader::Instance().ReadJsonByResources(DataPath);
    if (text.empty()) {
        Log::Error(std::string(kTable) + ": table is missing or empty; the spirit has no levels");
        S().fairyData.clear();
        return;
    }
    S().fairyData = ConfigReader::Instance().ParseToList(text, kTable);
}

// Rebuilds the list in place, so row pointers handed out earlier no longer hold.
void SpiritDB::InitData() {
    auto& rows = S().spiritDatas;
    rows.clear();
    int position = 0;
    for (const ConfigRow& raw : S().fairyData) {
        ++position;
        SpiritData d;
        std::string problem;
        // The chain stops at the first failing cell, so `problem` names that column.
        bool ok = Int(raw, "LvId", d.Lv, problem) && Int(raw, "AtkInc", d.Atk, problem) &&
                  Int(raw, "RecInc", d.Rec, problem) && Int(raw, "HpInc", d.Hp, problem) &&
                  Int(raw, "RainCost", d.RainCost, problem) && Int(raw, "GoldCost", d.GoldCost, problem) &&
                  Int(raw, "Color", d.Color, problem) && Int(raw, "NameId", d.NameId, problem) &&
                  Text(raw, "Model", d.Model, problem) && Text(raw, "Name", d.Name, problem) &&
                  Int(raw, "IsStage", d.IsStage, problem) && Int(raw, "GiftLevel", d.GiftLevel, problem);
        if (!ok) {
            // A level row cannot be left out without moving every later level, so the
            // table ends before the first bad row.
            Log::Warning(std::string(kTable) + ": row " + std::to_string(position) + " " + problem +
                         "; the table ends before it");
            break;
        }
        rows.push_back(std::move(d));
    }
}

const SpiritData* SpiritDB::GetDataByIndex(int index) {
    Init();
    const SpiritData* row = Row(index);
    if (!row) Log::Warning(std::string(kTable) + ": no row " + std::to_string(index));
    return row;
}

// With level 3 the scan starts at row 2; if row 4 is the first with IsStage 1, the result is 2. A
// breakthrough row at the start gives 0.
int SpiritDB::GetLevelForToNextBreak() {
    Init();
    const int first = Level() - 1;
    int count = 0;
    while (const SpiritData* row = Row(first + count)) {
        if (row->IsStage == 1) break;
        ++count;
    }
    return count;
}

int SpiritDB::GetRainCostCount() {
    Init();
    int rain = PlayerRecord::Get().GetSpriterRains(kSpiritRain);
    const int first = Level() - 1;
    const int n = GetLevelForToNextBreak();
    int count = 0;
    // The bound includes row first + n, the breakthrough row itself; where the table ends first,
    // that row is null and the loop stops.
    for (int i = first; i <= first + n; ++i) {
        const SpiritData* row = Row(i);
        if (!row) break;
        if (rain >= row->RainCost) {
            rain -= row->RainCost;
            ++count;
        }
    }
    return count;
}

int SpiritDB::GetGoldCostForEveryLevel(int num) {
    Init();
    const SpiritData* row = Row(Level() - 1 + num);
    return row ? row->GoldCost : 0;
}

// At level 4 a Count of 3 sums rows 3, 4 and 5; a Count of 0 gives 0.
int SpiritDB::GetRainNumByCount(int Count) {
    Init();
    const int level = Level();
    int sum = 0;
    for (int i = level - 1; i <= level + Count - 2; ++i)
        if (const SpiritData* row = Row(i)) sum += row->RainCost;
    return sum;
}

// At level 4 with Count 2, `state` sums rows 4 and 5, the gain of two level-ups; without it rows 0
// to 5 give the total after them. Count 0 without `state` is the present total.
SpiritDB::Property SpiritDB::GetProperty(int Count, bool state) {
    Init();
    const int level = Level();
    Property p;
    for (int i = state ? level : 0; i <= level + Count - 1; ++i)
        if (const SpiritData* row = Row(i)) {
            p.Atk += row->Atk;
            p.Rec += row->Rec;
            p.HP += row->Hp;
        }
    return p;
}

std::string SpiritDB::GetNameStr(const SpiritData& data) {
    return Enums::LookupText("spirte_Name_" + std::to_string(data.NameId));
}

bool SpiritDB::GetIsLockSpirite() {
    return Quillmoor_ControllerDB::Instance().JudgeLimit("Spriter") &&
           Quillmoor_ActionLimitDB::GetInstance().JudgeLimit(Enums::ToString(Enums::ScreenState::Spirite));
}

int SpiritDB::GetGiftLevelByLv() {
    Init();
    const SpiritData* row = Row(Level() - 1);
    return row ? row->GiftLevel : 1;
}

}  // namespace qm
