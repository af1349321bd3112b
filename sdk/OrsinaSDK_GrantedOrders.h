#pragma once
#include <set>
#include <string>
#include <string_view>

namespace qm {

// The one place that decides whether a paid order may be handed to the game's grant
// routine, so that a paid order is granted exactly once however its confirmations arrive
// (an order query, a batch query, a replay from the Java side, a repeated or late reply).
//
// Rules it keeps:
// - An order id (double quotes removed) is granted at most once per install: once the game
//   has called its completion action the id is kept in the publisher storage under the
//   prefixed key "orsina_GrantedOrders" (a JSON array of ids, mirrored into the cloud
//   archive like the order records), and every later confirmation of it is refused.
// - While a grant of an id is open (handed to the game, completion not yet called) or a
//   request about it is open, a second one is refused; this is memory of the run only.
// - Ids that are empty are never kept in the ledger (there is nothing to recognise them by);
//   they are still kept from running twice at the same time.
class OrsinaSDK_GrantedOrders {
public:
    static constexpr const char* kLedgerKey = "orsina_GrantedOrders";

    static std::string StripQuotes(std::string_view orderId);

    // The id's grant has completed in this install.
    static bool WasGranted(std::string_view orderId);
    // Records a completed grant (idempotent).
    static void MarkGranted(std::string_view orderId);

    // Claims the id for one open step (a query, a grant or a status update); false when a
    // step of the same id is already open.
    static bool TryBegin(std::string_view orderId);
    static void End(std::string_view orderId);
    static bool IsOpen(std::string_view orderId);

    // Forgets the open steps (tests; a new run).
    static void ResetForTests();

private:
    static std::set<std::string>& Open();
};

}  // namespace qm
