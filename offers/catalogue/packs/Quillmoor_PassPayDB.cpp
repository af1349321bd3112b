/*
 * Keeps a reward pass per chapter: table rows grouped by chapter, a stored row per level with a
 * code for each of three tiers, and two stored flags per chapter for the bought tiers. A code is 0
 * while locked, 1 when ready to claim and 2 once claimed, and the setter never lowers it. Init
 * builds the groups and then loads, repairs or creates the stored state, so it has to run first.
 * Unlock raises reached levels to 1, BuyTier sets a flag and unlocks, and GetAllRewards lists the
 * 1s and turns them to 2. Everything works on the single PassState behind S().
 */
#include "offers/catalogue/packs/Quillmoor_PassPayDB.h"

#include <algorithm>
#include <optional>

#include "data/Quillmoor_ItemForGame.h"
#include "offers/catalogue/state/OfferState.h"
#include "platform/core/Log.h"
#include "profile/UserProfile.h"
#include "shell/boot/GeneralManager.h"

namespace qm {

namespace {

// The index is the tier number that callers pass, and the texts are member names in the saved
// rows, so changing order or spelling would misread saved progress.
constexpr const char* kTiers[3] = {"free", "pay", "secpay"};

// The optionals are empty until Init has run; until then the readers give -1 or 0 and the setters
// do nothing.
struct PassState {
    std::vector<PayPassClass> passPayData;
    // Chapters stand in the order of their first table row. A row's position plus 1 is the level
    // id that the methods take.
    std::vector<std::pair<int, std::vector<PayPassClass>>> groupedData;  // sorted by level
    std::optional<Json> reward;  // chapter text -> array of row objects
    std::optional<Json> stage;   // chapter text -> "0"/"1"
    std::optional<Json> secStage;
};

PassState& S() {
    static PassState s;
    return s;
}

// The pointer leads into S(), so it must not be kept across InitFromText or ResetForTests.
const std::vector<PayPassClass>* Chapter(int chapter) {
    for (const auto& [c, rows] : S().groupedData)
        if (c == chapter) return &rows;
    return nullptr;
}

Json NewRow(int id) { return Json{{"id", std::to_string(id)}, {"free", "0"}, {"pay", "0"}, {"secpay", "0"}}; }

// A missing member counts as 0, so a row without a tier reads as locked there.
int Code(const Json& row, const char* tier) {
    const Json* v = JsonUtil::Member(row, tier);
    return v ? OfferState::CodeOf(*v) : 0;
}

void SaveReward() {
    if (S().reward) OfferState::WriteObject(Quillmoor_PassPayDB::kReward, *S().reward);
}

// A row as stored now: values as texts, "secpay" added, "id" renumbered to its position.
Json Repair(const Json& row, std::size_t position) {
    Json out = Json::object();
    if (row.is_object())
        for (const auto& [k, v] : row.items()) out[k] = v.is_string() ? v.get<std::string>() : std::to_string(OfferState::CodeOf(v));
    if (!out.contains("secpay")) out["secpay"] = "0";
    // The row at position 2 gets "3" whatever it held before; a row without an id is not given
    // one.
    if (out.contains("id")) out["id"] = std::to_string(position + 1);
    return out;
}

std::optional<Json> RepairList(const Json& list) {
    if (!list.is_array()) return std::nullopt;
    Json out = Json::array();
    for (std::size_t p = 0; p < list.size(); ++p) out.push_back(Repair(list[p], p));
    return out;
}

// The current shape: chapter -> array of rows; nothing when any chapter is not an array.
std::optional<Json> ReadCurrent(const Json& stored) {
    Json out = Json::object();
    for (const auto& [k, v] : stored.items()) {
        std::optional<Json> list = RepairList(v);
        // One bad chapter rejects the whole object, and LoadReward then reads everything as the
        // older shape.
        if (!list) return std::nullopt;
        out[k] = *list;
    }
    return out;
}

// The older shape: chapter -> a JSON text holding the array; a chapter that does not read
// is logged and left out.
Json ReadOlder(const Json& stored) {
    Json out = Json::object();
    for (const auto& [k, v] : stored.items()) {
        std::optional<Json> inner = v.is_string() ? JsonUtil::Parse(v.get<std::string>(), "pass pay") : std::nullopt;
        std::optional<Json> list = inner ? RepairList(*inner) : std::nullopt;
        if (!list) {
            Log::Error("pass pay chapter " + k + " of the older shape does not read; it starts afresh");
            // LoadReward later gives the chapter locked rows if the table has it.
            continue;
        }
        out[k] = *list;
    }
    return out;
}

Json FreshReward() {
    Json out = Json::object();
    int s = 0;
    for (const auto& [c, rows] : S().groupedData) {
        const int n = static_cast<int>(rows.size());
        Json list = Json::array();
        for (const PayPassClass& row : rows) {
            // s counts the rows of the chapters before this one, which turns an id that runs on
            // across chapters into a number within its own. After a first chapter of 10 rows, id
            // 11 gives 1; a difference of 0 is replaced by n.
            const int d = row.id - s;
            list.push_back(NewRow(d == 0 ? n : d));
        }
        out[std::to_string(c)] = list;
        s += n;
    }
    return out;
}

void LoadReward() {
    const std::string text = UserProfile::getOtherLocalStorage(Quillmoor_PassPayDB::kReward);
    // The marker tells which shape is stored: only with it is the current shape tried.
    const bool marked = !UserProfile::getOtherLocalStorage(Quillmoor_PassPayDB::kMarker).empty();
    std::optional<Json> stored = text.empty() ? std::nullopt : JsonUtil::Parse(text, "pass pay");
    if (!text.empty() && (!stored || !stored->is_object())) {
        OfferState::KeepAside(Quillmoor_PassPayDB::kReward, text, "IS NO JSON OBJECT");
        stored.reset();
    }
    if (!stored) {
        // Without the marker the next load would take these arrays for the older shape, where a
        // chapter must be a text, and drop the progress in all of them.
        UserProfile::setOtherLocalStorage(Quillmoor_PassPayDB::kMarker, "fixed");
        S().reward = FreshReward();
        SaveReward();
        return;
    }
    std::optional<Json> current = marked ? ReadCurrent(*stored) : std::nullopt;
    if (marked && !current) Log::Error("pass pay the stored state is not of the current shape; read as the older one");
    S().reward = current ? *current : ReadOlder(*stored);
    // Table chapters the stored state lacks start with nothing reached.
    for (const auto& [c, rows] : S().groupedData) {
        const std::string key = std::to_string(c);
        if (S().reward->contains(key)) continue;
        Json list = Json::array();
        for (std::size_t k = 0; k < rows.size(); ++k) list.push_back(NewRow(static_cast<int>(k) + 1));
        (*S().reward)[key] = list;
    }
    SaveReward();
    // What was just saved is in the current shape, so the next load must find the marker. When
    // ReadCurrent succeeded, it was already there.
    if (!current) UserProfile::setOtherLocalStorage(Quillmoor_PassPayDB::kMarker, "fixed");
}

std::optional<Json> LoadFlags(const char* name) {
    Json flags = OfferState::ReadObject(name).value_or(Json::object());
    // Adds "0" for chapters new to the table and keeps flags already stored, even those of
    // chapters the table does not have.
    for (const auto& [c, rows] : S().groupedData)
        if (!flags.contains(std::to_string(c))) flags[std::to_string(c)] = "0";
    OfferState::WriteObject(name, flags);
    return flags;
}

int ReadFlag(const std::optional<Json>& flags, int chapter) {
    // -1 means that the flags are not loaded; 0 covers both a tier not bought and an unknown
    // chapter.
    if (!flags) return -1;
    const Json* v = JsonUtil::Member(*flags, std::to_string(chapter));
    return v ? OfferState::CodeOf(*v) : 0;
}

void SetFlag(std::optional<Json>& flags, const char* name, int chapter, int value) {
    if (!flags || !Chapter(chapter)) return;
    for (const auto& [c, rows] : S().groupedData) {
        const std::string key = std::to_string(c);
        if (!flags->contains(key)) (*flags)[key] = "0";
        if (c != chapter) continue;
        // A lower value is refused, so a tier at 1 cannot go back to 0. The loop still goes on,
        // and the object is written at the end.
        if (OfferState::CodeOf((*flags)[key]) > value) {
            Log::Warning("pass pay tier of chapter " + key + " stays bought");
            continue;
        }
        (*flags)[key] = std::to_string(value);
    }
    OfferState::WriteObject(name, *flags);
}

// Unlocks the reached levels of one chapter; false when its stage is still locked.
bool Unlock(int chapter) {
    // Stage types count from 0 and chapters from 1, so chapter 1 asks for stage type 0.
    const auto records =
        UserProfile::GetLevelProgress_Light(static_cast<Enums::StageType>(chapter - 1), true);
    if (records.empty()) return false;
    const int reached = static_cast<int>(records.size());
    const std::vector<PayPassClass>* rows = Chapter(chapter);
    // A chapter with progress but no table rows is not locked, so it must not end the loop in
    // CheckData.
    if (!rows) return true;
    using Q = Quillmoor_PassPayDB;
    for (int k = 1; k <= static_cast<int>(rows->size()); ++k) {
        // These reads also append missing rows up to k. The setters below ignore a level beyond
        // the list, so without the reads a level added to the table could not be unlocked.
        const int free = Q::GetPassPayStageLevelItemRewardState(chapter, k, 0);
        const int pay = Q::GetPassPayStageLevelItemRewardState(chapter, k, 1);
        const int sec = Q::GetPassPayStageLevelItemRewardState(chapter, k, 2);
        const int payBought = Q::GetSimpleStatePassPayStage(chapter);
        const int secBought = Q::GetSimpleStateSecPassPayStage(chapter);
        // The rows are sorted by level, so the first one out of reach ends the search. With levels
        // 3, 6 and 9 and 7 records, the first two are unlocked.
        if ((*rows)[static_cast<std::size_t>(k - 1)].level > reached) break;
        if (free == 0) Q::SetPassPayStageLevelItemReWardState(chapter, k, 0, 1);
        // Only a locked code is raised, so claimed rewards stay claimed. The loop starts at level
        // 1 each time, so a tier bought late opens all levels already reached.
        if (pay == 0 && payBought == 1) Q::SetPassPayStageLevelItemReWardState(chapter, k, 1, 1);
        if (sec == 0 && secBought == 1) Q::SetPassPayStageLevelItemReWardState(chapter, k, 2, 1);
    }
    return true;
}

int Summary(const Json& list) {
    bool open = false;
    for (const Json& row : list) {
        for (const char* tier : kTiers) {
            const int code = Code(row, tier);
            // One claimable reward decides the result at once. Otherwise a locked one gives 0, and
            // 2 means all claimed, as for an empty list: codes 2, 1, 0 give 1, while 2, 2, 0 give
            // 0.
            if (code == 1) return 1;
            if (code == 0) open = true;
        }
    }
    return open ? 0 : 2;
}

// Edits through this pointer change the live state, but they are not stored until SaveReward runs.
Json* ListOf(int chapter) {
    if (!S().reward) return nullptr;
    auto it = S().reward->find(std::to_string(chapter));
    return it == S().reward->end() || !it->is_array() ? nullptr : &*it;
}

}  // namespace

void Quillmoor_PassPayDB::Init() { InitFromText(ConfigReader::Instance().ReadJsonByResources(kTablePath)); }

void Quillmoor_PassPayDB::InitFromText(std::string_view tableText) {
    PassState& s = S();
    // Starting empty keeps a second Init from adding its rows to those of the first.
    s = PassState{};
    s.passPayData = ConfigReader::Instance().ParseConfig<PayPassClass>(tableText, kTablePath);
    for (const PayPassClass& row : s.passPayData) {
        auto it = std::find_if(s.groupedData.begin(), s.groupedData.end(), [&](const auto& g) { return g.first == row.chapter; });
        if (it == s.groupedData.end()) s.groupedData.push_back({row.chapter, {row}});
        else it->second.push_back(row);
    }
    // Saved codes are matched to rows by position, so rows with equal levels must keep their table
    // order.
    for (auto& [c, rows] : s.groupedData)
        std::stable_sort(rows.begin(), rows.end(), [](const PayPassClass& a, const PayPassClass& b) { return a.level < b.level; });
    UserProfile::SaveScope oneCommit;
    // The loaders take chapters and row counts from groupedData, so grouping and sorting have to
    // be finished here.
    LoadReward();
    s.stage = LoadFlags(kStage);
    s.secStage = LoadFlags(kSecStage);
}

void Quillmoor_PassPayDB::CheckData() {
    if (S().groupedData.empty()) return;
    UserProfile::SaveScope oneCommit;
    // The first chapter without progress ends the whole check; chapters after it are not looked
    // at.
    for (const auto& [c, rows] : S().groupedData)
        if (!Unlock(c)) return;
    // The setters have saved their own changes; this write also stores rows that reads merely
    // appended.
    SaveReward();
}

void Quillmoor_PassPayDB::CheckStageData(int chapter) {
    if (S().groupedData.empty()) return;
    UserProfile::SaveScope oneCommit;
    Unlock(chapter);
}

void Quillmoor_PassPayDB::SetSimpleStatePassPayStage(int chapter, int value) { SetFlag(S().stage, kStage, chapter, value); }
void Quillmoor_PassPayDB::SetSimpleStateSecPassPayStage(int chapter, int value) {
    SetFlag(S().secStage, kSecStage, chapter, value);
}
int Quillmoor_PassPayDB::GetSimpleStatePassPayStage(int chapter) { return ReadFlag(S().stage, chapter); }
int Quillmoor_PassPayDB::GetSimpleStateSecPassPayStage(int chapter) { return ReadFlag(S().secStage, chapter); }

int Quillmoor_PassPayDB::GetPassPayStageLevelItemRewardState(int chapter, int levelId, int tier) {
    Json* list = ListOf(chapter);
    if (!list || tier < 0 || tier > 2 || levelId < 1) return -1;
    // A read past the end grows the list in memory without saving it: with 3 rows, asking for
    // level 5 adds 4 and 5 and returns 0.
    if (levelId > static_cast<int>(list->size())) {
        // Appended rows keep counting on from the stored list, so every row keeps its number.
        for (int k = static_cast<int>(list->size()) + 1; k <= levelId; ++k) list->push_back(NewRow(k));
        return 0;
    }
    return Code((*list)[static_cast<std::size_t>(levelId - 1)], kTiers[tier]);
}

void Quillmoor_PassPayDB::SetPassPayStageLevelItemReWardState(int chapter, int levelId, int tier, int value) {
    Json* list = ListOf(chapter);
    if (!list || tier < 0 || tier > 2 || levelId < 1 || levelId > static_cast<int>(list->size())) return;
    Json& row = (*list)[static_cast<std::size_t>(levelId - 1)];
    // Setting the same code again is allowed, but going from 2 to 1 is refused, so a claimed
    // reward cannot be claimed twice.
    if (Code(row, kTiers[tier]) > value) {
        Log::Warning("pass pay level " + std::to_string(levelId) + " of chapter " + std::to_string(chapter) +
                     " does not move back");
        return;
    }
    row[kTiers[tier]] = std::to_string(value);
    SaveReward();
}

void Quillmoor_PassPayDB::GetAllRewards(int chapter) {
    std::vector<int>* lists[3] = {&GeneralManager::NowStorePassPayFreeGiftIndex, &GeneralManager::NowStorePassPayPayGiftIndex,
                                  &GeneralManager::NowStorePassPaySecPayGiftIndex};
    // Cleared before the chapter is looked up, so an unknown chapter leaves empty lists and not
    // the levels of an earlier call.
    for (auto* l : lists) l->clear();
    Json* list = ListOf(chapter);
    if (!list) return;
    UserProfile::SaveScope oneCommit;
    const int n = static_cast<int>(list->size());
    for (int k = 1; k <= n; ++k)
        for (int tier = 0; tier < 3; ++tier)
            if (GetPassPayStageLevelItemRewardState(chapter, k, tier) == 1) {
                // Only level numbers are noted here; granting the rewards is left to the code that
                // reads the lists. It must read them before the next call, which clears them and
                // no longer finds these levels.
                lists[tier]->push_back(k);
                SetPassPayStageLevelItemReWardState(chapter, k, tier, 2);
            }
}

int Quillmoor_PassPayDB::GetStageStatePassPayRewardState(int chapter) {
    if (!S().reward) return 0;
    Json* list = ListOf(chapter);
    // A chapter without a list gives the same 2 as one with everything claimed.
    return list ? Summary(*list) : 2;
}

int Quillmoor_PassPayDB::GetStateAllPassPayRewardState() {
    if (!S().reward) return 0;
    bool open = false;
    // Chapters are tried as 1 up to the number stored, so their numbers must run from 1 without
    // gaps.
    for (std::size_t c = 1; c <= S().reward->size(); ++c) {
        Json* list = ListOf(static_cast<int>(c));
        if (!list) continue;
        const int v = Summary(*list);
        if (v == 1) return 1;
        if (v == 0) open = true;
    }
    return open ? 0 : 2;
}

int Quillmoor_PassPayDB::GetUtilLockLevelID(int chapter) {
    if (!S().reward) return -1;
    Json* list = ListOf(chapter);
    if (!list || list->empty()) return -2;
    // Only the free tier counts. When none is locked, the last row decides: -1 if its free reward
    // is claimed, else -2, which also stands for a missing or empty chapter.
    for (const Json& row : *list)
        if (Code(row, "free") == 0) return Code(row, "id");
    return Code(list->back(), "free") == 2 ? -1 : -2;
}

int Quillmoor_PassPayDB::GetPassPayLevelItemReWardCountByID(int chapter) {
    const auto* rows = Chapter(chapter);
    return rows ? static_cast<int>(rows->size()) : 0;
}

int Quillmoor_PassPayDB::GetPassPayLevelItemLevelNum(int chapter, int levelId) {
    const auto* rows = Chapter(chapter);
    if (!rows || levelId < 1 || levelId > static_cast<int>(rows->size())) return 0;
    return (*rows)[static_cast<std::size_t>(levelId - 1)].level;
}

std::vector<int> Quillmoor_PassPayDB::GetSimplePassPayItemInfromatinoByName(int chapter, int levelId, int tier, int,
                                                                           const OfferTable::Keys& keys) {
    // One value per key, in the order of the keys; an unknown chapter or level leaves them all 0.
    std::vector<int> out(keys.size(), 0);
    const auto* rows = Chapter(chapter);
    if (!rows || levelId < 1 || levelId > static_cast<int>(rows->size())) return out;
    const PayPassClass& row = (*rows)[static_cast<std::size_t>(levelId - 1)];
    // A tier other than 0 or 1 reads the "secpay" columns.
    const int item = tier == 0 ? row.freeId : tier == 1 ? row.payId : row.secpayId;
    const int num = tier == 0 ? row.freeNum : tier == 1 ? row.payNum : row.secpayNum;
    // The amount comes from the pass row, while other keys are looked up as properties of the item
    // itself.
    for (std::size_t i = 0; i < keys.size(); ++i)
        out[i] = keys[i] == Enums::MatchDBItemPro::num ? num
                                                       : Quillmoor_ItemForGame::GetInstance().GetGameItemEnumByItem(item, keys[i]);
    return out;
}

int Quillmoor_PassPayDB::GetPayIDByStage(int chapter, std::string_view payType) {
    const auto* rows = Chapter(chapter);
    if (!rows || rows->empty()) return 0;
    // Only the chapter's first row after sorting, the one with its lowest level, is read for these
    // values.
    if (payType == "money") return rows->front().money;
    if (payType == "secmoney") return rows->front().secmoney;
    return 0;
}

void Quillmoor_PassPayDB::BuyTier(int chapter, int tier) {
    // The flag has to be set before CheckStageData, because Unlock reads it. In the other order,
    // levels already reached would stay locked in the new tier until a later check.
    UserProfile::SaveScope oneCommit;
    if (tier == 1) SetSimpleStatePassPayStage(chapter, 1);
    else if (tier == 2) SetSimpleStateSecPassPayStage(chapter, 1);
    else return;
    CheckStageData(chapter);
}

// Clears only the memory; the stored keys stay and are read again by the next Init.
void Quillmoor_PassPayDB::ResetForTests() { S() = PassState{}; }

}  // namespace qm
