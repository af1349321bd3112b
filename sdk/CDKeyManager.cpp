#include "sdk/CDKeyManager.h"

#include "framework/storage/GameConfig.h"
#include "framework/net/OrsinaSDK_WebRequest.h"
#include "platform/core/Log.h"
#include "platform/device/Json.h"
#include "platform/device/Preferences.h"
#include "framework/core/StandInCalls.h"
#include "sdk/OrsinaSDKManager.h"

namespace qm {

namespace {

bool IsAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The publisher's HTTP client: an absolute URL, answered on the main thread later.
void PublisherGet(const std::string& url, CDKeyManager::Answer answer) {
    OrsinaSDK_WebRequest::GetInstance()->Get(url, [answer](bool error, const std::string& text) {
        if (answer) answer(error, text);
    }, true);
}

}  // namespace

CDKeyManager& CDKeyManager::Instance() {
    static CDKeyManager manager;
    return manager;
}

void CDKeyManager::Reset() { Instance() = CDKeyManager(); }

bool CDKeyManager::IsValidCode(std::string_view code) {
    if (code.size() < 6 || code.size() > 32) return false;
    for (char c : code)
        if (!IsAsciiAlnum(c)) return false;
    return true;
}

std::string CDKeyManager::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsAsciiAlnum(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::string CDKeyManager::RequestUrl(std::string_view code, std::string_view uuid, std::string_view openId) {
    return GameConfig::ServerRoot() + "or/redeem/updateStatus?code=" + PercentEncode(code) + "&uuid=" +
           PercentEncode(uuid) + "&openId=" + PercentEncode(openId);
}

void CDKeyManager::ReqCdkey(const std::string& code, std::function<void(const RedeemCodeDataContent&)> suc,
                            std::function<void(OrsinaSDKCdkeyErr)> fail) {
    auto failWith = [fail](OrsinaSDKCdkeyErr e) {
        if (fail) fail(e);
    };
    if (!IsValidCode(code)) {
        // The code itself is never logged: it may be somebody's unused gift.
        Log::Info("REDEEM CODE REFUSED: " + std::to_string(code.size()) + " characters, letters and digits only");
        calls_.push_back({code, ""});
        failWith(OrsinaSDKCdkeyErr::codeErr);
        return;
    }
    OrsinaSDKManager* sdk = OrsinaSDKManager::GetInstance();
    const std::string url = RequestUrl(code, sdk->openid_uuid(), sdk->GetOpenID());
    calls_.push_back({code, url});
    auto answer = [this, code, suc, failWith](bool error, const std::string& text) {
        // Every answer uncovers the screen, whatever it says.
        OrsinaSDKManager::GetInstance()->HideLoading();
        OrsinaSDKManager::ShowSDKLog("请求兑换码状态返回：" + Log::Printable(text, 200));
        if (error) {
            failWith(OrsinaSDKCdkeyErr::reqErr);
            return;
        }
        const std::optional<Json> reply = JsonUtil::Parse(text, "redeem reply");
        if (!reply || !reply->is_object()) {
            Log::Warning("CDKeyManager.RequestCodeInfo: unreadable reply");
            failWith(OrsinaSDKCdkeyErr::reqErr);
            return;
        }
        const Json* data = JsonUtil::Member(*reply, "data");
        if (JsonUtil::GetInt(*reply, "code", 0) != 200 || !data || !data->is_object()) {
            failWith(OrsinaSDKCdkeyErr::hasUsed);
            return;
        }
        RedeemCodeDataContent content;
        content.redeemCode = JsonUtil::GetString(*data, "redeemCode");
        content.type = JsonUtil::GetInt(*data, "type", 0);
        content.gameName = JsonUtil::GetString(*data, "gameName");
        // A missing status is no proof that the code is unused.
        content.redeemStatus = JsonUtil::GetInt(*data, "redeemStatus", 1);
        content.actionId = JsonUtil::GetInt(*data, "actionId", 0);
        content.actionName = JsonUtil::GetString(*data, "actionName");
        content.pNum = JsonUtil::GetInt(*data, "pNum", 0);
        content.expireEnd = JsonUtil::GetString(*data, "expireEnd");
        content.goodsName = JsonUtil::GetString(*data, "goodsName");
        content.goodsNum = JsonUtil::GetInt(*data, "goodsNum", 0);
        content.uniqueId = JsonUtil::GetInt(*data, "uniqueId", 0);
        // Kept also when the code turns out to be used; only a redeemable one can be paid out.
        reply_ = content;
        hasReply_ = true;
        payable_ = false;
        if (content.redeemStatus != 0) {
            failWith(OrsinaSDKCdkeyErr::hasUsed);
            return;
        }
        // A code this install was given before (a retried request the service answered
        // again) grants nothing a second time.
        if (!MarkRedeemed(code)) {
            failWith(OrsinaSDKCdkeyErr::hasUsed);
            return;
        }
        payable_ = true;
        // The success step grants (the game's grant routine changes the player's state
        // without committing the store); the code's "used" record and that grant then reach
        // the disk in one commit, so a kill keeps both or neither.
        if (suc) suc(content);
        Preferences::Save();
        if (!Preferences::WaitForWrites()) Log::Error("REDEEM: THE CODE'S RECORD AND ITS GRANT ARE NOT ON THE DISK YET");
    };
    // The screen stays covered until the answer, at most kLoadingSecs.
    sdk->ShowLoading(kLoadingSecs);
    if (transport_) transport_(url, answer);
    else PublisherGet(url, answer);
}

namespace {

Json ReadPref(const char* key, Json fallback) {
    const std::string text = Preferences::GetString(key, "");
    if (text.empty()) return fallback;
    std::optional<Json> j = JsonUtil::Parse(text, key);
    return j && j->type() == fallback.type() ? *j : fallback;
}

}  // namespace

bool CDKeyManager::WasRedeemed(const std::string& code) {
    const Json list = ReadPref(kRedeemedPref, Json::array());
    for (const Json& c : list)
        if (c.is_string() && c.get<std::string>() == code) return true;
    return false;
}

bool CDKeyManager::MarkRedeemed(const std::string& code) {
    if (WasRedeemed(code)) return false;
    Json list = ReadPref(kRedeemedPref, Json::array());
    list.push_back(code);
    // Committed together with the grant, after the success step (ReqCdkey).
    Preferences::SetString(kRedeemedPref, list.dump());
    return true;
}

void CDKeyManager::CdkKeySuccPayOut() {
    if (!hasReply_) {
        Log::Error("CDKeyManager.CdkKeySuccPayOut.error");
        return;
    }
    if (!payable_) {
        Log::Error("CDKeyManager.CdkKeySuccPayOut: the kept code is used or was paid out");
        return;
    }
    // One reply grants once.
    payable_ = false;
    CdkKeySuccPayOut(reply_.actionId, reply_.redeemCode);
}

void CDKeyManager::CdkKeySuccPayOut(int actionId, const std::string&) {
    paidOut_.push_back(actionId);
    if (payOut_) {
        payOut_(actionId, "");
        return;
    }
    OrsinaSDKManager* sdk = OrsinaSDKManager::GetInstance();
    if (sdk->payOutAwarding)
        sdk->payOutAwarding(actionId, "", [] { StandInCalls::Record("Quillmoor_InstanceField.InitPayOutParm"); });
    else Log::Error("REDEEM PAY-OUT HAS NO GRANT ROUTINE: action " + std::to_string(actionId));
}

}  // namespace qm
