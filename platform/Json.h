#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace qm {

// The game's one JSON type: member order is kept as written.
using Json = nlohmann::ordered_json;

// Parsing of untrusted text never throws: a parse error gives nothing and a logged warning.
class JsonUtil {
public:
    static std::optional<Json> Parse(std::string_view text, std::string_view what = "json");

    // Lenient typed reads: a missing member or a value of another type gives the fallback.
    static int GetInt(const Json& node, std::string_view key, int fallback = 0);
    static long long GetInt64(const Json& node, std::string_view key, long long fallback = 0);
    static float GetFloat(const Json& node, std::string_view key, float fallback = 0.0f);
    static bool GetBool(const Json& node, std::string_view key, bool fallback = false);
    static std::string GetString(const Json& node, std::string_view key, std::string fallback = "");
    static const Json* Member(const Json& node, std::string_view key);

    // Compact text.
    static std::string Dump(const Json& node);
};

}  // namespace qm
