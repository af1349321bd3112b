/*
 * Holds the reminders in one process-wide record that Schedule fills, CancelAll empties and the
 * queries read. No lock guards it.
 */
#include "platform/device/LocalNotifications.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace qm {

namespace {
struct NotificationState {
    std::vector<LocalNotification> scheduled;
    bool opened = false;
    int cancels = 0;
};
NotificationState& S() {
    static NotificationState s;
    return s;
}
}  // namespace

bool LocalNotifications::Schedule(const LocalNotification& n) {
    // NaN is not less than 0, so the sign test alone would let it through.
    if (!std::isfinite(n.delaySeconds) || n.delaySeconds < 0) {
        Log::Warning("NOTIFICATION WITH INVALID DELAY SKIPPED: " + std::to_string(n.id));
        return false;
    }
    auto& list = S().scheduled;
    // Erasing first keeps each id in the list once; a rescheduled reminder moves to the end.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const LocalNotification& o) { return o.id == n.id; }),
               list.end());
    list.push_back(n);
    Log::Info("NOTIFICATION SCHEDULED: " + std::to_string(n.id) + " in " +
              std::to_string(static_cast<long long>(n.delaySeconds)) + " s: " + n.title);
    return true;
}

void LocalNotifications::CancelAll() {
    S().scheduled.clear();
    // Counts calls, including those that found nothing scheduled.
    ++S().cancels;
    Log::Info("NOTIFICATIONS CANCELLED");
}

bool LocalNotifications::OpenedFromNotification() { return S().opened; }
void LocalNotifications::SetOpenedFromNotification(bool opened) { S().opened = opened; }
// This is the live list: a later Schedule, CancelAll or Reset changes what the caller sees.
const std::vector<LocalNotification>& LocalNotifications::Scheduled() { return S().scheduled; }
int LocalNotifications::CancelCount() { return S().cancels; }
void LocalNotifications::Reset() { S() = NotificationState{}; }

}  // namespace qm
