/*
 * Reads JSON leniently and writes it back as compact text, answering bad input with a logged
 * warning, a fallback or an empty result. Parse joins ParseQuietly and Checked, and the object and
 * dictionary readers build on it. The typed getters go through Member, and Find walks with Member
 * and Element; the pointers these return lead into the caller's tree, so they last only while it
 * lives unchanged.
 */
#include "platform/device/Json.h"

#include <charconv>
#include <cstdlib>

#include "platform/core/Log.h"

namespace qm {

std::optional<Json> JsonUtil::Parse(std::string_view text, std::string_view what) {
    return Checked(ParseQuietly(text), what);
}

// The last argument turns exceptions off: text that does not parse yields a discarded value, which
// Checked turns into nullopt.
Json JsonUtil::ParseQuietly(std::string_view text) { return Json::parse(text.begin(), text.end(), nullptr, false); }

void JsonUtil::TellParseError(std::string_view what) { Log::Warning("JSON PARSE ERROR in " + std::string(what)); }

std::optional<Json> JsonUtil::Checked(Json parsed, std::string_view what) {
    if (parsed.is_discarded()) {
        TellParseError(what);
        return std::nullopt;
    }
    return parsed;
}

const Json* JsonUtil::Member(const Json& node, std::string_view key) {
    if (!node.is_object()) return nullptr;
    auto it = node.find(key);
    if (it == node.end()) return nullptr;
    return &*it;
}

int JsonUtil::GetInt(const Json& node, std::string_view key, int fallback) {
    const Json* m = Member(node, key);
    // Floats are refused here, as IntegerOf is called without wholeFloats: 3.0 gives the fallback
    // silently, 3000000000 the fallback with a warning.
    return m ? IntegerOf<int>(*m, key).value_or(fallback) : fallback;
}

long long JsonUtil::GetInt64(const Json& node, std::string_view key, long long fallback) {
    const Json* m = Member(node, key);
    return m ? IntegerOf<long long>(*m, key).value_or(fallback) : fallback;
}

float JsonUtil::GetFloat(const Json& node, std::string_view key, float fallback) {
    const Json* m = Member(node, key);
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

// The replace handler matters: with the default strict one, dump throws on invalid UTF-8.
std::string JsonUtil::Dump(const Json& node) { return node.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json JsonUtil::ParseObject(std::string_view text, std::string_view what) {
    auto j = Parse(text, what);
    if (j && j->is_object()) return std::move(*j);
    if (j) WarnNotObject(what);
    return Json::object();
}

void JsonUtil::WarnNotObject(std::string_view what) {
    Log::Warning("JSON IS NOT AN OBJECT in " + std::string(what));
}

void JsonUtil::WarnOutOfRange(std::string_view what, const Json& v, int bits, bool isSigned) {
    Log::Warning("JSON NUMBER OUT OF RANGE in " + std::string(what) + ": " + Dump(v) + " does not fit " +
                 (isSigned ? "a signed " : "an unsigned ") + std::to_string(bits) + "-bit integer");
}

const Json* JsonUtil::Element(const Json& node, std::size_t index) {
    if (!node.is_array() || index >= node.size()) return nullptr;
    return &node[index];
}

// Takes one part per turn: "items/0/id" goes through Member, Element, Member. An empty path gives
// the node itself, and a failed step ends the loop with nullptr.
const Json* JsonUtil::Find(const Json& node, std::string_view path) {
    const Json* at = &node;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (at->is_array()) {
            std::size_t index = 0;
            auto r = std::from_chars(part.data(), part.data() + part.size(), index);
            // The whole part must be an unsigned number: "1x", "-1" and an empty part give
            // nullptr.
            at = (r.ec == std::errc() && r.ptr == part.data() + part.size()) ? Element(*at, index) : nullptr;
        } else {
            at = Member(*at, part);
        }
    }
    return at;
}

// Goes through text because widening 0.99f directly gives about 0.9900000095, while its shortest
// text "0.99" reads back as the double 0.99.
Json JsonUtil::FloatValue(float value) {
    if (!std::isfinite(value)) return Json();  // JSON has no text for these
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    *r.ptr = '\0';
    return Json(std::strtod(buf, nullptr));
}

std::optional<TextDictionary> JsonUtil::ParseDictionary(std::string_view text, std::string_view what) {
    auto j = Parse(text, what);
    if (!j) return std::nullopt;
    if (!j->is_object()) {
        WarnNotObject(what);
        return std::nullopt;
    }
    TextDictionary out;
    // For example, {"a":1,"b":[2,3]} gives "1" and "[2,3]".
    for (auto& [key, value] : j->items()) {
        if (value.is_string()) {
            out[key] = value.get<std::string>();
        } else if (value.is_null()) {
            out[key] = "";
        } else {
            out[key] = Dump(value);
        }
    }
    return out;
}

std::string JsonUtil::DumpDictionary(const TextDictionary& dictionary) {
    // Starting from an object makes an empty dictionary "{}"; a default Json would be written
    // "null".
    Json j = Json::object();
    for (const auto& [key, value] : dictionary) j[key] = value;
    return Dump(j);
}

}  // namespace qm
