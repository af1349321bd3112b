/*
 * Serves the platform operations on Android by passing them to the Java side through
 * OrsinaSDK_AndroidUtil. Init copies the Java switches into the inherited fields and the global
 * stores once, while isOpenPay, isShenhe and the reads by key ask again at each call. Payments and
 * videos report back through the callbacks handed over with the request. Init ends by asking the
 * manager for the order check.
 */
#include "sdk/OrsinaSDKForAndroid.h"

#include <memory>
#include <utility>

#include "framework/storage/GameConfig.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/OrsinaSDK_AndroidUtil.h"
#include "sdk/OrsinaSDK_WatchingVedio.h"

namespace qm {

using Util = OrsinaSDK_AndroidUtil;

std::string OrsinaSDKForAndroid::GetUMID() const { return GameConfig::AndroidUMID(); }

std::string OrsinaSDKForAndroid::GetPlatformString() const { return Util::GetStringValue("channel"); }

// Replaces the base start-up rather than extending it: OrsinaSDKBase::Init is not called, so its
// China check is not started from here.
void OrsinaSDKForAndroid::Init() {
    std::optional<std::string> openId = Util::GetOpenID();
    baseOpenId = openId.value_or("");
    OrsinaSDKManager::ShowSDKLog(" 获取安卓的openid：" + baseOpenId);
    isProtocol = isOpen("isProtocol");
    OrsinaSDK_ConfigData::SetOrsina_AgeAppropriate(isOpen("AgeAppropriate"));
    const int track = isOpen("trackNum");
    // Both tracking flags hang on the one value 100: a trackNum of 100 turns them on, 1 or 99
    // turns both off.
    Leveltrack = haveTrack = track == 100;
    isVerified = getBoolValue("isVerified", false);
    isbn = GetIsbnTest();
    OrsinaSDK_GlobalValue::SetIsAudit(isOpen("isAudit") == 0);
    // Two order-check requests: the third one, later, runs the order check.
    OrsinaSDKManager* manager = OrsinaSDKManager::GetInstance();
    manager->SetCheckTimes(manager->checkTimes() + 1);
    manager->checkPayOrder("1");
}

bool OrsinaSDKForAndroid::isShenhe() {
    // Tested first because isAudit is read with the default true: without a channel name the
    // answer is false and that default never counts.
    if (GetPlatformString().empty()) return false;
    return Util::getBoolValue("isAudit", true);
}

std::string OrsinaSDKForAndroid::platform() const { return "2"; }

void OrsinaSDKForAndroid::CallPay(int payActionID, PayCallback success, PayCallback fail,
                                  CreateOrderCallback createOdCB) {
    Log::Warning("支付平台：" + GetPlatformString());
    Util::CallPay(payActionID, std::move(success), std::move(fail), std::move(createOdCB));
}

// The last argument tells the level events apart: 0 for a start, 1 for a finish, 2 for a failure.
void OrsinaSDKForAndroid::DotGameStart(const std::string& mode, int value) { Util::Dotting(mode, value, 0); }

void OrsinaSDKForAndroid::checkPayOrder(const std::string&) {}

// 0 means open here. It is also the default, so a missing key leaves payments open, while a value
// such as 1 closes them.
bool OrsinaSDKForAndroid::isOpenPay() { return Util::getIntValue("isOpenPay", 0) == 0; }

void OrsinaSDKForAndroid::RemoveAD() { Util::RemoveAD(); }

void OrsinaSDKForAndroid::DotGameFinish(const std::string& mode, int value) { Util::Dotting(mode, value, 1); }

void OrsinaSDKForAndroid::DotGameFail(const std::string& mode, int value) { Util::Dotting(mode, value, 2); }

void OrsinaSDKForAndroid::CustomEventDot(const std::string& key) { Util::CustomEventDot(key); }

int OrsinaSDKForAndroid::isOpen(const std::string& key) { return Util::isOpenInt(key); }

bool OrsinaSDKForAndroid::getBoolValue(const std::string& key, bool flag) { return Util::getBoolValue(key, flag); }

std::string OrsinaSDKForAndroid::GetStringValue(const std::string& key) { return Util::GetStringValue(key); }

std::string OrsinaSDKForAndroid::getHeader() { return Util::getHeader(); }

void OrsinaSDKForAndroid::hideBanner() { Util::callAndroid(Util::ACTION_BANNER_HIDE); }

void OrsinaSDKForAndroid::showBanner() { Util::callAndroid(Util::ACTION_BANNER_SHOW); }

void OrsinaSDKForAndroid::showSpotByPause() {
    OrsinaSDKBase::showSpotByPause();
    Util::showPauseAd(true, 300);
}

void OrsinaSDKForAndroid::showSpotOther() {
    OrsinaSDKBase::showSpotOther();
    Util::showSpotOther();
}

void OrsinaSDKForAndroid::showSpotByFinish() { Util::showResultAd(true, 300); }

void OrsinaSDKForAndroid::showRewardVideo(Action success, Action fail) {
    // The callbacks go into a shared object because they must outlive this call. The reward runs
    // before the event is sent, and the event is sent even when success is empty.
    auto watch = std::make_shared<OrsinaSDK_WatchingVedio>(
        [success = std::move(success)] {
            if (success) success();
            Util::KovaEventDot(kVideoShownEvent);
        },
        std::move(fail));
    Util::callRewardedVideo(Util::ACTION_AD_WATCH, std::move(watch), true);
}

std::string OrsinaSDKForAndroid::GetIsbnTest() { return Util::GetStringValue("isbn"); }

void OrsinaSDKForAndroid::QuitGame() { Application::Quit(); }

void OrsinaSDKForAndroid::Call(const std::string& funcName, const std::vector<std::string>&) {
    // No Java object of this platform is ever set.
    OrsinaSDKManager::ShowSDKLog("OrsinaSDKForAndroid.Call " + funcName + ": no Java object");
}

}  // namespace qm
