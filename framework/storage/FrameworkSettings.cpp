#include "framework/storage/FrameworkSettings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/core/LaunchOptions.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace qm {
namespace {

constexpr const char* kResourcePath = "config/framework";

std::optional<Json>& Stored() {
    static std::optional<Json> values;
    return values;
}

void MergeInto(Json& target, const Json& source) {
    for (auto it = source.begin(); it != source.end(); ++it) {
        auto existing = target.find(it.key());
        if (existing != target.end() && existing->is_object() && it->is_object()) {
            MergeInto(*existing, *it);
        } else {
            target[it.key()] = *it;
        }
    }
}

std::optional<Json> ParseObject(std::string_view text, std::string_view what) {
    auto parsed = JsonUtil::Parse(text, what);
    if (!parsed || !parsed->is_object()) {
        Log::Error("FRAMEWORK SETTINGS ARE NOT A JSON OBJECT: " + std::string(what));
        return std::nullopt;
    }
    return parsed;
}

Json& Mutable() {
    auto& v = Stored();
    if (!v) {
        v = Json::object();
        if (auto text = Resources::LoadText(kResourcePath)) {
            if (auto parsed = ParseObject(*text, kResourcePath)) *v = std::move(*parsed);
        } else {
            Log::Warning("FRAMEWORK SETTINGS NOT FOUND: " + std::string(kResourcePath));
        }
    }
    return *v;
}

const Json* Section(std::string_view section) {
    const Json& all = Mutable();
    if (section.empty()) return &all;
    const Json* s = JsonUtil::Member(all, section);
    return (s && s->is_object()) ? s : nullptr;
}

}  // namespace

const Json& FrameworkSettings::Values() { return Mutable(); }

bool FrameworkSettings::LoadText(std::string_view text, std::string_view what) {
    auto parsed = ParseObject(text, what);
    if (!parsed) return false;
    MergeInto(Mutable(), *parsed);
    return true;
}

bool FrameworkSettings::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("FRAMEWORK SETTINGS FILE NOT READABLE: " + path);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!LoadText(text.str(), path)) return false;
    Log::Info("FRAMEWORK SETTINGS LOADED: " + path);
    return true;
}

void FrameworkSettings::Apply(const LaunchOptions& options) {
    if (!options.config.empty()) LoadFile(options.config);
}

bool FrameworkSettings::Has(std::string_view section, std::string_view key) {
    const Json* s = Section(section);
    return s && JsonUtil::Member(*s, key) != nullptr;
}

std::string FrameworkSettings::GetString(std::string_view section, std::string_view key, std::string fallback) {
    const Json* s = Section(section);
    return s ? JsonUtil::GetString(*s, key, std::move(fallback)) : fallback;
}

int FrameworkSettings::GetInt(std::string_view section, std::string_view key, int fallback) {
    const Json* s = Section(section);
    return s ? JsonUtil::GetInt(*s, key, fallback) : fallback;
}

bool FrameworkSettings::GetBool(std::string_view section, std::string_view key, bool fallback) {
    const Json* s = Section(section);
    return s ? JsonUtil::GetBool(*s, key, fallback) : fallback;
}

void FrameworkSettings::Reset() { Stored().reset(); }

}  // namespace qm
