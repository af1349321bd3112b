#include "sdk/OrsinaSDKManager.h"

#include "framework/time/OrsinaSDKTimer.h"
#include "framework/ui/OrsinaSDK_Loading.h"
#include "platform/core/Log.h"
#include "framework/core/StandInCalls.h"

namespace qm {

void OrsinaSDKManager::SetSdk(std::shared_ptr<OrsinaSDKBase> platformObject) {
    sdk_ = std::move(platformObject);
    platformString_ = sdk_ ? sdk_->GetPlatformString() : std::string();
    platform_ = sdk_ ? sdk_->platform() : std::string();
}

void OrsinaSDKManager::CustomEventDot(const std::string& key) {
    if (sdk_) sdk_->CustomEventDot(key);
}

void OrsinaSDKManager::gameMain() {
    ShowSDKLog("   主页打点啊");
    CustomEventDot("MainScene");
}

void OrsinaSDKManager::RegisterShowLoadingEvent(std::function<void()> showLoadingEvent, bool showLoadingUseSDKTMP) {
    showLoadingEvent_ = std::move(showLoadingEvent);
    showLoadingUseSDK_ = showLoadingUseSDKTMP;
}

void OrsinaSDKManager::RegisterHideLoadingEvent(std::function<void()> hideLoadingEvent, bool hideLoadingUseSDKTMP) {
    hideLoadingEvent_ = std::move(hideLoadingEvent);
    hideLoadingUseSDK_ = hideLoadingUseSDKTMP;
}

void OrsinaSDKManager::ShowLoading(float showTime) {
    if (loadingTimerInd_ >= 0) OrsinaSDKTimer::removeTimer(loadingTimerInd_);
    Handle<OrsinaSDKManager> me = GetHandle<OrsinaSDKManager>();
    loadingTimerInd_ = OrsinaSDKTimer::Once(showTime, [me] {
        if (OrsinaSDKManager* m = me.Get()) m->HideLoading();
    }, &gameObject());
    if (showLoadingEvent_) showLoadingEvent_();
    if (showLoadingUseSDK_) OrsinaSDK_Loading::GetInstance()->showLoading();
}

void OrsinaSDKManager::HideLoading() {
    // Cancelling a timer that already fired does nothing.
    if (loadingTimerInd_ >= 0) OrsinaSDKTimer::removeTimer(loadingTimerInd_);
    if (hideLoadingEvent_) hideLoadingEvent_();
    if (hideLoadingUseSDK_) OrsinaSDK_Loading::GetInstance()->hideLoading();
}

void OrsinaSDKManager::mediaCheckAsync(const std::string& path) {
    lastMediaCheck_ = path;
    StandInCalls::Record("OrsinaSDKManager.mediaCheckAsync");
}

void OrsinaSDKManager::DotGameStart(const std::string& mode, int value, bool) {
    StandInCalls::Record("OrsinaSDKManager.DotGameStart " + mode + " " + std::to_string(value));
}

void OrsinaSDKManager::BeginLuPing(std::function<void()>, std::function<void()>) {
    StandInCalls::Record("OrsinaSDKManager.BeginLuPing");
}

void OrsinaSDKManager::StopLuPing() { StandInCalls::Record("OrsinaSDKManager.StopLuPing"); }

void OrsinaSDKManager::DotGameFail(const std::string& mode, int value, bool) {
    StandInCalls::Record("OrsinaSDKManager.DotGameFail " + mode + " " + std::to_string(value));
}

void OrsinaSDKManager::DotGameFinish(const std::string& mode, int value, bool) {
    StandInCalls::Record("OrsinaSDKManager.DotGameFinish " + mode + " " + std::to_string(value));
}

void OrsinaSDKManager::showSpotByFinish(std::function<void()> onSuccess) {
    if (isRemovedAD_) return;
    StandInCalls::Record("OrsinaSDKManager.showSpotByFinish");
    spotByFinish_ = std::move(onSuccess);
}

void OrsinaSDKManager::AnswerSpotByFinish(bool shown) {
    auto onSuccess = std::move(spotByFinish_);
    spotByFinish_ = nullptr;
    if (shown && onSuccess) onSuccess();
}

void OrsinaSDKManager::showSpotByPause(std::function<void()>) {
    if (isRemovedAD_) return;
    StandInCalls::Record("OrsinaSDKManager.showSpotByPause");
}

void OrsinaSDKManager::showRewardVideo(std::function<void()> success, std::function<void()> fail) {
    StandInCalls::Record("OrsinaSDKManager.showRewardVideo");
    videoSuccess_ = std::move(success);
    videoFail_ = std::move(fail);
}

void OrsinaSDKManager::AnswerRewardVideo(bool success) {
    auto ok = std::move(videoSuccess_);
    auto failed = std::move(videoFail_);
    videoSuccess_ = nullptr;
    videoFail_ = nullptr;
    if (success && ok) ok();
    if (!success && failed) failed();
}

void OrsinaSDKManager::ShareVideo(std::function<void()> success, std::function<void(const std::string&)> fail,
                                  std::function<void()> cancel) {
    StandInCalls::Record("OrsinaSDKManager.ShareVideo");
    shareSuccess_ = std::move(success);
    shareFail_ = std::move(fail);
    shareCancel_ = std::move(cancel);
}

void OrsinaSDKManager::AnswerShareVideo(ShareAnswer answer, const std::string& failText) {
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

void OrsinaSDKManager::RetryInitOnlineData(std::function<void(bool)>) {
    StandInCalls::Record("OrsinaSDKManager.RetryInitOnlineData");
}

void OrsinaSDKManager::ShowSDKLog(std::string_view text) { Log::Info("[OrsinaSDK] " + std::string(text)); }

}  // namespace qm
