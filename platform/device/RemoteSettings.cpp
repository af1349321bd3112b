/*
 * Keeps one process-wide JSON object of overrides and answers typed lookups from it, with the
 * caller's fallback when a key is absent or its value does not convert. LoadAtStartup picks a
 * path, LoadFile reads it, and LoadText parses the text and replaces the whole object, so keys of
 * an earlier load do not survive. Updated is raised by LoadText alone, once the new values are in
 * place.
 */
#include "platform/device/RemoteSettings.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace qm {

namespace {
Json& Values() {
    static Json v = Json::object();
    return v;
}
// The pointer aims into the shared object, so it must not be kept across a load, Set or Clear.
const Json* Find(std::string_view key) {
    auto& v = Values();
    auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
}
}  // namespace

int RemoteSettings::GetInt(std::string_view key, int fallback) {
    const Json* j = Find(key);
    if (!j) return fallback;
    if (j->is_number_integer()) return JsonUtil::IntegerOf<int>(*j, key).value_or(fallback);
    if (j->is_string()) {
        const std::string s = j->get<std::string>();
        try {
            std::size_t used = 0;
            int n = std::stoi(s, &used);
            // The whole string must be the number: "12" gives 12, but "12px" stops after 2 of 4
            // characters and gives the fallback.
            if (used == s.size()) return n;
        } catch (const std::out_of_range&) {
            Log::Warning("REMOTE SETTING OUT OF RANGE: " + std::string(key) + " = " + s +
                         " does not fit a signed 32-bit integer");
        } catch (const std::invalid_argument&) {
        }
    }
    return fallback;
}

float RemoteSettings::GetFloat(std::string_view key, float fallback) {
    const Json* j = Find(key);
    if (!j) return fallback;
    if (j->is_number()) {
        float f = j->get<float>();
        return std::isfinite(f) ? f : fallback;
    }
    if (j->is_string()) {
        try {
            std::size_t used = 0;
            const std::string s = j->get<std::string>();
            float f = std::stof(s, &used);
            // stof also accepts "inf" and "nan", so a complete parse is not enough.
            if (used == s.size() && std::isfinite(f)) return f;
        } catch (...) {
        }
    }
    return fallback;
}

std::string RemoteSettings::GetString(std::string_view key, std::string fallback) {
    const Json* j = Find(key);
    if (!j) return fallback;
    if (j->is_string()) return j->get<std::string>();
    // Numbers and booleans come back as their JSON text, such as 5 as "5"; null, arrays and
    // objects give the fallback.
    if (j->is_number() || j->is_boolean()) return j->dump();
    return fallback;
}

// True for a stored null as well, though the getters then return their fallback.
bool RemoteSettings::HasKey(std::string_view key) { return Find(key) != nullptr; }

Signal<>& RemoteSettings::Updated() {
    static Signal<> s;
    return s;
}

void RemoteSettings::LoadText(std::string_view text) {
    auto parsed = JsonUtil::Parse(text, "remote settings");
    if (!parsed || !parsed->is_object()) {
        Log::Error("REMOTE SETTINGS MALFORMED: no overrides");
        Values() = Json::object();
        // Raised on failure too, since the earlier overrides have just been dropped.
        Updated().Raise();
        return;
    }
    Values() = std::move(*parsed);
    Updated().Raise();
}

void RemoteSettings::LoadFile(const std::string& path) {
    std::error_code ec;
    // With ec, a failed check returns false instead of throwing and counts as a missing file.
    if (!std::filesystem::exists(path, ec)) {
        Values() = Json::object();
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("REMOTE SETTINGS UNREADABLE: " + path);
        Values() = Json::object();
        return;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    LoadText(ss.str());
}

std::string RemoteSettings::StartupFile(const LaunchOptions& options) {
    if (!options.remoteSettings.empty()) return options.remoteSettings;
    return (std::filesystem::path(Application::DataDir()) / "remote-settings.json").string();
}

void RemoteSettings::LoadAtStartup(const LaunchOptions& options) {
    const std::string path = StartupFile(options);
    std::error_code ec;
    // Only a file named in the launch options is reported as missing; the default one may be
    // absent without a message.
    if (!options.remoteSettings.empty() && !std::filesystem::exists(path, ec))
        Log::Warning("REMOTE SETTINGS FILE NOT FOUND, NO OVERRIDES: " + path);
    LoadFile(path);
    if (HasAny()) Log::Info("REMOTE SETTINGS LOADED: " + path);
}

bool RemoteSettings::HasAny() { return !Values().empty(); }

void RemoteSettings::Set(std::string_view key, Json value) { Values()[std::string(key)] = std::move(value); }
void RemoteSettings::Clear() { Values() = Json::object(); }

}  // namespace qm
