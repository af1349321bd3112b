#include "sdk/OrsinaSDK_JavaDouble.h"

#if QM_DEBUG_TOOLS
#include <variant>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/device/JavaBridge.h"
#include "platform/device/Json.h"
#include "platform/device/Preferences.h"
#include "sdk/OrsinaSDK_AndroidUtil.h"

namespace qm {

namespace {

using Util = OrsinaSDK_AndroidUtil;

struct DoubleState {
    bool installed = false;
    OrsinaSDK_JavaDouble::Mode mode = OrsinaSDK_JavaDouble::Mode::Pay;
    int paid = 0;
    int replays = 0;
    int reissues = 0;
    int acks = 0;
    int videos = 0;
    OrsinaSDK_JavaDouble::Video video = OrsinaSDK_JavaDouble::Video::Finished;
};

DoubleState& S() {
    static DoubleState s;
    return s;
}

void Reply(const Json& j) { JavaBridge::SendMessage(Util::kReceiverObjectName, Util::kReceiverMethod, j.dump()); }

Json PayReply(int flag, int actionId, const std::string& orderId) {
    Json j = Json::object();
    j["code"] = Util::ACTION_PAY;
    j["flag"] = flag;
    j["action_id"] = actionId;
    j["order_id"] = orderId;
    return j;
}

// The next order id of this data folder.
std::string NextOrderId() {
    const int n = Preferences::GetInt(OrsinaSDK_JavaDouble::kNextOrderKey, 1);
    Preferences::SetInt(OrsinaSDK_JavaDouble::kNextOrderKey, n + 1);
    return OrsinaSDK_JavaDouble::OrderId(n);
}

// The lobby is up: in re-issue mode every listed pay id comes as a re-issued order (flag 2),
// and the first order comes once more.
JavaValue OnGameMain(const JavaBridge::Args&) {
    DoubleState& s = S();
    if (s.mode != OrsinaSDK_JavaDouble::Mode::Reissue || s.reissues > 0) return {};
    std::string first;
    for (int payId : OrsinaSDK_JavaDouble::ReissuedPayIds) {
        const std::string order = NextOrderId();
        if (first.empty()) first = order;
        ++s.reissues;
        Log::Info("JAVA DOUBLE: re-issues order " + order + " of pay id " + std::to_string(payId));
        Reply(PayReply(2, payId, order));
    }
    ++s.replays;
    Log::Info("JAVA DOUBLE: sends the re-issued order " + first + " again");
    Reply(PayReply(2, OrsinaSDK_JavaDouble::ReissuedPayIds[0], first));
    return {};
}

JavaValue OnCallPay(const JavaBridge::Args& args) {
    const int* code = args.empty() ? nullptr : std::get_if<int>(&args[0]);
    if (!code) {
        Log::Warning("JAVA DOUBLE: callPay without a pay id; not answered");
        return {};
    }
    if (*code == Util::ACTION_AD_WATCH || *code == Util::ACTION_AD_WATCH_NEW) {
        DoubleState& s = S();
        ++s.videos;
        const bool finished = s.video == OrsinaSDK_JavaDouble::Video::Finished;
        Log::Info(std::string("JAVA DOUBLE: the rewarded video is ") + (finished ? "watched to the end" : "skipped"));
        Json j = Json::object();
        j["code"] = Util::ACTION_AD_WATCH;
        j["flag"] = finished ? 1 : 0;
        Reply(j);
        return {};
    }
    DoubleState& s = S();
    const std::string order = NextOrderId();
    ++s.paid;
    Reply(PayReply(1, *code, order));
    if (s.mode == OrsinaSDK_JavaDouble::Mode::Replay) {
        ++s.replays;
        Reply(PayReply(2, *code, order));
    }
    return {};
}

}  // namespace

void OrsinaSDK_JavaDouble::Install(Mode mode) {
    DoubleState& s = S();
    s = DoubleState{};
    s.installed = true;
    s.mode = mode;
    Application::SetPlatform(RuntimePlatform::Android);
    const char* J = Util::kJsUtilClass;
    for (const char* m : {"callAndroid", "showPauseAd", "showResultAd", "showOtherSpotsAd", "openAd", "callLevel",
                          "gameEvent", "Vibrate", "showNativeView", "closeNativeView"})
        JavaBridge::SetHandler(J, m, [](const JavaBridge::Args&) -> JavaValue { return {}; });
    JavaBridge::SetHandler(J, "callPay", OnCallPay);
    JavaBridge::SetHandler(J, "gameMain", OnGameMain);
    JavaBridge::SetHandler(J, "callPayBack", [](const JavaBridge::Args&) -> JavaValue {
        ++S().acks;
        return {};
    });
    // Payments are open (the switch reads 0); every other value is the caller's default,
    // which a missing answer gives.
    JavaBridge::SetHandler(J, "getIngterValue", [](const JavaBridge::Args& a) -> JavaValue {
        const std::string* key = a.empty() ? nullptr : std::get_if<std::string>(&a[0]);
        if (key && *key == "isOpenPay") return 0;
        return JavaValue{};
    });
    for (const char* m : {"init", "login", "onPause", "onResume", "gameexit", "event", "pay"})
        JavaBridge::SetSingletonHandler(Util::kKovaAPIClass, "getInstance", m,
                                        [](const JavaBridge::Args&) -> JavaValue { return {}; });
    Log::Info(std::string("JAVA DOUBLE INSTALLED: ") + (mode == Mode::Replay    ? "paid orders are replayed"
                                                        : mode == Mode::Reissue ? "orders are re-issued in the lobby"
                                                                                : "pay"));
}

bool OrsinaSDK_JavaDouble::Installed() { return S().installed; }
void OrsinaSDK_JavaDouble::SetVideoAnswer(Video answer) { S().video = answer; }
int OrsinaSDK_JavaDouble::Videos() { return S().videos; }
int OrsinaSDK_JavaDouble::PaidOrders() { return S().paid; }
int OrsinaSDK_JavaDouble::Replays() { return S().replays; }
int OrsinaSDK_JavaDouble::Reissues() { return S().reissues; }
int OrsinaSDK_JavaDouble::Acknowledgements() { return S().acks; }
std::string OrsinaSDK_JavaDouble::OrderId(int n) { return "JD-" + std::to_string(n); }
void OrsinaSDK_JavaDouble::Reset() { S() = DoubleState{}; }

}  // namespace qm
#endif
