/*
 * Pins down how JSON text becomes C++ values and back. The tests feed text to JsonUtil along three
 * routes: lenient single reads from a Json tree, records whose fields are declared with
 * QM_JSON_RECORD, and flat text dictionaries. Bad input is expected to give a fallback, a field
 * default or an empty result, and several tests also look for the warning through a LogCapture.
 * The integer tests probe the exact edges of 32-bit and 64-bit types, first through JSON and then
 * through NumberCast directly. The writing tests compare the output text exactly and then parse it
 * again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/device/Json.h"
#include "platform/device/NumberCast.h"
#include "platform/core/Log.h"

using namespace qm;

namespace jsontest {

// The defaults here are neither 0 nor empty, so a field that kept its default can be told from one
// that was read.
struct Inner {
    int id = -1;
    std::string label = "none";
};
QM_JSON_RECORD(Inner, id, label)

struct Reply {
    int code = -1;
    long long time = 0;
    float price = 1.5f;
    bool open = true;
    std::string msg = "default";
    Inner inner;
    std::vector<int> ids;
    std::vector<Inner> list;
};
// The write test compares the output text exactly, so the order of this list must stay the order
// of the keys there.
QM_JSON_RECORD(Reply, code, time, price, open, msg, inner, ids, list)

}  // namespace jsontest

namespace {

TEST(JsonParse, MalformedTextGivesNothingAndAWarning) {
    const char* bad[] = {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1}}", "\xff\xfe", "{'a':1}", "1e99999x"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // The capture is made anew for each text, so a warning from an earlier text cannot satisfy
        // the check below.
        LogCapture log;
        EXPECT_FALSE(JsonUtil::Parse(text, "reply"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "JSON PARSE ERROR in reply"));
        EXPECT_TRUE(JsonUtil::ParseObject(text).empty());
        EXPECT_FALSE(JsonUtil::ParseRecord<jsontest::Reply>(text));
        EXPECT_FALSE(JsonUtil::ParseDictionary(text));
    }
    // Valid JSON of the wrong shape.
    for (const char* text : {"[1]", "\"text\"", "3", "null"}) {
        SCOPED_TRACE(text);
        // Even "null" counts as parsed: the result tells whether the text was valid JSON, not
        // whether its value is null.
        EXPECT_TRUE(JsonUtil::Parse(text));
        // Callers can go on reading members without a check, since a wrong shape still gives an
        // object here, while records and dictionaries refuse it.
        EXPECT_TRUE(JsonUtil::ParseObject(text).is_object());
        EXPECT_FALSE(JsonUtil::ParseRecord<jsontest::Reply>(text));
        EXPECT_FALSE(JsonUtil::ParseDictionary(text));
    }
}

TEST(JsonNodes, LenientReadsAndPaths) {
    Json j = JsonUtil::ParseObject(
        R"({"n":5,"big":5000000000,"f":2.5,"s":"7","b":true,"nul":null,"arr":[{"id":1},{"id":2}],"o":{"x":{"y":"deep"}}})");
    EXPECT_EQ(JsonUtil::GetInt(j, "n", -1), 5);
    // Single reads do not convert: the text "7" and the float 2.5 both give the fallback, although
    // a record field would truncate 2.5 to 2.
    EXPECT_EQ(JsonUtil::GetInt(j, "s", -1), -1);
    EXPECT_EQ(JsonUtil::GetInt(j, "f", -1), -1);
    EXPECT_EQ(JsonUtil::GetInt64(j, "big"), 5000000000LL);
    EXPECT_EQ(JsonUtil::GetFloat(j, "n"), 5.0f);
    EXPECT_EQ(JsonUtil::GetBool(j, "b"), true);
    EXPECT_EQ(JsonUtil::GetString(j, "nul", "fb"), "fb");
    EXPECT_EQ(JsonUtil::GetString(j, "missing", "fb"), "fb");
    EXPECT_EQ(JsonUtil::GetInt(Json::array(), "n", 3), 3);

    // ASSERT stops the test here, because the next line dereferences the result of the same
    // lookup. The path takes member arr, then element 1 counted from 0, then its id, which is 2.
    ASSERT_NE(JsonUtil::Find(j, "arr/1/id"), nullptr);
    EXPECT_EQ(*JsonUtil::Find(j, "arr/1/id"), 2);
    EXPECT_EQ(*JsonUtil::Find(j, "o/x/y"), "deep");
    // An empty path gives the very node passed in, which shows that Find points into the tree and
    // does not copy.
    EXPECT_EQ(JsonUtil::Find(j, ""), &j);
    // Index 2 is past the two elements; x, -1 and 1x are not plain indexes; y and n are leaves
    // with nothing below them; nope is no member.
    for (const char* missing : {"arr/2/id", "arr/x", "arr/-1", "arr/1x", "o/x/y/z", "n/0", "nope"}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(JsonUtil::Find(j, missing), nullptr);
    }
    EXPECT_EQ(JsonUtil::Element(j["arr"], 5), nullptr);
}

TEST(JsonRecords, ReadKeepsDefaultsForMissingOrMistypedMembers) {
    LogCapture log;
    auto r = JsonUtil::ParseRecord<jsontest::Reply>(
        R"({"code":"200","time":1.9e3,"price":"cheap","open":0,"msg":null,)"
        R"("inner":{"id":4,"label":5},"ids":[1,"x"],"list":[{"id":1},{"label":"two"},7],"extra":1})");
    // Mistyped members do not fail the record. They are settled field by field, and the unknown
    // member "extra" is ignored.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->code, -1);      // text is not a number
    EXPECT_EQ(r->time, 1900);    // floats are truncated
    EXPECT_EQ(r->price, 1.5f);   // text is not a number
    EXPECT_EQ(r->open, false);   // 0 reads as false
    EXPECT_EQ(r->msg, "default");
    EXPECT_EQ(r->inner.id, 4);
    EXPECT_EQ(r->inner.label, "none");
    EXPECT_TRUE(r->ids.empty());  // one bad element: the field keeps its default
    // A list of records keeps its length: the 7 becomes a default element, whereas the one bad
    // element in ids above drops that whole array.
    ASSERT_EQ(r->list.size(), 3u);
    EXPECT_EQ(r->list[0].id, 1);
    EXPECT_EQ(r->list[1].label, "two");
    EXPECT_EQ(r->list[2].id, -1);  // not an object: a default element

    struct Range {
        const char* text;
        int expected;
    };
    // An expected -1 is the kept default of code. The lowest int is still accepted, true counts as
    // 1, and -7.9 loses its fraction toward zero, giving -7 and not -8.
    for (const Range& c : {Range{R"({"code":3000000000})", -1}, Range{R"({"code":-3000000000})", -1},
                           Range{R"({"code":1e300})", -1}, Range{R"({"code":-2147483648})", INT32_MIN},
                           Range{R"({"code":true})", 1}, Range{R"({"code":-7.9})", -7}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JsonUtil::ParseRecord<jsontest::Reply>(c.text)->code, c.expected);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Integer reads refuse numbers their type cannot hold: the fallback (or the record's default)
// and a warning, never a wrapped value.
TEST(JsonIntegers, NumbersOutsideTheTypeGiveTheFallbackAndAWarning) {
    // This value fits an int and equals none of the numbers below, so reading -77 can only mean
    // that the fallback was used.
    constexpr long long kFb = -77;
    // An empty optional means the type must refuse the number. The checks turn it into the default
    // of the route tested: kFb for the getters, -1 for code, 0 for time.
    struct Case {
        const char* number;
        std::optional<long long> asInt;    // GetInt and an int record field
        std::optional<long long> asInt64;  // GetInt64 and a long long record field
        bool warns;
    };
    const Case cases[] = {
        {"4294967297", std::nullopt, 4294967297LL, true},             // 2^32 + 1 once read as 1
        {"18446744073709551615", std::nullopt, std::nullopt, true},   // 2^64 - 1 once read as -1
        {"2147483648", std::nullopt, 2147483648LL, true},
        {"-2147483649", std::nullopt, -2147483649LL, true},
        {"2147483647", 2147483647LL, 2147483647LL, false},
        {"-2147483648", INT32_MIN, INT32_MIN, false},
        {"9223372036854775807", std::nullopt, INT64_MAX, true},
        {"-9223372036854775808", std::nullopt, INT64_MIN, true},
        {"9223372036854775808", std::nullopt, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // The number is pasted in as text, so the parser meets the exact digits and no C++
        // conversion comes first.
        Json j = JsonUtil::ParseObject(std::string(R"({"n":)") + c.number + "}");
        LogCapture log;
        EXPECT_EQ(JsonUtil::GetInt(j, "n", static_cast<int>(kFb)), c.asInt.value_or(kFb));
        EXPECT_EQ(JsonUtil::GetInt64(j, "n", kFb), c.asInt64.value_or(kFb));
        // Both getters read the same name into one log, so warns is true when either refuses:
        // 2147483648 fails GetInt only. The record fields below have names of their own and are
        // checked separately.
        EXPECT_EQ(log.Contains(LogLevel::Warning, "JSON NUMBER OUT OF RANGE in n"), c.warns);

        log.Clear();
        auto r = JsonUtil::ParseRecord<jsontest::Reply>(std::string(R"({"code":)") + c.number + R"(,"time":)" +
                                                        c.number + "}");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->code, c.asInt.value_or(-1));
        EXPECT_EQ(r->time, c.asInt64.value_or(0));
        EXPECT_EQ(log.Contains(LogLevel::Warning, "JSON NUMBER OUT OF RANGE in code"), !c.asInt.has_value());
        EXPECT_EQ(log.Contains(LogLevel::Warning, "JSON NUMBER OUT OF RANGE in time"), !c.asInt64.has_value());
    }
}

TEST(JsonIntegers, FloatsInRecordsAreTruncatedOnlyWhenTheWholePartFits) {
    struct Case {
        const char* number;
        std::optional<long long> asInt, asInt64;
    };
    // The range test applies to the whole part. So -2147483648.9 passes as INT32_MIN though it
    // lies below it, while -2147483649.0 does not. Near 2^63 the doubles below it are 1024 apart,
    // which makes 9223372036854774784 the largest that fits a 64-bit integer.
    const Case cases[] = {
        {"9.223372036854775807e18", std::nullopt, std::nullopt},  // is 2^63 as a double
        {"9.2233720368547748e18", std::nullopt, 9223372036854774784LL},  // the last double below 2^63
        {"-9.223372036854775808e18", std::nullopt, INT64_MIN},
        {"-9.3e18", std::nullopt, std::nullopt},
        {"1.8446744073709552e19", std::nullopt, std::nullopt},
        {"2147483648.0", std::nullopt, 2147483648LL},
        {"2147483647.5", 2147483647LL, 2147483647LL},
        {"-2147483648.9", INT32_MIN, INT32_MIN},
        {"-2147483649.0", std::nullopt, -2147483649LL},
        {"-0.5", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        LogCapture log;
        auto r = JsonUtil::ParseRecord<jsontest::Reply>(std::string(R"({"code":)") + c.number + R"(,"time":)" +
                                                        c.number + "}");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->code, c.asInt.value_or(-1));
        EXPECT_EQ(r->time, c.asInt64.value_or(0));
        EXPECT_EQ(log.Contains(LogLevel::Warning, "in code"), !c.asInt.has_value());
        EXPECT_EQ(log.Contains(LogLevel::Warning, "in time"), !c.asInt64.has_value());
        // GetInt and GetInt64 take JSON integers only.
        Json j = JsonUtil::ParseObject(std::string(R"({"n":)") + c.number + "}");
        // Even 2147483648.0, whole in value, gives the fallback 5, because it is written as a
        // float.
        EXPECT_EQ(JsonUtil::GetInt64(j, "n", 5), 5);
    }
    // One element that does not fit leaves an integer array at its default, like any bad element.
    LogCapture log;
    // The 1 would fit, but it is dropped together with its neighbour: an array of integers is
    // taken whole or not at all.
    auto r = JsonUtil::ParseRecord<jsontest::Reply>(R"({"ids":[1,4294967297]})");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ids.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "JSON NUMBER OUT OF RANGE in ids"));
    EXPECT_EQ(JsonUtil::ParseRecord<jsontest::Reply>(R"({"ids":[3,-4,5.9,true]})")->ids,
              (std::vector<int>{3, -4, 5, 1}));
}

TEST(JsonIntegers, DoublesConvertWithExactBounds) {
    // The literal rounds to 2^63. INT64_MAX turned into a double rounds to the same value, so a
    // bound written as "at most INT64_MAX" would let this number through; the limit has to be
    // "below 2^63".
    EXPECT_EQ(NumberCast::FromDouble<std::int64_t>(9.223372036854775807e18), std::nullopt);
    EXPECT_EQ(NumberCast::FromDouble<std::int32_t>(2147483648.0), std::nullopt);
    EXPECT_EQ(NumberCast::FromDouble<std::int32_t>(2147483647.5), 2147483647);
    EXPECT_EQ(NumberCast::FromDouble<std::uint64_t>(1.8446744073709552e19), std::nullopt);
    // This is 2^64 - 2048, the last double below 2^64.
    EXPECT_EQ(NumberCast::FromDouble<std::uint64_t>(1.8446744073709550e19), 18446744073709549568ULL);
    // For unsigned types the lower limit is "above -1", not "at least 0": -0.9 truncates to 0 and
    // fits, -1.0 does not.
    EXPECT_EQ(NumberCast::FromDouble<std::uint32_t>(-0.9), 0u);
    EXPECT_EQ(NumberCast::FromDouble<std::uint32_t>(-1.0), std::nullopt);
    // Comparisons with NaN are false, so a range check must accept on true and not refuse on true,
    // or NaN would slip past it.
    EXPECT_EQ(NumberCast::FromDouble<int>(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(NumberCast::FromDouble<int>(-std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(NumberCast::FromInteger<int>(4294967297ULL), std::nullopt);
    // A plain cast would give 255 here.
    EXPECT_EQ(NumberCast::FromInteger<std::uint8_t>(-1), std::nullopt);
    EXPECT_EQ(NumberCast::FromInteger<long long>(18446744073709551615ULL), std::nullopt);
}

TEST(JsonRecords, WriteInDeclarationOrderAndRoundTrip) {
    jsontest::Reply r;
    r.code = 200;
    r.price = 0.99f;
    r.msg = "\xE5\xA5\xBD";
    r.ids = {3, 1};
    r.list = {{1, "a"}};
    const std::string text = JsonUtil::Dump(JsonUtil::FromRecord(r));
    EXPECT_EQ(text,
              "{\"code\":200,\"time\":0,\"price\":0.99,\"open\":true,\"msg\":\"\xE5\xA5\xBD\","
              "\"inner\":{\"id\":-1,\"label\":\"none\"},\"ids\":[3,1],\"list\":[{\"id\":1,\"label\":\"a\"}]}");
    auto back = JsonUtil::ParseRecord<jsontest::Reply>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->price, 0.99f);
    EXPECT_EQ(back->msg, r.msg);
    EXPECT_EQ(back->list[0].label, "a");
}

TEST(JsonFloats, ShortestDecimalOfTheFloat) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole values keep their ".0", so the text still reads back as a float and not as an integer.
    for (const Case& c : {Case{0.99f, "0.99"}, Case{6.0f, "6.0"}, Case{0.1f, "0.1"}, Case{-2.5f, "-2.5"},
                          Case{16777216.0f, "16777216.0"}, Case{1e-7f, "1e-07"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JsonUtil::Dump(JsonUtil::FloatValue(c.value)), c.text);
    }
    // JSON has no way to write infinity, so it becomes null.
    EXPECT_TRUE(JsonUtil::FloatValue(std::numeric_limits<float>::infinity()).is_null());
}

TEST(JsonDictionary, KeepsInsertionOrderAndTurnsValuesIntoText) {
    auto d = JsonUtil::ParseDictionary(R"({"10":"ten","2":"two","n":5,"f":1.5,"b":false,"z":null,"o":{"a":[1]}})");
    ASSERT_TRUE(d);
    std::vector<std::string> keys;
    for (const auto& [k, v] : *d) keys.push_back(k);
    // Sorting by number would put "2" first, and sorting by text would put "b" before "f"; this
    // list matches neither.
    EXPECT_EQ(keys, (std::vector<std::string>{"10", "2", "n", "f", "b", "z", "o"}));
    EXPECT_EQ(d->at("n"), "5");
    EXPECT_EQ(d->at("f"), "1.5");
    EXPECT_EQ(d->at("b"), "false");
    // Null turns into empty text, so in the result it looks the same as an empty string.
    EXPECT_EQ(d->at("z"), "");
    EXPECT_EQ(d->at("o"), "{\"a\":[1]}");

    TextDictionary out;
    out["zeta"] = "1";
    out["alpha"] = "\xE5\x90\x8D \"q\"\n";
    // A value that happens to hold JSON stays text: it is written as a quoted string with its
    // quotes escaped, not as a nested object.
    out["json"] = "{\"x\":1}";
    const std::string text = JsonUtil::DumpDictionary(out);
    EXPECT_EQ(text, "{\"zeta\":\"1\",\"alpha\":\"\xE5\x90\x8D \\\"q\\\"\\n\",\"json\":\"{\\\"x\\\":1}\"}");
    auto back = JsonUtil::ParseDictionary(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, out);
    // Invalid UTF-8 in a value does not throw on writing.
    out["bad"] = "\xff";
    EXPECT_NO_THROW(JsonUtil::DumpDictionary(out));
}

}  // namespace
