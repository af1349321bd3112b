// The facade's payments, debounce, replacement-order panel and adverts.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/core/OrsinaSDK_ResMgr.h"
#include "framework/net/OrsinaSDK_WebRequest.h"
#include "framework/storage/GameConfig.h"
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

// Handed to ShowLoading when a video is requested. The wrapped callbacks in showRewardVideo hide
// the overlay themselves as soon as a result arrives.
constexpr float kVideoOverlaySeconds = 5.0f;
constexpr const char* kTooFast = "连续点击次数过多 请求支付失败";

// The match is exact and case-sensitive. An entry without a "Platforms" array matches nothing, and
// the is_string test skips odd elements before get could throw on them.
bool ListsPlatform(const Json& entry, const std::string& name) {
    const Json* platforms = JsonUtil::Member(entry, "Platforms");
    if (!platforms || !platforms->is_array()) return false;
    return std::any_of(platforms->begin(), platforms->end(),
                       [&](const Json& p) { return p.is_string() && p.get<std::string>() == name; });
}

// The entry of the local goods table for this channel: the first that lists it, else the
// last that lists "common", else the first.
const Json& PickGoodsEntry(const Json& list, const std::string& channel) {
    for (const Json& e : list)
        if (ListsPlatform(e, channel)) return e;
    // This loop does not stop at a match, so with "common" in the first and second entries the
    // second one wins.
    const Json* common = nullptr;
    for (const Json& e : list)
        if (ListsPlatform(e, "common")) common = &e;
    // front needs a non-empty list; queryGameGoods returns on an empty one before calling this.
    return common ? *common : list.front();
}

}  // namespace

// In a build without QM_DEBUG_TOOLS this is false whatever isTestVideo says, so the simulated
// payments and videos cannot be reached there.
bool OrsinaSDKManager::TestMode() { return kDebugTools && OrsinaSDK_GlobalValue::isTestVideo(); }

bool OrsinaSDKManager::isOpenPay() {
    if (TestMode()) return true;
    return sdk_ && sdk_->isOpenPay();
}

// The result says whether the request was accepted, not whether the payment succeeded. It is false
// when no award handler is registered, payment is closed or the debounce is running. Test mode and
// a missing platform object return true.
bool OrsinaSDKManager::CallPay(int actionId, PayCallback success, PayCallback fail,
                               std::function<void(const std::string&)> createOdCB) {
    // The award handler must be registered before any payment starts, because replacement orders
    // are paid out through it.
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
    // Starts the debounce before the platform call, so a second tap is refused while the first
    // request is still on its way.
    DOAdAndCallPayStart(kPayDebounceSeconds);
    Log::Warning("发起支付，action_id为：" + std::to_string(actionId));
    if (TestMode()) {
        // A simulated payment passes an empty done function, so a success handler must test it
        // before calling it.
        if (success) success(nullptr);
        return true;
    }
    if (!sdk_) {
        Log::Warning("PAYMENT NOT SENT: NO PLATFORM OBJECT");
        return true;
    }
    Handle<OrsinaSDKManager> me = GetHandle<OrsinaSDKManager>();
    // Only the failure wrapper reopens clicking early. After a success the debounce runs until its
    // timer ends.
    sdk_->CallPay(
        actionId,
        [success = std::move(success)](std::function<void()> done) {
            if (success) success(std::move(done));
        },
        [me, fail = std::move(fail)](std::function<void()> action) {
            // Reopens before calling fail, so that a fail handler may start a new payment at once.
            // The fail callback still runs when the manager is gone.
            if (OrsinaSDKManager* m = me.Get()) m->DOAdAndCallPayCallBack();
            if (fail) fail(std::move(action));
        },
        std::move(createOdCB));
    return true;
}

void OrsinaSDKManager::DOAdAndCallPayStart(float time) {
    ShowSDKLog("  开始进行支付或者看视频");
    // A timer left over from an earlier start would reopen clicking too soon: with 2 seconds
    // started at 0 and again at 1, it would fire at 2 instead of 3. An id of 0 means no timer.
    // Firing does not reset the id, so removeTimer may be given one that has already run.
    if (timerInd_ > 0) OrsinaSDKTimer::removeTimer(timerInd_);
    canClickADAndPay_ = false;
    Handle<OrsinaSDKManager> me = GetHandle<OrsinaSDKManager>();
    timerInd_ = OrsinaSDKTimer::Once(time, [me] {
        if (OrsinaSDKManager* m = me.Get()) m->canClickADAndPay_ = true;
    }, &gameObject());
}

// Ends the debounce ahead of time. The pending timer is removed first so that it cannot cut short
// a debounce started later.
void OrsinaSDKManager::DOAdAndCallPayCallBack() {
    if (timerInd_ > 0) OrsinaSDKTimer::removeTimer(timerInd_);
    timerInd_ = 0;
    canClickADAndPay_ = true;
}

// ---- Goods tables ----

void OrsinaSDKManager::queryGameGoods(std::function<void(const Json&)> resolve) {
    // Tries four sources in order: the service, the copy stored from its last good reply, the
    // local entry picked earlier in this run, and the bundled table. The first that is present is
    // used. When none of them gives a table, resolve is not called.
    ShowSDKLog("请求商品信息");
    Handle<OrsinaSDKManager> me = GetHandle<OrsinaSDKManager>();
    OrsinaSDK_WebRequest::GetInstance()->Get(
        GameConfig::ServerRoot() + "api/goods/queryGameGoods",
        [me, resolve = std::move(resolve)](bool error, const std::string& text) {
            OrsinaSDKManager* m = me.Get();
            if (!m) return;
            OrsinaSDK_StorageMgr& storage = OrsinaSDK_StorageMgr::GetInstance();
            // A cheap text test that spares parsing replies that cannot hold both fields; the real
            // check follows on the parsed object.
            if (!error && text.find("code") != std::string::npos && text.find("data") != std::string::npos) {
                std::optional<Json> reply = JsonUtil::Parse(text, "queryGameGoods");
                const Json* data = reply && reply->is_object() ? JsonUtil::Member(*reply, "data") : nullptr;
                // An empty data array or a code other than 200 counts as a failed request, so it
                // cannot overwrite the stored copy.
                if (data && data->is_array() && !data->empty() && JsonUtil::GetInt(*reply, "code", 0) == 200) {
                    if (resolve) resolve(*reply);
                    Json kept = *reply;
                    // The caller has just received the reply with code 200, while the stored copy
                    // is marked 201. A later caller can thus tell stored goods from fresh ones.
                    kept["code"] = 201;
                    storage.SetString(kGoodsStoreKey, kept.dump(), true);
                    return;
                }
            }
            if (storage.JudgeHasKey(kGoodsStoreKey, true)) {
                const std::string stored = storage.GetString(kGoodsStoreKey, "", true);
                std::optional<Json> record = stored.empty() ? std::nullopt : JsonUtil::Parse(stored, kGoodsStoreKey);
                // A stored record wins over the local table even if it cannot be parsed; resolve
                // then receives an empty object.
                if (resolve) resolve(record && record->is_object() ? *record : Json::object());
                ShowSDKLog("请求后台商品数据失败  读取本地存储数据");
                return;
            }
            if (m->localQueryGameGoodsConfig_) {
                if (resolve) resolve(*m->localQueryGameGoodsConfig_);
                ShowSDKLog("请求后台商品数据失败  读取本地json数据");
                return;
            }
            std::optional<OrsinaSDK_TextAsset> local =
                OrsinaSDK_ResMgr::GetInstance().Load<OrsinaSDK_TextAsset>(kLocalGoodsResource);
            if (!local) {
                ShowSDKLog("请求后台商品数据失败  本地json数据不存在");
                return;
            }
            std::optional<Json> list = JsonUtil::Parse(local->text, kLocalGoodsResource);
            if (!list || !list->is_array()) {
                Log::Warning("LOCAL GOODS TABLE IS NOT A JSON LIST; IGNORED");
                return;
            }
            // PickGoodsEntry needs at least one entry.
            if (list->empty()) return;
            // Keeps the single entry picked for this channel, not the whole list, so later
            // failures skip loading and parsing.
            m->localQueryGameGoodsConfig_ = PickGoodsEntry(*list, m->platformString_);
            if (resolve) resolve(*m->localQueryGameGoodsConfig_);
            ShowSDKLog("请求后台商品数据失败  读取本地json数据");
        },
        true);
}

// Parses the table once and then returns a pointer into the cache, which the manager keeps owning.
// Null means the file is missing or is not a JSON array. Failures are not cached, so the next call
// tries again.
const Json* OrsinaSDKManager::getPayDataList() {
    if (payConfigCache_) return &*payConfigCache_;
    std::optional<OrsinaSDK_TextAsset> text =
        OrsinaSDK_ResMgr::GetInstance().Load<OrsinaSDK_TextAsset>(kPayDataResource, false, true);
    if (!text) {
        Log::Warning("OrsinaSDK_PayData 文件不存在");
        return nullptr;
    }
    std::optional<Json> list = JsonUtil::Parse(text->text, kPayDataResource);
    if (!list || !list->is_array()) {
        Log::Warning("OrsinaSDK_PayData 格式异常");
        return nullptr;
    }
    payConfigCache_ = std::move(*list);
    return &*payConfigCache_;
}

// ---- The replacement-order panel ----

bool OrsinaSDKManager::ShowReplacementOrderPanel(std::function<void()> callBack) {
    // One panel at a time: while the flag is set, further requests are refused and their callBack
    // is dropped.
    if (isShowReplacementOrderPanel_) {
        ShowSDKLog("已存在补单提示窗口");
        return false;
    }
    if (startShowReplacementOrderPanelAct) startShowReplacementOrderPanelAct();
    isShowReplacementOrderPanel_ = true;
    OrsinaSDK_ReplacementOrderPanel::EnsureTemplate();
    // Set by the lambda through a reference and read right after the call, so ShowSDKPanel has to
    // run the lambda before it returns. A later call would find this local gone.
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
        // Lowered again so that the next attempt is not refused as a duplicate.
        isShowReplacementOrderPanel_ = false;
        return false;
    }
    return true;
}

// Confirms from code by running the panel's own SureClick; without an open panel nothing happens.
void OrsinaSDKManager::ConfirmReplacementOrderPanel() {
    if (auto* panel = OrsinaSDK_UIManager::GetInstance().GetPanel<OrsinaSDK_ReplacementOrderPanel>(
            OrsinaSDK_ReplacementOrderPanel::kName))
        panel->SureClick();
}

// ---- Rewarded videos ----

bool OrsinaSDKManager::showRewardVideo(std::function<void()> success, std::function<void()> fail) {
    // Shares its debounce with CallPay, so a video just started also blocks a payment, and the
    // other way round. As there, true means the request was accepted, not that a reward was
    // earned.
    if (!canClickADAndPay_) {
        ShowSDKLog(kTooFast);
        return false;
    }
    ShowLoading(kVideoOverlaySeconds);
    DOAdAndCallPayStart(kPayDebounceSeconds);
    // The simulated success hides the overlay but leaves the debounce to its timer.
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
    // Wraps either outcome so that the overlay is gone and clicking is open again before the
    // caller's action runs. The action runs even if the manager no longer exists, and it may be
    // empty.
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
    // The show methods share this test: nothing is shown after adverts are removed or without a
    // platform object, and succ is then not called.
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

void OrsinaSDKManager::showBanner(std::function<void()> succ) {
    if (isRemovedAD_ || !sdk_) return;
    sdk_->showBanner(std::move(succ));
}

void OrsinaSDKManager::hideBanner() {
    // The hide methods leave out the removal test on purpose of order: RemoveAD sets the flag
    // first and then relies on them to take down what is still on screen.
    if (sdk_) sdk_->hideBanner();
}

void OrsinaSDKManager::showMoreGameOrGrid(float ratio, int posType, std::function<void()> callback) {
    if (isRemovedAD_ || !sdk_) return;
    sdk_->showMoreGameOrGrid(ratio, posType, std::move(callback));
}

void OrsinaSDKManager::hideMoreGameOrGrid() {
    if (sdk_) sdk_->hideMoreGameOrGrid();
}

void OrsinaSDKManager::showMatrixGrid(int hang, int lie) {
    if (isRemovedAD_ || !sdk_) return;
    sdk_->showMatrixGrid(hang, lie);
}

void OrsinaSDKManager::hideMatrixGrid() {
    if (sdk_) sdk_->hideMatrixGrid();
}

GameObject* OrsinaSDKManager::showSingleGrid(GameObject* posObj) {
    // Callers have to expect null, which is the answer after removal and without a platform
    // object.
    if (isRemovedAD_ || !sdk_) return nullptr;
    return sdk_->showSingleGrid(posObj);
}

void OrsinaSDKManager::hideSingleGrid(GameObject* obj) {
    if (sdk_) sdk_->hideSingleGrid(obj);
}

void OrsinaSDKManager::RemoveAD() {
    // The flag goes up first, so a show request made during the steps below is already refused.
    // The stored value records the removal beyond this object.
    isRemovedAD_ = true;
    OrsinaSDK_StorageMgr::GetInstance().SetBool("isRemovedAD", true, false);
    if (sdk_) sdk_->RemoveAD();
    hideBanner();
    hideMoreGameOrGrid();
    hideSingleGrid(nullptr);
}

void OrsinaSDKManager::addSpotShowSuccTimes() {
    OrsinaSDK_StorageMgr& s = OrsinaSDK_StorageMgr::GetInstance();
    // A missing counter reads as 0, so the first advert shown stores 1. The banner and video
    // counters work the same way under their own keys.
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
