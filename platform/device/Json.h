#pragma once
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/device/NumberCast.h"

namespace qm {

// The game's one JSON type: member order is kept as written.
using Json = nlohmann::ordered_json;

// A dictionary of text to text that keeps insertion order.
using TextDictionary = nlohmann::ordered_map<std::string, std::string>;

// Parsing of untrusted text never throws: a parse error gives nothing and a logged warning.
// Three uses:
//  - a node tree read with lenient typed access (Parse, the Get* readers, Find);
//  - records mapped to and from objects (QM_JSON_RECORD, ParseRecord, ToRecord, FromRecord);
//  - a text-to-text dictionary (ParseDictionary, DumpDictionary).
class JsonUtil {
public:
    static std::optional<Json> Parse(std::string_view text, std::string_view what = "json");
    // Parse in two steps, for a parse made where nothing may be logged (another thread): the
    // tree, discarded when the text does not parse, then the check that logs that as Parse does.
    static Json ParseQuietly(std::string_view text);
    // The line a text that does not parse is logged with, for a reader of its own.
    static void TellParseError(std::string_view what);
    static std::optional<Json> Checked(Json parsed, std::string_view what = "json");
    // The parsed object, or an empty object when the text is not a JSON object.
    static Json ParseObject(std::string_view text, std::string_view what = "json");

    // Lenient typed reads: a missing member or a value of another type gives the fallback.
    // GetInt and GetInt64 take JSON integers only; one outside the type's range gives the
    // fallback and a warning.
    static int GetInt(const Json& node, std::string_view key, int fallback = 0);
    static long long GetInt64(const Json& node, std::string_view key, long long fallback = 0);
    static float GetFloat(const Json& node, std::string_view key, float fallback = 0.0f);
    static bool GetBool(const Json& node, std::string_view key, bool fallback = false);
    static std::string GetString(const Json& node, std::string_view key, std::string fallback = "");
    static const Json* Member(const Json& node, std::string_view key);
    // An array element, or nullptr when node is no array or index is outside it.
    static const Json* Element(const Json& node, std::size_t index);
    // A node by path of member names and array indices: "data/items/0/id".
    static const Json* Find(const Json& node, std::string_view path);

    // Compact text; non-ASCII characters are written as they are, invalid UTF-8 is replaced.
    static std::string Dump(const Json& node);

    // A 32-bit float as its shortest decimal: 0.99f is written 0.99 and 6.0f as 6.0.
    static Json FloatValue(float value);

    // Text to text. Members that are not texts give their compact JSON text (null gives "").
    static std::optional<TextDictionary> ParseDictionary(std::string_view text, std::string_view what = "json");
    static std::string DumpDictionary(const TextDictionary& dictionary);

    // Records (types declared with QM_JSON_RECORD, or any type nlohmann can convert).
    // Missing members and members of another type keep the record's defaults.
    template <class T>
    static std::optional<T> ParseRecord(std::string_view text, std::string_view what = "json") {
        auto j = Parse(text, what);
        if (!j || !j->is_object()) {
            if (j) WarnNotObject(what);
            return std::nullopt;
        }
        return ToRecord<T>(*j);
    }
    template <class T>
    static T ToRecord(const Json& node) {
        T out{};
        ReadValue(node, out);
        return out;
    }
    template <class T>
    static Json FromRecord(const T& record) {
        Json j;
        WriteValue(j, record);
        return j;
    }

    // The integer conversion behind every integer read of JSON: a JSON integer (and, with
    // wholeFloats, a float truncated toward zero) as T, when T holds it. A number outside T's
    // range gives nothing and a warning naming `what`; a value of another kind gives nothing.
    template <class T>
        requires NumberCast::kInteger<T>
    static std::optional<T> IntegerOf(const Json& v, std::string_view what, bool wholeFloats = false) {
        std::optional<T> n;
        if (v.is_number_unsigned()) n = NumberCast::FromInteger<T>(v.get<Json::number_unsigned_t>());
        else if (v.is_number_integer()) n = NumberCast::FromInteger<T>(v.get<Json::number_integer_t>());
        else if (wholeFloats && v.is_number_float()) n = NumberCast::FromDouble<T>(v.get<Json::number_float_t>());
        else return std::nullopt;
        if (!n) WarnOutOfRange(what, v, std::numeric_limits<T>::digits + std::is_signed_v<T>, std::is_signed_v<T>);
        return n;
    }

    // One member into a field; false (field untouched) when missing or unconvertible.
    template <class T>
    static bool ReadField(const Json& node, std::string_view key, T& out) {
        const Json* m = Member(node, key);
        return m && ReadValue(*m, out, key);
    }
    template <class T>
    static void WriteField(Json& node, std::string_view key, const T& value) {
        WriteValue(node[std::string(key)], value);
    }

    // One value into out; `what` names it in a warning. Integers (alone or as array
    // elements) read through IntegerOf, floats truncated toward zero.
    template <class T>
    static bool ReadValue(const Json& v, T& out, std::string_view what = "json") {
        if constexpr (std::is_same_v<T, bool>) {
            if (v.is_boolean()) return out = v.get<bool>(), true;
            if (v.is_number_integer()) return out = v.get<long long>() != 0, true;
            return false;
        } else if constexpr (std::is_integral_v<T>) {
            if (v.is_boolean()) return out = static_cast<T>(v.get<bool>() ? 1 : 0), true;
            auto n = IntegerOf<T>(v, what, true);
            if (!n) return false;
            out = *n;
            return true;
        } else if constexpr (IsIntegerVector<T>::value) {
            if (!v.is_array()) return false;
            T elements;
            elements.reserve(v.size());
            for (const Json& e : v) {
                typename T::value_type n{};
                if (!ReadValue(e, n, what)) return false;
                elements.push_back(n);
            }
            out = std::move(elements);
            return true;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (v.is_number()) return out = static_cast<T>(v.get<double>()), true;
            if (v.is_boolean()) return out = v.get<bool>() ? T(1) : T(0), true;
            return false;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!v.is_string()) return false;
            out = v.get<std::string>();
            return true;
        } else {
            if (v.is_null()) return false;
            try {
                T tmp = v.get<T>();
                out = std::move(tmp);
                return true;
            } catch (const std::exception&) {
                return false;
            }
        }
    }
    template <class T>
    static void WriteValue(Json& node, const T& value) {
        if constexpr (std::is_same_v<T, float>) {
            node = FloatValue(value);
        } else {
            node = value;
        }
    }

private:
    static void WarnNotObject(std::string_view what);
    static void WarnOutOfRange(std::string_view what, const Json& v, int bits, bool isSigned);

    template <class T>
    struct IsIntegerVector : std::false_type {};
    template <class E, class A>
    struct IsIntegerVector<std::vector<E, A>> : std::bool_constant<NumberCast::kInteger<E>> {};
};

}  // namespace qm

// Maps a record's fields to and from a JSON object, in declaration order. Place it in the
// record's namespace, after the record:
//   struct TimeReply { long long time = 0; std::string zone = "UTC"; };
//   QM_JSON_RECORD(TimeReply, time, zone)
// Reading never throws: missing members and members of another type keep the defaults.
#define QM_JSON_RECORD_WRITE_(field) ::qm::JsonUtil::WriteField(qm_json_, #field, qm_record_.field);
#define QM_JSON_RECORD_READ_(field) ::qm::JsonUtil::ReadField(qm_json_, #field, qm_record_.field);
#define QM_JSON_RECORD(Type, ...)                                                           \
    [[maybe_unused]] inline void to_json(::qm::Json& qm_json_, const Type& qm_record_) {   \
        qm_json_ = ::qm::Json::object();                                                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QM_JSON_RECORD_WRITE_, __VA_ARGS__))       \
    }                                                                                       \
    [[maybe_unused]] inline void from_json(const ::qm::Json& qm_json_, Type& qm_record_) { \
        if (!qm_json_.is_object()) return;                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QM_JSON_RECORD_READ_, __VA_ARGS__))        \
    }
