/*
 * Checks a name and an identity number locally, then asks the server to confirm them. confirmCall
 * stops with a log line when the name is empty or CheckIDCard fails; otherwise checkFun reads the
 * fields again and posts them with openid_uuid. The reply comes back in a callback that holds a
 * handle to the dialog, and status 0 leads to ClosePanel, which runs the close action before it
 * destroys the object.
 */
#include "sdk/compliance/OrsinaSDK_verified.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>

#include "framework/net/OrsinaSDK_WebRequest.h"
#include "framework/storage/GameConfig.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/storage/StringDictionary.h"
#include "framework/ui/OrsinaSDK_CommonSimpleTool.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/device/Json.h"
#include "platform/ui/InputField.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/compliance/OrsinaSDK_DialogKit.h"

namespace qm {
namespace {

// The two-digit prefixes IsProvince accepts for both number lengths. Their order does not matter,
// but the array size must match the count, since a larger size would add empty entries.
constexpr std::array<std::string_view, 35> kProvinces = {
    "11", "22", "35", "44", "53", "12", "23", "36", "45", "54", "13", "31", "37", "46", "61", "14", "32", "41",
    "50", "62", "15", "33", "42", "51", "63", "21", "34", "43", "52", "64", "65", "71", "81", "82", "91"};

// Takes the whole text or nothing: "", "12a", " 12" and a value beyond 64 bits give none. A
// leading minus is accepted, so "-5" gives -5 and the callers test the range themselves.
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return v;
}

bool IsProvince(std::string_view two) {
    for (std::string_view p : kProvinces)
        if (p == two) return true;
    return false;
}

bool IsDate(int year, int month, int day) {
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // February gains a day in a leap year: 2000 is divisible by 400 and ends it on the 29th, while
    // 1900 is divisible by 100 but not by 400 and ends it on the 28th.
    const int last = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    return day <= last;
}

// Returns -1 for text that is no number or is negative, which IsDate then rejects as below 1. It
// is meant for short pieces of at most four characters, so the cast to int loses nothing.
int Digits(std::string_view s) {
    auto v = ParseInt64(s);
    return v && *v >= 0 ? static_cast<int>(*v) : -1;
}

// A missing object or input component reads as empty text, which confirmCall refuses for the name
// and the number alike.
std::string Field(GameObject& root, const char* path) {
    GameObject* obj = root.FindChild(path);
    InputField* f = obj ? obj->GetComponent<InputField>() : nullptr;
    return f ? f->Value() : std::string();
}

void Build(GameObject& root) {
    root.AddComponent<OrsinaSDK_verified>();
    GameObject& panel = OrsinaSDK_DialogKit::Window(root, 560, 420);
    OrsinaSDK_DialogKit::AddLabel(panel, "title", "实名认证", 34, 500, 50, Vec3{0, 160, 0});
    OrsinaSDK_DialogKit::AddInput(panel, "nickName", "请输入真实姓名", 20, Vec3{0, 70, 0});
    OrsinaSDK_DialogKit::AddInput(panel, "verNumber", "请输入身份证号", 18, Vec3{0, -20, 0});
    OrsinaSDK_DialogKit::AddButton(panel, "confirm", "确定", Vec3{0, -130, 0}, [](GameObject& r) {
        if (auto* d = r.GetComponent<OrsinaSDK_verified>()) d->confirmCall();
    }, root);
}

}  // namespace

void OrsinaSDK_verified::EnsureTemplate() {
    if (!Templates::Exists(kTemplate)) Templates::Register(kTemplate, Build);
}

// Letter case in root is ignored, but the prefixes passed to starts must be lowercase. The colon
// or slash after a loopback host is part of the prefix, so a longer host name that merely begins
// with "localhost" does not match.
bool OrsinaSDK_verified::IsSecureRoot(std::string_view root) {
    auto starts = [&](std::string_view p) {
        if (root.size() < p.size()) return false;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(root[i])) != p[i]) return false;
        return true;
    };
    return starts("https://") || starts("http://127.0.0.1:") || starts("http://127.0.0.1/") ||
           starts("http://localhost:") || starts("http://localhost/");
}

bool OrsinaSDK_verified::CheckIDCard(std::string_view id) {
    if (id.size() == 18) {
        auto first17 = ParseInt64(id.substr(0, 17));
        // A value this large needs all 17 characters to be digits, with a nonzero first one. That
        // rules out a minus sign and keeps id[i] - '0' in the sum below within 0 to 9.
        if (!first17 || *first17 < 10000000000000000LL) return false;
        std::string whole(id);
        // The swap lets the whole text parse as a number. As the first 17 characters are already
        // known to be digits, this tests that the last one is a digit, 'x' or 'X'.
        for (char& c : whole)
            if (c == 'x' || c == 'X') c = '0';
        if (!ParseInt64(whole)) return false;
        if (!IsProvince(id.substr(0, 2))) return false;
        if (!IsDate(Digits(id.substr(6, 4)), Digits(id.substr(10, 2)), Digits(id.substr(12, 2)))) return false;
        static constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
        static constexpr char kCheck[] = "10x98765432";
        int sum = 0;
        // The weighted sum modulo 11 picks the expected last character from kCheck. A sum of 167
        // leaves 2 and selects 'x'; a sum of 165 leaves 0 and selects '1'. The last character was
        // lowercased, so 'X' matches too.
        for (int i = 0; i < 17; ++i) sum += (id[i] - '0') * kWeights[i];
        const char last = static_cast<char>(std::tolower(static_cast<unsigned char>(id[17])));
        return kCheck[sum % 11] == last;
    }
    if (id.size() == 15) {
        auto whole = ParseInt64(id);
        // The same kind of bound as for 18 characters, here for 15 digits. This form has a
        // two-digit year and no check character, so the month and day start at 8 and 10 instead of
        // 10 and 12.
        if (!whole || *whole < 100000000000000LL) return false;
        if (!IsProvince(id.substr(0, 2))) return false;
        // A two-digit year reads as the calendar does: 00-49 in the 2000s, 50-99 in the 1900s.
        const int yy = Digits(id.substr(6, 2));
        // The -1 must be tested first, or it would turn into 2000 - 1 = 1999, a year IsDate
        // accepts.
        const int year = yy < 0 ? -1 : (yy < 50 ? 2000 + yy : 1900 + yy);
        return IsDate(year, Digits(id.substr(8, 2)), Digits(id.substr(10, 2)));
    }
    return false;
}

void OrsinaSDK_verified::confirmCall() {
    const std::string name = Field(gameObject(), "panel/nickName");
    if (name.empty()) {
        OrsinaSDKManager::ShowSDKLog("姓名填写有误");
        return;
    }
    if (!CheckIDCard(Field(gameObject(), "panel/verNumber"))) {
        OrsinaSDKManager::ShowSDKLog("非法身份证号");
        return;
    }
    OrsinaSDKManager::ShowSDKLog("身份证号通过");
    checkFun();
}

void OrsinaSDK_verified::checkFun() {
    const std::string root = GameConfig::ServerRoot();
    if (!IsSecureRoot(root)) {
        OrsinaSDKManager::ShowSDKLog("REAL-NAME CHECK NOT SENT: THE SERVER ROOT IS NOT HTTPS");
        return;
    }
    StringDictionary body;
    body.Set("idNum", Field(gameObject(), "panel/verNumber"));
    body.Set("realName", Field(gameObject(), "panel/nickName"));
    body.Set("uuid", OrsinaSDK_ConfigData::openid_uuid());
    // The reply may arrive after the dialog is gone, so the callback keeps a handle and tests it
    // before closing. The toasts do not need the dialog and appear either way.
    Handle<OrsinaSDK_verified> self = GetHandle<OrsinaSDK_verified>();
    OrsinaSDK_WebRequest::GetInstance()->Post(
        root + "app/antiAddiction/authenticationCheck", body,
        [self](bool error, const std::string& text) {
            if (error) {
                OrsinaSDKManager::ShowSDKLog("checkFun请求post失败：" + Log::Printable(text, 120));
                return;
            }
            const std::optional<Json> reply = JsonUtil::Parse(text, "real-name check");
            const Json* status = reply ? JsonUtil::Find(*reply, "data/authenticationStatus") : nullptr;
            // A reply that does not parse, lacks the status or holds a non-integer one changes
            // nothing, and the dialog stays open. The same goes for a status other than 0 and 2.
            if (!status || !status->is_number_integer()) return;
            const long long s = status->get<long long>();
            if (s == 0) {
                OrsinaSDK_CommonSimpleTool::ShowToast("认证成功");
                if (OrsinaSDK_verified* d = self.Get()) d->ClosePanel();
            } else if (s == 2) {
                OrsinaSDK_CommonSimpleTool::ShowToast("信息错误，认证失败");
            }
        },
        true);
}

void OrsinaSDK_verified::ClosePanel() {
    if (closed_) return;
    // The flag is set and the callback moved out before it runs, so a callback that calls
    // ClosePanel again returns at once instead of running a second time.
    closed_ = true;
    std::function<void()> cb = std::move(closeCB_);
    closeCB_ = nullptr;
    if (cb) cb();
    Destroy(&gameObject());
}

}  // namespace qm
