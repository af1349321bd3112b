#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class GameObject;

// The platform object: how the publisher facade (OrsinaSDKManager) reaches the platform the
// game runs on. This base class is the "base" platform of a development build without a
// platform SDK; the Android variant (OrsinaSDKForAndroid) overrides what its Java side
// serves. The base's defaults are fixed switch values and advert calls that only write a
// publisher log line; its own logic is the local record of paid orders and their
// reconciliation with the publisher's order service, the order user-info header and the
// base start-up with its China check.
//
// The order store is one JSON array of records {orderId, name, action_id, state} under the
// prefixed publisher-storage key "orsina_OrderBO" (mirrored into the cloud archive). Rules
// the reconciliation keeps:
// - Order ids lose every double quote before they are stored, compared or sent, so there is
//   one record per real order id; every value placed in a request address is
//   percent-encoded.
// - One step at a time per order: while a query, a grant or a status update of an order is
//   open, no second one starts (OrsinaSDK_GrantedOrders).
// - A paid order is handed to the game's grant routine once: a record already granted
//   ("give", "giveLog", or in the ledger of granted orders) is never granted again, whatever
//   a later reply says; it is only reported to the server again.
// - The base platform's payment succeeds without paying only in builds with the debug aids;
//   elsewhere it is refused through the failure callback.
// - Its tracking requests (level, checkpoint, advert records and the common event) post
//   JSON objects of texts with their keys in a fixed order to the publisher's event
//   service; their replies are only logged, and a failure changes no state. A level's win
//   or loss is sent only after its start, with the whole seconds between them.
class OrsinaSDKBase : public std::enable_shared_from_this<OrsinaSDKBase> {
public:
    using PayCallback = std::function<void(std::function<void()>)>;
    using CreateOrderCallback = std::function<void(const std::string&)>;
    using Action = std::function<void()>;

    static constexpr const char* kOrderStoreKey = "orsina_OrderBO";
    static constexpr const char* kMidasOrderStoreKey = "WX_orsina_OrderBO";
    static constexpr const char* kReportedPaysKey = "GYOrdersStatuesInfo";
    static constexpr const char* kPayEventId = "70001";

    // One local order record.
    struct saveLocalOrderInfo {
        std::string orderId;
        std::string name;
        int action_id = 0;
        std::string state;
        saveLocalOrderInfo() = default;
        saveLocalOrderInfo(std::string orderId, std::string name, int action_id, std::string state)
            : orderId(std::move(orderId)), name(std::move(name)), action_id(action_id), state(std::move(state)) {}
    };
    // Order status numbers sent to the server; only give is ever sent.
    enum class OR_OrderStatus { ready = 0, buy = 1, cancel = 2, fail = 3, give = 4 };

    virtual ~OrsinaSDKBase() = default;

    // ---- Fields ----
    int platformId = 0;
    std::string uid;
    bool ad_track_log = true;
    bool haveTrack = false;
    bool Leveltrack = true;
    std::string isbn;
    int isProtocol = 1;
    std::int64_t gameStartTime = 0;
    bool isVerified = true;
    bool isOpenPayParam = false;
    int isAndroid = 0;
    bool isOpenPayIOSParam = false;
    std::string baseOpenId;
    std::string clue_token;
    std::string gdt_vid;
    std::map<std::string, std::string> query;
    std::string ADID;
    bool ipFromChina = false;
    bool isMidasPay = false;
    std::string creatorOderAddHeadStr;
    int curCheckInd = 0;
    Action getOpenEvent;

    // ---- Virtual operations, base behaviour ----
    virtual std::string GetUMID() const;
    virtual int GetGameVersion() const;
    virtual std::string GetPlatformString() const;
    virtual void Init();
    virtual bool isShenhe();
    virtual std::string platform() const;
    virtual void CallPay(int payActionID, PayCallback success, PayCallback fail, CreateOrderCallback createOdCB);
    virtual void DotGameStart(const std::string& mode, int value);
    virtual void checkPayOrder(const std::string& statue);
    virtual void checkPayOrderCycle(const std::string& statue, int ind);
    virtual bool isOpenPay();
    virtual void RemoveAD();
    virtual void DotGameFinish(const std::string& mode, int value);
    virtual void DotGameFail(const std::string& mode, int value);
    virtual void CustomEventDot(const std::string& key);
    virtual void setLevelTrack(int level, const std::string& mode, int action);
    virtual void PayAttribution(const std::string& orderId, int payActionId, int payAmount, const std::string& IMEI,
                                const std::string& OAID);
    virtual void LoginAttribution();
    virtual void RewardAttribution();
    virtual void Attribution(const std::map<std::string, std::string>& dict, const std::string& url);
    virtual void setGameEventTrack(const std::string& eventName, int action, std::int64_t time);
    virtual void adTrackPust(const std::string& action, const std::string& type, const std::string& advertId);
    virtual int isOpen(const std::string& key);
    virtual bool getBoolValue(const std::string& key, bool flag);
    virtual std::string GetStringValue(const std::string& key);
    virtual void callNative(int action);
    virtual std::string getHeader();
    virtual void hideBanner();
    virtual void showBanner();
    virtual void showBanner(Action succ);
    virtual void showSpotByPause(Action succ);
    virtual void showSpotByPause();
    virtual void showSpotOther(Action succ);
    virtual void showSpotOther();
    virtual void showSpotByFinish(Action succ);
    virtual void showSpotByFinish();
    virtual void showMoreGameOrGrid(float ratio, int posType, Action callback);
    virtual void hideMoreGameOrGrid();
    virtual void showMatrixGrid(int hang, int lie);
    virtual void hideMatrixGrid();
    virtual GameObject* showSingleGrid(GameObject* posObj);
    virtual void hideSingleGrid(GameObject* obj);
    virtual void showRewardVideo(Action success, Action fail);
    virtual void checkIsChina();
    virtual std::string GetIsbnTest();
    virtual void setOrderStatus(const std::string& orderId, OR_OrderStatus status, Action succ);
    virtual void QuitGame();
    virtual void OpenCustomPage();
    virtual void TriggerGC();
    virtual void OnMemoryWarning(const std::string& result);
    virtual void OnHide();
    virtual void OnShow();

    // ---- The local order store ----
    std::string orsina_OrderBO() const;
    std::vector<saveLocalOrderInfo> ReadOrders() const;
    void addOrderBOBaseLocal(saveLocalOrderInfo orderInfo);
    void setOrderBOBaseLocal(const std::string& orderId, const std::string& statue);
    std::string getOrderLocalStatus(const std::string& orderId) const;
    int getActionIDByOrderID(const std::string& orderId) const;
    std::vector<saveLocalOrderInfo> checkPayOrderBaseLocal() const;
    std::vector<std::string> GetHasSuccessOrder() const;
    void CheckHasGiveButNoGiveLog();
    bool JudgeCurOrderIDDoGY(const std::string& orderid);
    // callback(paid) replaces the grant when present.
    void CheckOrderStatus(const std::string& statue, const std::string& orderId, int action_id,
                          std::function<void(bool)> callback);
    void CheckOrderListStatus();
    void GetOpenIDCallBack(bool isSucc);
    std::string addHeadWhenCreatorOrder();

    // The request addresses (every value percent-encoded).
    std::string QueryOrderStatusUrl(const std::string& orderId, const std::string& statue) const;
    std::string UpdateOrderStatusUrl(const std::string& orderId, OR_OrderStatus status) const;
    static std::string BatchQueryOrderStatusUrl();
    // MD5(MD5(id + status number)), lowercase hex.
    static std::string OrderSign(const std::string& orderId, OR_OrderStatus status);

    // The base start-up's publication-number test text.
    static std::string IsbnTestText();

private:
    void SaveOrders(const std::vector<saveLocalOrderInfo>& orders);
    void GrantPaidOrder(const std::string& orderId, int action_id);
    void ReportPayEvent(const std::string& orderId, int action_id);
};

}  // namespace qm
