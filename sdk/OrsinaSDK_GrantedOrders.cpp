#include "sdk/OrsinaSDK_GrantedOrders.h"

#include <algorithm>

#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/Log.h"
#include "platform/device/Json.h"

namespace qm {
namespace {

Json ReadLedger() {
    const std::string text = OrsinaSDK_StorageMgr::GetInstance().GetString(OrsinaSDK_GrantedOrders::kLedgerKey, "", true);
    if (text.empty()) return Json::array();
    std::optional<Json> parsed = JsonUtil::Parse(text, OrsinaSDK_GrantedOrders::kLedgerKey);
    if (!parsed || !parsed->is_array()) {
        // Kept as it is: an unreadable ledger must not turn into an empty one that grants again.
        Log::Error("GRANTED ORDER LEDGER IS NOT A JSON ARRAY; EVERY ORDER IS HELD BACK");
        return Json();
    }
    return *parsed;
}

}  // namespace

std::string OrsinaSDK_GrantedOrders::StripQuotes(std::string_view orderId) {
    std::string out(orderId);
    out.erase(std::remove(out.begin(), out.end(), '"'), out.end());
    return out;
}

bool OrsinaSDK_GrantedOrders::WasGranted(std::string_view orderId) {
    const std::string id = StripQuotes(orderId);
    if (id.empty()) return false;
    const Json ledger = ReadLedger();
    if (!ledger.is_array()) return true;  // unreadable: refuse rather than grant twice
    for (const Json& e : ledger)
        if (e.is_string() && e.get<std::string>() == id) return true;
    return false;
}

void OrsinaSDK_GrantedOrders::MarkGranted(std::string_view orderId) {
    const std::string id = StripQuotes(orderId);
    if (id.empty() || WasGranted(id)) return;
    Json ledger = ReadLedger();
    if (!ledger.is_array()) return;
    ledger.push_back(id);
    OrsinaSDK_StorageMgr::GetInstance().SetString(kLedgerKey, ledger.dump(), true);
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
