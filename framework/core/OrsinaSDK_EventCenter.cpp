/*
 * Holds the event bus's non-template parts: the mismatch log shared by its typed lookups, and a
 * count that needs no payload type.
 */
#include "framework/core/OrsinaSDK_EventCenter.h"

#include "platform/core/Log.h"

namespace qm {

void OrsinaSDK_EventCenter::ReportKindMismatch(const std::string& name) {
    Log::Error("EVENT USED WITH ANOTHER PAYLOAD KIND: " + name);
}

std::size_t OrsinaSDK_EventCenter::ListenerCount(const std::string& name) const {
    auto it = events_.find(name);
    return it == events_.end() ? 0 : it->second.count();
}

}  // namespace qm
