#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// A paid order's change of offer state (a card activated, a pass or fund tier bought, a pack
// marked bought), made once per order id. The change and the order's record are written in
// one commit of the preferences, so a kill leaves both or neither: an order replayed after a
// kill that kept them changes nothing again. The record lives in the engine preferences
// under kRecordKey (never in the cloud archive, which could otherwise take it back); an order
// the grant ledger already knows as granted is not changed again either. The last kKept ids
// are kept.
class OfferOrders {
public:
    static constexpr const char* kRecordKey = "offers_AppliedOrders";
    static constexpr std::size_t kKept = 200;

    // Runs `change` unless the order's change was made before; false when it was (logged).
    // An empty id (an order that cannot be recognised) runs the change without a record.
    static bool Apply(std::string_view orderId, const std::function<void()>& change);
    static bool WasApplied(std::string_view orderId);
    static std::vector<std::string> Applied();
};

}  // namespace qm
