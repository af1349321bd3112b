#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/OrsinaSDK_SingletonAutoMono.h"
#include "platform/device/Json.h"
#include "sdk/OrsinaSDKBase.h"
#include "sdk/OrsinaSDKGetArchivesStatue.h"

namespace qm {

class OrsinaSDK_OnFileBase;

// The facade of the publisher's SDK, on its own persistent object "OrsinaSDKManager": the
// one way the game reaches the publisher layer (start-up, identity, pay, adverts, reports,
// compliance). Its platform object `sdk()` is the only way it reaches the platform.
//
// Start-up (SDKInit, run once per process by OrsinaSDK_CommonInit::Init): counts the launch
// ("comeInGameTimes"), asks the server time for the first-launch stamp ("firsttime", once per
// install), makes the Android platform object, restores the ad-removed flag and the online
// configuration version, assigns the player's random identity ("orsina_sdk_openid_uuid", 32
// letters and digits from a cryptographically strong source, kept in the raw preferences
// for good) and then, before it returns: the real-name and privacy-closed actions, the
// archive callback (FAIL: no archive on this platform), the platform object's Init and the
// SDK-initialised callback. The registered callbacks run once and are then cleared.
//
// The loading hooks: ShowLoading covers the screen (the game's action and, unless it opted
// out, the SDK overlay) for at most the given seconds; one timer at a time.
class OrsinaSDKManager : public OrsinaSDK_SingletonAutoMono<OrsinaSDKManager> {
public:
    static constexpr const char* kOpenIdUuidKey = "orsina_sdk_openid_uuid";
    static constexpr const char* kOnlineVersionKey = "orsina_sdk_online_version";
    static constexpr const char* kNoArchiveText = "原生平台存档暂未开发";
    static constexpr int kIdentityLength = 32;
    static constexpr const char* kIdentityAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    // ---- Start-up and identity ----
    void SDKInit(std::shared_ptr<OrsinaSDK_OnFileBase> onFileBase, std::function<void(bool)> callBack);
    void setOpenId_uuid();
    // 32 characters of the alphabet, each by a uniform index from the system's
    // cryptographically strong source.
    static std::string NewIdentity();
    void SetVerifiedCloseCB(std::function<void()> action) { verifiedCloseCB = std::move(action); }
    void SetYinsiCloseCB(std::function<void()> action) { yinsiCloseCB = std::move(action); }

    // The platform object; null until the start-up has made one.
    OrsinaSDKBase* sdk() const { return sdk_.get(); }
    // Installs a platform object and copies its platform texts.
    void SetSdk(std::shared_ptr<OrsinaSDKBase> platformObject);

    const std::string& platformString() const { return platformString_; }
    const std::string& platform() const { return platform_; }
    const std::string& openid_uuid() const { return openidUuid_; }
    void SetOpenid_uuid(std::string value) { openidUuid_ = std::move(value); }
    int dataVersion() const { return dataVersion_; }
    bool isHasInit() const { return isHasInit_; }
    int spot_Interval() const { return spot_Interval_; }

    // The platform user id of the platform object, "" without one.
    std::string GetOpenID() const;
    // Sets the platform object's user id (nothing without a platform object).
    void SetOpenID(std::string value);

    // One line of the publisher log (off in a release run).
    static void ShowSDKLog(std::string_view text);

    // ---- The game's hooks ----
    // The grant routine of every paid product the publisher layer confirms, re-issues or
    // redeems: action id, order id, completion action (run once the goods are granted).
    using PayOutAwarding = std::function<void(int actionId, const std::string& orderId, std::function<void()> done)>;
    PayOutAwarding payOutAwarding;
    // Real-name dialog finished (the game sets none) and privacy dialog closed.
    std::function<void()> verifiedCloseCB;
    std::function<void()> yinsiCloseCB;
    // Run when the panel of re-issued orders opens.
    std::function<void()> startShowReplacementOrderPanelAct;
    // The archive callback, set through OrsinaSDK_CommonInit; runs once and is cleared.
    std::function<void(OrsinaSDKGetArchivesStatue, const std::string&)> getOnLineGameDataCallBack;

    // ---- Order checks (pay flow) ----
    int checkTimes() const { return checkTimes_; }
    void SetCheckTimes(int value) { checkTimes_ = value; }
    int shouldCheckTimes() const { return shouldCheckTimes_; }
    // Counts an order-check request; the platform's order check runs on the third only.
    void checkPayOrder(const std::string& statue);
    // Once per run: counts an order-check request and tells the Java side the lobby is up.
    void CanStartReplacementOrder();
    // Opens the panel of re-issued orders, one at a time; callBack runs when the player
    // confirms it. False (and callBack dropped) when a panel is already open.
    bool ShowReplacementOrderPanel(std::function<void()> callBack);
    bool isShowReplacementOrderPanel() const { return isShowReplacementOrderPanel_; }
    // The panel's confirm button: closes it and runs its action. The panel's screen is not
    // built yet; until it is, this is how the player's confirmation arrives.
    void ConfirmReplacementOrderPanel();
    // Pay and video requests are refused for `time` seconds.
    void DOAdAndCallPayStart(float time);
    void DOAdAndCallPayCallBack();
    bool canClickADAndPay() const { return canClickADAndPay_; }
    // The goods service's record of a pay id (its "data" object), or null on any failure.
    void QueryGameGood(int productId, std::function<void(const Json* goods)> cb);
    // The publisher's common event (the pay event "70001"). The tracking service is not
    // built yet: the event is recorded ("OrsinaSDKManager.gameCommonEvents <id> <action> <price>").
    void gameCommonEvents(const std::string& eventId, const std::string& orderId, int actionId, int price,
                          const std::string& imei, const std::string& oaid);

    // ---- Loading overlay hooks ----
    static void RegisterShowLoadingEvent(std::function<void()> showLoadingEvent, bool showLoadingUseSDKTMP);
    static void RegisterHideLoadingEvent(std::function<void()> hideLoadingEvent, bool hideLoadingUseSDKTMP);
    static void RegisterShowNoNetEvent(std::function<void()> showNoNetEvent, bool showNoNetActUseSDKMP);
    static const std::function<void()>& ShowLoadingEvent();
    static const std::function<void()>& HideLoadingEvent();
    static bool ShowLoadingUsesSDKOverlay();
    static bool HideLoadingUsesSDKOverlay();
    void ShowLoading(float showTime);
    void HideLoading();
    void ShowNoNetPanel();
    int loadingTimerInd() const { return loadingTimerInd_; }
    // Forgets the registered hooks (tests).
    static void ResetHooks();

    // ---- Reports and adverts of the facade. Until their Parts of the bridge are built these
    // are stand-ins: each request is recorded in StandInCalls. ----
    // Reports a named custom checkpoint through the platform object (nothing without one).
    void CustomEventDot(const std::string& key);
    // The player reached the main lobby: the checkpoint "MainScene".
    void gameMain();
    // The content check of a media path; recorded ("OrsinaSDKManager.mediaCheckAsync").
    void mediaCheckAsync(const std::string& path);
    const std::string& LastMediaCheck() const { return lastMediaCheck_; }
    // A rewarded video: recorded; its callbacks wait for AnswerRewardVideo, which runs one once.
    void showRewardVideo(std::function<void()> success, std::function<void()> fail);
    bool RewardVideoPending() const { return static_cast<bool>(videoSuccess_) || static_cast<bool>(videoFail_); }
    void AnswerRewardVideo(bool success);
    // A video share: recorded ("OrsinaSDKManager.ShareVideo"); its callbacks wait for
    // AnswerShareVideo, which runs one of them once (a failure with its text).
    enum class ShareAnswer { Success, Fail, Cancel };
    void ShareVideo(std::function<void()> success, std::function<void(const std::string&)> fail,
                    std::function<void()> cancel);
    bool ShareVideoPending() const {
        return static_cast<bool>(shareSuccess_) || static_cast<bool>(shareFail_) || static_cast<bool>(shareCancel_);
    }
    void AnswerShareVideo(ShareAnswer answer, const std::string& failText = "");
    // Fetches the online configuration again: recorded; cb is not called.
    void RetryInitOnlineData(std::function<void(bool)> cb);
    // Level reports "OrsinaSDKManager.DotGameStart|DotGameFail|DotGameFinish <mode> <value>".
    void DotGameStart(const std::string& mode, int value, bool isAddALogDot);
    void DotGameFail(const std::string& mode, int value, bool isAddALogDot);
    void DotGameFinish(const std::string& mode, int value, bool isAddALogDot);
    // Screen recording hooks: recorded.
    void BeginLuPing(std::function<void()> succ, std::function<void()> fail);
    void StopLuPing();
    // The pause screen's interstitial: nothing when adverts were removed; otherwise recorded
    // and never shown, so onSuccess is not called.
    void showSpotByPause(std::function<void()> onSuccess);
    // The results screen's interstitial: nothing when adverts were removed; otherwise recorded
    // and held until AnswerSpotByFinish, which runs onSuccess once when shown.
    void showSpotByFinish(std::function<void()> onSuccess);
    bool SpotByFinishPending() const { return static_cast<bool>(spotByFinish_); }
    void AnswerSpotByFinish(bool shown);

    // ---- Cloud archive (read by OrsinaSDK_OnFileMgr) ----
    bool isGameData() const { return isGameData_; }
    void SetIsGameData(bool value) { isGameData_ = value; }
    int onFileIntervalTime() const { return onFileIntervalTime_; }
    void SetOnFileIntervalTime(int seconds) { onFileIntervalTime_ = seconds; }
    OrsinaSDK_OnFileBase* onFileBase() const { return onFileBase_.get(); }
    void SetOnFileBase(std::shared_ptr<OrsinaSDK_OnFileBase> adapter) { onFileBase_ = std::move(adapter); }
    bool isRemovedAD() const { return isRemovedAD_; }
    void SetIsRemovedAD(bool value) { isRemovedAD_ = value; }

private:
    std::shared_ptr<OrsinaSDKBase> sdk_;
    bool isRemovedAD_ = false;
    std::string openidUuid_;
    std::string platform_;
    std::string platformString_;
    int dataVersion_ = 0;
    bool isHasInit_ = false;
    bool isGameData_ = false;
    int onFileIntervalTime_ = 60;
    int spot_Interval_ = 60;
    std::shared_ptr<OrsinaSDK_OnFileBase> onFileBase_;
    bool canReplacementOrder_ = false;
    bool isShowReplacementOrderPanel_ = false;
    std::function<void()> replacementPanelSure_;
    int timerInd_ = 0;
    bool canClickADAndPay_ = true;
    int checkTimes_ = 0;
    int shouldCheckTimes_ = 3;
    int loadingTimerInd_ = -1;
    // Stand-ins.
    std::function<void()> spotByFinish_;
    std::string lastMediaCheck_;
    std::function<void()> videoSuccess_;
    std::function<void()> videoFail_;
    std::function<void()> shareSuccess_;
    std::function<void(const std::string&)> shareFail_;
    std::function<void()> shareCancel_;
};

}  // namespace qm
