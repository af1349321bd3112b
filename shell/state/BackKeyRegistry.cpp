/*
 * Keeps the back key's handlers in one shared table that the setters fill and the routing queries.
 * An empty function counts as no entry in every lookup.
 */
#include "shell/state/BackKeyRegistry.h"

#include <map>

namespace qm {

namespace {

struct Table {
    std::map<std::string, BackKeyRegistry::Blocker> blockers;
    // The map iterates by ascending key, which is what gives the overlays their rank order.
    std::map<int, BackKeyRegistry::Overlay> overlays;
    std::map<Enums::ScreenState, BackKeyRegistry::Row> rows;
};

Table& T() {
    // Built on first use, so a registration during static initialisation already finds the table.
    static Table table;
    return table;
}

}  // namespace

void BackKeyRegistry::SetBlocker(const std::string& name, Blocker blocker) { T().blockers[name] = std::move(blocker); }
void BackKeyRegistry::SetOverlay(int rank, Overlay overlay) { T().overlays[rank] = std::move(overlay); }
void BackKeyRegistry::SetRow(Enums::ScreenState state, Row row) { T().rows[state] = std::move(row); }

bool BackKeyRegistry::Blocked() {
    for (const auto& [name, blocker] : T().blockers)
        if (blocker && blocker()) return true;
    return false;
}

bool BackKeyRegistry::OfferToOverlays() {
    for (const auto& [rank, overlay] : T().overlays)
        if (overlay && overlay()) return true;
    return false;
}

bool BackKeyRegistry::HasOverlay(int rank) {
    auto it = T().overlays.find(rank);
    return it != T().overlays.end() && it->second;
}

const BackKeyRegistry::Row* BackKeyRegistry::FindRow(Enums::ScreenState state) {
    auto it = T().rows.find(state);
    // The pointer leads into the map: adding other states leaves it valid, Clear does not.
    return it == T().rows.end() || !it->second ? nullptr : &it->second;
}

void BackKeyRegistry::Clear() { T() = Table{}; }

}  // namespace qm
