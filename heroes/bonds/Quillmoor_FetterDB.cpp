/*
 * Loads the bond table, keeps which levels the player has activated and sums their bonuses for the
 * heroes. Init reads the table first, then the stored activations, dropping those that no longer
 * qualify. After that the queries combine the table, the activations and the current hero records.
 * An activation goes through SetFetterData, which saves it and has HeroDB refresh its stats.
 * Levels are addressed by their position within the bond, not by the level column.
 */
#include "heroes/bonds/Quillmoor_FetterDB.h"

#include <algorithm>

#include "data/Enums.h"
#include "data/HeroBondState.h"
#include "data/HeroDB.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "platform/core/Log.h"
#include "platform/device/Json.h"
#include "profile/UserProfile.h"

namespace qm {

namespace {

// A numeric cell; one that does not parse reads as 0.
int Cell(const ConfigRow& row, const char* title) {
    // A missing column reads as 0 too, so a row without "type" is summed as a flat bonus in
    // CurrentTotal.
    auto it = row.find(title);
    int value = 0;
    if (it == row.end() || !ConfigReader::ConvertInt(ConfigReader::Trim(it->second), value)) return 0;
    return value;
}

// Splits at the bars: "3|7|12" gives 3, 7 and 12. A part that does not convert is logged and
// skipped, and the rest of the list still counts.
std::vector<int> HeroList(const ConfigRow& row) {
    std::vector<int> heroes;
    auto it = row.find("heroId");
    if (it == row.end()) return heroes;
    std::string_view text = it->second;
    std::size_t start = 0;
    // The comparison includes size() because a trailing bar leaves one last, empty part: in "5|"
    // start becomes 2, which equals the size, and then 3, which ends the loop.
    while (start <= text.size()) {
        std::size_t bar = text.find('|', start);
        if (bar == std::string_view::npos) bar = text.size();
        int hero = 0;
        if (ConfigReader::ConvertInt(ConfigReader::Trim(text.substr(start, bar - start)), hero))
            heroes.push_back(hero);
        else
            Log::Info("fetterDB Init heroArr excuate Fail");
        start = bar + 1;
    }
    return heroes;
}

}  // namespace

Quillmoor_FetterDB& Quillmoor_FetterDB::GetInstance() {
    static Quillmoor_FetterDB instance;
    return instance;
}

void Quillmoor_FetterDB::Init() {
    if (_inited) return;
    // Set before the work, so a nested call returns at once. It also means that a table that came
    // out empty is not read again, although GetProperty then calls Init each time.
    _inited = true;
    _fetterDataDic.clear();
    order_.clear();
    const std::string text = ConfigReader::Instance().ReadJsonByResources(_dataDath);
    if (text.empty()) Log::Info("file not exit or empty");
    _fetterData = ConfigReader::Instance().ParseToList(text, "FetterDB");
    for (const ConfigRow& row : _fetterData) {
        Quillmoor_FetterData data;
        data.heroIndexList = HeroList(row);
        data.fetterID = Cell(row, "id");
        data.level = Cell(row, "level");
        data.attack = Cell(row, "attack");
        data.hp = Cell(row, "hp");
        data.recovery = Cell(row, "restore");
        data.additionType = Cell(row, "type");
        // Rows with the same id gather in file order, and that position is the itemIndex used
        // everywhere else. Ids 2, 1, 2 give order_ = {2, 1}, with bond 2 holding items 0 and 1.
        auto [it, fresh] = _fetterDataDic.try_emplace(data.fetterID);
        if (fresh) order_.push_back(data.fetterID);
        it->second.push_back(std::move(data));
    }
    // Has to follow the loop above: stored levels are checked against the table, and one without a
    // row is dropped.
    InitLocalData();
    // The cleaned bonus reaches every hero now that the profile's levels are known.
    HeroDB::UpdateStatsForAddition();
}

// Expects an object of arrays: {"3":[0,2]} becomes bond 3 with levels 0 and 2. One bad key, value
// or entry rejects the whole text, and out is written only on success, so the caller does not see
// half a state.
bool Quillmoor_FetterDB::ParseLocalData(const std::string& text, LocalState& out) {
    std::optional<Json> parsed = JsonUtil::Parse(text, "fetterLocalData");
    if (!parsed || !parsed->is_object()) return false;
    LocalState state;
    for (const auto& [key, value] : parsed->items()) {
        int id = 0;
        if (!ConfigReader::ConvertInt(key, id) || !value.is_array()) return false;
        std::vector<int> levels;
        for (const Json& entry : value) {
            std::optional<int> level = JsonUtil::IntegerOf<int>(entry, "fetterLocalData level");
            if (!entry.is_number_integer() || !level) return false;
            levels.push_back(*level);
        }
        state.emplace_back(id, std::move(levels));
    }
    out = std::move(state);
    return true;
}

void Quillmoor_FetterDB::InitLocalData() {
    const std::string text = UserProfile::getOtherLocalStorage(_fetterLocalDataName);
    // Cleared up front, so the early returns below leave no bond active.
    _localData.clear();
    unreadable_ = false;
    if (text.empty()) {
        SaveData();
        return;
    }
    LocalState stored;
    if (!ParseLocalData(text, stored)) {
        // Kept as the player left it: a later activation copies it aside before saving.
        Log::Warning("fetterLocalData is not a bond state; kept untouched: " + Log::Printable(text));
        unreadable_ = true;
        return;
    }
    if (stored.empty()) {
        SaveData();
        return;
    }
    for (const auto& [id, levels] : stored) {
        // If bond 3 has two rows and [0,5] is stored, 5 is out of range and at most 0 is kept. A
        // level also goes when its heroes no longer qualify, and a bond left with none is omitted.
        // The SaveData below makes this permanent.
        std::vector<int> kept;
        for (int level : levels)
            if (GetIsAbleUnLock(id, level)) kept.push_back(level);
        if (!kept.empty()) _localData.emplace_back(id, std::move(kept));
    }
    SaveData();
}

// The pointer leads into _localData, so it must not be held across a change to that list. Null
// means the bond has no activated level.
const std::vector<int>* Quillmoor_FetterDB::ActivatedLevels(int fetterIndex) const {
    for (const auto& [id, levels] : _localData)
        if (id == fetterIndex) return &levels;
    return nullptr;
}

// Stores the pair it is given, so the caller must have found the level to be CanActivate.
// Activating a level twice adds nothing, which matters because CurrentTotal would count a
// duplicate twice.
void Quillmoor_FetterDB::SetFetterData(int fetterIndex, int itemIndex) {
    auto it = std::find_if(_localData.begin(), _localData.end(), [&](const auto& e) { return e.first == fetterIndex; });
    if (it == _localData.end()) {
        _localData.emplace_back(fetterIndex, std::vector<int>{itemIndex});
    } else if (std::find(it->second.begin(), it->second.end(), itemIndex) == it->second.end()) {
        it->second.push_back(itemIndex);
    }
    SaveData();
    HeroDB::UpdateStatsForAddition();
}

void Quillmoor_FetterDB::SaveData() {
    if (unreadable_) {
        // The first free copy name takes it; an earlier copy is never written over.
        const std::string old = UserProfile::getOtherLocalStorage(_fetterLocalDataName);
        // The names tried are the plain one, then the same with _2, _3 and so on. A name that
        // already holds this very text is accepted as well, so identical copies do not pile up.
        std::string name = kUnreadableCopyName;
        for (int n = 2; !UserProfile::getOtherLocalStorage(name).empty() &&
                        UserProfile::getOtherLocalStorage(name) != old;
             ++n)
            name = std::string(kUnreadableCopyName) + "_" + std::to_string(n);
        UserProfile::setOtherLocalStorage(name, old);
        Log::Warning(std::string("fetterLocalData: the unreadable bond state was kept as ") + name);
        unreadable_ = false;
    }
    Json out = Json::object();
    // The reverse of ParseLocalData: ids become string keys because JSON object keys must be
    // strings.
    for (const auto& [id, levels] : _localData) out[std::to_string(id)] = levels;
    UserProfile::setOtherLocalStorage(_fetterLocalDataName, JsonUtil::Dump(out));
}

// Each hero of the row must exist, be unlocked and have reached row.level. With row.level 20,
// heroes at 25 and 19 give false. A row without heroes passes.
bool Quillmoor_FetterDB::GetIsAbleUnLock(int fetterIndex, int itemIndex) const {
    auto it = _fetterDataDic.find(fetterIndex);
    if (it == _fetterDataDic.end() || itemIndex < 0 || itemIndex >= static_cast<int>(it->second.size())) return false;
    const Quillmoor_FetterData& row = it->second[static_cast<std::size_t>(itemIndex)];
    for (int hero : row.heroIndexList) {
        std::shared_ptr<HeroData> data = HeroDB::GetData(hero);
        if (!data || !data->IsUnlocked() || data->Level < row.level) return false;
    }
    return true;
}

int Quillmoor_FetterDB::GetStateOnItem(int fetterIndex, int itemIndex) const {
    // Eligibility comes before activation, so an activated level whose heroes fall short reads as
    // Locked.
    if (!GetIsAbleUnLock(fetterIndex, itemIndex)) return Locked;
    const std::vector<int>* levels = ActivatedLevels(fetterIndex);
    if (levels && std::find(levels->begin(), levels->end(), itemIndex) != levels->end()) return Activated;
    return CanActivate;
}

std::vector<Quillmoor_FetterData> Quillmoor_FetterDB::GetSimpleFetter(int fetterIndex) const {
    auto it = _fetterDataDic.find(fetterIndex);
    return it == _fetterDataDic.end() ? std::vector<Quillmoor_FetterData>{} : it->second;
}

Quillmoor_FetterData Quillmoor_FetterDB::GetSimpleFetterData(int fetterIndex, int itemIndex) const {
    auto it = _fetterDataDic.find(fetterIndex);
    // An unknown bond or position yields a default-constructed row, so callers need no range check
    // of their own.
    if (it == _fetterDataDic.end() || itemIndex < 0 || itemIndex >= static_cast<int>(it->second.size())) return {};
    return it->second[static_cast<std::size_t>(itemIndex)];
}

FetterTotalProperty Quillmoor_FetterDB::GetProperty() {
    // Loads the table on first use. CurrentTotal does not, so it can be called while Init is still
    // running.
    if (_fetterDataDic.empty()) Init();
    return CurrentTotal();
}

FetterTotalProperty Quillmoor_FetterDB::CurrentTotal() const {
    FetterTotalProperty total;
    for (const auto& [id, levels] : _localData)
        for (int level : levels) {
            const Quillmoor_FetterData row = GetSimpleFetterData(id, level);
            // Type 0 adds flat amounts and any other type adds percentages. An attack of 10 with
            // type 0 and one of 5 with type 1 give atkByInt 10 and atkByPercent 5.
            if (row.additionType == 0) {
                total.atkByInt += row.attack;
                total.hpByInt += row.hp;
                total.recoveryByInt += row.recovery;
            } else {
                total.atkByPercent += row.attack;
                total.hpByPercent += row.hp;
                total.recoveryByPercent += row.recovery;
            }
        }
    return total;
}

// True while some level still waits to be activated; a bond whose eligible levels are all
// activated gives false.
bool Quillmoor_FetterDB::GetIsActivedSimpleFetter(int fetterIndex) const {
    auto it = _fetterDataDic.find(fetterIndex);
    if (it == _fetterDataDic.end()) return false;
    for (int i = 0; i < static_cast<int>(it->second.size()); ++i)
        if (GetStateOnItem(fetterIndex, i) == CanActivate) return true;
    return false;
}

// Supplies the state of the FetterBtn pin, stopping at the first bond that has a level waiting.
bool Quillmoor_FetterDB::GetAbleActiveFetter() const {
    for (int id : order_)
        if (GetIsActivedSimpleFetter(id)) return true;
    return false;
}

bool Quillmoor_FetterDB::GetIsAbleShowFetter(int fetterIndex) const {
    auto it = _fetterDataDic.find(fetterIndex);
    if (it == _fetterDataDic.end() || it->second.empty()) return false;
    // Only the first level's heroes decide whether the bond is listed; a single one without a
    // record, or not yet open, hides it.
    for (int hero : it->second.front().heroIndexList) {
        std::shared_ptr<HeroData> data = HeroDB::GetData(hero);
        if (!data) {
            Log::Info("++++++++++++++FetterDB" + std::to_string(hero));
            return false;
        }
        if (!data->IsSatisfyFigureOpen()) return false;
    }
    return true;
}

std::vector<int> Quillmoor_FetterDB::GetAbleShowFetterList() const {
    std::vector<int> out;
    // Walking order_ lists the bonds in the order in which the table first names them.
    for (int id : order_)
        if (GetIsAbleShowFetter(id)) out.push_back(id);
    return out;
}

bool Quillmoor_FetterDB::GetIsUnLockFetter() const {
    return Quillmoor_ActionLimitDB::GetInstance().JudgeLimit(Enums::ToString(Enums::ScreenState::Fetter));
}

// The hooks capture nothing and fetch the instance on each call, so they see the current state
// even after a Reset.
void Quillmoor_FetterDB::InstallHeroHooks() {
    HeroBondState::IsOpen = [] { return GetInstance().GetIsUnLockFetter(); };
    HeroBondState::Total = [] { return GetInstance().CurrentTotal(); };
}

// Assigns a fresh object over the singleton, so references to it stay valid and the next Init
// loads again. The activations stored in the profile are not touched.
void Quillmoor_FetterDB::Reset() { GetInstance() = Quillmoor_FetterDB(); }

}  // namespace qm
