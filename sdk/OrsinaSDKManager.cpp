/*
 * Brings the publisher layer up and carries its shared services: the player identity, the platform
 * object, order-check counting, the goods query, the loading overlay and the share callbacks.
 * SDKInit sets the stored state and the identity first, then runs the waiting callbacks, and only
 * then starts the platform object. State is split in two: the loading hooks are static and shared
 * by the process, while timers, counters and share callbacks belong to the facade object. Stored
 * callbacks are copied or moved into a local before they run, so a callback may register another
 * without destroying itself.
 */
#include "sdk/OrsinaSDKManager.h"

#include <sys/random.h>

#include <cerrno>

#include "framework/core/StandInCalls.h"
#include "framework/storage/GameConfig.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "framework/net/OrsinaSDK_WebRequest.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "framework/ui/OrsinaSDK_HaveNoNetPanel.h"
#include "framework/ui/OrsinaSDK_Loading.h"
#include "framework/ui/OrsinaSDK_UIManager.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "sdk/OrsinaSDKForAndroid.h"
#include "sdk/OrsinaSDK_AndroidUtil.h"

namespace qm {
namespace {

// The flags are independent of the actions: with nothing registered the SDK's own overlay or panel
// shows alone, and with an action and its flag both set, both run.
struct LoadingHooks {
    std::function<void()> showLoadingAct;
    std::function<void()> hideLoadingAct;
    std::function<void()> showNoNetAct;
    bool showLoadingUseSDK = true;
    bool hideLoadingUseSDK = true;
    bool showNoNetActUseSDK = true;
};

LoadingHooks& Hooks() {
    static LoadingHooks h;
    return h;
}

OrsinaSDK_StorageMgr& Storage() { return OrsinaSDK_StorageMgr::GetInstance(); }

}  // namespace

// ---- Start-up and identity ----

void OrsinaSDKManager::SDKInit(std::shared_ptr<OrsinaSDK_OnFileBase> onFileBase, std::function<void(bool)> callBack) {
    onFileBase_ = std::move(onFileBase);
    if (!isHasInit_) {
        // Guards the launch count only; a repeated SDKInit still builds a new platform object and
        // runs the rest.
        isHasInit_ = true;
        Storage().SetInt("comeInGameTimes", Storage().GetInt("comeInGameTimes", 0, true) + 1, true);
    }
    if (!Storage().JudgeHasKey("firsttime", true)) {
        // On failure the framework hands the device's UTC clock instead; either way the first
        // answer is the install's first-launch time.
        OrsinaSDK_TimeTool::GetTimeStampByReq([](bool, std::int64_t milliseconds) {
            // Looked up again because the answer may arrive after another request has already
            // stored a stamp; the first one stored wins.
            if (Storage().JudgeHasKey("firsttime", true)) return;
            Storage().SetString("firsttime", std::to_string(milliseconds), true);
        });
    }
    SetSdk(std::make_shared<OrsinaSDKForAndroid>());
    // Asked only where the key exists: a read of an absent key would write its default.
    auto removed = [](bool prefix) {
        return Storage().JudgeHasKey("isRemovedAD", prefix) && Storage().GetBool("isRemovedAD", false, prefix);
    };
    // The flag may sit under the prefixed or the plain key; either one being true removes adverts.
    isRemovedAD_ = removed(false) || removed(true);
    dataVersion_ = Preferences::GetInt(kOnlineVersionKey, 0);
    setOpenId_uuid();
    // Each callback is taken off the facade before it runs: one call, and a callback that
    // registers a new one keeps it.
    if (auto verified = verifiedCloseCB) verified();
    if (auto privacy = yinsiCloseCB) privacy();
    if (auto archive = std::move(getOnLineGameDataCallBack)) {
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        getOnLineGameDataCallBack = nullptr;
        archive(OrsinaSDKGetArchivesStatue::FAIL, kNoArchiveText);
    }
    if (sdk_) sdk_->Init();
    if (callBack) callBack(true);
}

std::string OrsinaSDKManager::NewIdentity() {
    const std::string_view alphabet = kIdentityAlphabet;
    // Bytes at or above the largest multiple of 62 are drawn again, so every index is equally likely.
    constexpr unsigned kLimit = 256 - 256 % 62;
    std::string id;
    unsigned char buffer[64];
    while (static_cast<int>(id.size()) < kIdentityLength) {
        // The kernel's random source; a read cut short by a signal is read again.
        const ssize_t got = ::getrandom(buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR) continue;
        // An error or a short read gives up the whole identity; characters gathered so far are
        // discarded, and the caller sees "".
        if (got != static_cast<ssize_t>(sizeof buffer)) {
            Log::Error("NO SECURE RANDOM SOURCE FOR THE PLAYER IDENTITY");
            return "";
        }
        for (unsigned char b : buffer) {
            if (b >= kLimit) continue;
            id.push_back(alphabet[b % alphabet.size()]);
            // Stops at exactly 32 characters; if too many bytes were skipped, the outer loop draws
            // another 64.
            if (static_cast<int>(id.size()) == kIdentityLength) break;
        }
    }
    return id;
}

// A stored identity is reused unchanged. A new one goes to the member, the configuration data and
// the preferences alike; when none could be made, all three stay as they were.
void OrsinaSDKManager::setOpenId_uuid() {
    const std::string stored = Preferences::GetString(kOpenIdUuidKey, "");
    ShowSDKLog("orsina_sdk_openid_uuid:" + stored);
    if (!stored.empty()) {
        openidUuid_ = stored;
        OrsinaSDK_ConfigData::SetOpenid_uuid(stored);
        return;
    }
    std::string id = NewIdentity();
    if (id.empty()) return;  // no identity rather than a guessable one; the next run tries again
    openidUuid_ = id;
    OrsinaSDK_ConfigData::SetOpenid_uuid(id);
    Preferences::SetString(kOpenIdUuidKey, id);
}

// The two texts are copied here once, so a later change inside the platform object does not reach
// them; a null object empties both.
void OrsinaSDKManager::SetSdk(std::shared_ptr<OrsinaSDKBase> platformObject) {
    sdk_ = std::move(platformObject);
    platformString_ = sdk_ ? sdk_->GetPlatformString() : std::string();
    platform_ = sdk_ ? sdk_->platform() : std::string();
}

std::string OrsinaSDKManager::GetOpenID() const { return sdk_ ? sdk_->baseOpenId : std::string(); }

void OrsinaSDKManager::SetOpenID(std::string value) {
    if (sdk_) sdk_->baseOpenId = std::move(value);
}

void OrsinaSDKManager::ShowSDKLog(std::string_view text) { Log::Info("[OrsinaSDK] " + std::string(text)); }

// ---- Order checks ----

void OrsinaSDKManager::checkPayOrder(const std::string& statue) {
    ++checkTimes_;
    ShowSDKLog("   checkTimes:" + std::to_string(checkTimes_) + "  shouldCheckTimes:" + std::to_string(shouldCheckTimes_));
    // Tested for equality, not "at least": with the limit at 3, requests 1 and 2 only count, the
    // third runs with its own statue, and the fourth does nothing unless SetCheckTimes winds the
    // count back. The count also advances without a platform object.
    if (checkTimes_ == shouldCheckTimes_ && sdk_) sdk_->checkPayOrder(statue);
}

void OrsinaSDKManager::CanStartReplacementOrder() {
    if (canReplacementOrder_) return;
    // Set before the calls below, so a nested call returns at the guard.
    canReplacementOrder_ = true;
    checkPayOrder("1");
    OrsinaSDK_AndroidUtil::gameMain();
}

void OrsinaSDKManager::QueryGameGood(int productId, std::function<void(const Json*)> cb) {
    OrsinaSDK_WebRequest::GetInstance()->Get(
        GameConfig::ServerRoot() + "api/goods/getGameGoodsByAIdUnSec?actionId=" + std::to_string(productId),
        [cb = std::move(cb)](bool error, const std::string& text) {
            if (!error) {
                std::optional<Json> reply = JsonUtil::Parse(text, "getGameGoodsByAIdUnSec");
                const Json* data = reply ? JsonUtil::Member(*reply, "data") : nullptr;
                if (reply && reply->is_object() && JsonUtil::GetInt(*reply, "code", 0) == 200 && data &&
                    data->is_object()) {
                    // The pointer leads into the reply parsed in this handler and dies with it; cb
                    // must copy whatever it wants to keep.
                    if (cb) cb(data);
                    return;
                }
            }
            ShowSDKLog("++++++QueryGameGood:" + text);
            if (cb) cb(nullptr);
        },
        true);
}

// ---- Loading overlay hooks ----

void OrsinaSDKManager::RegisterShowLoadingEvent(std::function<void()> showLoadingEvent, bool showLoadingUseSDKTMP) {
    // Replaces the earlier registration; an empty action with the flag true brings back the SDK
    // overlay alone.
    Hooks().showLoadingUseSDK = showLoadingUseSDKTMP;
    Hooks().showLoadingAct = std::move(showLoadingEvent);
}

void OrsinaSDKManager::RegisterHideLoadingEvent(std::function<void()> hideLoadingEvent, bool hideLoadingUseSDKTMP) {
    Hooks().hideLoadingUseSDK = hideLoadingUseSDKTMP;
    Hooks().hideLoadingAct = std::move(hideLoadingEvent);
}

void OrsinaSDKManager::RegisterShowNoNetEvent(std::function<void()> showNoNetEvent, bool showNoNetActUseSDKMP) {
    Hooks().showNoNetActUseSDK = showNoNetActUseSDKMP;
    Hooks().showNoNetAct = std::move(showNoNetEvent);
}

const std::function<void()>& OrsinaSDKManager::ShowLoadingEvent() { return Hooks().showLoadingAct; }
const std::function<void()>& OrsinaSDKManager::HideLoadingEvent() { return Hooks().hideLoadingAct; }
bool OrsinaSDKManager::ShowLoadingUsesSDKOverlay() { return Hooks().showLoadingUseSDK; }
bool OrsinaSDKManager::HideLoadingUsesSDKOverlay() { return Hooks().hideLoadingUseSDK; }

void OrsinaSDKManager::ShowLoading(float showTime) {
    // Drops the earlier deadline so it cannot hide the renewed overlay: ShowLoading(5) followed
    // three seconds later by ShowLoading(5) hides at second 8, not 5.
    if (loadingTimerInd_ >= 0) OrsinaSDKTimer::removeTimer(loadingTimerInd_);
    // The timer holds a handle instead of `this`, so firing after the facade is gone does nothing.
    Handle<OrsinaSDKManager> me = GetHandle<OrsinaSDKManager>();
    loadingTimerInd_ = OrsinaSDKTimer::Once(showTime, [me] {
        if (OrsinaSDKManager* m = me.Get()) m->HideLoading();
    }, &gameObject());
    // Runs a copy, so a hook that registers anew or resets the hooks does not destroy the function
    // being executed.
    if (auto show = Hooks().showLoadingAct) show();
    if (Hooks().showLoadingUseSDK) OrsinaSDK_Loading::GetInstance()->showLoading();
}

void OrsinaSDKManager::HideLoading() {
    // Cancelling a timer that already fired or was cancelled does nothing.
    if (loadingTimerInd_ >= 0) OrsinaSDKTimer::removeTimer(loadingTimerInd_);
    if (auto hide = Hooks().hideLoadingAct) hide();
    if (Hooks().hideLoadingUseSDK) OrsinaSDK_Loading::GetInstance()->hideLoading();
}

void OrsinaSDKManager::ShowNoNetPanel() {
    if (auto noNet = Hooks().showNoNetAct) noNet();
    if (Hooks().showNoNetActUseSDK) OrsinaSDK_UIManager::GetInstance().ShowSDKPanel<OrsinaSDK_HaveNoNetPanel>("HaveNoNetPanel");
}

void OrsinaSDKManager::ResetHooks() {
    // A fresh struct also turns the three SDK flags back on. Callbacks held by the facade object,
    // such as payOutAwarding, are untouched.
    Hooks() = LoadingHooks{};
    secondAnalyticsEvent = nullptr;
    analyticsUserSet = nullptr;
    loginErrorReport = nullptr;
}

// ---- Hooks with nothing behind them on these platforms ----

// Screen recording has no platform here: the calls are only recorded so that callers can be followed.
void OrsinaSDKManager::BeginLuPing(std::function<void()>, std::function<void()>) {
    StandInCalls::Record("OrsinaSDKManager.BeginLuPing");
}

void OrsinaSDKManager::StopLuPing() { StandInCalls::Record("OrsinaSDKManager.StopLuPing"); }

void OrsinaSDKManager::ShareVideo(std::function<void()> success, std::function<void(const std::string&)> fail,
                                  std::function<void()> cancel) {
    StandInCalls::Record("OrsinaSDKManager.ShareVideo");
    // A new share overwrites callbacks still waiting for an answer; those then never run.
    shareSuccess_ = std::move(success);
    shareFail_ = std::move(fail);
    shareCancel_ = std::move(cancel);
}

void OrsinaSDKManager::AnswerShareVideo(ShareAnswer answer, const std::string& failText) {
    // All three are taken out before one runs, so a second answer finds nothing, and a callback
    // may start a new share whose callbacks survive. The two not chosen are dropped.
    auto ok = std::move(shareSuccess_);
    auto failed = std::move(shareFail_);
    auto cancelled = std::move(shareCancel_);
    shareSuccess_ = nullptr;
    shareFail_ = nullptr;
    shareCancel_ = nullptr;
    if (answer == ShareAnswer::Success && ok) ok();
    if (answer == ShareAnswer::Fail && failed) failed(failText);
    if (answer == ShareAnswer::Cancel && cancelled) cancelled();
}

}  // namespace qm
