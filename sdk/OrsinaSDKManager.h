#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/OrsinaSDK_SingletonAutoMono.h"
#include "sdk/OrsinaSDKBase.h"
#include "sdk/OrsinaSDKGetArchivesStatue.h"

namespace qm {

class OrsinaSDK_OnFileBase;

// The facade of the publisher's SDK, on its own persistent object "OrsinaSDKManager".
// This holds what the framework reads of it: the platform object (none before the
// publisher start-up), the platform texts copied from it, the player's random identity
// and the platform user id, the publisher log, the main-lobby checkpoint, and the cloud
// archive's switch, interval and adapter.
class OrsinaSDKManager : public OrsinaSDK_SingletonAutoMono<OrsinaSDKManager> {
public:
    // The platform object; null until the publisher start-up has made one.
    OrsinaSDKBase* sdk() const { return sdk_.get(); }
    // Installs the platform object and copies its platform texts.
    void SetSdk(std::shared_ptr<OrsinaSDKBase> platformObject);

    const std::string& platformString() const { return platformString_; }
    const std::string& platform() const { return platform_; }
    const std::string& openid_uuid() const { return openidUuid_; }
    void SetOpenid_uuid(std::string value) { openidUuid_ = std::move(value); }

    // The platform user id, empty while the platform has none.
    const std::string& GetOpenID() const { return openId_; }
    void SetOpenID(std::string value) { openId_ = std::move(value); }

    // Reports a named custom checkpoint through the platform object (nothing without one).
    void CustomEventDot(const std::string& key);
    // The player reached the main lobby: the checkpoint "MainScene" through the platform
    // object.
    void gameMain();

    // The publisher log: the text with a fixed prefix on the engine log.
    static void ShowSDKLog(std::string_view text);

    // ---- The game's hooks (set by the start-up and the global manager) ----
    // The grant routine of every paid product the publisher layer confirms, re-issues or
    // redeems: action id, order id, completion action.
    using PayOutAwarding = std::function<void(int actionId, const std::string& orderId, std::function<void()> done)>;
    PayOutAwarding payOutAwarding;
    // Run when the privacy dialog closes (and once during the start-up).
    std::function<void()> yinsiCloseCB;
    // Run when the panel of re-issued orders is about to open.
    std::function<void()> startShowReplacementOrderPanelAct;
    // The archive-download and initialisation callbacks; each runs once and is cleared.
    std::function<void(OrsinaSDKGetArchivesStatue, const std::string&)> getOnLineGameDataCallBack;
    std::function<void(bool)> sdkInitCallBack;

    // The game's actions for the publisher layer's loading state, and whether the SDK's own
    // overlay shows as well.
    void RegisterShowLoadingEvent(std::function<void()> showLoadingEvent, bool showLoadingUseSDKTMP);
    void RegisterHideLoadingEvent(std::function<void()> hideLoadingEvent, bool hideLoadingUseSDKTMP);
    const std::function<void()>& ShowLoadingEvent() const { return showLoadingEvent_; }
    const std::function<void()>& HideLoadingEvent() const { return hideLoadingEvent_; }
    bool ShowLoadingUsesSDKOverlay() const { return showLoadingUseSDK_; }
    bool HideLoadingUsesSDKOverlay() const { return hideLoadingUseSDK_; }
    // Covers the screen for at most showTime seconds: a one-shot timer on the manager's object
    // (replacing the previous one) calls HideLoading; then the game's show action and, when
    // registered so, the framework's loading overlay.
    void ShowLoading(float showTime);
    // Cancels the loading timer, runs the game's hide action and, when registered so, hides
    // the framework's loading overlay.
    void HideLoading();

    // The content check of a media path. Until the SDK bridge is built the request is only
    // recorded (StandInCalls "OrsinaSDKManager.mediaCheckAsync").
    void mediaCheckAsync(const std::string& path);
    const std::string& LastMediaCheck() const { return lastMediaCheck_; }

    // A rewarded video. Until the SDK bridge is built no video plays: the request is recorded
    // and its callbacks wait for AnswerRewardVideo, which runs one of them once.
    void showRewardVideo(std::function<void()> success, std::function<void()> fail);
    bool RewardVideoPending() const { return static_cast<bool>(videoSuccess_) || static_cast<bool>(videoFail_); }
    void AnswerRewardVideo(bool success);

    // A video share. Until the SDK bridge is built nothing is shared: the request is recorded
    // ("OrsinaSDKManager.ShareVideo") and its callbacks wait for AnswerShareVideo, which runs
    // one of them once (a failure with its text).
    enum class ShareAnswer { Success, Fail, Cancel };
    void ShareVideo(std::function<void()> success, std::function<void(const std::string&)> fail,
                    std::function<void()> cancel);
    bool ShareVideoPending() const {
        return static_cast<bool>(shareSuccess_) || static_cast<bool>(shareFail_) || static_cast<bool>(shareCancel_);
    }
    void AnswerShareVideo(ShareAnswer answer, const std::string& failText = "");

    // Fetches the online configuration again. Until the SDK bridge is built the request is
    // only recorded; cb is not called.
    void RetryInitOnlineData(std::function<void(bool)> cb);

    // ---- Level reports and screen recording (stand-ins until the SDK bridge is built) ----
    // The level-start report: mode "light_<Stage>" or "dark_<Stage>" and the level number;
    // recorded as "OrsinaSDKManager.DotGameStart <mode> <value>".
    void DotGameStart(const std::string& mode, int value, bool isAddALogDot);
    // The screen-recording start hook; recorded as "OrsinaSDKManager.BeginLuPing".
    void BeginLuPing(std::function<void()> succ, std::function<void()> fail);
    // The screen-recording stop hook; recorded as "OrsinaSDKManager.StopLuPing".
    void StopLuPing();
    // The level-failure report, the same arguments as the start; recorded as
    // "OrsinaSDKManager.DotGameFail <mode> <value>".
    void DotGameFail(const std::string& mode, int value, bool isAddALogDot);
    // The pause screen's interstitial: nothing when adverts were removed; otherwise recorded
    // ("OrsinaSDKManager.showSpotByPause") and, with no advert network, never shown, so
    // onSuccess is not called.
    void showSpotByPause(std::function<void()> onSuccess);
    // The level-finish report, the same arguments as the start; recorded as
    // "OrsinaSDKManager.DotGameFinish <mode> <value>".
    void DotGameFinish(const std::string& mode, int value, bool isAddALogDot);
    // The results screen's interstitial: nothing when adverts were removed; otherwise
    // recorded ("OrsinaSDKManager.showSpotByFinish") and held until AnswerSpotByFinish, which
    // runs onSuccess once when the advert was shown. A newer request replaces a held one.
    void showSpotByFinish(std::function<void()> onSuccess);
    bool SpotByFinishPending() const { return static_cast<bool>(spotByFinish_); }
    void AnswerSpotByFinish(bool shown);

    // ---- Cloud archive (read by OrsinaSDK_OnFileMgr) ----
    // The archive switch: both archive directions are refused while it is off, which it is
    // until the online configuration turns it on.
    bool isGameData() const { return isGameData_; }
    void SetIsGameData(bool value) { isGameData_ = value; }
    // Seconds between throttled uploads, and the auto-archive period (at least 5 s there).
    int onFileIntervalTime() const { return onFileIntervalTime_; }
    void SetOnFileIntervalTime(int seconds) { onFileIntervalTime_ = seconds; }
    // The game's archive adapter handed to the publisher start-up; null when none was.
    OrsinaSDK_OnFileBase* onFileBase() const { return onFileBase_.get(); }
    void SetOnFileBase(std::shared_ptr<OrsinaSDK_OnFileBase> adapter) { onFileBase_ = std::move(adapter); }
    // Set by the archive adapter when a downloaded archive says adverts were removed.
    bool isRemovedAD() const { return isRemovedAD_; }
    void SetIsRemovedAD(bool value) { isRemovedAD_ = value; }

private:
    std::shared_ptr<OrsinaSDKBase> sdk_;
    std::string platformString_;
    std::string platform_;
    std::string openidUuid_;
    std::string openId_;
    std::function<void()> showLoadingEvent_;
    std::function<void()> hideLoadingEvent_;
    bool showLoadingUseSDK_ = true;
    bool hideLoadingUseSDK_ = true;
    int loadingTimerInd_ = -1;
    std::function<void()> spotByFinish_;
    std::string lastMediaCheck_;
    std::function<void()> videoSuccess_;
    std::function<void()> videoFail_;
    std::function<void()> shareSuccess_;
    std::function<void(const std::string&)> shareFail_;
    std::function<void()> shareCancel_;
    // Cloud archive.
    bool isGameData_ = false;
    int onFileIntervalTime_ = 60;
    std::shared_ptr<OrsinaSDK_OnFileBase> onFileBase_;
    bool isRemovedAD_ = false;
};

}  // namespace qm
