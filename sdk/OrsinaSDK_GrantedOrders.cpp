#include "sdk/OrsinaSDK_GrantedOrders.h"

#include <algorithm>
#include <optional>

#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/Log.h"
#include "platform/device/Json.h"
#include "platform/device/Preferences.h"

namespace qm {
namespace {

constexpr const char* kGranted = "granted";
constexpr const char* kAcked = "acked";

// The ledger object, or nothing when the stored text cannot be read.
std::optional<Json> ReadLedger() {
    const std::string text = Preferences::GetString(OrsinaSDK_GrantedOrders::kLedgerKey, "");
    if (text.empty()) return Json::object();
    std::optional<Json> parsed = JsonUtil::Parse(text, OrsinaSDK_GrantedOrders::kLedgerKey);
    if (!parsed || !parsed->is_object()) {
        Log::Error("PAY LEDGER IS NOT A JSON OBJECT; LEFT AS IT IS AND EVERY ORDER IS HELD BACK");
        return std::nullopt;
    }
    return parsed;
}

// The earlier ledger's ids: true when the id is there, nothing when it cannot be read.
std::optional<bool> InLegacyLedger(const std::string& id) {
    OrsinaSDK_StorageMgr& storage = OrsinaSDK_StorageMgr::GetInstance();
    if (!storage.JudgeHasKey(OrsinaSDK_GrantedOrders::kLegacyLedgerKey, true)) return false;
    const std::string text = storage.GetString(OrsinaSDK_GrantedOrders::kLegacyLedgerKey, "", true);
    if (text.empty()) return false;
    std::optional<Json> parsed = JsonUtil::Parse(text, OrsinaSDK_GrantedOrders::kLegacyLedgerKey);
    if (!parsed || !parsed->is_array()) return std::nullopt;
    for (const Json& e : *parsed)
        if (e.is_string() && e.get<std::string>() == id) return true;
    return false;
}

void WriteLedger(const Json& ledger) { Preferences::SetString(OrsinaSDK_GrantedOrders::kLedgerKey, ledger.dump()); }

}  // namespace

std::string OrsinaSDK_GrantedOrders::StripQuotes(std::string_view orderId) {
    std::string out(orderId);
    out.erase(std::remove(out.begin(), out.end(), '"'), out.end());
    return out;
}

OrsinaSDK_GrantedOrders::State OrsinaSDK_GrantedOrders::StateOf(std::string_view orderId) {
    const std::string id = StripQuotes(orderId);
    if (id.empty()) return State::None;
    const std::optional<Json> ledger = ReadLedger();
    if (!ledger) return State::Unreadable;
    if (const Json* e = JsonUtil::Member(*ledger, id); e && e->is_string()) {
        if (e->get<std::string>() == kAcked) return State::Acknowledged;
        if (e->get<std::string>() == kGranted) return State::Granted;
    }
    const std::optional<bool> legacy = InLegacyLedger(id);
    if (!legacy) return State::Unreadable;
    return *legacy ? State::Acknowledged : State::None;
}

bool OrsinaSDK_GrantedOrders::WasGranted(std::string_view orderId) { return StateOf(orderId) != State::None; }

bool OrsinaSDK_GrantedOrders::MarkGranted(std::string_view orderId) {
    const std::string id = StripQuotes(orderId);
    if (id.empty()) return Preferences::WaitForWrites();
    std::optional<Json> ledger = ReadLedger();
    if (!ledger) return false;
    if (const Json* e = JsonUtil::Member(*ledger, id); !(e && e->is_string() && e->get<std::string>() == kAcked)) {
        (*ledger)[id] = kGranted;
        WriteLedger(*ledger);
    }
    // One commit for the grant the game has just made and its entry.
    Preferences::Save();
    if (!Preferences::WaitForWrites()) {
        Log::Error("PAY LEDGER: THE GRANT OF ORDER " + id + " IS NOT ON THE DISK; ITS DELIVERY IS NOT CONFIRMED");
        return false;
    }
    return true;
}

bool OrsinaSDK_GrantedOrders::RecordGrant(std::string_view orderId) {
    const std::string id = StripQuotes(orderId);
    if (id.empty()) return true;
    if (StateOf(id) != State::None) return false;
    std::optional<Json> ledger = ReadLedger();
    if (!ledger) return false;
    (*ledger)[id] = kGranted;
    WriteLedger(*ledger);
    return true;
}

void OrsinaSDK_GrantedOrders::MarkAcknowledged(std::string_view orderId) {
    const std::string id = StripQuotes(orderId);
    if (id.empty()) return;
    std::optional<Json> ledger = ReadLedger();
    if (!ledger) return;
    (*ledger)[id] = kAcked;
    WriteLedger(*ledger);
    Preferences::Save();
}

std::vector<std::string> OrsinaSDK_GrantedOrders::Unacknowledged() {
    std::vector<std::string> out;
    const std::optional<Json> ledger = ReadLedger();
    if (!ledger) return out;
    for (auto it = ledger->begin(); it != ledger->end(); ++it)
        if (it.value().is_string() && it.value().get<std::string>() == kGranted) out.push_back(it.key());
    std::sort(out.begin(), out.end());
    return out;
}

bool OrsinaSDK_GrantedOrders::TryBegin(std::string_view orderId) {
    return Open().insert(StripQuotes(orderId)).second;
}

void OrsinaSDK_GrantedOrders::End(std::string_view orderId) { Open().erase(StripQuotes(orderId)); }

bool OrsinaSDK_GrantedOrders::IsOpen(std::string_view orderId) { return Open().count(StripQuotes(orderId)) > 0; }

void OrsinaSDK_GrantedOrders::ResetForTests() { Open().clear(); }

std::set<std::string>& OrsinaSDK_GrantedOrders::Open() {
    static std::set<std::string> open;
    return open;
}

}  // namespace qm
