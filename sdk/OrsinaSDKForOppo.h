#pragma once
#include <functional>
#include <string>

#include "sdk/OrsinaSDKBase.h"

namespace qm {

// The platform object of the second mini-game platform. It creates its orders on the
// publisher's order service itself, keeps them in the base's local order store ("buy"
// records) and reconciles them with the base's logic; it talks to its host through JSON
// messages with a "CallType" member, handed to the host link (none is installed in this
// system: the start-up never makes this variant, so it stays idle and its messages are only
// logged).
//
// Rules it keeps:
// - The host's word that a payment succeeded is not proof of payment: the order is granted
//   only after the publisher's order service confirms it paid (query of the order id), and
//   only an order this device created and still holds as "buy". The grant goes through the
//   ledger of paid orders (OrsinaSDK_GrantedOrders): once per order id, committed to the disk
//   before the service is told of the delivery; the record stays "give" until the service
//   acknowledges the status update.
// - An unconfirmed or unanswered confirmation keeps the record "buy": the next order check
//   (a return to the foreground, the next start) delivers it once the service says it was
//   paid; nothing is dropped and nothing is granted on a guess.
// - A failure message drops the "buy" record at once, but never that of an order being
//   confirmed or already granted.
// - Every value in an address is percent-encoded (the base's order addresses).
class OrsinaSDKForOppo : public OrsinaSDKBase {
public:
    using HostLink = std::function<void(const std::string& message)>;

    bool isPaying = false;
    Action showBannerCallBack;
    Action videoSucc;
    Action videoFail;
    Action spotCallBack;
    PayCallback callPaySuc;
    PayCallback callPayFail;

    // Configuration of the editor-test mode: the test server's create-order address and its
    // test account id (both empty: the normal address and the player's id are used).
    static inline std::string editorTestCreateOrderUrl;
    static inline std::string editorTestOpenId;
    // The engine's version text sent with a new order.
    static constexpr const char* kEngineVersion = "qm-platform-1";
    static constexpr float kPayOverlaySeconds = 5.0f;
    // The query's source type of a payment the host reports as done.
    static constexpr const char* kLivePayStatue = "3";

    // ---- Overridden operations ----
    std::string GetUMID() const override;
    int GetGameVersion() const override;
    std::string GetPlatformString() const override;
    void Init() override;
    void showBanner() override;
    void showBanner(Action succ) override;
    void hideBanner() override;
    void showRewardVideo(Action success, Action fail) override;
    void showSpotByPause(Action succ) override;
    void showSpotByPause() override;
    void showSpotByFinish(Action succ) override;
    void showSpotByFinish() override;
    void showSpotOther(Action succ) override;
    void showSpotOther() override;
    bool isOpenPay() override;
    void CallPay(int payActionID, PayCallback success, PayCallback fail, CreateOrderCallback createOdCB) override;

    // ---- Called by the host ----
    void CallPayBack(const std::string& str);
    void ReturnBack();
    void SetOpenID(const std::string& openid);
    void BannerSuccess();
    void VideoSuccess();
    void VideoFail();
    void showSpotSuccess();

    // Where host messages go (none: logged only).
    void SetHostLink(HostLink link) { hostLink_ = std::move(link); }
    // Sends one host message (a JSON object text).
    void SendToHost(const std::string& message);

    // The address new orders are created at.
    std::string CreateOrderUrl() const;

private:
    void OnCreateOrderReply(int payActionID, const CreateOrderCallback& createOdCB, bool error,
                            const std::string& text);
    void ShowSpot();
    // The order service's confirmation of a payment the host reported, then its grant.
    void ConfirmAndGrant(const std::string& orderId);
    void GrantConfirmed(const std::string& orderId);

    HostLink hostLink_;
};

}  // namespace qm
