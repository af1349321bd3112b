// The facade's payments, debounce, replacement-order panel and adverts.
#include <memory>
#include <utility>

#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "framework/ui/OrsinaSDK_UIManager.h"
#include "platform/core/Log.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/OrsinaSDK_AndroidUtil.h"
#include "sdk/OrsinaSDK_ReplacementOrderPanel.h"

namespace qm {
namespace {

#if QM_DEBUG_TOOLS
constexpr bool kDebugTools = true;
#else
constexpr bool kDebugTools = false;
#endif

constexpr float kVideoOverlaySeconds = 5.0f;
constexpr const char* kTooFast = "连续点击次数过多 请求支付失败";

}  // namespace

bool OrsinaSDKManager::TestMode() { return kDebugTools && OrsinaSDK_GlobalValue::isTestVideo(); }

bool OrsinaSDKManager::isOpenPay() {
    if (TestMode()) return true;
    return sdk_ && sdk_->isOpenPay();
}

bool OrsinaSDKManager::CallPay(int actionId, PayCallback success, PayCallback fail,
                               std::function<void(const std::string&)> createOdCB) {
    if (!payOutAwarding) {
        Log::Warning("没有注册补单奖励派发方法,无法发起支付");
        return false;
    }
    const bool open = isOpenPay();
    ShowSDKLog(std::string("支付开关：") + (open ? "True" : "False"));
    if (!open) {
        Log::Warning("支付开关关闭");
        return false;
    }
    if (!canClickADAndPay_) {
        ShowSDKLog(kTooFast);
        return false;
    }
    DOAdAndCallPayStart(kPayDebounceSeconds);
    Log::Warning("发起支付，action_id为：" + std::to_string(actionId));
    if (TestMode()) {
        if (success) success(nullptr);
        return true;
    }
    if (!sdk_) {
        Log::Warning("PAYMENT NOT SENT: NO PLATFORM OBJECT");
        return true;
    }
    Handle<OrsinaSDKManager> me = GetHandle<OrsinaSDKManager>();
    sdk_->CallPay(
        actionId,
        [success = std::move(success)](std::function<void()> done) {
            if (success) success(std::move(done));
        },
        [me, fail = std::move(fail)](std::function<void()> action) {
            if (OrsinaSDKManager* m = me.Get()) m->DOAdAndCallPayCallBack();
            if (fail) fail(std::move(action));
        },
        std::move(createOdCB));
    return true;
}

void OrsinaSDKManager::DOAdAndCallPayStart(float time) {
    ShowSDKLog("  开始进行支付或者看视频");
    if (timerInd_ > 0) OrsinaSDKTimer::removeTimer(timerInd_);
    canClickADAndPay_ = false;
    Handle<OrsinaSDKManager> me = GetHandle<OrsinaSDKManager>();
    timerInd_ = OrsinaSDKTimer::Once(time, [me] {
        if (OrsinaSDKManager* m = me.Get()) m->canClickADAndPay_ = true;
    }, &gameObject());
}

void OrsinaSDKManager::DOAdAndCallPayCallBack() {
    if (timerInd_ > 0) OrsinaSDKTimer::removeTimer(timerInd_);
    timerInd_ = 0;
    canClickADAndPay_ = true;
}

// ---- The replacement-order panel ----

bool OrsinaSDKManager::ShowReplacementOrderPanel(std::function<void()> callBack) {
    if (isShowReplacementOrderPanel_) {
        ShowSDKLog("已存在补单提示窗口");
        return false;
    }
    if (startShowReplacementOrderPanelAct) startShowReplacementOrderPanelAct();
    isShowReplacementOrderPanel_ = true;
    OrsinaSDK_ReplacementOrderPanel::EnsureTemplate();
    bool shown = false;
    OrsinaSDK_UIManager::GetInstance().ShowSDKPanel<OrsinaSDK_ReplacementOrderPanel>(
        OrsinaSDK_ReplacementOrderPanel::kName,
        [&shown, callBack = std::move(callBack)](OrsinaSDK_ReplacementOrderPanel* panel) mutable {
            shown = true;
            panel->sureCallBack = std::move(callBack);
        });
    if (!shown) {
        // No panel to confirm: the order stays undelivered for a later check.
        Log::Error("THE REPLACEMENT-ORDER PANEL COULD NOT BE SHOWN");
        isShowReplacementOrderPanel_ = false;
        return false;
    }
    return true;
}

void OrsinaSDKManager::ConfirmReplacementOrderPanel() {
    if (auto* panel = OrsinaSDK_UIManager::GetInstance().GetPanel<OrsinaSDK_ReplacementOrderPanel>(
            OrsinaSDK_ReplacementOrderPanel::kName))
        panel->SureClick();
}

// ---- Rewarded videos ----

bool OrsinaSDKManager::showRewardVideo(std::function<void()> success, std::function<void()> fail) {
    if (!canClickADAndPay_) {
        ShowSDKLog(kTooFast);
        return false;
    }
    ShowLoading(kVideoOverlaySeconds);
    DOAdAndCallPayStart(kPayDebounceSeconds);
    if (TestMode()) {
        HideLoading();
        if (success) success();
        return true;
    }
    if (!sdk_) {
        HideLoading();
        Log::Warning("VIDEO NOT SHOWN: NO PLATFORM OBJECT");
        if (fail) fail();
        return true;
    }
    Handle<OrsinaSDKManager> me = GetHandle<OrsinaSDKManager>();
    auto wrap = [me](std::function<void()> action) {
        return [me, action = std::move(action)] {
            if (OrsinaSDKManager* m = me.Get()) {
                m->HideLoading();
                m->DOAdAndCallPayCallBack();
            }
            if (action) action();
        };
    };
    sdk_->showRewardVideo(wrap(std::move(success)), wrap(std::move(fail)));
    return true;
}

bool OrsinaSDKManager::RewardVideoPending() { return OrsinaSDK_AndroidUtil::VideoPending(); }

// ---- Interstitials, banners, removal ----

void OrsinaSDKManager::showSpotByPause(std::function<void()> succ) {
    if (isRemovedAD_ || !sdk_) return;
    sdk_->showSpotByPause(std::move(succ));
}

void OrsinaSDKManager::showSpotByPause() {
    if (isRemovedAD_ || !sdk_) return;
    sdk_->showSpotByPause();
}

void OrsinaSDKManager::showSpotByFinish(std::function<void()> succ) {
    if (isRemovedAD_ || !sdk_) return;
    sdk_->showSpotByFinish(std::move(succ));
}

void OrsinaSDKManager::showSpotByFinish() {
    if (isRemovedAD_ || !sdk_) return;
    sdk_->showSpotByFinish();
}

void OrsinaSDKManager::showSpotOther(std::function<void()> succ) {
    if (isRemovedAD_ || !sdk_) return;
    sdk_->showSpotOther(std::move(succ));
}

void OrsinaSDKManager::showSpotOther() {
    if (isRemovedAD_ || !sdk_) return;
    sdk_->showSpotOther();
}

void OrsinaSDKManager::showBanner() {
    if (isRemovedAD_ || !sdk_) return;
    sdk_->showBanner();
}

void OrsinaSDKManager::hideBanner() {
    if (sdk_) sdk_->hideBanner();
}

void OrsinaSDKManager::RemoveAD() {
    isRemovedAD_ = true;
    OrsinaSDK_StorageMgr::GetInstance().SetBool("isRemovedAD", true, false);
    if (sdk_) {
        sdk_->RemoveAD();
        sdk_->hideBanner();
        sdk_->hideMoreGameOrGrid();
        sdk_->hideSingleGrid(nullptr);
    }
}

void OrsinaSDKManager::addSpotShowSuccTimes() {
    OrsinaSDK_StorageMgr& s = OrsinaSDK_StorageMgr::GetInstance();
    s.SetInt("showcount_spot", s.GetInt("showcount_spot", 0, true) + 1, true);
}

void OrsinaSDKManager::addBannerShowSuccTimes() {
    OrsinaSDK_StorageMgr& s = OrsinaSDK_StorageMgr::GetInstance();
    s.SetInt("showcount_banner", s.GetInt("showcount_banner", 0, true) + 1, true);
}

void OrsinaSDKManager::addVideoShowSuccTimes() {
    OrsinaSDK_StorageMgr& s = OrsinaSDK_StorageMgr::GetInstance();
    s.SetInt("showcount_video", s.GetInt("showcount_video", 0, true) + 1, true);
}

}  // namespace qm
