// The facade's progress reports, attribution steps, content checks and advert report.
#include <optional>
#include <string>

#include "framework/net/OrsinaSDK_WebRequest.h"
#include "framework/storage/ArchiveHooks.h"
#include "framework/storage/GameConfig.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/Log.h"
#include "platform/device/Json.h"
#include "sdk/CDKeyManager.h"
#include "sdk/OrsinaSDKManager.h"

namespace qm {
namespace {

// Every storage access in these methods goes through this accessor. The last argument of its calls
// picks the store: false is the publisher storage without a prefix, so a key has to be read with
// the same value it was written with.
OrsinaSDK_StorageMgr& Storage() { return OrsinaSDK_StorageMgr::GetInstance(); }

// Flags kept once per install, read only where they exist (a read of an absent key would
// write its default).
bool FlagSet(const char* key) { return Storage().JudgeHasKey(key, false) && Storage().GetBool(key, false, false); }

}  // namespace

void OrsinaSDKManager::CustomEventDot(const std::string& key) {
    if (sdk_) sdk_->CustomEventDot(key);
}

// Entering the main scene also runs the login steps, so a step whose ids were missing on an
// earlier visit gets another try here.
void OrsinaSDKManager::gameMain() {
    ShowSDKLog("   主页打点啊");
    CustomEventDot("MainScene");
    gameCommonEventsLogin();
}

// Keeps the latest level's mode, number and state under three fixed keys that each report
// overwrites. With isAddALogDot false the previous values stay, while the callers still forward
// their own event to sdk_.
void OrsinaSDKManager::LevelReport(const std::string& mode, int value, bool isAddALogDot, const char* status) {
    if (!isAddALogDot) return;
    Storage().SetString("logCurLvModel", mode, true);
    Storage().SetInt("logCurLv", value, true);
    Storage().SetString("logCurLvStatue", status, true);
}

void OrsinaSDKManager::DotGameStart(const std::string& mode, int value, bool isAddALogDot) {
    ShowSDKLog("   开始游戏打点");
    // The login steps come before the level event, so a player who starts a level with ids that
    // arrived late is attributed first.
    gameCommonEventsLogin();
    LevelReport(mode, value, isAddALogDot, "开始");
    if (sdk_) sdk_->DotGameStart(mode, value);
}

void OrsinaSDKManager::DotGameFinish(const std::string& mode, int value, bool isAddALogDot) {
    LevelReport(mode, value, isAddALogDot, "过关");
    if (sdk_) sdk_->DotGameFinish(mode, value);
}

void OrsinaSDKManager::DotGameFail(const std::string& mode, int value, bool isAddALogDot) {
    LevelReport(mode, value, isAddALogDot, "失败");
    if (sdk_) sdk_->DotGameFail(mode, value);
}

// ---- Attribution ----

void OrsinaSDKManager::gameCommonEventsLogin() {
    // The flag is written only after the step has run. While gdt_vid is empty the key stays
    // absent, and each later call tries again.
    if (!FlagSet("GDT_10001") && sdk_ && !sdk_->gdt_vid.empty()) {
        ShowSDKLog("LoginGDT");
        gameCommonEvents2("10001", 0);
        Storage().SetBool("GDT_10001", true, false);
        if (analyticsUserSet) analyticsUserSet("buy_channel", "gdt");
    }
    // Needs both baseOpenId and clue_token; with either one empty only the log line is written and
    // the flag stays unset. When this step and the one above both run in one call, buy_channel
    // ends as "jl", because this block sets it last.
    if (!FlagSet("GY_10001")) {
        ShowSDKLog("LoginJvLiang");
        if (sdk_ && !sdk_->baseOpenId.empty() && !sdk_->clue_token.empty()) {
            gameCommonEvents1("10001", "", "", 0);
            Storage().SetBool("GY_10001", true, false);
            if (analyticsUserSet) analyticsUserSet("buy_channel", "jl");
        }
    }
    // Both events go out once per install, as a pair under one flag. Without a
    // secondAnalyticsEvent hook the flag is not written, so a hook installed later still gets
    // them.
    if (!FlagSet(kSecondAnalyticsFlag) && secondAnalyticsEvent) {
        Json first = Json::object();
        first["eventName"] = "zidingyizhuce";
        secondAnalyticsEvent(first);
        Json second = Json::object();
        second["eventName"] = "zidinyjihuo";
        secondAnalyticsEvent(second);
        Storage().SetBool(kSecondAnalyticsFlag, true, false);
    }
    // Stands outside the flags, so sdk_ receives this on every login call and not once per
    // install.
    if (sdk_) sdk_->LoginAttribution();
}

void OrsinaSDKManager::gameCommonEvents1(const std::string& eventCode, const std::string&, const std::string&,
                                         int payAmount) {
    ShowSDKLog("    gameCommonEvents1 进来 eventCode:" + eventCode + "  payAmount:" + std::to_string(payAmount));
}

void OrsinaSDKManager::gameCommonEvents2(const std::string& eventCode, int payAmount) {
    ShowSDKLog("    gameCommonEvents2 进来 eventCode:" + eventCode + "  payAmount:" + std::to_string(payAmount));
}

void OrsinaSDKManager::gameCommonEvents(const std::string& eventCode, const std::string& orderId, int payActionId,
                                        int payAmount, const std::string& imei, const std::string& oaid) {
    ShowSDKLog("    gameCommonEvents 进来 eventCode:" + eventCode + "  payAmount:" + std::to_string(payAmount));
    // Nothing below runs while attribution is missing or closed. With it open, each event code
    // reaches the archive event, but only "70001" goes on to the second analytics and sdk_. Code
    // "60001", for example, stops after ArchiveHooks::Event, and its orderId, imei and oaid go
    // unused.
    if (!ascribeto || ascribeto->isopen == 0) return;
    gameCommonEvents1(eventCode, "", "", payAmount);
    gameCommonEvents2(eventCode, payAmount);
    Json event = Json::object();
    event["eventName"] = "PayEvent";
    event["eventCode"] = eventCode;
    event["payAmount"] = payAmount;
    event["payActionId"] = payActionId;
    ArchiveHooks::Event(event);
    if (eventCode != "70001") return;
    if (secondAnalyticsEvent) {
        Json pay = Json::object();
        pay["eventName"] = "PayEvent";
        pay["payAmount"] = payAmount;
        pay["orderId"] = orderId;
        // Sent as text here, while the archive event above carries the same id as a number.
        pay["payActionId"] = std::to_string(payActionId);
        secondAnalyticsEvent(pay);
    }
    if (sdk_) sdk_->PayAttribution(orderId, payActionId, payAmount, imei, oaid);
}

void OrsinaSDKManager::gameCommonEventsSpot() {
    ShowSDKLog("    gameCommonEventsSpot 进来 ");
    if (!sdk_ || sdk_->baseOpenId.empty()) return;
    // Kept in the publisher storage (no prefix), so the archive carries it with the install.
    const int n = Storage().GetInt("orsina_showspotcount", 0, false);
    Storage().SetInt("orsina_showspotcount", n + 1, false);
    // The count is raised before this test, so adverts shown while attribution is closed also use
    // up the limit.
    if (!ascribeto || ascribeto->isopen == 0) return;
    // An adcount of 0 means the default of 5. With 4 stored, n + 1 is 5, which passes and gives
    // code 60005; the next call has 6 > 5 and stops. An adcount of 3 gives 60001 to 60003.
    const int limit = ascribeto->adcount == 0 ? 5 : ascribeto->adcount;
    if (n + 1 > limit) return;
    const std::string code = std::to_string(n + 60001);
    gameCommonEvents1(code, "", "", 0);
    gameCommonEvents2(code, 0);
}

void OrsinaSDKManager::RewardAdEvent() {
    if (ascribeto && ascribeto->isopen != 0) {
        if (sdk_) sdk_->RewardAttribution();
        return;
    }
    ShowSDKLog("RewardAdEvent isopen = 0");
}

// The first non-empty value wins: an empty value is ignored and a stored one is never replaced. A
// stored empty string counts as nothing stored. The key is checked before the read so that looking
// it up does not create it.
void OrsinaSDKManager::SetClueToken(const std::string& value, const std::string& name) {
    const std::string before = Storage().JudgeHasKey(name, false) ? Storage().GetString(name, "", false) : "";
    if (value.empty() || !before.empty()) return;
    ShowSDKLog("  设置的数值：" + value + "  之前的数值：" + before);
    Storage().SetString(name, value, false);
}

// An empty result means either that the key is absent or that an empty string is stored.
std::string OrsinaSDKManager::GetClueToken(const std::string& name) {
    const std::string stored = Storage().JudgeHasKey(name, false) ? Storage().GetString(name, "", false) : "";
    ShowSDKLog(name + "   获取的数值：" + stored);
    return stored;
}

// Clears the flag so that the "GY_10001" step can run again. The token is set in memory only, past
// SetClueToken, and the step still needs baseOpenId to be filled.
void OrsinaSDKManager::eventTest() {
    Storage().SetBool("GY_10001", false, false);
    if (sdk_) sdk_->clue_token = kTestClueToken;
    gameCommonEventsLogin();
}

bool OrsinaSDKManager::isShenhe() { return sdk_ && sdk_->isShenhe(); }

void OrsinaSDKManager::TriggerGC() {
    if (sdk_) sdk_->TriggerGC();
}

void OrsinaSDKManager::OnMemoryWarning(const std::string& result) {
    if (sdk_) sdk_->OnMemoryWarning(result);
}

// ---- Content checks ----

void OrsinaSDKManager::mediaCheckAsync(const std::string& path) {
    // The path is percent-encoded because it sits in a query string, where a raw & or # would cut
    // it short. The answer is only logged; no caller hears of it.
    OrsinaSDK_WebRequest::GetInstance()->Get(
        GameConfig::ServerRoot() + "app/three/mediaCheckAsync?media_url=" + CDKeyManager::PercentEncode(path),
        [](bool error, const std::string& text) {
            ShowSDKLog(std::string("   isSucc:") + (error ? "False" : "True") + "    str:" + text);
        },
        true);
}

void OrsinaSDKManager::msgSecCheck(const std::string& content, std::function<void(bool)> cb) {
    OrsinaSDK_WebRequest::GetInstance()->Get(
        GameConfig::ServerRoot() + "app/three/msgSecCheck?content=" + CDKeyManager::PercentEncode(content),
        [cb = std::move(cb)](bool error, const std::string& text) {
            // Stays false unless the reply proves otherwise: a failed request, unreadable JSON, a
            // missing label and a label that is not the integer 100 all reach cb as false. A label
            // of "100" sent as text is refused too.
            bool accepted = false;
            if (!error) {
                std::optional<Json> reply = JsonUtil::Parse(text, "msgSecCheck");
                const Json* label = reply ? JsonUtil::Find(*reply, "data/result/label") : nullptr;
                accepted = label && label->is_number_integer() && label->get<int>() == 100;
            }
            if (cb) cb(accepted);
        },
        true);
}

// ---- The advert report ----

void OrsinaSDKManager::adTrackPust(const std::string& action, const std::string& type, const std::string& advertId) {
    // sdk_ must be present with ad_track_log on, otherwise nothing is sent. The callback logs the
    // answer without looking at the error flag, and nothing is sent again.
    if (!sdk_ || !sdk_->ad_track_log) return;
    ShowSDKLog("广告上报  action:" + action + "  type:" + type + "advertId:" + advertId);
    Json body = Json::object();
    body["action"] = action;
    body["clickLocation"] = "";
    body["location"] = "";
    body["advertId"] = advertId;
    body["type"] = type;
    OrsinaSDK_WebRequest::GetInstance()->Post(
        OrsinaSDK_WebRequest::GetInstance()->getUrl() + "/events/adRecord", body.dump(),
        [](bool, const std::string& text) { ShowSDKLog(" 广告上报回调 data:" + text); }, true);
}

}  // namespace qm
