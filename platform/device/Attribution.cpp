/*
 * Keeps one shared attribution service in a function-local static, built as the desktop recorder
 * on first use; Get() hands out whatever Set() or Reset() stored last.
 */
#include "platform/device/Attribution.h"

#include "platform/device/AttributionDesktop.h"

namespace qm {

namespace {
std::shared_ptr<AttributionService>& Current() {
    static std::shared_ptr<AttributionService> s = std::make_shared<AttributionDesktop>();
    return s;
}
}  // namespace

AttributionService& Attribution::Get() { return *Current(); }
void Attribution::Set(std::shared_ptr<AttributionService> service) {
    // Null falls back to a new desktop recorder, so Get() can dereference without a check.
    Current() = service ? std::move(service) : std::make_shared<AttributionDesktop>();
}
void Attribution::Reset() { Current() = std::make_shared<AttributionDesktop>(); }

}  // namespace qm
