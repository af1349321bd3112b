/*
 * Schedules local reminders when the game is paused and withdraws them when it resumes.
 * ScheduleNotifications walks the table of types and text stems, works out a delay for each type,
 * and Send builds and hands over the notification. The member notified marks that the current
 * pause already has its set. Players below XP level 3 are left out of both scheduling and
 * cancelling.
 */
#include "shell/state/PushNotifications.h"

#include <cstdint>

#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/device/LocalNotifications.h"
#include "profile/UserProfile.h"
#include "shell/text/Localization.h"

namespace qm {

namespace {
constexpr int kLeastXpLevel = 3;
constexpr double kSecondsPerDay = 86400;

struct PushState {
    bool returnToReport = false;
    // Raised before use, so the first id is 1 and each reminder of a run gets its own, including
    // the two that share the comeback stem.
    int nextId = 0;
};
PushState& S() {
    static PushState s;
    return s;
}

}  // namespace

const std::vector<std::pair<PushNotifications::NotificationType, std::string>>& PushNotifications::NotificationIDS() {
    static const std::vector<std::pair<NotificationType, std::string>> ids = {
        {NotificationType::Energy, "notification_energy"},
        {NotificationType::Gift, "notification_gift"},
        {NotificationType::Chest, "notification_daily"},
        {NotificationType::Comeback1, "notification_comeback"},
        {NotificationType::Comeback2, "notification_comeback"},
    };
    return ids;
}

bool PushNotifications::NotificationReturnToReport() { return S().returnToReport; }

void PushNotifications::Reset() { S() = PushState{}; }

void PushNotifications::Awake() { S().returnToReport = LocalNotifications::OpenedFromNotification(); }

void PushNotifications::Start() {
    // Reminders scheduled by an earlier run may still be pending when the game starts afresh.
    if (UserProfile::XPLevel() >= kLeastXpLevel) CancelAll();
}

void PushNotifications::OnApplicationPause(bool paused) {
    if (UserProfile::XPLevel() < kLeastXpLevel) return;
    if (!paused) {
        // Lowering the flag lets the next pause schedule a new set, with delays worked out from
        // the values of that moment.
        notified = false;
        CancelAll();
        return;
    }
    // A repeated pause notice keeps the set it scheduled: cancelling it first would leave the
    // player without reminders until the next resume.
    if (notified) return;
    CancelAll();
    ScheduleNotifications();
    notified = true;
}

void PushNotifications::CancelAll() { LocalNotifications::CancelAll(); }

void PushNotifications::ScheduleNotifications() {
    for (const auto& [type, stem] : NotificationIDS()) {
        switch (type) {
            case NotificationType::Energy: {
                const int energy = UserProfile::Energy(), cap = UserProfile::EnergyMax();
                // Only an energy below half the cap earns a reminder. With cap 30 and energy 10
                // the delay is 21 times EnergyFillerSecs, one step more than the 20 missing; with
                // energy 15 nothing is sent.
                if (energy < cap / 2)
                    Send(stem, static_cast<double>(Tuning::EnergyFillerSecs) * (static_cast<std::int64_t>(cap) - energy + 1));
                break;
            }
            case NotificationType::Gift:
                // A countdown of zero or less sends nothing. Otherwise the reminder comes a minute
                // after it ends: 600 s left gives a delay of 660 s.
                if (const int secs = UserProfile::HourlyGiftSecs(); secs >= 1) Send(stem, secs + 60.0);
                break;
            case NotificationType::Chest:
                if (const int secs = UserProfile::DailyGiftSecs(); secs >= 1) Send(stem, secs + 60.0);
                break;
            case NotificationType::Comeback1:
                // Zero or fewer days switches this reminder off; 2 days would give 172800 s.
                if (Tuning::NotificationComeBackInDays1 > 0) Send(stem, Tuning::NotificationComeBackInDays1 * kSecondsPerDay);
                break;
            case NotificationType::Comeback2:
                if (Tuning::NotificationComeBackInDays2 > 0) Send(stem, Tuning::NotificationComeBackInDays2 * kSecondsPerDay);
                break;
            case NotificationType::None:
            // Reached only if the table above gains a type that has no case here.
            default:
                Log::Error("NOTIFICATION KEY IS SET TO NONE!!!!!");
                break;
        }
    }
}

void PushNotifications::Send(const std::string& stem, double delaySeconds) {
    LocalNotification n;
    n.id = ++S().nextId;
    n.delaySeconds = delaySeconds;
    // The table's texts for the current language, without remote overrides.
    n.title = Localization::Get(stem + "_title");
    // The stem names both texts: "notification_gift" reads "notification_gift_title" and
    // "notification_gift_content".
    n.message = Localization::Get(stem + "_content");
    n.ticker = n.message;
    n.sound = true;
    n.vibrationPattern = {500, 500, 500, 500, 500, 500};
    n.lightColor = Color{1, 0, 0, 1};
    n.lightOnMs = 1000;
    n.lightOffMs = 1000;
    n.smallIcon = "message";
    n.largeIcon = "app_icon";
    n.inexact = true;
    if (LocalNotifications::Schedule(n)) Log::Info("NotificationManager: sent " + stem);
}

}  // namespace qm
