#include "sdk/OrsinaSDKBase.h"

#include <memory>
#include <utility>

#include "framework/net/OrsinaSDK_Base64.h"
#include "framework/net/OrsinaSDK_MD5.h"
#include "framework/net/OrsinaSDK_WebRequest.h"
#include "framework/storage/GameConfig.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/device/Json.h"
#include "sdk/CDKeyManager.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/OrsinaSDK_GrantedOrders.h"

namespace qm {
namespace {

void SdkLog(const std::string& text) { OrsinaSDKManager::ShowSDKLog(text); }

OrsinaSDK_StorageMgr& Storage() { return OrsinaSDK_StorageMgr::GetInstance(); }

std::string Strip(const std::string& id) { return OrsinaSDK_GrantedOrders::StripQuotes(id); }

std::string Enc(std::string_view value) { return CDKeyManager::PercentEncode(value); }

constexpr const char* kGive = "give";
constexpr const char* kGiveLog = "giveLog";
constexpr const char* kBuy = "buy";
constexpr const char* kCancel = "cancel";
// The batch query's status of an order the server wants delivered again.
constexpr int kReissueStatus = 6;

#if QM_DEBUG_TOOLS
constexpr bool kDebugTools = true;
#else
constexpr bool kDebugTools = false;
#endif

}  // namespace

// ---- Virtual operations ----

std::string OrsinaSDKBase::GetUMID() const { return GameConfig::EditorUMID(); }
int OrsinaSDKBase::GetGameVersion() const { return GameConfig::EditorGameVersion(); }
std::string OrsinaSDKBase::GetPlatformString() const { return "base"; }

std::string OrsinaSDKBase::IsbnTestText() {
    return "版号测试版号测试\n版号测试版号测试\n版号测试版号测试";
}

void OrsinaSDKBase::Init() {
    isbn = IsbnTestText();
    OrsinaSDK_ConfigData::SetOrsina_AgeAppropriate(1);
    checkIsChina();
}

bool OrsinaSDKBase::isShenhe() { return false; }
std::string OrsinaSDKBase::platform() const { return "1"; }

void OrsinaSDKBase::CallPay(int payActionID, PayCallback success, PayCallback fail, CreateOrderCallback) {
    if (!kDebugTools) {
        // Without a platform SDK nothing is paid, so nothing may be granted.
        Log::Warning("PAYMENT REFUSED: THIS BUILD HAS NO PAYMENT PLATFORM (pay id " + std::to_string(payActionID) + ")");
        if (fail) fail(nullptr);
        return;
    }
    SdkLog("调用支付,Editor下 无效" + std::to_string(payActionID));
    if (success) success([payActionID] { SdkLog("调用支付,Editor下 不请求上报" + std::to_string(payActionID)); });
}

void OrsinaSDKBase::DotGameStart(const std::string& mode, int value) { setLevelTrack(value, mode, 0); }

void OrsinaSDKBase::checkPayOrder(const std::string& statue) {
    SdkLog("开始检查补单啊  statue" + statue);
    const std::vector<saveLocalOrderInfo> buys = checkPayOrderBaseLocal();
    if (buys.empty()) {
        CheckOrderListStatus();
        return;
    }
    // At most one order a call: the first whose earlier step is not still open.
    for (const saveLocalOrderInfo& order : buys) {
        if (OrsinaSDK_GrantedOrders::IsOpen(order.orderId)) continue;
        CheckOrderStatus(statue, order.orderId, order.action_id, nullptr);
        return;
    }
    SdkLog("所有待查订单都在处理中");
}

void OrsinaSDKBase::checkPayOrderCycle(const std::string& statue, int ind) {
    const std::vector<saveLocalOrderInfo> buys = checkPayOrderBaseLocal();
    if (ind < 0 || ind >= static_cast<int>(buys.size())) {
        CheckOrderListStatus();
        return;
    }
    CheckOrderStatus(statue, buys[ind].orderId, buys[ind].action_id, nullptr);
}

bool OrsinaSDKBase::isOpenPay() { return true; }
void OrsinaSDKBase::RemoveAD() {}
void OrsinaSDKBase::DotGameFinish(const std::string& mode, int value) { setLevelTrack(value, mode, 1); }
void OrsinaSDKBase::DotGameFail(const std::string& mode, int value) { setLevelTrack(value, mode, 2); }

void OrsinaSDKBase::CustomEventDot(const std::string& key) {
    setGameEventTrack(key, -1, OrsinaSDK_TimeTool::GetTimeStamp(true));
}

// ---- Tracking requests: JSON objects of texts, keys in a fixed order, replies only logged ----

void OrsinaSDKBase::setLevelTrack(int level, const std::string& mode, int action) {
    if (!haveTrack || !Leveltrack) return;
    std::int64_t time = 0;
    const std::int64_t now = OrsinaSDK_TimeTool::GetTimeStamp(false);
    if (action == 1 || action == 2) {
        if (gameStartTime == 0) {
            SdkLog("游戏时长异常");
            return;
        }
        time = (now - gameStartTime) / 1000;
        if (time < 1) time = 0;
        gameStartTime = 0;
    } else if (action == 0) {
        gameStartTime = now;
    }
    OrsinaSDKBase* platform = this;
    if (OrsinaSDKManager* m = OrsinaSDKManager::Existing(); m && m->sdk()) platform = m->sdk();
    Json body = Json::object();
    body["gameVersion"] = std::to_string(platform->GetGameVersion());
    body["level"] = std::to_string(level);
    body["model"] = mode;
    body["time"] = std::to_string(time);
    body["type"] = std::to_string(action);
    const std::string text = body.dump();
    SdkLog("-=======打点上报：" + text);
    OrsinaSDK_WebRequest::GetInstance()->Post(
        OrsinaSDK_WebRequest::GetInstance()->getUrl() + "/events/levelRecord", text,
        [](bool, const std::string& reply) { SdkLog("-=======打点上报back：" + reply); }, true);
}

void OrsinaSDKBase::PayAttribution(const std::string& orderId, int payActionId, int payAmount, const std::string&,
                                   const std::string&) {
    Log::Info("PayAttribution " + orderId + " " + std::to_string(payActionId) + " " + std::to_string(payAmount));
}

void OrsinaSDKBase::LoginAttribution() { Log::Info("LoginAttribution"); }
void OrsinaSDKBase::RewardAttribution() { Log::Info("RewardAttribution"); }

void OrsinaSDKBase::Attribution(const std::map<std::string, std::string>& dict, const std::string& url) {
    const std::string address =
        url.empty() ? OrsinaSDK_WebRequest::GetInstance()->getUrl() + "/events/miniCommonEvent" : url;
    Json body = Json::object();
    for (const auto& [key, value] : dict) body[key] = value;
    OrsinaSDK_WebRequest::GetInstance()->Post(
        address, body.dump(),
        [](bool, const std::string& reply) { Log::Info("OrsinaSDKForTOUTIAO.PayAttribution.result = " + reply); },
        true);
}

void OrsinaSDKBase::setGameEventTrack(const std::string& eventName, int action, std::int64_t time) {
    if (!haveTrack) return;
    Json body = Json::object();
    body["event"] = eventName;
    body["gameVersion"] = "-1";
    body["time"] = std::to_string(time);
    body["type"] = std::to_string(action);
    const std::string text = body.dump();
    SdkLog("-=======打点上报：" + text);
    OrsinaSDK_WebRequest::GetInstance()->Post(
        OrsinaSDK_WebRequest::GetInstance()->getUrl() + "/events/customCheckpointRecord", text,
        [](bool, const std::string& reply) { SdkLog("-=======打点上报back：" + reply); }, true);
}

void OrsinaSDKBase::adTrackPust(const std::string& action, const std::string& type, const std::string& advertId) {
    if (!ad_track_log) return;
    Json body = Json::object();
    body["action"] = action;
    body["clickLocation"] = "";
    body["location"] = "";
    body["advertId"] = advertId;
    body["type"] = type;
    OrsinaSDK_WebRequest::GetInstance()->Post(
        OrsinaSDK_WebRequest::GetInstance()->getUrl() + "/events/adRecord", body.dump(),
        [](bool, const std::string& reply) { SdkLog(reply + "-----adTrackPust"); }, true);
}

int OrsinaSDKBase::isOpen(const std::string&) { return -1; }
bool OrsinaSDKBase::getBoolValue(const std::string&, bool) { return false; }
std::string OrsinaSDKBase::GetStringValue(const std::string&) { return ""; }
void OrsinaSDKBase::callNative(int) {}
std::string OrsinaSDKBase::getHeader() { return ""; }
void OrsinaSDKBase::hideBanner() { SdkLog("------sdk base:隐藏banner"); }
void OrsinaSDKBase::showBanner() { SdkLog("------sdk base:显示banner"); }
void OrsinaSDKBase::showBanner(Action) { SdkLog("------sdk base:显示banner"); }
void OrsinaSDKBase::showSpotByPause(Action) { SdkLog("------sdk base:暂停插屏"); }
void OrsinaSDKBase::showSpotByPause() { SdkLog("------sdk base:暂停插屏"); }
void OrsinaSDKBase::showSpotOther(Action) { SdkLog("------sdk base:其他插屏"); }
void OrsinaSDKBase::showSpotOther() { SdkLog("------sdk base:其他插屏"); }
void OrsinaSDKBase::showSpotByFinish(Action) { SdkLog("------sdk base:结算插屏"); }
void OrsinaSDKBase::showSpotByFinish() { SdkLog("------sdk base:结算插屏"); }
void OrsinaSDKBase::showMoreGameOrGrid(float, int, Action) { SdkLog("------sdk base:展示多格子广告"); }
void OrsinaSDKBase::hideMoreGameOrGrid() { SdkLog("------sdk base:隐藏多格子广告"); }
void OrsinaSDKBase::showMatrixGrid(int, int) { SdkLog("------sdk base:展示矩阵格子广告"); }
void OrsinaSDKBase::hideMatrixGrid() { SdkLog("------sdk base:隐藏矩阵格子广告"); }

GameObject* OrsinaSDKBase::showSingleGrid(GameObject*) {
    SdkLog("------sdk base:展示单格子广告");
    return nullptr;
}

void OrsinaSDKBase::hideSingleGrid(GameObject*) {}

void OrsinaSDKBase::showRewardVideo(Action success, Action) {
    SdkLog("------sdk base:激励视频");
    if (success) success();
}

void OrsinaSDKBase::checkIsChina() {
    if (Application::SystemLanguage().find("Chinese") != std::string::npos) {
        ipFromChina = true;
        Log::Info("-----语言为中文");
        return;
    }
    // The object may be replaced before the answer: the answer goes to the facade's current
    // platform object only when it is still this one.
    OrsinaSDK_WebRequest::GetInstance()->Get(
        GameConfig::ServerRoot() + "api/other/getAddr",
        [weak = weak_from_this()](bool error, const std::string& text) {
            std::shared_ptr<OrsinaSDKBase> self = weak.lock();
            if (error || !self) return;
            std::optional<Json> reply = JsonUtil::Parse(text, "getAddr");
            if (!reply) return;
            const Json* country = JsonUtil::Find(*reply, "data/country");
            if (country && country->is_string() && country->get<std::string>() == "中国") {
                self->ipFromChina = true;
                Log::Info("-----ip来自中国");
            }
        },
        true);
}

std::string OrsinaSDKBase::GetIsbnTest() { return isbn; }

void OrsinaSDKBase::setOrderStatus(const std::string& orderId, OR_OrderStatus status, Action succ) {
    const std::string id = Strip(orderId);
    if (!OrsinaSDK_GrantedOrders::TryBegin(id)) {
        SdkLog("订单" + id + "正在处理中, 稍后再上报");
        return;
    }
    OrsinaSDK_WebRequest::GetInstance()->UploadByPut(
        UpdateOrderStatusUrl(id, status), "",
        [weak = weak_from_this(), id, succ = std::move(succ)](bool ok, const std::string& text) {
            OrsinaSDK_GrantedOrders::End(id);
            std::shared_ptr<OrsinaSDKBase> self = weak.lock();
            if (!ok || !self) return;
            std::optional<Json> reply = JsonUtil::Parse(text, "updateOrderStatus");
            if (!reply || !reply->is_object() || JsonUtil::GetInt(*reply, "code", 0) != 200) return;
            self->setOrderBOBaseLocal(id, kGiveLog);
            if (OrsinaSDK_GrantedOrders::StateOf(id) == OrsinaSDK_GrantedOrders::State::Granted)
                OrsinaSDK_GrantedOrders::MarkAcknowledged(id);
            SdkLog("将订单" + id + "改为了 giveLog");
            if (succ) succ();
        },
        true);
}

void OrsinaSDKBase::QuitGame() { Application::Quit(); }
void OrsinaSDKBase::OpenCustomPage() {}
void OrsinaSDKBase::TriggerGC() {}
void OrsinaSDKBase::OnMemoryWarning(const std::string&) {}
void OrsinaSDKBase::OnHide() {}
void OrsinaSDKBase::OnShow() {}

// ---- The local order store ----

std::string OrsinaSDKBase::orsina_OrderBO() const { return isMidasPay ? kMidasOrderStoreKey : kOrderStoreKey; }

std::vector<OrsinaSDKBase::saveLocalOrderInfo> OrsinaSDKBase::ReadOrders() const {
    std::vector<saveLocalOrderInfo> orders;
    const std::string text = Storage().GetString(orsina_OrderBO(), "", true);
    if (text.empty()) return orders;
    std::optional<Json> parsed = JsonUtil::Parse(text, orsina_OrderBO());
    if (!parsed || !parsed->is_array()) {
        Log::Error("LOCAL ORDER STORE IS NOT A JSON ARRAY; LEFT AS IT IS");
        return orders;
    }
    for (const Json& e : *parsed) {
        if (!e.is_object()) continue;
        orders.emplace_back(Strip(JsonUtil::GetString(e, "orderId")), JsonUtil::GetString(e, "name"),
                            JsonUtil::GetInt(e, "action_id", 0), JsonUtil::GetString(e, "state"));
    }
    return orders;
}

void OrsinaSDKBase::SaveOrders(const std::vector<saveLocalOrderInfo>& orders) {
    // An unreadable store is kept untouched rather than overwritten with what could be read.
    const std::string current = Storage().GetString(orsina_OrderBO(), "", true);
    if (!current.empty()) {
        std::optional<Json> parsed = JsonUtil::Parse(current, orsina_OrderBO());
        if (!parsed || !parsed->is_array()) return;
    }
    Json list = Json::array();
    for (const saveLocalOrderInfo& o : orders) {
        Json e = Json::object();
        e["orderId"] = o.orderId;
        e["name"] = o.name;
        e["action_id"] = o.action_id;
        e["state"] = o.state;
        list.push_back(std::move(e));
    }
    Storage().SetString(orsina_OrderBO(), list.dump(), true);
}

void OrsinaSDKBase::addOrderBOBaseLocal(saveLocalOrderInfo orderInfo) {
    orderInfo.orderId = Strip(orderInfo.orderId);
    std::vector<saveLocalOrderInfo> orders = ReadOrders();
    for (const saveLocalOrderInfo& o : orders)
        if (o.orderId == orderInfo.orderId) return;
    orders.push_back(std::move(orderInfo));
    SaveOrders(orders);
}

void OrsinaSDKBase::setOrderBOBaseLocal(const std::string& orderId, const std::string& statue) {
    const std::string id = Strip(orderId);
    std::vector<saveLocalOrderInfo> orders = ReadOrders();
    for (auto it = orders.begin(); it != orders.end(); ++it) {
        if (it->orderId != id) continue;
        if (statue == kCancel || statue == kGiveLog) {
            orders.erase(it);
        } else {
            it->state = statue;
        }
        break;
    }
    SaveOrders(orders);
}

std::string OrsinaSDKBase::getOrderLocalStatus(const std::string& orderId) const {
    const std::string id = Strip(orderId);
    for (const saveLocalOrderInfo& o : ReadOrders())
        if (o.orderId == id) return o.state;
    return "";
}

int OrsinaSDKBase::getActionIDByOrderID(const std::string& orderId) const {
    const std::string id = Strip(orderId);
    for (const saveLocalOrderInfo& o : ReadOrders())
        if (o.orderId == id) return o.action_id;
    return -1;
}

std::vector<OrsinaSDKBase::saveLocalOrderInfo> OrsinaSDKBase::checkPayOrderBaseLocal() const {
    std::vector<saveLocalOrderInfo> buys;
    for (saveLocalOrderInfo& o : ReadOrders())
        if (o.state == kBuy) buys.push_back(std::move(o));
    return buys;
}

std::vector<std::string> OrsinaSDKBase::GetHasSuccessOrder() const {
    std::vector<std::string> ids;
    for (const saveLocalOrderInfo& o : ReadOrders())
        if (o.state == kGiveLog) ids.push_back(o.orderId);
    return ids;
}

void OrsinaSDKBase::CheckHasGiveButNoGiveLog() {
    for (const saveLocalOrderInfo& o : ReadOrders()) {
        if (o.state != kGive) continue;
        setOrderStatus(o.orderId, OR_OrderStatus::give, nullptr);
        return;
    }
}

bool OrsinaSDKBase::JudgeCurOrderIDDoGY(const std::string& orderid) {
    const std::string id = Strip(orderid);
    const std::string text = Storage().GetString(kReportedPaysKey, "", true);
    Json list = Json::array();
    if (!text.empty()) {
        std::optional<Json> parsed = JsonUtil::Parse(text, kReportedPaysKey);
        if (!parsed || !parsed->is_array()) return false;  // unreadable: report nothing rather than twice
        list = std::move(*parsed);
    }
    for (const Json& e : list)
        if (e.is_string() && e.get<std::string>() == id) return false;
    list.push_back(id);
    Storage().SetString(kReportedPaysKey, list.dump(), true);
    return true;
}

std::string OrsinaSDKBase::QueryOrderStatusUrl(const std::string& orderId, const std::string& statue) const {
    return OrsinaSDK_WebRequest::GetInstance()->getUrl() + "/order/queryOrderStatus?orderSn=" + Enc(Strip(orderId)) +
           "&channel=" + Enc(GetPlatformString()) + "&sourceType=" + Enc(statue);
}

std::string OrsinaSDKBase::UpdateOrderStatusUrl(const std::string& orderId, OR_OrderStatus status) const {
    const std::string id = Strip(orderId);
    return OrsinaSDK_WebRequest::GetInstance()->getUrl() + "/order/updateOrderStatus?orderSn=" + Enc(id) +
           "&status=" + std::to_string(static_cast<int>(status)) + "&sign=" + OrderSign(id, status) +
           "&channel=" + Enc(GetPlatformString());
}

std::string OrsinaSDKBase::BatchQueryOrderStatusUrl() {
    return OrsinaSDK_WebRequest::GetInstance()->getUrl() + "/app/payment/batchQueryOrderStatus";
}

std::string OrsinaSDKBase::OrderSign(const std::string& orderId, OR_OrderStatus status) {
    return OrsinaSDK_MD5::MD5Php(OrsinaSDK_MD5::MD5Php(Strip(orderId) + std::to_string(static_cast<int>(status))));
}

void OrsinaSDKBase::CheckOrderStatus(const std::string& statue, const std::string& orderId, int action_id,
                                     std::function<void(bool)> callback) {
    const std::string id = Strip(orderId);
    if (!OrsinaSDK_GrantedOrders::TryBegin(id)) {
        SdkLog("订单" + id + "正在查询中");
        return;
    }
    if (!callback && (OrsinaSDK_GrantedOrders::WasGranted(id) || getOrderLocalStatus(id) == kGive)) {
        // Granted before (the record was left at "buy" by an older run): only the server's
        // acknowledgement is missing.
        OrsinaSDK_GrantedOrders::End(id);
        setOrderBOBaseLocal(id, kGive);
        setOrderStatus(id, OR_OrderStatus::give, nullptr);
        return;
    }
    OrsinaSDK_WebRequest::GetInstance()->Get(
        QueryOrderStatusUrl(id, statue),
        [weak = weak_from_this(), statue, id, action_id, callback = std::move(callback)](bool error,
                                                                                         const std::string& text) {
            std::shared_ptr<OrsinaSDKBase> self = weak.lock();
            if (error || !self) {
                OrsinaSDK_GrantedOrders::End(id);
                return;
            }
            std::optional<Json> reply = JsonUtil::Parse(text, "queryOrderStatus");
            if (!reply || !reply->is_object()) {
                OrsinaSDK_GrantedOrders::End(id);
                return;
            }
            const Json* payCode = JsonUtil::Find(*reply, "data/payCode");
            const bool paid = JsonUtil::GetInt(*reply, "code", 0) == 200 && payCode && payCode->is_string() &&
                              payCode->get<std::string>() == "SUCCESS";
            if (!paid) {
                OrsinaSDK_GrantedOrders::End(id);
                if (callback) {
                    callback(false);
                } else {
                    self->setOrderBOBaseLocal(id, kCancel);
                }
                return;
            }
            if (callback) {
                OrsinaSDK_GrantedOrders::End(id);
                callback(true);
                return;
            }
            if (statue == "1" || statue == "2") {
                OrsinaSDKManager* m = OrsinaSDKManager::GetInstance();
                const bool opened = m->ShowReplacementOrderPanel([weak, id, action_id] {
                    if (std::shared_ptr<OrsinaSDKBase> base = weak.lock()) {
                        base->GrantPaidOrder(id, action_id);
                    } else {
                        OrsinaSDK_GrantedOrders::End(id);
                    }
                });
                // A panel already open keeps this order for the next check.
                if (!opened) OrsinaSDK_GrantedOrders::End(id);
                return;
            }
            self->GrantPaidOrder(id, action_id);
        },
        true);
}

void OrsinaSDKBase::GrantPaidOrder(const std::string& id, int action_id) {
    OrsinaSDKManager* m = OrsinaSDKManager::GetInstance();
    if (!m->payOutAwarding) {
        Log::Warning("PAID ORDER KEPT: NO GRANT ROUTINE IS REGISTERED");
        OrsinaSDK_GrantedOrders::End(id);
        return;
    }
    if (OrsinaSDK_GrantedOrders::WasGranted(id)) {
        OrsinaSDK_GrantedOrders::End(id);
        return;
    }
    if (JudgeCurOrderIDDoGY(id)) ReportPayEvent(id, action_id);
    auto finished = std::make_shared<bool>(false);
    m->payOutAwarding(action_id, id, [weak = weak_from_this(), id, finished] {
        if (*finished) return;
        *finished = true;
        // The grant is on the disk before the server hears of the delivery; when it cannot
        // be, the order stays "buy" and a later check delivers it.
        const bool durable = OrsinaSDK_GrantedOrders::MarkGranted(id);
        OrsinaSDK_GrantedOrders::End(id);
        std::shared_ptr<OrsinaSDKBase> self = weak.lock();
        if (!durable || !self) return;
        self->setOrderBOBaseLocal(id, kGive);
        self->setOrderStatus(id, OR_OrderStatus::give, nullptr);
    });
}

void OrsinaSDKBase::ReportPayEvent(const std::string& orderId, int action_id) {
    OrsinaSDKManager::GetInstance()->QueryGameGood(action_id, [orderId, action_id](const Json* goods) {
        if (!goods) return;
        const int price = static_cast<int>(JsonUtil::GetFloat(*goods, "price", 0.0f));
        if (OrsinaSDKManager* m = OrsinaSDKManager::Existing())
            m->gameCommonEvents(kPayEventId, orderId, action_id, price, "", "");
    });
}

void OrsinaSDKBase::CheckOrderListStatus() {
    const std::vector<std::string> ids = GetHasSuccessOrder();
    if (!ids.empty()) {
        Json body = Json::array();
        for (const std::string& id : ids) body.push_back(id);
        OrsinaSDK_WebRequest::GetInstance()->Post(
            BatchQueryOrderStatusUrl(), body.dump(),
            [weak = weak_from_this()](bool error, const std::string& text) {
                std::shared_ptr<OrsinaSDKBase> self = weak.lock();
                if (error) {
                    SdkLog("订单列表查询失败" + text);
                    return;
                }
                if (!self) return;
                std::optional<Json> reply = JsonUtil::Parse(text, "batchQueryOrderStatus");
                if (!reply || !reply->is_object() || JsonUtil::GetInt(*reply, "code", 0) != 200) return;
                const Json* data = JsonUtil::Member(*reply, "data");
                if (!data || !data->is_array() || data->empty()) return;
                for (const Json& e : *data) {
                    if (!e.is_object() || JsonUtil::GetInt(e, "orderStatus", 0) != kReissueStatus) continue;
                    const std::string orderSn = Strip(JsonUtil::GetString(e, "orderSn"));
                    if (orderSn.empty()) return;
                    // Only an order recorded as paid and never granted ("buy") is delivered;
                    // an order this device granted, or the server acknowledged, is never granted
                    // again.
                    const std::string state = self->getOrderLocalStatus(orderSn);
                    if (state == kGive || state == kGiveLog || OrsinaSDK_GrantedOrders::WasGranted(orderSn)) {
                        SdkLog("补单已发放过, 不再发放: " + orderSn);
                        return;
                    }
                    if (!OrsinaSDK_GrantedOrders::TryBegin(orderSn)) {
                        SdkLog("订单" + orderSn + "正在处理中");
                        return;
                    }
                    SdkLog(" 展示补单窗口");
                    OrsinaSDKManager* m = OrsinaSDKManager::GetInstance();
                    const bool opened = m->ShowReplacementOrderPanel([weak, orderSn] {
                        std::shared_ptr<OrsinaSDKBase> base = weak.lock();
                        if (!base) {
                            OrsinaSDK_GrantedOrders::End(orderSn);
                            return;
                        }
                        // The order is looked up when the panel has closed: only one this
                        // device recorded as paid and never granted is delivered.
                        const int action = base->getActionIDByOrderID(orderSn);
                        if (action <= 0 || base->getOrderLocalStatus(orderSn) != kBuy) {
                            SdkLog("  本地actionid没有获取到");
                            OrsinaSDK_GrantedOrders::End(orderSn);
                            return;
                        }
                        OrsinaSDKManager::GetInstance()->DOAdAndCallPayStart(5);
                        base->GrantPaidOrder(orderSn, action);
                    });
                    if (!opened) OrsinaSDK_GrantedOrders::End(orderSn);
                    return;
                }
            },
            true);
    }
    CheckHasGiveButNoGiveLog();
}

void OrsinaSDKBase::GetOpenIDCallBack(bool) {
    OrsinaSDKManager::GetInstance()->checkPayOrder("1");
    if (getOpenEvent) getOpenEvent();
}

std::string OrsinaSDKBase::addHeadWhenCreatorOrder() {
    OrsinaSDK_StorageMgr& s = Storage();
    Json head = Json::object();
    head["login"] = std::to_string(s.GetInt("comeInGameTimes", 0, true));
    std::string firsttime;
    if (s.JudgeHasKey("firsttime", true)) {
        firsttime = s.GetString("firsttime", "", true);
    } else {
        firsttime = std::to_string(OrsinaSDK_TimeTool::GetTimeStamp(false));
        s.SetString("firsttime", firsttime, true);
    }
    head["firsttime"] = firsttime;
    const std::string lv = std::to_string(s.GetInt("logCurLv", 1, true));
    const std::string dec = s.GetString("logCurLvStatue", "开始", true);
    const std::string model = s.GetString("logCurLvModel", OrsinaSDK_ConfigData::logCurLvModel(), true);
    head["lv"] = lv;
    head["dec"] = dec;
    head["model"] = model;
    Json level = Json::object();
    level["model"] = model;
    level["lv"] = lv;
    level["dec"] = dec;
    Json levels = Json::array();
    levels.push_back(std::move(level));
    head["currLvInfo"] = levels.dump();
    for (const char* key : {"showcount_spot", "showcount_video", "showcount_banner"})
        head[key] = std::to_string(s.GetInt(key, 0, true));
    head["versionName"] = std::to_string(GetGameVersion());
    creatorOderAddHeadStr = head.dump();
    return OrsinaSDK_Base64::Base64Encrypt(creatorOderAddHeadStr);
}

}  // namespace qm
