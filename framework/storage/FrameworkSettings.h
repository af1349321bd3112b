#pragma once
#include <string>
#include <string_view>

#include "platform/device/Json.h"

namespace qm {

struct LaunchOptions;

// The build's framework settings: server addresses, analytics app keys, app ids and the
// publisher's ids and secrets. They come from the resource "config/framework" (a JSON
// object), read on first use, with the members of a settings file given on the command
// line (--config FILE) laid over them. Values are never written to the log.
class FrameworkSettings {
public:
    // The merged settings object.
    static const Json& Values();

    // Lays the members of a JSON object file over the current settings (nested objects
    // merge member by member). A missing or malformed file logs an error and changes nothing.
    static bool LoadFile(const std::string& path);
    static bool LoadText(std::string_view text, std::string_view what = "settings");
    // Loads the --config file when the command line gave one.
    static void Apply(const LaunchOptions& options);

    // A member of a section ("build", "publisher") or of the top level (empty section).
    static bool Has(std::string_view section, std::string_view key);
    static std::string GetString(std::string_view section, std::string_view key, std::string fallback = "");
    static int GetInt(std::string_view section, std::string_view key, int fallback);
    static bool GetBool(std::string_view section, std::string_view key, bool fallback);

    // Forgets loaded files; the next use reads the resource again (tests).
    static void Reset();
};

}  // namespace qm
