/*
 * Reads JSON leniently for callers that would rather have a default than an error. Parse turns
 * text into a tree or nothing, the typed getters all look up their key through Member and then
 * check the value's type, and Dump writes a tree back as text.
 */
#include "platform/Json.h"

#include "platform/Log.h"

namespace qm {

std::optional<Json> JsonUtil::Parse(std::string_view text, std::string_view what) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value, tested
    // next.
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        Log::Warning("JSON PARSE ERROR in " + std::string(what));
        return std::nullopt;
    }
    return j;
}

const Json* JsonUtil::Member(const Json& node, std::string_view key) {
    if (!node.is_object()) return nullptr;
    auto it = node.find(key);
    if (it == node.end()) return nullptr;
    // Points into the node itself, so it is good only while the node lives and is not changed.
    return &*it;
}

int JsonUtil::GetInt(const Json& node, std::string_view key, int fallback) {
    const Json* m = Member(node, key);
    // Strictly integers: 5 is read, but 5.0 and "5" both give the fallback.
    if (!m || !m->is_number_integer()) return fallback;
    return m->get<int>();
}

long long JsonUtil::GetInt64(const Json& node, std::string_view key, long long fallback) {
    const Json* m = Member(node, key);
    if (!m || !m->is_number_integer()) return fallback;
    return m->get<long long>();
}

float JsonUtil::GetFloat(const Json& node, std::string_view key, float fallback) {
    const Json* m = Member(node, key);
    // Any number will do here, so an integer 3 reads as 3.0.
    if (!m || !m->is_number()) return fallback;
    return m->get<float>();
}

bool JsonUtil::GetBool(const Json& node, std::string_view key, bool fallback) {
    const Json* m = Member(node, key);
    if (!m || !m->is_boolean()) return fallback;
    return m->get<bool>();
}

std::string JsonUtil::GetString(const Json& node, std::string_view key, std::string fallback) {
    const Json* m = Member(node, key);
    if (!m || !m->is_string()) return fallback;
    return m->get<std::string>();
}

// Invalid UTF-8 in a string is written as the replacement character; the default handler would
// throw.
std::string JsonUtil::Dump(const Json& node) { return node.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace qm
