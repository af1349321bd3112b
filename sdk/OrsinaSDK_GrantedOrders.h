#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The ledger of paid orders: the one place that decides whether a paid order may be handed
// to the game's grant routine and when the payer (the Java side or the publisher's order
// service) may hear that it was delivered, so that a paid order is granted exactly once
// however its confirmations arrive (a live pay reply, a replay, a query, a batch query, a
// repeated or late reply) and whenever the process dies.
//
// Rules it keeps:
// - One entry per real order id (double quotes removed), in the engine preferences under
//   "orsina_PayLedger" (a JSON object id -> "granted" | "acked"). The preferences are never
//   archived: a downloaded archive cannot take a grant back and so hand the order out again.
// - "granted" reaches the disk in the same commit as the grant: the game writes it with
//   RecordGrant in the step that makes the grant, before that step's save, and its
//   completion action commits it (Preferences::WaitForWrites) before anyone is told of the
//   delivery; a game that grants without RecordGrant changes the player's state and runs the
//   completion without committing the store in between. A kill before that commit loses
//   both (the payer replays the order and it is granted then), a kill after it keeps both.
// - "acked" follows the payer's acknowledgement. An order "granted" but not "acked" (the
//   process died in between) is acknowledged again when it shows up next (a replay at the
//   next start, the next order check) and never granted again.
// - While a grant or a request about an id is open, a second one is refused; memory of the
//   run only.
// - Ids that are empty are never kept (there is nothing to recognise them by).
// - An unreadable ledger is left as it is and refuses every order: holding a paid order
//   back loses nothing (the payer keeps it), granting it twice would.
// - The ids of the earlier ledger (publisher storage "orsina_GrantedOrders", written right
//   before their acknowledgement) count as acknowledged.
class OrsinaSDK_GrantedOrders {
public:
    static constexpr const char* kLedgerKey = "orsina_PayLedger";
    static constexpr const char* kLegacyLedgerKey = "orsina_GrantedOrders";

    enum class State { None, Granted, Acknowledged, Unreadable };

    static std::string StripQuotes(std::string_view orderId);

    static State StateOf(std::string_view orderId);
    // The id's grant has been made in this install (or the ledger cannot tell).
    static bool WasGranted(std::string_view orderId);
    // Records the grant and commits it to the disk; false when it is not on the disk (the
    // commit failed, or the ledger is unreadable): then nobody may be told of the delivery.
    static bool MarkGranted(std::string_view orderId);
    // Writes the grant's entry without saving, for a game that makes the grant and saves it
    // in the same step: the grant's own save then commits the entry with it, so no commit
    // holds the one without the other. False (nothing written) when the ledger is unreadable
    // or the id was granted before: the grant must not be made.
    static bool RecordGrant(std::string_view orderId);
    // Records the payer's acknowledgement (saved, not waited for: losing it only means
    // one more acknowledgement).
    static void MarkAcknowledged(std::string_view orderId);
    // Granted, not yet acknowledged, in the order of their ids.
    static std::vector<std::string> Unacknowledged();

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
