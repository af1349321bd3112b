/*
 * Runs adverts, login and payments by sending JSON messages to a host through hostLink_ and
 * waiting for the host to call back. The callbacks of an open request wait in members until the
 * matching answer method runs them. A payment goes from CallPay to the order service, through
 * OnCreateOrderReply to the host, back through CallPayBack, and is granted in GrantConfirmed only
 * after ConfirmAndGrant has asked the service again. The local order record, the ledger of granted
 * orders and isPaying tie these steps together.
 */
#include "sdk/OrsinaSDKForOppo.h"

#include <memory>
#include <optional>
#include <utility>

#include "framework/net/OrsinaSDK_WebRequest.h"
#include "framework/storage/GameConfig.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/storage/StringDictionary.h"
#include "framework/ui/OrsinaSDK_ShowToastMgr.h"
#include "platform/core/Log.h"
#include "platform/device/Json.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/OrsinaSDK_GrantedOrders.h"

namespace qm {
namespace {

void SdkLog(const std::string& text) { OrsinaSDKManager::ShowSDKLog(text); }

const OrsinaSDK_ConfigData::AdUnitIds& Ids() { return OrsinaSDK_ConfigData::adUnitIds(); }

Json Message(const char* callType) {
    Json m = Json::object();
    m["CallType"] = callType;
    return m;
}

void AdRecord(const std::string& action, const std::string& type, const std::string& advertId) {
    OrsinaSDKManager::GetInstance()->adTrackPust(action, type, advertId);
}

constexpr const char* kBuy = "buy";
constexpr const char* kGive = "give";
constexpr const char* kCancel = "cancel";

}  // namespace

std::string OrsinaSDKForOppo::GetUMID() const { return GameConfig::OPPOUMID(); }
int OrsinaSDKForOppo::GetGameVersion() const { return GameConfig::OPPOGameVersion(); }
std::string OrsinaSDKForOppo::GetPlatformString() const { return "oppo"; }

void OrsinaSDKForOppo::Init() {
    OrsinaSDKBase::Init();
    SendToHost(Message("login").dump());
}

// Without a link the message is only logged, not queued, and the caller is not told, so callbacks
// stored for its answer stay waiting. A login message then logs "login"; text that cannot be
// parsed logs "?".
void OrsinaSDKForOppo::SendToHost(const std::string& message) {
    if (hostLink_) {
        hostLink_(message);
        return;
    }
    // No host carries the messages on this machine; the message type is enough to follow
    // the flow (its members may carry signed order data).
    std::optional<Json> parsed = JsonUtil::Parse(message, "host message");
    SdkLog("HOST MESSAGE NOT DELIVERED: " + (parsed ? JsonUtil::GetString(*parsed, "CallType") : std::string("?")));
}

// ---- Adverts ----

void OrsinaSDKForOppo::showBanner() { showBanner(nullptr); }

void OrsinaSDKForOppo::showBanner(Action succ) {
    AdRecord("request", "banner_sys", Ids().oppoBannerId);
    // Stored before the message goes out, so an answer given from within hostLink_ already finds
    // it. The overload without arguments passes nullptr and so drops an earlier callback.
    showBannerCallBack = std::move(succ);
    Json m = Message("showBanner");
    m["oppoBannerId"] = Ids().oppoBannerId;
    SendToHost(m.dump());
}

void OrsinaSDKForOppo::hideBanner() { SendToHost(Message("hideBanner").dump()); }

void OrsinaSDKForOppo::showRewardVideo(Action success, Action fail) {
    // One pair of callbacks is held, so a new request replaces the pair of an earlier one that is
    // still unanswered.
    videoSucc = std::move(success);
    videoFail = std::move(fail);
    Json m = Message("showRewardVideo");
    m["oppoVideoId"] = Ids().oppoVideoId;
    SendToHost(m.dump());
    AdRecord("request", "video", Ids().oppoVideoId);
}

// The pause, finish and other interstitials all end here, so the host gets the same message for
// each of them.
void OrsinaSDKForOppo::ShowSpot() {
    AdRecord("request", "gamePortalAd", Ids().oppoSpotADId);
    Json m = Message("showSpot");
    m["oppoSpotADId"] = Ids().oppoSpotADId;
    SendToHost(m.dump());
}

void OrsinaSDKForOppo::showSpotByPause(Action) { ShowSpot(); }
void OrsinaSDKForOppo::showSpotByPause() { ShowSpot(); }
void OrsinaSDKForOppo::showSpotByFinish(Action) { ShowSpot(); }
void OrsinaSDKForOppo::showSpotByFinish() { ShowSpot(); }
void OrsinaSDKForOppo::showSpotOther(Action) { ShowSpot(); }
void OrsinaSDKForOppo::showSpotOther() { ShowSpot(); }

void OrsinaSDKForOppo::BannerSuccess() {
    AdRecord("show", "banner_sys", Ids().oppoBannerId);
    if (showBannerCallBack) showBannerCallBack();
    OrsinaSDKManager::GetInstance()->addBannerShowSuccTimes();
}

void OrsinaSDKForOppo::VideoSuccess() {
    AdRecord("show", "video", Ids().oppoVideoId);
    OrsinaSDKManager* m = OrsinaSDKManager::GetInstance();
    m->addVideoShowSuccTimes();
    m->RewardAdEvent();
    // One answer per video: a repeated message rewards nothing more.
    Action succ = std::move(videoSucc);
    // A moved-from std::function has no guaranteed content, hence the explicit clearing. Both
    // members are emptied before succ runs, so a reward that asks for another video at once does
    // not lose its new callbacks.
    videoSucc = nullptr;
    videoFail = nullptr;
    if (succ) succ();
}

// Clears both callbacks before running the failure, so a success message arriving afterwards finds
// no reward to give.
void OrsinaSDKForOppo::VideoFail() {
    Action fail = std::move(videoFail);
    videoSucc = nullptr;
    videoFail = nullptr;
    if (fail) fail();
}

void OrsinaSDKForOppo::showSpotSuccess() {
    AdRecord("show", "gamePortalAd", Ids().oppoSpotADId);
    if (spotCallBack) spotCallBack();
    OrsinaSDKManager::GetInstance()->addSpotShowSuccTimes();
}

// ---- Payments ----

bool OrsinaSDKForOppo::isOpenPay() { return OrsinaSDK_GlobalValue::isEditorTest() || isOpenPayParam; }

std::string OrsinaSDKForOppo::CreateOrderUrl() const {
    // The test address needs both the editor test mode and a non-empty setting; otherwise the
    // order service's own address is used.
    if (OrsinaSDK_GlobalValue::isEditorTest() && !editorTestCreateOrderUrl.empty()) return editorTestCreateOrderUrl;
    return OrsinaSDK_WebRequest::GetInstance()->getUrl() + "/order/unifyCreateOrder";
}

void OrsinaSDKForOppo::CallPay(int payActionID, PayCallback success, PayCallback fail,
                               CreateOrderCallback createOdCB) {
    OrsinaSDKManager::GetInstance()->ShowLoading(kPayOverlaySeconds);
    callPaySuc = std::move(success);
    callPayFail = std::move(fail);
    StringDictionary body;
    body.Set("appId", Ids().oppoId_SDK);
    body.Set("count", "1");
    body.Set("currency", "CNY");
    body.Set("actionId", std::to_string(payActionID));
    body.Set("userInfo", addHeadWhenCreatorOrder());
    const bool editorTest = OrsinaSDK_GlobalValue::isEditorTest() && !editorTestOpenId.empty();
    const OrsinaSDK_WebRequest::Headers headers{{"engineVersion", kEngineVersion},
                                                {"gameVersion", std::to_string(GetGameVersion())},
                                                {"openId", editorTest ? editorTestOpenId : baseOpenId}};
    // The reply may arrive after this object is gone. A weak pointer lets the reply be dropped
    // then, without keeping the object alive for it.
    std::weak_ptr<OrsinaSDKBase> weak = weak_from_this();
    OrsinaSDK_WebRequest::GetInstance()->Post(
        CreateOrderUrl(), body,
        [weak, payActionID, createOdCB = std::move(createOdCB)](bool error, const std::string& text) {
            std::shared_ptr<OrsinaSDKBase> self = weak.lock();
            if (self) static_cast<OrsinaSDKForOppo*>(self.get())->OnCreateOrderReply(payActionID, createOdCB, error, text);
        },
        headers, true);
    // Keeps ReturnBack from starting an order check while this payment is under way.
    isPaying = true;
}

void OrsinaSDKForOppo::OnCreateOrderReply(int payActionID, const CreateOrderCallback& createOdCB, bool error,
                                          const std::string& text) {
    SdkLog(std::string("   oppo的Post支付请求回调：isErr：") + (error ? "True" : "False") + " " +
           Log::Printable(text, 120));
    if (error || text.empty()) return;
    std::optional<Json> reply = JsonUtil::Parse(text, "unifyCreateOrder");
    if (!reply || !reply->is_object()) {
        Log::Warning("CREATE-ORDER REPLY UNREADABLE; NO ORDER WAS RECORDED");
        isPaying = false;
        return;
    }
    // A missing code reads as 0 and passes on to the order id test. So a reply with code 500 ends
    // at the toast, and one with code 200 but empty data ends at the missing id; neither records
    // an order.
    if (JsonUtil::GetInt(*reply, "code", 0) == 500) {
        const Json* msg = JsonUtil::Member(*reply, "msg");
        OrsinaSDK_ShowToastMgr::GetInstance()->showToast(msg ? msg->dump() : std::string("null"));
        isPaying = false;
        return;
    }
    const Json* data = JsonUtil::Member(*reply, "data");
    // A non-empty id also proves that data is an object, which the unchecked uses of data further
    // down rely on.
    const std::string orderId =
        data && data->is_object() ? OrsinaSDK_GrantedOrders::StripQuotes(JsonUtil::GetString(*data, "cpOrderId")) : "";
    if (orderId.empty()) {
        Log::Warning("CREATE-ORDER REPLY WITHOUT AN ORDER ID; NO ORDER WAS RECORDED");
        isPaying = false;
        return;
    }
    // Recorded before the host is asked to pay: ConfirmAndGrant accepts only orders with a "buy"
    // record, and a payment whose answer gets lost can still be found by a later check.
    addOrderBOBaseLocal({orderId, "订单名称", payActionID, kBuy});
    if (createOdCB) createOdCB(orderId);
    Json m = Message("CallPay");
    for (const char* key : {"timestamp", "paySign", "orderNo"}) {
        // The values are copied as JSON, not as text, so a numeric timestamp stays a number for
        // the host. A missing one is sent as null.
        const Json* v = JsonUtil::Member(*data, key);
        m[key] = v ? *v : Json();
    }
    m["appId"] = Ids().oppoId_SDK;
    // The host gets the id just as the service wrote it, while the local record holds it without
    // quotes. CallPayBack strips the host's answer too, so the two still match.
    const Json* cp = JsonUtil::Member(*data, "cpOrderId");
    m["cpOrderId"] = cp ? *cp : Json();
    SendToHost(m.dump());
}

void OrsinaSDKForOppo::CallPayBack(const std::string& str) {
    OrsinaSDKManager::GetInstance()->HideLoading();
    std::optional<Json> parsed = JsonUtil::Parse(str, "CallPayBack");
    if (!parsed || !parsed->is_object()) {
        // Nothing can be told from it: the order stays as it is for the next order check.
        Log::Warning("PAY RESULT OF THE HOST UNREADABLE; THE ORDER IS LEFT FOR THE NEXT CHECK");
        isPaying = false;
        return;
    }
    const std::string orderId = OrsinaSDK_GrantedOrders::StripQuotes(JsonUtil::GetString(*parsed, "orderId"));
    const Json* succ = JsonUtil::Member(*parsed, "isSucc");
    // Only a JSON true counts as success; the text "true" or the number 1 takes the failure path.
    // Even a true is just the host's word, which ConfirmAndGrant checks with the order service.
    if (succ && succ->is_boolean() && succ->get<bool>()) {
        ConfirmAndGrant(orderId);
        return;
    }
    // A payment the host calls failed: its "buy" record goes, unless the order is being
    // confirmed or was granted (then the failure is stale and the grant stands).
    if (!orderId.empty() && getOrderLocalStatus(orderId) == kBuy && !OrsinaSDK_GrantedOrders::IsOpen(orderId) &&
        !OrsinaSDK_GrantedOrders::WasGranted(orderId))
        setOrderBOBaseLocal(orderId, kCancel);
    // The members and isPaying are reset before fail runs, so a failure handler may start a new
    // payment without having its state wiped. The handler gets an empty function, as there is no
    // delivery to acknowledge.
    PayCallback fail = std::move(callPayFail);
    callPaySuc = nullptr;
    callPayFail = nullptr;
    isPaying = false;
    if (fail) fail(nullptr);
}

// Sorts the order by local knowledge before asking the service: a granted one is only reported
// again, one without a "buy" record (an empty, unknown or cancelled id) gets nothing, and one
// already in progress is left to the step that holds it.
void OrsinaSDKForOppo::ConfirmAndGrant(const std::string& orderId) {
    isPaying = false;
    const std::string state = orderId.empty() ? std::string() : getOrderLocalStatus(orderId);
    if (OrsinaSDK_GrantedOrders::WasGranted(orderId) || state == kGive) {
        // Delivered before: only the service's acknowledgement may be missing.
        SdkLog("补单已发放过: " + orderId);
        // The ledger can know of a grant while the record still says "buy", if the game stopped
        // between the two writes in GrantConfirmed. This brings the record into line.
        setOrderBOBaseLocal(orderId, kGive);
        setOrderStatus(orderId, OR_OrderStatus::give, nullptr);
        return;
    }
    if (state != kBuy) {
        Log::Warning("PAY RESULT FOR AN ORDER THIS DEVICE DID NOT CREATE; NOTHING GRANTED (" +
                     Log::Printable(orderId, 64) + ")");
        return;
    }
    // From here the order is held open and must be released by End on each way out: in the reply
    // below when payment is not confirmed, otherwise in GrantConfirmed.
    if (!OrsinaSDK_GrantedOrders::TryBegin(orderId)) {
        SdkLog("订单" + orderId + "正在处理中");
        return;
    }
    std::weak_ptr<OrsinaSDKBase> weak = weak_from_this();
    OrsinaSDK_WebRequest::GetInstance()->Get(
        QueryOrderStatusUrl(orderId, kLivePayStatue),
        [weak, orderId](bool error, const std::string& text) {
            std::shared_ptr<OrsinaSDKBase> self = weak.lock();
            std::optional<Json> reply;
            if (!error) reply = JsonUtil::Parse(text, "queryOrderStatus");
            const Json* payCode = reply && reply->is_object() ? JsonUtil::Find(*reply, "data/payCode") : nullptr;
            // Code 200 alone is not enough: payCode must also be the text "SUCCESS". With code 200
            // and any other payCode the record stays "buy" and nothing is granted.
            const bool paid = reply && reply->is_object() && JsonUtil::GetInt(*reply, "code", 0) == 200 && payCode &&
                              payCode->is_string() && payCode->get<std::string>() == "SUCCESS";
            if (!paid || !self) {
                // Released even when the platform object is gone, since the open mark is kept
                // outside it and would go on blocking the order.
                OrsinaSDK_GrantedOrders::End(orderId);
                Log::Warning("PAYMENT NOT CONFIRMED BY THE ORDER SERVICE; THE ORDER WAITS FOR THE NEXT CHECK (" +
                             Log::Printable(orderId, 64) + ")");
                return;
            }
            static_cast<OrsinaSDKForOppo*>(self.get())->GrantConfirmed(orderId);
        },
        true);
}

// Expects the order to be confirmed as paid and still held open by TryBegin. The callback is moved
// out first, so it cannot deliver a second time.
void OrsinaSDKForOppo::GrantConfirmed(const std::string& orderId) {
    PayCallback success = std::move(callPaySuc);
    callPaySuc = nullptr;
    callPayFail = nullptr;
    if (!success) {
        // The payment's own screen is gone: the game's grant routine delivers it instead.
        OrsinaSDKManager* m = OrsinaSDKManager::GetInstance();
        if (!m->payOutAwarding) {
            Log::Warning("PAID ORDER KEPT: NO GRANT ROUTINE IS REGISTERED");
            // The record is still "buy" at this point, so once released the order can be taken up
            // by a later check.
            OrsinaSDK_GrantedOrders::End(orderId);
            return;
        }
        // The product comes from the local record, because only the order id travels through the
        // confirmation.
        const int action = getActionIDByOrderID(orderId);
        success = [m, action, orderId](std::function<void()> done) {
            m->payOutAwarding(action, orderId, std::move(done));
        };
    }
    // Shared because a std::function may be copied: all copies of the completion see one flag, so
    // a second call does nothing, whichever copy makes it.
    auto finished = std::make_shared<bool>(false);
    std::weak_ptr<OrsinaSDKBase> weak = weak_from_this();
    // Starting the grant does not mark it as done; the game does that by calling the function
    // passed here. Until then the order stays open and TryBegin refuses a second grant.
    success([weak, orderId, finished] {
        if (*finished) return;
        *finished = true;
        // On the disk before the service hears of the delivery; when it cannot be, the
        // order stays "buy" and a later check delivers it.
        const bool durable = OrsinaSDK_GrantedOrders::MarkGranted(orderId);
        // Released only after the ledger entry: before this line the open mark blocks a second
        // grant, after it WasGranted does.
        OrsinaSDK_GrantedOrders::End(orderId);
        std::shared_ptr<OrsinaSDKBase> self = weak.lock();
        // If only the object is gone, the ledger already holds the grant, and ConfirmAndGrant
        // corrects the record when it next meets this order.
        if (!durable || !self) return;
        self->setOrderBOBaseLocal(orderId, kGive);
        self->setOrderStatus(orderId, OR_OrderStatus::give, nullptr);
    });
}

void OrsinaSDKForOppo::ReturnBack() {
    // An order check during a payment could take up the very order being paid, so it waits until
    // isPaying is false and the manager allows it.
    if (isPaying || !OrsinaSDKManager::GetInstance()->canReplacementOrder()) return;
    SdkLog("从后台返回前台  isPaying改为true了 oppo进行补单操作");
    checkPayOrder("2");
}

void OrsinaSDKForOppo::SetOpenID(const std::string& openid) {
    // Set before the callback, so whatever that starts already sees the new id. CallPay sends it
    // as the openId header.
    baseOpenId = openid;
    GetOpenIDCallBack(true);
}

}  // namespace qm
