#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/MulticastList.h"
#include "platform/core/Behaviour.h"
#include "sdk/OrsinaSDK_AdType.h"
#include "sdk/OrsinaSDK_WatchingVedio.h"

namespace qm {

class GameObject;

// The only caller of the publisher's Java classes on the phone ("com.util.JsUtil" and the
// data SDK "com.util.KovaAPI") and the receiver of their replies, which the Java side sends
// as JSON text to the method "ReceiverResult" of the persistent object "androidReceiverObj".
//
// Rules it keeps:
// - Every Java call is made only when the game runs on Android; a call whose Java method is
//   missing or raises an error is logged with its fixed text and gives the default of its
//   operation. Off Android nothing is called: a rewarded video answers itself at once with
//   success, a payment only keeps its callbacks, and every read gives its default.
// - One payment and one rewarded video are pending at most. A payment reply is taken by the
//   pending payment once: its callbacks are cleared as it is handled, and a reply that
//   names another pay id, or arrives with no payment pending (late, repeated), grants
//   nothing. Every failure reply is still reported ("android_pay_error").
// - A replayed order (code 100, flag 2) goes to the registered grant routine. A paid or
//   replayed order carries its id in "order_id" when the Java side gives one, and is then
//   kept in the pay ledger (OrsinaSDK_GrantedOrders): the Java side is told it was
//   delivered ("callPayBack") only once the game has granted it (its completion action)
//   and the grant is on the disk; an order granted before is only acknowledged again,
//   whatever the reply says, and a reply of an order whose grant is still open is ignored.
// - The data SDK's app id and secret (framework settings) are handed to Java and to
//   nothing else; no log line carries them.
class OrsinaSDK_AndroidUtil : public Behaviour {
public:
    static constexpr const char* kJsUtilClass = "com.util.JsUtil";
    static constexpr const char* kKovaAPIClass = "com.util.KovaAPI";
    static constexpr const char* kReceiverObjectName = "androidReceiverObj";
    static constexpr const char* kReceiverMethod = "ReceiverResult";
    // The order id of a replay that does not carry its own.
    static constexpr const char* kReplayOrderIdPlaceholder = "安卓那边需要加的订单id参数";
    static constexpr float kLoadingSeconds = 5.0f;

    // Action and state codes exchanged with the Java side.
    static constexpr int STATE_PAUSE = 10;
    static constexpr int STATE_RESUME = 20;
    static constexpr int STATE_FINISH = 30;
    static constexpr int ACTION_SHARE = 1100;
    static constexpr int ACTION_SHARE_SUCCESS = 1101;
    static constexpr int ACTION_SHARE_FAIL = 1102;
    static constexpr int ACTION_FEEDBACK = 1110;
    static constexpr int ACTION_RATE = 1201;
    static constexpr int ACTION_RATE_SYS = 1202;
    static constexpr int ACTION_EXIT = 1301;
    static constexpr int ACTION_EXIT_BACK = 1302;
    static constexpr int ACTION_AD_PAUSE = 2000;
    static constexpr int ACTION_AD_PAUSE_CLOSE = 2106;
    static constexpr int ACTION_AD_RESULT = 2001;
    static constexpr int ACTION_MORE = 2002;
    static constexpr int ACTION_AD_WATCH = 2200;
    static constexpr int ACTION_PAY = 100;
    static constexpr int ACTION_AD_WATCH_NEW = 1999;
    static constexpr int ACTION_TO_APP = 2003;
    static constexpr int ACTION_TO_APP_RANDOM = 2008;
    static constexpr int ACTION_TO_WECHAT = 2004;
    static constexpr int ACTION_TO_WECHAT_AUTO = 2005;
    static constexpr int ACTION_ATTENTION_WECHAT = 2006;
    static constexpr int ACTION_EXCHANGE_CODE = 2007;
    static constexpr int ACTION_RANKS = 3000;
    static constexpr int ACTION_RANKS_LOGIN = 3001;
    static constexpr int ACTION_RANKS_SUBMIT = 3002;
    static constexpr int ACTION_BANNER_SHOW = 2102;
    static constexpr int ACTION_BANNER_HIDE = 2103;
    // Defaults of the rate prompt's Java values.
    static constexpr int rate_interval = 3;
    static constexpr int rate_index = 3;
    // The key of the rewarded-video switch.
    static constexpr const char* isOpenVideo = "isOpenVideo";

    // The reply record of the Java side. A member that is absent (or not an integer) keeps
    // its default.
    struct videoCall {
        int code = ACTION_AD_WATCH;
        int flag = -1;
        int action_id = -1;
        // The replayed order's id, when the Java side sends one ("order_id"); else empty.
        std::string order_id;
    };
    // Nothing when the text is not a JSON object.
    static std::optional<videoCall> ParseReply(std::string_view json);

    // (completion action) -> the game's success or failure handler of one payment.
    using PayCallback = std::function<void(std::function<void()>)>;
    using CreateOrderCallback = std::function<void(const std::string&)>;

    static bool IsAndroid();

    // The receiver, created on first use: starts the data SDK, then finds or creates the
    // persistent object "androidReceiverObj" under the framework canvas with this component
    // and its message entry.
    static OrsinaSDK_AndroidUtil* GetInstance();
    static OrsinaSDK_AndroidUtil* Existing();

    // The entry of every Java reply.
    void ReceiverResult(const std::string& json);
    // Delivery of a replayed order through the registered grant routine.
    void replenishment(int payAction, const std::string& orderID);

    // ---- Calls of "com.util.JsUtil" ----
    static void callAndroid(int actionCode);
    static void CallPay(int actionCode, PayCallback success, PayCallback fail, CreateOrderCallback createOdCB);
    static void callRewardedVideo(int actionCode, std::shared_ptr<OrsinaSDK_WatchingVedio> watch, bool showLoading);
    // Tells the Java side the delivered order was granted; false when the call did not go through.
    static bool callPayBack();
    // The order id of the payment whose success handler is running (empty outside it, and
    // when the Java side named no order).
    static const std::string& PayingOrderId();
    static void showPauseAd(bool isSupportNative, float top);
    static void showResultAd(bool isSupportNative, float top);
    static void showSpotOther();
    static void RemoveAD();
    static void Dotting(const std::string& mode, int level, int actionMode);
    static void CustomEventDot(const std::string& eventName);
    static bool getBoolValue(const std::string& key, bool flag);
    static int getIntValue(const std::string& key, int defaultV);
    static int isOpenInt(const std::string& key);
    static std::string GetStringValue(const std::string& key);
    // The platform user id; nothing off Android or when it cannot be read.
    static std::optional<std::string> GetOpenID();
    static void Vibrate(int s);
    static void showNativeView(float top);
    static void closeNativeView();
    // The facade's notices with a class handle of their own.
    static void gameMain();
    static std::string getHeader();

    // ---- The data SDK ----
    static bool ShouldKovaDot();
    static void KovaInit();
    static void KovaOnPauseDot();
    static void KovaOnResumeDot();
    static void KovaGameexitDot();
    static void KovaEventDot(const std::string& eventName);
    static void KovaCallPayDot(const std::string& orderID, const std::string& actionID, int price);

    // ---- The rate prompt (nothing in the game asks for it) ----
    // Decides by the stored counters whether the comment panel shows, and shows it with its
    // "Comment/Yes" and "Comment/No" actions; true when it was shown.
    static bool ShowRate(GameObject* comment);
    // The result interstitial after the rate prompt's decision.
    static void showResultAd(GameObject* comment, bool isSupportNative, float top);
    // The rate prompt's buttons.
    static void RateYes(GameObject* comment);
    static void RateNo(GameObject* comment);

    // What is pending (tests and the facade).
    static bool VideoPending();
    static bool PayPending();
    static int PendingPayId();

    // Raised by the rate prompt only.
    MulticastList<OrsinaSDK_AdType> _eventInterface;

    // A fresh process: no receiver, nothing pending (tests).
    static void ResetForTests();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // A replay or pay reply of an order the ledger knows: acknowledged again when granted,
    // held back when the ledger cannot be read; true when the order must not be granted.
    static bool AcknowledgeEarlierGrant(const std::string& orderId);
    // The completion action handed to the game with a paid order: commits the grant to the
    // ledger (orderId empty: commits the store), then runs onDelivered and tells the Java
    // side; once. openKey is the open step it ends.
    static std::function<void()> Completion(const std::string& orderId, const std::string& openKey,
                                            std::function<void()> onDelivered);

    bool isFirst = false;
};

}  // namespace qm
