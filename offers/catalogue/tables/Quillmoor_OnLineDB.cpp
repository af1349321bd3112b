/*
 * Accumulates online time in milliseconds and turns it into claimable gifts. SaveOnLineData is the
 * accounting step: on entry it restarts the clock mark, and on later calls it adds the time since
 * that mark and then lets Unlock open a gift. The mark, the total and the gift codes live in the
 * profile's storage, so progress outlasts the session. Init must have completed the stored codes
 * before a gift can change state, because setOnLineReWard ignores ids that have no entry.
 */
#include "offers/catalogue/tables/Quillmoor_OnLineDB.h"

#include <chrono>
#include <cstdio>

#include "framework/time/OrsinaSDK_TimeTool.h"
#include "offers/catalogue/state/OfferState.h"
#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "platform/core/Log.h"
#include "profile/UserProfile.h"

namespace qm {

namespace {
// A stored count; "" (and a text that is no whole number, logged and kept aside) is none.
std::optional<std::int64_t> StoredMs(const char* key) {
    const std::string text = UserProfile::getOtherLocalStorage(key);
    if (text.empty()) return std::nullopt;
    try {
        std::size_t used = 0;
        const long long v = std::stoll(text, &used);
        // stoll stops at the first character it cannot use, so "12ab" parses as 12 with two
        // characters used. Comparing with the full length rejects such text.
        if (used == text.size()) return v;
    } catch (const std::exception&) {
    }
    OfferState::KeepAside(key, text, "no whole number");
    return std::nullopt;
}
}  // namespace

OfferTable& Quillmoor_OnLineDB::Table() {
    static OfferTable table;
    return table;
}

std::int64_t Quillmoor_OnLineDB::DeviceMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(OrsinaSDK_TimeTool::DeviceNow().time_since_epoch()).count();
}

void Quillmoor_OnLineDB::Init() {
    SaveOnLineData(true);
    Table().Load(kPath);
    std::optional<Json> object = OfferState::ReadObject(kState);
    Json state = object.value_or(Json::object());
    // Only missing gifts are added as locked; codes already stored keep their value.
    for (int id : Table().Ids())
        if (!state.contains(std::to_string(id))) state[std::to_string(id)] = "0";
    OfferState::WriteObject(kState, state);
}

void Quillmoor_OnLineDB::SaveOnLineData(bool entering) {
    const std::int64_t now = DeviceMs();
    // Groups the writes below, including those made by Unlock, so that the total and the clock
    // mark are not saved apart. A new total with an old mark would count the same span twice.
    UserProfile::SaveScope oneCommit;
    if (entering) {
        // Moving the mark to now before it is read back below makes the difference zero, which is
        // how the time away is left out.
        UserProfile::setOtherLocalStorage(kNowTime, std::to_string(now));
        const std::optional<std::int64_t> total = StoredMs(kAccumulated);
        // Accounting has not started, so the total begins at 0 and there is nothing to unlock yet.
        if (!total || *total == -1) {
            UserProfile::setOtherLocalStorage(kAccumulated, "0");
            return;
        }
    }
    const std::optional<std::int64_t> last = StoredMs(kNowTime);
    std::int64_t total = StoredMs(kAccumulated).value_or(0);
    if (total < 0) total = 0;
    // A device clock set back counts nothing rather than taking time away.
    if (last && now > *last) total += now - *last;
    UserProfile::setOtherLocalStorage(kAccumulated, std::to_string(total));
    UserProfile::setOtherLocalStorage(kNowTime, std::to_string(now));
    Unlock();
}

void Quillmoor_OnLineDB::Unlock() {
    const std::int64_t total = GetNowPivarimOnLineTime();
    for (int id : Table().Ids()) {
        // Durations are seconds and the total is milliseconds: a duration of 60 is due at 60000
        // and not at 59999. The cast comes before the multiplication because a 32-bit product
        // would overflow above 2147483 seconds. Gifts already claimable or claimed are passed
        // over.
        if (static_cast<std::int64_t>(GetOnLineDurationByID(id)) * 1000 > total || GetSimpleStateOnLineReward(id) != 0)
            continue;
        setOnLineReWard(id, 1);
        // Either grid may not exist at this moment, so each is checked before its button is
        // refreshed.
        if (Quillmoor_StoreGridWidget* grid = Quillmoor_StoreGridWidget::Instance().Get()) grid->UpdateCheckButton();
        if (Quillmoor_LeftStoreGridWidget* grid = Quillmoor_LeftStoreGridWidget::Instance().Get()) grid->UpdateCheckButton();
        // Stops after one gift. If two are due, the second opens at the next accounting.
        return;
    }
}

int Quillmoor_OnLineDB::GetOnLineReWardCountByID() { return static_cast<int>(Table().Ids().size()); }
int Quillmoor_OnLineDB::GetOnLineDurationByID(int id) { return Table().Int(id, "duration"); }
std::int64_t Quillmoor_OnLineDB::GetNowPivarimOnLineTime() { return StoredMs(kAccumulated).value_or(0); }
int Quillmoor_OnLineDB::GetSimpleStateOnLineReward(int id) { return OfferState::Get(kState, id); }

// Writes a fresh object built from the table's ids: the given id gets the new value, other gifts
// keep their code or start at "0", and stored ids the table does not list are dropped.
void Quillmoor_OnLineDB::setOnLineReWard(int id, int value) {
    std::optional<Json> object = OfferState::ReadObject(kState);
    if (!object || !object->contains(std::to_string(id))) return;
    Json rebuilt = Json::object();
    for (int tid : Table().Ids()) {
        const std::string key = std::to_string(tid);
        rebuilt[key] = tid == id ? Json(std::to_string(value)) : (object->contains(key) ? (*object)[key] : Json("0"));
    }
    OfferState::WriteObject(kState, rebuilt);
}

// A claimable gift ends the search at once, so the codes 2, 0, 1 give 1, while 2, 0 give 0.
int Quillmoor_OnLineDB::GetStateAllOnLineReward() {
    bool locked = false;
    for (int code : OfferState::Codes(kState)) {
        if (code == 1) return 1;
        if (code == 0) locked = true;
    }
    return locked ? 0 : 2;
}

// Days are folded into the hours: 90061000 ms is one day, one hour, one minute and one second, and
// prints as "25:01:01". Part seconds are cut, so 999 ms prints as "00:00:00".
std::string Quillmoor_OnLineDB::FormatTimeHMS(std::int64_t ms) {
    if (ms <= 0) return "00:00:00";
    const std::int64_t days = ms / 86400000;
    const std::int64_t hours = ms % 86400000 / 3600000;
    const std::int64_t minutes = ms % 3600000 / 60000;
    const std::int64_t seconds = ms % 60000 / 1000;
    char text[48];
    if (days == 0 && hours == 0)
        std::snprintf(text, sizeof text, "00:%02lld:%02lld", static_cast<long long>(minutes), static_cast<long long>(seconds));
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours + 24 * days),
                      static_cast<long long>(minutes), static_cast<long long>(seconds));
    return text;
}

int Quillmoor_OnLineDB::GetOnLineItemCountByIndex(int id) { return Table().RewardCount(id); }
std::vector<int> Quillmoor_OnLineDB::GetSimpleOnLineItemInfromatinoByName(int id, int rewardIndex,
                                                                         const OfferTable::Keys& keys) {
    return Table().RewardFields(id, rewardIndex, keys);
}

}  // namespace qm
