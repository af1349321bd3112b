#pragma once
#include "platform/core/LaunchOptions.h"

namespace qm {

// Start-up and shut-down of the device services: the preference store, the remote
// settings, the analytics record and the per-frame polls (HTTP, Java bridge messages,
// asset-bundle requests) in the frame loop's EarlyUpdate phase.
class DeviceServices {
public:
    // Opens prefs.db and analytics.jsonl in Application::DataDir(), loads the remote
    // settings and installs the per-frame polls.
    static void Start(const LaunchOptions& options);
    // Saves and closes the store and the record, cancels running requests, removes the polls.
    static void Stop();
    static bool Started();

    // Only the per-frame polls (tests that need no files). Installing again replaces them.
    static void InstallFrameHooks();
    static void RemoveFrameHooks();
    // One round of the polls, as the EarlyUpdate hook runs it.
    static void PollOnce();
};

}  // namespace qm
