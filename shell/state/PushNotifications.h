#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"

namespace qm {

// Local reminders: scheduled through the device's notification service when the player
// leaves the game, cancelled when they come back. Energy refilled, hourly gift ready, daily
// chest ready, and two comeback reminders some days later. Players below XP level 3 get
// none. Reminders exist only while the game is paused: every resume cancels all of them and
// each pause schedules one fresh set (a repeated pause notice keeps it).
class PushNotifications : public Cloneable<PushNotifications, Behaviour> {
public:
    enum class NotificationType { None = 0, Energy = 1, Gift = 2, Chest = 3, Comeback1 = 4, Comeback2 = 5 };

    // Text-key stems in scheduling order; the texts are stem + "_title" and stem + "_content".
    static const std::vector<std::pair<NotificationType, std::string>>& NotificationIDS();
    // Whether this run was opened from a reminder (read on creation).
    static bool NotificationReturnToReport();

    // Reminders have been scheduled for the current pause.
    bool notified = false;

    void ScheduleNotifications();
    void CancelAll();
    void LaunchNotiticationsPrompt_IOS() {}

    // Back to a fresh run (tests).
    static void Reset();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void Send(const std::string& stem, double delaySeconds);
};

}  // namespace qm
