#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qm {

// The reminder messages of the mini-game platforms: the game's three message templates
// (stall income ready, energy full, free chest ready) and the publisher's subscription
// service requests that push or cancel one. On this platform the reminders themselves are
// not delivered: the send operations and the subscription request do nothing but note the
// call (Requests()), and only the cancel request reaches the service. Replies are only
// logged; nothing is retried.
class SubscribeManager {
public:
    // The "data" of a push: field name -> a map of texts (e.g. {"value": "..."}).
    using MessageData = std::map<std::string, std::map<std::string, std::string>>;

    static constexpr const char* kLastRequestPref = "wx_can_request_subscribe_message";

    static SubscribeManager& Instance();

    // The platform's template ids of the three messages (the game's account on the
    // mini-game platform: set by the build's settings; empty, a request is not sent).
    std::string ShopIncome;
    std::string RecoverPower;
    std::string Chest;

    // Nothing; `suc` is not called.
    void RequestSubscribeMessage(std::function<void()> suc);
    // True when the last request's local date (raw preference, "yyyy-MM-dd") is empty or
    // not today's local date.
    bool CanRequestSubscribeMessage() const;

    // The reminders: nothing is delivered on this platform.
    void SendShopIncome(const std::string& content, int expire);
    void SendRecoverPower(const std::string& cur, const std::string& content, int expire);
    void SendChest(int type, const std::string& content, int expire);
    void Send(const std::string& templateId, const MessageData& dict, int expire);

    // POST getUrl + "/subscribe/subscribeMessage" {"template_id", "data" (its JSON text),
    // "expire"}; nothing calls it.
    void Push(const std::string& templateId, const MessageData& data, int expire);
    void Cancel(const std::string& templateId);
    // POST getUrl + "/subscribe/cancelSubscribe" {"template_id"}.
    void CancelSubscribe(const std::string& templateId);

    // Every call of the operations above, in order, as "Name arg arg".
    const std::vector<std::string>& Requests() const { return requests_; }
    // Back to a new instance (tests).
    static void Reset();

    // Today's local date "yyyy-MM-dd" on the device clock.
    static std::string TodayText();

private:
    std::vector<std::string> requests_;
};

}  // namespace qm
