#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Why a redeem request failed: the code is malformed (nothing was sent), the request or its
// reply failed, or the publisher refused the code (unknown or already used).
enum class OrsinaSDKCdkeyErr { codeErr = 0, reqErr = 1, hasUsed = 2 };

// The content of a redeem reply: type 1 is a paid product (granted by its action id), any
// other type a free gift of goodsNum items of uniqueId; redeemStatus 0 is a redeemable code.
struct RedeemCodeDataContent {
    std::string redeemCode;
    int type = 0;
    std::string gameName;
    int redeemStatus = 0;
    int actionId = 0;
    std::string actionName;
    int pNum = 0;
    std::string expireEnd;
    std::string goodsName;
    int goodsNum = 0;
    int uniqueId = 0;
};

// The redeem-code service of the publisher layer. A code is sent only when it is 6 to 32 ASCII letters and
// digits and nothing else (a trailing line feed is refused too); it goes as a GET to the
// server root + "or/redeem/updateStatus" with the code, the player id and the platform id
// percent-encoded. A failed request or an unreadable reply fails with reqErr; a reply whose
// code is not 200 or that has no data object fails with hasUsed. The content of a reply with
// data is kept (KeptReply), also when its redeemStatus is not 0, which then fails with
// hasUsed; only a redeemable content is handed to the success callback, and only that one
// can be paid out (CdkKeySuccPayOut).
//
// A code that succeeds is written to the install's list of redeemed codes (raw preference
// "orsina_redeem_redeemedCodes") before the success callback runs, and committed to the
// disk right after it: the callback grants the reward at once, so the "used" record and the
// grant are in the same commit; a later success for a listed code fails with hasUsed and
// grants nothing. A sent request shows the publisher's loading overlay (ShowLoading, 5 s at
// most) and every answer hides it before the result is handed on. Every call is recorded,
// so that screens using the service can be tested without a publisher server.
class CDKeyManager {
public:
    // Sends the URL and answers (error flag, error text or reply body), in a later frame.
    using Answer = std::function<void(bool, const std::string&)>;
    using Transport = std::function<void(const std::string& url, Answer answer)>;
    // Grants a paid product: (action id, order id).
    using PayOut = std::function<void(int, const std::string&)>;

    struct Call {
        std::string code;
        std::string url;  // empty when the code was refused before sending
    };

    // How long the publisher's loading overlay covers a request at most.
    static constexpr float kLoadingSecs = 5.0f;

    static CDKeyManager& Instance();

    void ReqCdkey(const std::string& code, std::function<void(const RedeemCodeDataContent&)> suc,
                  std::function<void(OrsinaSDKCdkeyErr)> fail);
    // Grants the kept reply's action id, once, with an empty order id: through the pay-out hook
    // when one is set, else the publisher manager's pay-out routine, whose completion resets
    // the game's pay-out parameters. Logs "CDKeyManager.CdkKeySuccPayOut.error" when no reply
    // is kept; a kept content that was not redeemable (or was paid out already) grants nothing.
    void CdkKeySuccPayOut();
    // Grants the pay action with an empty order id (the same way as above).
    void CdkKeySuccPayOut(int actionId, const std::string& code);

    static constexpr const char* kRedeemedPref = "orsina_redeem_redeemedCodes";
    static bool WasRedeemed(const std::string& code);

    static bool IsValidCode(std::string_view code);
    // "or/redeem/updateStatus?code=...&uuid=...&openId=..." under the server root.
    static std::string RequestUrl(std::string_view code, std::string_view uuid, std::string_view openId);
    // Letters, digits and "-._~" as they are, every other byte as %XX.
    static std::string PercentEncode(std::string_view text);

    // Where requests go (the publisher HTTP client until set; null restores it).
    void SetTransport(Transport transport) { transport_ = std::move(transport); }
    // The pay-out hook (none: the publisher manager's pay-out routine).
    void SetPayOut(PayOut payOut) { payOut_ = std::move(payOut); }

    const std::vector<Call>& Calls() const { return calls_; }
    // Action ids granted by CdkKeySuccPayOut, in order.
    const std::vector<int>& PaidOut() const { return paidOut_; }
    bool HasKeptReply() const { return hasReply_; }
    // The content of the last reply with data (meaningful while HasKeptReply()).
    const RedeemCodeDataContent& KeptReply() const { return reply_; }

    // No calls, no kept reply, the default transport and no pay-out hook (tests).
    static void Reset();

private:
    static bool MarkRedeemed(const std::string& code);
    Transport transport_;
    PayOut payOut_;
    std::vector<Call> calls_;
    std::vector<int> paidOut_;
    RedeemCodeDataContent reply_;
    bool hasReply_ = false;
    // The kept content was redeemable and has not been paid out yet.
    bool payable_ = false;
};

}  // namespace qm
