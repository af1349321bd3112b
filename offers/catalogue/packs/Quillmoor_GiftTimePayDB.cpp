/*
 * Keeps each time-limited gift's progress in stored objects keyed by gift id, one object per kind
 * of value. Init fills them from the table's ids, and the setters then change single entries. A
 * gift's clock starts the first time GetStatePointGiftTimesPay finds it on offer, GetShowTimeData
 * turns that start into an end time, and SetSimpleGiftTimeOverStayTime closes the offer.
 * PaidOfferStates holds a copy of the purchase states.
 */
#include "offers/catalogue/packs/Quillmoor_GiftTimePayDB.h"

#include "data/PaidOfferStates.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "offers/catalogue/state/OfferState.h"
#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "profile/UserProfile.h"
#include "shell/state/Quillmoor_LoadTime.h"

namespace qm {

namespace {
// Either grid may be absent, so each is checked before its buttons refresh.
void RefreshGrids() {
    if (Quillmoor_StoreGridWidget* grid = Quillmoor_StoreGridWidget::Instance().Get()) grid->UpdateCheckButton();
    if (Quillmoor_LeftStoreGridWidget* grid = Quillmoor_LeftStoreGridWidget::Instance().Get()) grid->UpdateCheckButton();
}
constexpr std::int64_t kHourMs = 3600000;
}  // namespace

OfferTable& Quillmoor_GiftTimePayDB::Table() {
    static OfferTable table;
    return table;
}

void Quillmoor_GiftTimePayDB::ResetForTests() {
    Table().Clear();
    PaidOfferStates::ResetGiftTimePay();
}

void Quillmoor_GiftTimePayDB::Init() {
    Table().Load(kPath);
    // The table must be loaded first, since its ids decide which entries are filled.
    for (const char* key : {kState, kShowState, kSecondShowState, kStayState, kShowTime}) OfferState::Fill(key, Table().Ids());
    // The mirror is emptied first so that ids from an earlier load do not linger; a negative code
    // is not copied.
    PaidOfferStates::ResetGiftTimePay();
    for (int id : Table().Ids())
        if (const int code = GetSimpleStateGiftTimePay(id); code >= 0) PaidOfferStates::SetGiftTimePay(id, code);
}

// The mirror changes only if the stored write succeeded, which keeps the two in step.
void Quillmoor_GiftTimePayDB::SetSimpleStateGiftTimePay(int id, int value) {
    if (OfferState::Set(kState, Table().Ids(), id, value)) PaidOfferStates::SetGiftTimePay(id, value);
}
void Quillmoor_GiftTimePayDB::SetSimpleShowStateGiftTimePay(int id, int value) { OfferState::Set(kShowState, Table().Ids(), id, value); }
void Quillmoor_GiftTimePayDB::SetSimpleSecondShowStateGiftTimePay(int id, int value) {
    OfferState::Set(kSecondShowState, Table().Ids(), id, value);
}
void Quillmoor_GiftTimePayDB::SetSimpleStayStateGiftTimePay(int id, int value) { OfferState::Set(kStayState, Table().Ids(), id, value); }

// Writes only over an existing entry; with no readable object or no such id the call does nothing.
// The object is rebuilt from the table's ids: with ids 1, 2, 3 and stored entries 1, 2, 9, setting
// 2 keeps 1, adds 3 as "0" and drops 9.
void Quillmoor_GiftTimePayDB::SetSimpleShowTimeGiftTimePay(int id, const std::string& value) {
    std::optional<Json> object = OfferState::ReadObject(kShowTime);
    if (!object || !object->contains(std::to_string(id))) return;
    Json rebuilt = Json::object();
    for (int tid : Table().Ids()) {
        const std::string key = std::to_string(tid);
        rebuilt[key] = tid == id ? Json(value) : (object->contains(key) ? (*object)[key] : Json("0"));
    }
    OfferState::WriteObject(kShowTime, rebuilt);
}

int Quillmoor_GiftTimePayDB::GetSimpleStateGiftTimePay(int id) { return OfferState::Get(kState, id); }
int Quillmoor_GiftTimePayDB::GetSimpleShowStateGiftTimePay(int id) { return OfferState::Get(kShowState, id); }
int Quillmoor_GiftTimePayDB::GetSimpleSecondShowStateGiftTimePay(int id) { return OfferState::Get(kSecondShowState, id); }
int Quillmoor_GiftTimePayDB::GetSimpleStayStateGiftTimePay(int id) { return OfferState::Get(kStayState, id); }

std::string Quillmoor_GiftTimePayDB::GetSimpleShowTimeGiftTimePay(int id) {
    std::optional<Json> object = OfferState::ReadObject(kShowTime);
    if (!object) return {};
    auto it = object->find(std::to_string(id));
    if (it == object->end() || !it->is_string()) return {};
    return it->get<std::string>();
}

void Quillmoor_GiftTimePayDB::SetShowTimeData(int id) { SetSimpleShowTimeGiftTimePay(id, Quillmoor_LoadTime::Now().ToString()); }

// Returns the end of the offer, not its start: shown at 10:00 with a StayTime of 2, it gives 12:00
// (2 * 3600000 ms). A start that is absent, "0" or unparsable is replaced by now and stored, so a
// later call counts from the same moment.
LocalDateTime Quillmoor_GiftTimePayDB::GetShowTimeData(int id) {
    std::string text = GetSimpleShowTimeGiftTimePay(id);
    std::optional<LocalDateTime> shown = text.empty() || text == "0" ? std::nullopt : LocalDateTime::Parse(text);
    if (!shown) {
        shown = Quillmoor_LoadTime::Now();
        SetSimpleShowTimeGiftTimePay(id, shown->ToString());
    }
    return shown->AddMilliseconds(static_cast<std::int64_t>(GetGiftTimePayStayTimeByID(id)) * kHourMs);
}

int Quillmoor_GiftTimePayDB::GetGiftTimePayStayTimeByID(int id) { return Table().Int(id, "StayTime"); }

// Asking has a side effect: the first true answer starts the gift's clock. The limit is judged
// before that, so a gift still held back loses none of its time. Later calls keep the stored
// start.
bool Quillmoor_GiftTimePayDB::GetStatePointGiftTimesPay(int id) {
    if (GetSimpleStateGiftTimePay(id) == 1 || GetSimpleStayStateGiftTimePay(id) == 1) return false;
    if (!Quillmoor_ActionLimitDB::GetInstance().JudgeLimit("GiftTimePay")) return false;
    const std::string shown = GetSimpleShowTimeGiftTimePay(id);
    if (shown.empty() || shown == "0") SetShowTimeData(id);
    return true;
}

// The stay state is set before the refresh, so the grids already see the offer closed;
// GetStatePointGiftTimesPay returns false from then on.
void Quillmoor_GiftTimePayDB::SetSimpleGiftTimeOverStayTime(int id) {
    SetSimpleStayStateGiftTimePay(id, 1);
    RefreshGrids();
}

// A first read stores 0 through SetNotification and so refreshes the grids. The value is written
// before that refresh, so a read made during it finds the key filled and does not start another.
int Quillmoor_GiftTimePayDB::GetNotification() {
    if (UserProfile::getOtherLocalStorage(kNotification).empty()) SetNotification(0);
    return OfferState::GetInt(kNotification);
}

void Quillmoor_GiftTimePayDB::SetNotification(int value) {
    OfferState::SetInt(kNotification, value);
    RefreshGrids();
}

int Quillmoor_GiftTimePayDB::GetGiftTimePayItemCountByIndex(int id) { return Table().RewardCount(id); }
std::vector<int> Quillmoor_GiftTimePayDB::GetSimpleGiftTimePayItemInfromatinoByName(int id, int rewardIndex,
                                                                                   const OfferTable::Keys& keys) {
    return Table().RewardFields(id, rewardIndex, keys);
}

}  // namespace qm
