#pragma once
#include <string>
#include <vector>

#include "platform/core/Vec.h"

namespace qm {

// A reminder shown by the device after a delay, whether or not the game runs.
struct LocalNotification {
    int id = 0;
    double delaySeconds = 0;
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = true;
    std::vector<long> vibrationPattern;  // milliseconds: wait, vibrate, wait, ...
    Color lightColor{1, 1, 1, 1};
    int lightOnMs = 0;
    int lightOffMs = 0;
    std::string smallIcon;
    std::string largeIcon;
    bool inexact = false;  // the device may move it to save power
};

// Local reminders. On this machine they are recorded and logged; none is shown.
class LocalNotifications {
public:
    // Scheduling an id again replaces the earlier reminder of that id. A negative delay
    // is refused with a warning.
    static bool Schedule(const LocalNotification& notification);
    static void CancelAll();
    // Whether this run was started by tapping a reminder.
    static bool OpenedFromNotification();
    static void SetOpenedFromNotification(bool opened);

    static const std::vector<LocalNotification>& Scheduled();
    static int CancelCount();
    static void Reset();
};

}  // namespace qm
