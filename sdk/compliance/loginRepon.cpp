/*
 * Turns the text of an online configuration reply into a filled loginRepon or a Failure with a
 * code and a reason. Read first checks the JSON and its "code", then fills adConfig and the
 * optional gameConfig through small typed readers. These throw Bad when a value has the wrong
 * type, and Read catches it, so a partly filled result is not handed out. Text, Int and Bool read
 * an absent or null field as empty, 0 or false.
 */
#include "sdk/compliance/loginRepon.h"

#include <charconv>
#include <cstdint>

#include "platform/device/Json.h"

namespace qm {
namespace {

// Carries the reason from the place that finds a wrong value to the catch at the end of Read,
// where it becomes the reason of a Failure with code -1.
struct Bad {
    std::string reason;
};

// The whole text must be a number: "12" and "-3" pass, while "", "12a", "+12" and a value too
// large for long long give none.
std::optional<long long> WholeNumber(const std::string& text) {
    long long v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    return v;
}

// The result refers into the parsed tree, so the caller must keep that tree alive while using it;
// Read does so through reply.
const Json& ObjectAt(const Json& node, const char* key) {
    const Json* m = JsonUtil::Member(node, key);
    if (!m || !m->is_object()) throw Bad{std::string("\"") + key + "\" is missing or no object"};
    return *m;
}

std::string Text(const Json& node, const char* key) {
    const Json* m = JsonUtil::Member(node, key);
    if (!m || m->is_null()) return "";
    if (!m->is_string()) throw Bad{std::string("\"") + key + "\" is no text"};
    return m->get<std::string>();
}

int Int(const Json& node, const char* key) {
    const Json* m = JsonUtil::Member(node, key);
    if (!m || m->is_null()) return 0;
    if (!m->is_number_integer()) throw Bad{std::string("\"") + key + "\" is no integer"};
    const long long v = m->get<long long>();
    // The range is tested on the wide value before the cast, so 2147483648 is refused instead of
    // turning into a different int.
    if (v < INT32_MIN || v > INT32_MAX) throw Bad{std::string("\"") + key + "\" is out of range"};
    return static_cast<int>(v);
}

bool Bool(const Json& node, const char* key) {
    const Json* m = JsonUtil::Member(node, key);
    if (!m || m->is_null()) return false;
    if (!m->is_boolean()) throw Bad{std::string("\"") + key + "\" is no boolean"};
    return m->get<bool>();
}

// The first text of a text array, "" when it is empty, none when it is absent.
std::optional<std::string> FirstOfArray(const Json& node, const char* key) {
    const Json* m = JsonUtil::Member(node, key);
    if (!m || m->is_null()) return std::nullopt;
    if (!m->is_array()) throw Bad{std::string("\"") + key + "\" is no array"};
    // Each element is tested although just the first is used, so ["a", 5] fails as a whole.
    for (const Json& e : *m)
        if (!e.is_string()) throw Bad{std::string("\"") + key + "\" holds a value that is no text"};
    return m->empty() ? std::string() : (*m)[0].get<std::string>();
}

}  // namespace

std::variant<loginRepon, loginRepon::Failure> loginRepon::Read(std::string_view text) {
    const std::optional<Json> reply = JsonUtil::Parse(text, "online configuration");
    if (!reply || !reply->is_object()) return Failure{-1, "the reply is no JSON object"};
    const Json* code = JsonUtil::Member(*reply, "code");
    if (!code || !code->is_number_integer()) return Failure{-1, "\"code\" is missing or no integer"};
    const long long codeValue = code->get<long long>();
    if (codeValue != 200) {
        // A code that does not fit an int is reported as -1; the reason text still gives its full
        // value.
        const int c = codeValue < INT32_MIN || codeValue > INT32_MAX ? -1 : static_cast<int>(codeValue);
        return Failure{c, "the server answered code " + std::to_string(codeValue)};
    }
    try {
        loginRepon out;
        // "data" and "adConfig" are required, and a reply without either one ends as a Failure.
        const Json& data = ObjectAt(*reply, "data");
        const Json& ad = ObjectAt(data, "adConfig");

        out.adConfig.wxVideoId = Text(ad, "wxVideoId");
        out.adConfig.firstAwardid = FirstOfArray(ad, "awardid");
        out.adConfig.firstBid = FirstOfArray(ad, "bid");
        out.adConfig.firstSpoid = FirstOfArray(ad, "spoid");
        out.adConfig.firstBoxPort = FirstOfArray(ad, "boxPort");

        const Json* gameNode = JsonUtil::Member(data, "gameConfig");
        // "gameConfig" may be absent or null: the result then holds the ad settings alone and its
        // gameConfig stays empty.
        if (!gameNode || gameNode->is_null()) return out;
        if (!gameNode->is_object()) throw Bad{"\"gameConfig\" is no object"};
        const Json& game = *gameNode;
        // Assigned, not emplaced: clang takes the nested type as not default-constructible
        // inside the optional member of the type that encloses it.
        out.gameConfig = GameConfig{};
        // The reference points into the optional, so it can be bound only after the assignment
        // above has given it a value.
        GameConfig& g = *out.gameConfig;
        g.serverVersoin = Text(game, "serverVersoin");
        // An empty version leaves serverVersion unset, while a non-empty one must be a whole
        // number or the entire reply is refused.
        if (!g.serverVersoin.empty()) {
            g.serverVersion = WholeNumber(g.serverVersoin);
            if (!g.serverVersion) throw Bad{"\"serverVersoin\" is no whole number"};
        }
        g.isOpenVideo = Text(game, "isOpenVideo");
        g.trackNum = Text(game, "trackNum");
        g.isbn = Text(game, "isbn");
        g.ad_track_log = Bool(game, "ad_track_log");
        g.isOpenPay_ios = Int(game, "isOpenPay_ios");
        g.isOpenPay = Int(game, "isOpenPay");
        g.isprotocol = Int(game, "isprotocol");
        g.isVerified = Bool(game, "isVerified");
        if (const Json* a = JsonUtil::Member(game, "ascribeto"); a && !a->is_null()) {
            if (!a->is_object()) throw Bad{"\"ascribeto\" is no object"};
            // The values are passed by position, so their order must follow that of
            // ClassAscribeto.
            g.ascribeto = ClassAscribeto{Int(*a, "ckcount"), Int(*a, "isopen"),        Int(*a, "lvcount"),
                                         Int(*a, "adcount"), Int(*a, "isOpenGravity"), Int(*a, "isOpenTenjin")};
        }
        if (const Json* ab = JsonUtil::Member(game, "controlAB"); ab && !ab->is_null()) {
            g.controlAB = OrsinaSDKManager_TestData::FromJson(*ab);
            if (!g.controlAB) throw Bad{"\"controlAB\" is no object"};
        }
        // Just the text "0" gives false; "1" and even "" give true. An absent or null field leaves
        // the member as it was initialised.
        if (const Json* m = JsonUtil::Member(game, "isGameData"); m && !m->is_null()) g.isGameData = Text(game, "isGameData") != "0";
        g.onFileIntervalTime = Int(game, "onFileIntervalTime");
        // More lenient than the version: "abc", an empty text or a number outside the int range
        // becomes 0 and the reply is still accepted. A value that is no text at all still fails
        // it, because Text throws.
        const std::optional<long long> spot = WholeNumber(Text(game, "spot_Interval"));
        g.spot_Interval = spot && *spot >= INT32_MIN && *spot <= INT32_MAX ? static_cast<int>(*spot) : 0;
        g.AgeAppropriate = Int(game, "AgeAppropriate");
        return out;
    } catch (const Bad& bad) {
        return Failure{-1, bad.reason};
    }
}

}  // namespace qm
