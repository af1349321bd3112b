/*
 * Keeps a paid order's offer change from being made twice for a recorded id. Apply strips quotes
 * from the id and asks WasApplied, which looks in the stored JSON array and then in the grant
 * ledger. Only a new order runs the change, and its id joins the array before the final save.
 */
#include "offers/catalogue/state/OfferOrders.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/device/Json.h"
#include "platform/device/Preferences.h"
#include "profile/UserProfile.h"
#include "sdk/OrsinaSDK_GrantedOrders.h"

namespace qm {

std::vector<std::string> OfferOrders::Applied() {
    std::vector<std::string> out;
    const std::string text = Preferences::GetString(kRecordKey, "");
    if (text.empty()) return out;
    std::optional<Json> parsed = JsonUtil::Parse(text, kRecordKey);
    if (!parsed || !parsed->is_array()) {
        // The next recorded order rewrites the key from an empty list, so this copy is what
        // remains of the old text.
        Log::Error("THE RECORD OF OFFER ORDERS DOES NOT READ; IT IS KEPT AS " + std::string(kRecordKey) + "_unread");
        Preferences::SetString(std::string(kRecordKey) + "_unread", text);
        return out;
    }
    for (const Json& id : *parsed)
        if (id.is_string()) out.push_back(id.get<std::string>());
    return out;
}

bool OfferOrders::WasApplied(std::string_view orderId) {
    const std::string id = OrsinaSDK_GrantedOrders::StripQuotes(orderId);
    if (id.empty()) return false;
    const std::vector<std::string> ids = Applied();
    return std::find(ids.begin(), ids.end(), id) != ids.end() || OrsinaSDK_GrantedOrders::WasGranted(id);
}

bool OfferOrders::Apply(std::string_view orderId, const std::function<void()>& change) {
    const std::string id = OrsinaSDK_GrantedOrders::StripQuotes(orderId);
    if (WasApplied(id)) {
        Log::Warning("OFFER ORDER " + Log::Printable(id) + " WAS DELIVERED BEFORE; ITS OFFER STATE STAYS AS IT IS");
        return false;
    }
    // Opened before the change runs, so saves made inside the change join the commit that holds
    // the record.
    UserProfile::SaveScope oneCommit;
    if (change) change();
    if (!id.empty()) {
        std::vector<std::string> ids = Applied();
        ids.push_back(id);
        // With 201 ids after the push, the first is erased: the oldest go, the newest 200 stay.
        if (ids.size() > kKept) ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(kKept));
        Json list = Json::array();
        for (const std::string& s : ids) list.push_back(s);
        Preferences::SetString(kRecordKey, JsonUtil::Dump(list));
    }
    UserProfile::Save();
    return true;
}

}  // namespace qm
