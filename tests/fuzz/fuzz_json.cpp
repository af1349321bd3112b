// The JSON helpers (parse, typed reads, paths, records, text dictionaries) and the remote
// settings read from JSON text.
//
// Input: a JSON text (or anything else).
// Promised: no text makes a reader throw or crash; a parsed tree dumps to text that parses
// to the same tree; every node is found by its path; a dictionary survives its text form;
// a float survives FloatValue.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/device/Json.h"
#include "platform/device/RemoteSettings.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzzjson {

struct Inner {
    int id = -1;
    std::string label = "none";
};
QM_JSON_RECORD(Inner, id, label)

// One field of every kind the records of the game use.
struct Record {
    int code = -1;
    long long time = 0;
    unsigned count = 7;
    short small = 3;
    float price = 1.5f;
    double rate = 0.25;
    bool open = true;
    std::string msg = "default";
    Inner inner;
    std::vector<int> ids;
    std::vector<float> weights;
    std::vector<std::string> names;
    std::vector<Inner> list;
};
QM_JSON_RECORD(Record, code, time, count, small, price, rate, open, msg, inner, ids, weights, names, list)

}  // namespace fuzzjson

using namespace qm;

namespace {

constexpr int kMaxNodes = 2000;

// Is n the JSON integer v?
bool SameInteger(const Json& v, long long n) {
    if (v.is_number_unsigned()) return n >= 0 && static_cast<unsigned long long>(n) == v.get<unsigned long long>();
    return v.is_number_integer() && v.get<long long>() == n;
}

// A whole number read as a whole number is that number, or the fallback when it does not fit.
void CheckIntegerReads(const Json& node, const std::string& key, const Json& value) {
    if (!value.is_number_integer()) return;
    const int i = JsonUtil::GetInt(node, key, 1);
    FUZZ_CHECK(i == 1 || SameInteger(value, i));
    const long long ll = JsonUtil::GetInt64(node, key, 2);
    FUZZ_CHECK(ll == 2 || SameInteger(value, ll));
}

// Every typed read on every member, and every node found by its path.
void Walk(const Json& root, const Json& node, const std::string& path, bool pathUsable, int& nodes) {
    if (++nodes > kMaxNodes) return;
    if (pathUsable) FUZZ_CHECK(JsonUtil::Find(root, path) == &node);
    const std::string prefix = path.empty() ? path : path + "/";
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            (void)JsonUtil::GetFloat(node, key, 3.0f);
            (void)JsonUtil::GetBool(node, key, true);
            (void)JsonUtil::GetString(node, key, "fallback");
            int i = 0;
            long long ll = 0;
            unsigned u = 0;
            float f = 0;
            bool b = false;
            std::string s;
            (void)JsonUtil::ReadField(node, key, i);
            (void)JsonUtil::ReadField(node, key, ll);
            (void)JsonUtil::ReadField(node, key, u);
            (void)JsonUtil::ReadField(node, key, f);
            (void)JsonUtil::ReadField(node, key, b);
            (void)JsonUtil::ReadField(node, key, s);
            CheckIntegerReads(node, key, value);
            const bool usable = pathUsable && !key.empty() && key.find('/') == std::string::npos;
            Walk(root, value, prefix + key, usable, nodes);
        }
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            FUZZ_CHECK(JsonUtil::Element(node, i) == &node[i]);
            Walk(root, node[i], prefix + std::to_string(i), pathUsable, nodes);
        }
        FUZZ_CHECK(JsonUtil::Element(node, node.size()) == nullptr);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto tree = JsonUtil::Parse(text, "fuzz")) {
        const std::string dumped = JsonUtil::Dump(*tree);
        const auto again = JsonUtil::Parse(dumped, "fuzz dump");
        FUZZ_CHECK(again && *again == *tree);
        int nodes = 0;
        Walk(*tree, *tree, "", true, nodes);
        (void)JsonUtil::ToRecord<fuzzjson::Record>(*tree);
    }
    (void)JsonUtil::ParseObject(text, "fuzz");
    if (auto record = JsonUtil::ParseRecord<fuzzjson::Record>(text, "fuzz")) {
        // A record written out reads back as the same record.
        const Json written = JsonUtil::FromRecord(*record);
        const auto reread = JsonUtil::ParseRecord<fuzzjson::Record>(JsonUtil::Dump(written), "fuzz record");
        FUZZ_CHECK(reread && JsonUtil::FromRecord(*reread) == written);
    }
    if (auto dictionary = JsonUtil::ParseDictionary(text, "fuzz")) {
        const auto back = JsonUtil::ParseDictionary(JsonUtil::DumpDictionary(*dictionary), "fuzz dictionary");
        FUZZ_CHECK(back && *back == *dictionary);
    }

    // Any four bytes as a float.
    if (size >= 4) {
        float f = 0;
        std::memcpy(&f, data, sizeof f);
        const Json j = JsonUtil::FloatValue(f);
        if (std::isfinite(f)) FUZZ_CHECK(j.is_number() && static_cast<float>(j.get<double>()) == f);
        else FUZZ_CHECK(j.is_null());
    }

    // The remote settings from the same text, read by every kind of reader.
    RemoteSettings::LoadText(text);
    if (auto tree = JsonUtil::Parse(text, "fuzz"); tree && tree->is_object()) {
        FUZZ_CHECK(RemoteSettings::HasAny() == !tree->empty());
        for (const auto& [key, value] : tree->items()) {
            FUZZ_CHECK(RemoteSettings::HasKey(key));
            const int n = RemoteSettings::GetInt(key, 1);
            if (value.is_number_integer()) FUZZ_CHECK(n == 1 || SameInteger(value, n));
            (void)RemoteSettings::GetFloat(key, 2.0f);
            (void)RemoteSettings::GetString(key, "fallback");
        }
    } else {
        FUZZ_CHECK(!RemoteSettings::HasAny());
    }
    RemoteSettings::Clear();
    return 0;
}
