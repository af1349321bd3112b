/*
 * Keeps both services in one function-local state, built with desktop services on first use.
 * Setting null puts a fresh desktop service back, so the accessors still have something to refer
 * to.
 */
#include "platform/device/Analytics.h"

#include "platform/device/AnalyticsDesktop.h"

namespace qm {

namespace {
struct Services {
    std::shared_ptr<AnalyticsService> primary = std::make_shared<AnalyticsDesktop>("primary");
    std::shared_ptr<AnalyticsService> secondary = std::make_shared<AnalyticsDesktop>("secondary");
};
Services& S() {
    static Services s;
    return s;
}
}  // namespace

AnalyticsService& Analytics::Primary() { return *S().primary; }
AnalyticsService& Analytics::Secondary() { return *S().secondary; }
void Analytics::SetPrimary(std::shared_ptr<AnalyticsService> service) {
    S().primary = service ? std::move(service) : std::make_shared<AnalyticsDesktop>("primary");
}
void Analytics::SetSecondary(std::shared_ptr<AnalyticsService> service) {
    S().secondary = service ? std::move(service) : std::make_shared<AnalyticsDesktop>("secondary");
}
// Replaces both at once; a reference taken earlier from Primary() or Secondary() does not keep its
// service alive.
void Analytics::Reset() { S() = Services{}; }

}  // namespace qm
