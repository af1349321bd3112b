#pragma once
#include <string>
#include <string_view>

#include "platform/device/Json.h"
#include "platform/core/LaunchOptions.h"
#include "platform/core/Signal.h"

namespace qm {

// Key -> value overrides from the remote-settings service. On this machine they come
// from a JSON object file (remote-settings.json in the data folder, or --remote-settings).
class RemoteSettings {
public:
    static int GetInt(std::string_view key, int fallback);
    static float GetFloat(std::string_view key, float fallback);
    static std::string GetString(std::string_view key, std::string fallback);
    static bool HasKey(std::string_view key);
    static bool HasAny();

    // Raised when a new set of settings has arrived.
    static Signal<>& Updated();

    // Replaces all settings with the members of a JSON object file. A missing file means
    // no overrides; a malformed one logs an error and means no overrides.
    static void LoadFile(const std::string& path);
    static void LoadText(std::string_view text);
    // The start-up load: the --remote-settings file when given, else remote-settings.json
    // in Application::DataDir().
    static void LoadAtStartup(const LaunchOptions& options);
    static std::string StartupFile(const LaunchOptions& options);
    // Tests.
    static void Set(std::string_view key, Json value);
    static void Clear();
};

}  // namespace qm
