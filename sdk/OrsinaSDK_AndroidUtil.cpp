/*
 * Carries the game's calls to static Java methods and brings the Java side's JSON replies back to
 * the callbacks waiting for them. A request parks its callbacks in one shared state object; the
 * reply enters through ReceiverResult, which picks the waiting advert or payment by code and flag.
 * Orders with an id pass through OrsinaSDK_GrantedOrders: opened, delivered, saved as granted, and
 * only then confirmed to Java, so that a repeated reply is recognised. Away from Android the
 * bridge calls are skipped or give defaults, while a rewarded advert is answered with a locally
 * built success.
 */
#include "sdk/OrsinaSDK_AndroidUtil.h"

#include <utility>

#include "framework/storage/ArchiveHooks.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/ui/OrsinaSDK_CanvasDontDestory.h"
#include "framework/ui/OrsinaSDK_Loading.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/device/JavaBridge.h"
#include "platform/device/Json.h"
#include "platform/device/MessageReceiver.h"
#include "platform/device/Preferences.h"
#include "platform/ui/EventTrigger.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/OrsinaSDK_GrantedOrders.h"

namespace qm {
namespace {

using Args = JavaBridge::Args;
constexpr const char* J = OrsinaSDK_AndroidUtil::kJsUtilClass;

// Holds at most one waiting advert and one waiting payment. A new request overwrites the callbacks
// of the one before it, so callers should not start a second while the first is open.
struct UtilState {
    Handle<OrsinaSDK_AndroidUtil> instance;
    std::shared_ptr<OrsinaSDK_WatchingVedio> watch;  // _mWatchi
    OrsinaSDK_AndroidUtil::PayCallback paySuccessCall;
    OrsinaSDK_AndroidUtil::PayCallback payFailCall;
    OrsinaSDK_AndroidUtil::CreateOrderCallback payCreateOdCB;  // kept, never called
    // Has a meaning only while payPending is true; it goes back to -1 when the payment is settled.
    int pendingPayId = -1;
    bool payPending = false;
    // Filled only while the success callback is running, and cleared as soon as that callback
    // returns. A delivery that finishes later has to keep its own copy of the id.
    std::string payingOrderId;
};

// The state is built on first use, so it does not depend on the order in which static objects of
// other files are set up.
UtilState& S() {
    static UtilState s;
    return s;
}

void SdkLog(const std::string& text) { OrsinaSDKManager::ShowSDKLog(text); }

void HideSdkOverlay() { OrsinaSDK_Loading::GetInstance()->hideLoading(); }

// A call of "com.util.JsUtil" that logs its fixed text when the Java method is missing or
// fails; true when it went through.
bool Call(const char* method, Args args, const std::string& errorText) {
    JavaBridge::CallStatic(J, method, std::move(args));
    // Has to follow the bridge call directly, since it speaks of the latest call. Callers for whom
    // a failure is not worth a log line, such as Vibrate, pass an empty errorText.
    if (!JavaBridge::LastCallFailed()) return true;
    if (!errorText.empty()) Log::Warning(errorText);
    return false;
}

// A missing member and one that does not convert to an int both give the fallback, so a malformed
// field reads like an absent one.
int ReadIntMember(const Json& node, const char* key, int fallback) {
    const Json* v = JsonUtil::Member(node, key);
    if (!v) return fallback;
    return JsonUtil::IntegerOf<int>(*v, key).value_or(fallback);
}

void ReportPayEvent(const char* eventName, const std::string& replyText) {
    Json properties = Json::object();
    properties["eventName"] = eventName;
    properties["result"] = replyText;
    ArchiveHooks::Event(properties);
}

}  // namespace

// Gives nullopt when the text is not JSON or not an object. Missing numbers keep the defaults of
// videoCall. The order id loses its quotes here, so that the same order compares equal in the
// ledger and in the set of open orders.
std::optional<OrsinaSDK_AndroidUtil::videoCall> OrsinaSDK_AndroidUtil::ParseReply(std::string_view json) {
    std::optional<Json> parsed = JsonUtil::Parse(json, "Java reply");
    if (!parsed || !parsed->is_object()) return std::nullopt;
    videoCall reply;
    reply.code = ReadIntMember(*parsed, "code", reply.code);
    reply.flag = ReadIntMember(*parsed, "flag", reply.flag);
    reply.action_id = ReadIntMember(*parsed, "action_id", reply.action_id);
    reply.order_id = OrsinaSDK_GrantedOrders::StripQuotes(JsonUtil::GetString(*parsed, "order_id"));
    return reply;
}

const std::string& OrsinaSDK_AndroidUtil::PayingOrderId() { return S().payingOrderId; }

bool OrsinaSDK_AndroidUtil::IsAndroid() { return Application::Platform() == RuntimePlatform::Android; }

// Unlike GetInstance, this never creates the object; the result is null when there is none.
OrsinaSDK_AndroidUtil* OrsinaSDK_AndroidUtil::Existing() { return S().instance.Get(); }

// Starts the data SDK before building the object, and does so again only if the handle has gone
// empty. The request methods on Android do not create the object themselves, so it has to exist
// before the first Java reply is due.
OrsinaSDK_AndroidUtil* OrsinaSDK_AndroidUtil::GetInstance() {
    if (OrsinaSDK_AndroidUtil* u = S().instance.Get()) return u;
    KovaInit();
    auto* util = OrsinaSDK_CanvasDontDestory::GetInstance()->GetOtherInstance<OrsinaSDK_AndroidUtil>(
        kReceiverObjectName, nullptr);
    S().instance = util->GetHandle<OrsinaSDK_AndroidUtil>();
    return util;
}

void OrsinaSDK_AndroidUtil::Awake() {
    // The Java side addresses its replies to this object's method ReceiverResult.
    Handle<OrsinaSDK_AndroidUtil> me = GetHandle<OrsinaSDK_AndroidUtil>();
    // The callback holds a handle and not this, so a message that comes after the object is gone
    // is dropped.
    gameObject().GetOrAddComponent<MessageReceiver>()->On(kReceiverMethod, [me](const std::string& text) {
        if (OrsinaSDK_AndroidUtil* u = me.Get()) u->ReceiverResult(text);
    });
}

// Settles a waiting advert first, then handles payments by flag: 0 is a failure, 1 a paid order, 2
// a replay of an earlier order. Text that cannot be parsed changes no state.
void OrsinaSDK_AndroidUtil::ReceiverResult(const std::string& json) {
    SdkLog("安卓回调: " + json);
    if (json.empty()) return;
    std::optional<videoCall> reply = ParseReply(json);
    if (!reply) {
        Log::Warning("JAVA REPLY IS NOT A JSON OBJECT; IGNORED");
        return;
    }
    UtilState& s = S();
    if (s.watch && reply->code == ACTION_AD_WATCH) {
        HideSdkOverlay();
        // Taken out of the state before its callback runs, so the callback can ask for the next
        // advert at once without that new request being wiped afterwards.
        std::shared_ptr<OrsinaSDK_WatchingVedio> watch = std::move(s.watch);
        s.watch = nullptr;
        // Only flag 1 counts as watched; every other value runs the failure callback.
        if (reply->flag == 1) {
            if (watch->_mPlaySuccess) watch->_mPlaySuccess();
        } else if (watch->_mPlayFailure) {
            watch->_mPlayFailure();
        }
        HideSdkOverlay();
        return;
    }
    if (reply->code != ACTION_PAY) return;
    switch (reply->flag) {
        case 0:
        case 1: {
            // Every failure the Java side reports is reported on, whichever payment it names.
            if (reply->flag == 0) ReportPayEvent("android_pay_error", json);
            // One reply per payment: a reply with nothing pending, or for another product,
            // is late or repeated and must not reach a later purchase.
            const bool matches = s.payPending && (reply->action_id == -1 || reply->action_id == s.pendingPayId);
            // With pay id 7 pending, a reply for 7 passes, and so does -1, which names no product;
            // a reply for 8 is refused. A refusal leaves the pending payment as it was, and the
            // break still leads to the overlay being hidden.
            if (!matches) {
                Log::Warning("PAYMENT REPLY WITHOUT A MATCHING PAYMENT; IGNORED (pay id " +
                             std::to_string(reply->action_id) + ")");
                break;
            }
            const std::string& orderId = reply->order_id;
            // The repeat checks need an order id. A paid reply without one is delivered on the
            // strength of the pending match alone.
            if (reply->flag == 1 && !orderId.empty()) {
                // A reply naming an order that was delivered before, or is being delivered,
                // is a repeat: it leaves the pending payment waiting for its own reply.
                if (OrsinaSDK_GrantedOrders::IsOpen(orderId)) {
                    Log::Warning("PAYMENT REPLY FOR AN ORDER BEING GRANTED; IGNORED (" + orderId + ")");
                    break;
                }
                // True also when the ledger cannot be read, so the order is held back and the
                // payment stays pending.
                if (AcknowledgeEarlierGrant(orderId)) break;
            }
            // Callbacks and pending marks are cleared before either callback runs. A callback may
            // therefore start a new CallPay without losing it, and a second copy of this reply
            // finds nothing pending.
            PayCallback success = std::move(s.paySuccessCall);
            PayCallback fail = std::move(s.payFailCall);
            s.paySuccessCall = nullptr;
            s.payFailCall = nullptr;
            s.payPending = false;
            s.pendingPayId = -1;
            if (reply->flag == 0) {
                if (fail) fail(nullptr);
            } else if (success) {
                // Opened before the callback runs, so that a repeat arriving during a slow
                // delivery is caught by the IsOpen test above. Completion closes it again.
                if (!orderId.empty()) OrsinaSDK_GrantedOrders::TryBegin(orderId);
                s.payingOrderId = orderId;
                // The callback receives the completion and must call it once the goods are handed
                // out; until then nothing is saved as granted or confirmed to Java. The success
                // event is reported from there as well, so it follows a saved grant.
                success(Completion(orderId, orderId, [json] { ReportPayEvent("android_pay_suc", json); }));
                S().payingOrderId.clear();
            }
            break;
        }
        case 2:
            // An empty id is replaced by the placeholder, because replenishment needs some key to
            // mark the replay as open.
            replenishment(reply->action_id,
                          reply->order_id.empty() ? std::string(kReplayOrderIdPlaceholder) : reply->order_id);
            break;
        default:
            break;
    }
    SdkLog("支付回调结束");
    HideSdkOverlay();
}

// True tells the caller not to deliver. Only an order with no ledger entry gives false; an
// unreadable ledger holds the order back, since delivering it might pay out a second time.
bool OrsinaSDK_AndroidUtil::AcknowledgeEarlierGrant(const std::string& orderId) {
    switch (OrsinaSDK_GrantedOrders::StateOf(orderId)) {
        case OrsinaSDK_GrantedOrders::State::None:
            return false;
        case OrsinaSDK_GrantedOrders::State::Granted:
        case OrsinaSDK_GrantedOrders::State::Acknowledged:
            // Granted before (perhaps by a run that died before the Java side heard of it):
            // the Java side hears of it now, so that it stops sending it.
            SdkLog("补单已发放过: " + orderId);
            // Marked as acknowledged only when the Java call went through. After a failed call the
            // entry keeps its state, and the next replay of the order tries again.
            if (callPayBack()) OrsinaSDK_GrantedOrders::MarkAcknowledged(orderId);
            return true;
        case OrsinaSDK_GrantedOrders::State::Unreadable:
            Log::Warning("PAID ORDER HELD BACK: THE PAY LEDGER CANNOT BE READ (" + orderId + ")");
            return true;
    }
    // Reached only by a state outside the cases above; it is treated as a reason to hold back too.
    return true;
}

// orderId names the ledger entry and openKey the entry in the open set. They differ for a replay
// without a real id, where orderId is empty and openKey is the placeholder.
std::function<void()> OrsinaSDK_AndroidUtil::Completion(const std::string& orderId, const std::string& openKey,
                                                       std::function<void()> onDelivered) {
    // Shared on purpose: copying the returned function copies the pointer, so all copies see one
    // flag and a second call through any of them does nothing.
    auto finished = std::make_shared<bool>(false);
    return [orderId, openKey, onDelivered = std::move(onDelivered), finished] {
        if (*finished) return;  // the Java side hears of one delivery once
        *finished = true;
        // The grant reaches the disk (with its ledger entry) before the Java side hears of it;
        // when it cannot, the order stays unconfirmed and the Java side sends it again.
        const bool durable = OrsinaSDK_GrantedOrders::MarkGranted(orderId);
        // Done even when the grant could not be saved. Left open, the order would be turned away
        // as still in progress when Java sends it again.
        if (!openKey.empty()) OrsinaSDK_GrantedOrders::End(openKey);
        if (!durable) return;
        if (onDelivered) onDelivered();
        if (callPayBack()) OrsinaSDK_GrantedOrders::MarkAcknowledged(orderId);
    };
}

void OrsinaSDK_AndroidUtil::replenishment(int payAction, const std::string& orderID) {
    if (!IsAndroid()) return;
    OrsinaSDKManager* manager = OrsinaSDKManager::GetInstance();
    // Checked before the order is opened, so a replay that arrives too early leaves no mark and
    // can be delivered once a handler is registered.
    if (!manager->payOutAwarding) {
        SdkLog("没有注册补单奖励派发方法");
        return;
    }
    const std::string id = OrsinaSDK_GrantedOrders::StripQuotes(orderID);
    // A replay without its order id cannot be told from the one before it; it is kept from
    // running twice at the same time only.
    const bool realId = id != kReplayOrderIdPlaceholder;
    // From here on the id is open, so each way out must close it: the early return below calls End
    // itself, and otherwise the completion does.
    if (!OrsinaSDK_GrantedOrders::TryBegin(id)) {
        SdkLog("补单正在发放: " + id);
        return;
    }
    if (realId && AcknowledgeEarlierGrant(id)) {
        OrsinaSDK_GrantedOrders::End(id);
        return;
    }
    // Pending payment state is not touched, as a replay may arrive while another purchase is
    // waiting. With nullptr as onDelivered, no pay event is reported for replays.
    manager->payOutAwarding(payAction, id, Completion(realId ? id : std::string(), id, nullptr));
}

void OrsinaSDK_AndroidUtil::callAndroid(int actionCode) {
    if (!IsAndroid()) return;
    Call("callAndroid", {actionCode}, "callAndroid " + std::to_string(actionCode) + " error");
}

void OrsinaSDK_AndroidUtil::CallPay(int actionCode, PayCallback success, PayCallback fail,
                                    CreateOrderCallback createOdCB) {
    UtilState& s = S();
    // The state is filled before Java is called, so a reply that comes back during the call
    // already finds its payment pending. Off Android the payment stays pending until a reply is
    // passed to ReceiverResult.
    s.paySuccessCall = std::move(success);
    s.payFailCall = std::move(fail);
    s.payCreateOdCB = std::move(createOdCB);
    s.pendingPayId = actionCode;
    s.payPending = true;
    if (!IsAndroid()) return;
    if (!Call("callPay", {actionCode}, "callAndroid CallPay" + std::to_string(actionCode) + " error")) return;
    // Shown only after the Java call went through; ReceiverResult takes the overlay down again.
    OrsinaSDKManager::GetInstance()->ShowLoading(kLoadingSeconds);
}

void OrsinaSDK_AndroidUtil::callRewardedVideo(int actionCode, std::shared_ptr<OrsinaSDK_WatchingVedio> watch,
                                              bool showLoading) {
    S().watch = std::move(watch);
    if (!IsAndroid()) {
        // Off Android a successful reply is built and sent through ReceiverResult, so the same
        // path is used as on the phone. The success callback has therefore already run when this
        // method returns.
        Json reply = Json::object();
        reply["code"] = ACTION_AD_WATCH;
        reply["flag"] = 1;
        reply["action_id"] = -1;
        GetInstance()->ReceiverResult(reply.dump());
        return;
    }
    // Adverts and payments share the Java method "callPay"; the action code tells them apart.
    if (!Call("callPay", {actionCode}, "没有相应的安卓方法12")) {
        // The call did not go through, so no reply is expected that could end this video, and the
        // flag is reset here.
        OrsinaSDK_GlobalValue::SetIsOpenVedio(false);
        return;
    }
    if (showLoading) OrsinaSDKManager::GetInstance()->ShowLoading(kLoadingSeconds);
}

// True only when Java was really called, which is what callers rely on before they mark an order
// as acknowledged. Off Android it is false, so orders there are not marked by this route.
bool OrsinaSDK_AndroidUtil::callPayBack() {
    if (!IsAndroid()) return false;
    if (!Call("callPayBack", {1}, "callpayBack------error")) return false;
    SdkLog("callpayBack------完成");
    return true;
}

void OrsinaSDK_AndroidUtil::showPauseAd(bool isSupportNative, float top) {
    if (!IsAndroid()) return;
    Call("showPauseAd", {isSupportNative, top}, "没有相应的安卓方法3");
}

void OrsinaSDK_AndroidUtil::showResultAd(bool isSupportNative, float top) {
    if (!IsAndroid()) return;
    Call("showResultAd", {isSupportNative, top}, "没有相应的安卓方法5");
}

void OrsinaSDK_AndroidUtil::showSpotOther() {
    if (!IsAndroid()) return;
    Call("showOtherSpotsAd", {std::string("Other")}, "没有相应的安卓方法---showOtherSpotsAd");
}

void OrsinaSDK_AndroidUtil::RemoveAD() {
    if (!IsAndroid()) return;
    Call("openAd", {1}, "没有相应的安卓方法openAD");
}

void OrsinaSDK_AndroidUtil::Dotting(const std::string& mode, int level, int actionMode) {
    if (!IsAndroid()) return;
    Call("callLevel", {mode, level, actionMode}, "没有相应的安卓方法11");
}

void OrsinaSDK_AndroidUtil::CustomEventDot(const std::string& eventName) {
    if (!IsAndroid()) return;
    Call("gameEvent", {eventName}, "自定义打点事件失败");
}

// The caller's flag is the answer off Android and after a failed call, so it should be the value
// the game can live with when Java says nothing.
bool OrsinaSDK_AndroidUtil::getBoolValue(const std::string& key, bool flag) {
    if (!IsAndroid()) return flag;
    const bool value = JavaBridge::CallStaticBool(J, "getBooleanValue", {key}, flag);
    if (JavaBridge::LastCallFailed()) {
        Log::Warning("没有相应的安卓方法8");
        return flag;
    }
    return value;
}

int OrsinaSDK_AndroidUtil::getIntValue(const std::string& key, int defaultV) {
    if (!IsAndroid()) return defaultV;
    const int value = JavaBridge::CallStaticInt(J, "getIngterValue", {key}, defaultV);
    if (JavaBridge::LastCallFailed()) {
        Log::Warning("没有相应的安卓方法7");
        return defaultV;
    }
    return value;
}

// Here -1 covers being off Android and a failed call; a -1 sent by Java itself looks the same.
int OrsinaSDK_AndroidUtil::isOpenInt(const std::string& key) {
    if (!IsAndroid()) return -1;
    const int value = JavaBridge::CallStaticInt(J, "getValue2", {key}, -1);
    return JavaBridge::LastCallFailed() ? -1 : value;
}

std::string OrsinaSDK_AndroidUtil::GetStringValue(const std::string& key) {
    if (!IsAndroid()) return "";
    std::string value = JavaBridge::CallStaticString(J, "getStringValue", {key}, "");
    return JavaBridge::LastCallFailed() ? std::string() : value;
}

// Keeps two cases apart that GetStringValue merges: nullopt means Java could not be asked, while
// an empty string is what Java answered.
std::optional<std::string> OrsinaSDK_AndroidUtil::GetOpenID() {
    if (!IsAndroid()) return std::nullopt;
    std::string value = JavaBridge::CallStaticString(J, "getValue2", {std::string("openid")}, "");
    if (JavaBridge::LastCallFailed()) return std::nullopt;
    return value;
}

void OrsinaSDK_AndroidUtil::Vibrate(int s) {
    if (!IsAndroid()) return;
    Call("Vibrate", {s}, "");
}

void OrsinaSDK_AndroidUtil::showNativeView(float top) {
    if (!IsAndroid()) return;
    Call("showNativeView", {top}, "没有相应的安卓方法2");
}

void OrsinaSDK_AndroidUtil::closeNativeView() {
    if (!IsAndroid()) return;
    Call("closeNativeView", {}, "没有相应的安卓方法6");
}

void OrsinaSDK_AndroidUtil::gameMain() {
    if (!IsAndroid()) return;
    Call("gameMain", {}, "");
}

std::string OrsinaSDK_AndroidUtil::getHeader() {
    if (!IsAndroid()) return "";
    std::string value = JavaBridge::CallStaticString(J, "getHeader", {}, "");
    return JavaBridge::LastCallFailed() ? std::string() : value;
}

// ---- The data SDK ----

bool OrsinaSDK_AndroidUtil::ShouldKovaDot() {
    // The data SDK's class can only be obtained on the phone.
    if (!OrsinaSDK_ConfigData::isKovaDot()) return false;
    // The configuration is tested first, so a build with the data SDK switched off returns without
    // this warning.
    if (!IsAndroid()) {
        Log::Warning("获取KovaAPI失败");
        return false;
    }
    return true;
}

namespace {
// One call on the data SDK's singleton; an error inside the data SDK is contained here, the
// game's flow never depends on it.
void Kova(const char* method, Args args = {}) {
    JavaBridge::CallSingleton(OrsinaSDK_AndroidUtil::kKovaAPIClass, "getInstance", method, std::move(args));
    if (JavaBridge::LastCallFailed()) Log::Warning(std::string("KovaAPI ") + method + " failed");
}
}  // namespace

void OrsinaSDK_AndroidUtil::KovaInit() {
    if (!ShouldKovaDot()) return;
    // The credentials go to the data SDK only; never into a log line.
    Kova("init", {OrsinaSDK_ConfigData::KovaAppID(), OrsinaSDK_ConfigData::KovaAppSecret()});
    // Comes after init but does not depend on its outcome: a failed init is logged, and login is
    // still tried.
    Kova("login");
}

void OrsinaSDK_AndroidUtil::KovaOnPauseDot() {
    if (ShouldKovaDot()) Kova("onPause");
}

void OrsinaSDK_AndroidUtil::KovaOnResumeDot() {
    if (ShouldKovaDot()) Kova("onResume");
}

void OrsinaSDK_AndroidUtil::KovaGameexitDot() {
    if (ShouldKovaDot()) Kova("gameexit");
}

void OrsinaSDK_AndroidUtil::KovaEventDot(const std::string& eventName) {
    if (ShouldKovaDot()) Kova("event", {eventName});
}

void OrsinaSDK_AndroidUtil::KovaCallPayDot(const std::string& orderID, const std::string& actionID, int price) {
    if (ShouldKovaDot()) Kova("pay", {orderID, actionID, price});
}

void OrsinaSDK_AndroidUtil::OnApplicationPause(bool paused) {
    // The first call only sets the flag and reports nothing, whatever its argument. From the
    // second call on, true is passed on as onPause and false as onResume.
    if (!isFirst) {
        isFirst = true;
        return;
    }
    if (paused) {
        KovaOnPauseDot();
    } else {
        KovaOnResumeDot();
    }
}

void OrsinaSDK_AndroidUtil::OnApplicationQuit() { KovaGameexitDot(); }

// ---- The rate prompt ----

bool OrsinaSDK_AndroidUtil::ShowRate(GameObject* comment) {
    const int showRateCount = Preferences::GetInt("showRateCount", 0);
    const int reqCount = Preferences::GetInt("rate_reqcount", 0);
    const int isShow = Preferences::GetInt("isShow", 0);
    bool shown = false;
    if (getBoolValue("isShowRate", true)) {
        const int index = getIntValue("rate_index", rate_index);
        const int interval = getIntValue("rate_interval", rate_interval);
        // With index 2 and interval 5 the counts 3, 8 and 13 match, which are the 4th, 9th and
        // 14th calls, as counting starts at 0. The test for 0 must stay first, because the
        // remainder would divide by it. An interval of 1 never matches, since the remainder would
        // have to be -1.
        if (interval != 0 && reqCount > index && reqCount % interval == interval - 2) {
            if (isShow != 0) {
                // Rated before: never again.
            } else if (showRateCount >= 5) {
                Preferences::SetInt("isShow", 1);
            } else if (comment) {
                comment->SetActive(true);
                // The buttons keep a handle, because a press may come after the panel has been
                // destroyed; RateYes and RateNo accept null for that reason.
                Handle<GameObject> panel = comment->GetHandle();
                auto wire = [&](const char* path, std::function<void()> action) {
                    GameObject* button = comment->FindChild(path);
                    if (!button) {
                        Log::Warning(std::string("RATE PROMPT BUTTON NOT FOUND: ") + path);
                        // Leaves only the helper: the panel stays visible, and the other button is
                        // still wired.
                        return;
                    }
                    button->GetOrAddComponent<EventTrigger>()->onClick.Set(std::move(action));
                };
                wire("Comment/Yes", [panel] { RateYes(panel.Get()); });
                wire("Comment/No", [panel] { RateNo(panel.Get()); });
                shown = true;
            }
        }
    }
    // Raised on every call, also when the prompt is switched off or comment is null. The interval
    // thus counts requests and not prompts shown.
    Preferences::SetInt("rate_reqcount", reqCount + 1);
    return shown;
}

void OrsinaSDK_AndroidUtil::showResultAd(GameObject* comment, bool isSupportNative, float top) {
    // Runs before the platform test, so the request counter and the panel work off Android as
    // well.
    const bool prompted = ShowRate(comment);
    if (!IsAndroid()) return;
    if (prompted) {
        // While the prompt is up, the caller's isSupportNative and top are set aside and Java is
        // told false for native support.
        Call("showResultAd", {false, 0}, "没有相应的安卓方法4");
    } else {
        Call("showResultAd", {isSupportNative, top}, "没有相应的安卓方法5");
    }
}

void OrsinaSDK_AndroidUtil::RateYes(GameObject* comment) {
    callAndroid(ACTION_RATE);
    // Uses Existing so that a button press does not create the object; with no object there are no
    // listeners to tell.
    if (OrsinaSDK_AndroidUtil* u = Existing()) u->_eventInterface.Invoke(OrsinaSDK_AdType::Active_showRate);
    if (comment) comment->SetActive(false);
    // Any value other than 0 makes ShowRate skip the prompt from now on.
    Preferences::SetInt("isShow", Preferences::GetInt("isShow", 0) + 1);
}

// Leaves isShow alone, so the prompt can come back at a later matching count.
void OrsinaSDK_AndroidUtil::RateNo(GameObject* comment) {
    if (comment) comment->SetActive(false);
}

bool OrsinaSDK_AndroidUtil::VideoPending() { return static_cast<bool>(S().watch); }
bool OrsinaSDK_AndroidUtil::PayPending() { return S().payPending; }
int OrsinaSDK_AndroidUtil::PendingPayId() { return S().pendingPayId; }

// Also drops the handle to the object without destroying it, so the next GetInstance starts the
// data SDK and looks the object up again. Orders open in OrsinaSDK_GrantedOrders are not reset
// here.
void OrsinaSDK_AndroidUtil::ResetForTests() { S() = UtilState{}; }

}  // namespace qm
