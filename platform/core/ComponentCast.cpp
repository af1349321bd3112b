/*
 * Creates the cast tables and owns them for the thread that asked.
 */
#include "platform/core/ComponentCast.h"

#include <memory>

namespace qm {

CastTable* CastTable::ForThisThread() {
    thread_local std::vector<std::unique_ptr<CastTable>> owned;
    // Held by pointer, so a table's address stays valid when the vector grows.
    owned.push_back(std::make_unique<CastTable>());
    return owned.back().get();
}

}  // namespace qm
