#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Json.h"

namespace qm {

// The cloud archive's (OrsinaSDK_OnFileMgr's) ways up to the layers above it, which it may
// not include: the player's save, the reports and the retry alert. Each upper layer
// installs its part once at start-up; each part is replaced as a whole.
//
// Rules it keeps:
// - The player (installed by the profile): the archive entry that holds the saved profile
//   text, the local profile text a download is compared with, and the preferences of the
//   save that only this device writes (a download may not set them). While no player is
//   installed the archive knows no profile: a downloaded archive is read without a profile
//   check and is never applied (there is no player to compare it with).
// - The reports (installed by reporting): the analytics events of both directions and the
//   report of a declined download. Unset, nothing is reported.
// - The retry alert (installed by the shell): shows the quit-or-retry alert of a failed
//   download and says whether it did. Unset, no alert can be shown.
//
// Main thread only. Nothing here logs; the archive logs what it does with the answers.
class ArchiveHooks {
public:
    struct Player {
        // The archive entry (stored key, no prefix) of the saved profile text.
        std::string profileKey;
        // The local player's saved profile text, "" when there is none.
        std::function<std::string()> localProfileText;
        // Preferences of the save that only this device writes.
        std::vector<std::string> deviceOnlyKeys;
    };
    struct Reports {
        // An event named by the "eventName" entry, with the whole dictionary as its properties.
        std::function<void(const Json& properties)> event;
        std::function<void(std::string_view eventName)> eventWithoutProperties;
        // A download declined because the local player is as far or further ahead, with
        // "localxplevel", "localxp", "onlinexplevel" and "onlinexp".
        std::function<void(Json data)> archivesDataError;
    };
    enum class AlertAnswer { Shown, AnotherShown, NotShown };
    // Shows the alert with text: quit on its OK button, retry on its cancel button.
    using RetryAlert = std::function<AlertAnswer(const std::string& text, std::function<void()> quit,
                                                 std::function<void()> retry)>;

    static void SetPlayer(Player player);
    static void SetReports(Reports reports);
    static void SetRetryAlert(RetryAlert alert);
    // Every part unset again (tests).
    static void Reset();

    // ---- What the archive asks ----
    static bool HasPlayer();
    // "" while no player is installed.
    static const std::string& ProfileKey();
    static std::string LocalProfileText();
    static bool IsDeviceOnlyKey(std::string_view key);

    static void Event(const Json& properties);
    static void EventWithoutProperties(std::string_view eventName);
    static void ArchivesDataError(Json data);

    static AlertAnswer ShowRetryAlert(const std::string& text, std::function<void()> quit, std::function<void()> retry);
};

}  // namespace qm
