#pragma once
#include <memory>

#include "platform/device/AttributionService.h"

namespace qm {

// The game's attribution service (AttributionDesktop on this machine).
class Attribution {
public:
    static AttributionService& Get();
    static void Set(std::shared_ptr<AttributionService> service);
    static void Reset();
};

}  // namespace qm
