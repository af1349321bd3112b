#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/OrsinaSDK_SingletonAutoMono.h"
#include "platform/core/Handle.h"
#include "platform/device/Json.h"
#include "sdk/OrsinaSDKBase.h"
#include "sdk/OrsinaSDKGetArchivesStatue.h"

namespace qm {

class OrsinaSDK_OnFileBase;
class GameObject;
struct loginRepon;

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

    // ---- Payments ----
    // The payment and rewarded-video test mode: the debug panel's switch, honoured only in
    // builds with the debug aids (elsewhere nothing succeeds without paying or watching).
    static bool TestMode();
    // Payments are open: always in test mode, else the platform object's switch.
    bool isOpenPay();
    // (completion action) -> the caller's success or failure handler of one payment.
    using PayCallback = std::function<void(std::function<void()>)>;
    // One real-money payment of the pay id. Refused, with no callback at all, while no grant
    // routine is registered, while payments are closed and while the debounce of payments
    // and videos runs (false then). Otherwise the debounce starts for 2 s and the request
    // goes to the platform object: success(completion) when paid, where the game runs the
    // completion once the product is granted (only then does the payer hear of it);
    // fail(action or none) when it failed, which also ends the debounce at once; nothing
    // when no answer comes. True when the request went out (or test mode answered it).
    bool CallPay(int actionId, PayCallback success, PayCallback fail,
                 std::function<void(const std::string&)> createOdCB = nullptr);
    static constexpr float kPayDebounceSeconds = 2.0f;

    // ---- Order checks (pay flow) ----
    int checkTimes() const { return checkTimes_; }
    void SetCheckTimes(int value) { checkTimes_ = value; }
    int shouldCheckTimes() const { return shouldCheckTimes_; }
    // Counts an order-check request; the platform's order check runs on the third only.
    void checkPayOrder(const std::string& statue);
    // Once per run: counts an order-check request and tells the Java side the lobby is up.
    void CanStartReplacementOrder();
    // Opens the panel of re-issued orders (OrsinaSDK_ReplacementOrderPanel), one at a time;
    // callBack runs when the panel has closed, however it is closed. False (and callBack
    // dropped) when a panel is already open.
    bool ShowReplacementOrderPanel(std::function<void()> callBack);
    bool isShowReplacementOrderPanel() const { return isShowReplacementOrderPanel_; }
    // The panel's close notice: clears the open flag.
    void SetReplacementOrderPanelClosed() { isShowReplacementOrderPanel_ = false; }
    // The open panel's confirm: closes it, which runs its action (tests and tools).
    void ConfirmReplacementOrderPanel();
    // Pay and video requests are refused for `time` seconds.
    void DOAdAndCallPayStart(float time);
    void DOAdAndCallPayCallBack();
    bool canClickADAndPay() const { return canClickADAndPay_; }
    // The game has started delivering pay-outs (CanStartReplacementOrder), so orders may be re-issued.
    bool canReplacementOrder() const { return canReplacementOrder_; }
    // The goods service's record of a pay id (its "data" object), or null on any failure.
    void QueryGameGood(int productId, std::function<void(const Json* goods)> cb);

    // ---- Goods tables (nothing in the game asks for them) ----
    static constexpr const char* kGoodsStoreKey = "queryGameGoods";
    static constexpr const char* kLocalGoodsResource = "config/queryGameGoods";
    static constexpr const char* kPayDataResource = "OrsinaSDK_PayData";
    // The goods list {Platforms, data, code}: the service's answer when it has a list (kept
    // under "queryGameGoods" with its code changed to 201), else the kept answer, else the
    // local table of the game folder, whose entry is the first that lists this platform's
    // channel, else the last that lists "common", else the first. resolve is not called when
    // none of them has a list.
    void queryGameGoods(std::function<void(const Json& info)> resolve);
    // The local pay table of the SDK folder (a JSON array of pay items), read once; null when
    // it is missing or not an array (each logged).
    const Json* getPayDataList();

    // ---- Attribution (the online configuration's "ascribeto"; none until it is fetched) ----
    struct Ascribeto {
        int isopen = 0;
        int adcount = 0;
        int ckcount = 0;
        int lvcount = 0;
        int isOpenGravity = 0;
        int isOpenTenjin = 0;
    };
    std::optional<Ascribeto> ascribeto;
    // The payment attribution event (the pay event "70001" of the order reconciliation).
    void gameCommonEvents(const std::string& eventCode, const std::string& orderId, int payActionId, int payAmount,
                          const std::string& imei, const std::string& oaid);
    void gameCommonEvents1(const std::string& eventCode, const std::string& imei, const std::string& oaid,
                           int payAmount);
    void gameCommonEvents2(const std::string& eventCode, int payAmount);
    // The attribution logins of a level start and a lobby entry, each once per install.
    void gameCommonEventsLogin();
    void gameCommonEventsSpot();
    void RewardAdEvent();
    // An attribution token kept in the publisher storage (no prefix) under name: set once,
    // never replaced, never empty.
    void SetClueToken(const std::string& value, const std::string& name);
    std::string GetClueToken(const std::string& name);
    // The channel-two login once more with a test token (development aid, no caller).
    void eventTest();
    static constexpr const char* kTestClueToken = "orsina_test_clue_token";
    static constexpr const char* kSecondAnalyticsFlag = "GE_10001";
    // The second analytics service's events, installed by the reporting layer for the run
    // (GEManager::Install; cleared by ResetHooks); unset, its login events are not sent and
    // their flag stays clear.
    static inline std::function<void(const Json& properties)> secondAnalyticsEvent;
    // One text user property of the analytics service ("buy_channel" of an attribution
    // login), installed by the game for the run (cleared by ResetHooks); unset, none is set.
    static inline std::function<void(const std::string& key, const std::string& value)> analyticsUserSet;
    // The report of a failed online-configuration request to the publisher's event batch:
    // (code: 0 transport, -1 unreadable or incomplete, else the server's code; the reply or
    // error text). Installed by the reporting layer for the run (cleared by ResetHooks);
    // unset, the failure is not reported.
    static inline std::function<void(int code, const std::string& msg)> loginErrorReport;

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

    // ---- Progress reports ----
    // A named checkpoint through the platform object (nothing without one).
    void CustomEventDot(const std::string& key);
    // The player reached the main lobby: the checkpoint "MainScene" and the attribution logins.
    void gameMain();
    // Level start, win and failure: mode "light_"/"dark_" + stage, value the 1-based level;
    // with isAddALogDot the level and its status ("开始", "过关", "失败") are kept for the
    // order header ("logCurLvModel", "logCurLv", "logCurLvStatue").
    void DotGameStart(const std::string& mode, int value, bool isAddALogDot);
    void DotGameFail(const std::string& mode, int value, bool isAddALogDot);
    void DotGameFinish(const std::string& mode, int value, bool isAddALogDot);
    // The content check of a media address; the reply is only logged.
    void mediaCheckAsync(const std::string& path);
    // The content check of a text: cb(true) only when the service accepted it (label 100).
    void msgSecCheck(const std::string& content, std::function<void(bool)> cb);
    // The advert report, when the platform's "ad_track_log" is on.
    void adTrackPust(const std::string& action, const std::string& type, const std::string& advertId);

    // ---- Adverts ----
    // One rewarded video. Refused while the debounce of payments and videos runs: neither
    // action runs and false comes back. Otherwise the loading overlay shows (5 s at most),
    // the debounce starts for 2 s and the platform object plays the video; exactly one of
    // the two actions runs when it answers (each first hides the overlay and ends the
    // debounce). Off the phone (and in test mode) the video succeeds within the call. A
    // request made while an earlier one still waits for its answer replaces it: the
    // earlier one's actions never run.
    bool showRewardVideo(std::function<void()> success, std::function<void()> fail);
    // A video request waits for its answer.
    static bool RewardVideoPending();
    // Interstitials, banners: nothing once adverts were removed (the hide forms excepted);
    // the forms with an action only log on every platform, and the action does not run.
    void showSpotByPause(std::function<void()> succ);
    void showSpotByPause();
    void showSpotByFinish(std::function<void()> succ);
    void showSpotByFinish();
    void showSpotOther(std::function<void()> succ);
    void showSpotOther();
    void showBanner();
    void showBanner(std::function<void()> succ);
    void hideBanner();
    // Grid adverts: no platform here serves them (the platform object only logs).
    void showMoreGameOrGrid(float ratio, int posType, std::function<void()> callback);
    void hideMoreGameOrGrid();
    void showMatrixGrid(int hang, int lie);
    void hideMatrixGrid();
    GameObject* showSingleGrid(GameObject* posObj);
    void hideSingleGrid(GameObject* obj);
    // Removes adverts for good ("isRemovedAD", no prefix) and hides the banner and the grids.
    void RemoveAD();
    void addSpotShowSuccTimes();
    void addBannerShowSuccTimes();
    void addVideoShowSuccTimes();

    // ---- Hooks with nothing behind them on these platforms ----
    // A video share: recorded ("OrsinaSDKManager.ShareVideo"); its callbacks wait for
    // AnswerShareVideo, which runs one of them once (a failure with its text).
    enum class ShareAnswer { Success, Fail, Cancel };
    void ShareVideo(std::function<void()> success, std::function<void(const std::string&)> fail,
                    std::function<void()> cancel);
    bool ShareVideoPending() const {
        return static_cast<bool>(shareSuccess_) || static_cast<bool>(shareFail_) || static_cast<bool>(shareCancel_);
    }
    void AnswerShareVideo(ShareAnswer answer, const std::string& failText = "");
    // ---- Online configuration (OrsinaSDKManager_Online.cpp) ----
    // Requests the online configuration (mini root + "/login/login?dataVersion=..&gameVersion=..")
    // and applies it; callback(ok) reports the result. A failed request, another code or an
    // unreadable or mistyped reply (loginRepon) changes no switch; a reply that lacks one of
    // the advert arrays or the game configuration is applied in its order up to that point.
    // Every failure reports "LoginError" (loginErrorReport: 0 transport, -1 unreadable or
    // incomplete, else the server's code, with the reply or error text) and calls
    // callback(false). A good reply sets every switch, then counts an order check, runs the
    // privacy trigger (type 1, yinsiCloseCB) and the real-name check, starts the archive
    // download and calls callback(true). The start-up does not call it.
    void initOnlineData(std::function<void(bool)> callback);
    void RetryInitOnlineData(std::function<void(bool)> cb) { initOnlineData(std::move(cb)); }
    std::string OnlineDataUrl() const;
    const std::optional<Ascribeto>& GetClassAscribeto() const { return ascribeto; }
    // The platform object's privacy-protocol state (1 without a platform object).
    int GetiIsProtocol() const;

    // ---- Compliance entry points (OrsinaSDKManager_Compliance.cpp) ----
    // The privacy trigger: type 1 asks for consent, 2 opens the privacy policy, 3 the user
    // agreement. closeCB runs at once when no dialog is needed (protocol off, or consent
    // given and type 1), else when the dialog closes (a refusal with the protocol state 0
    // closes it too and leaves the refusal question on screen; any other refusal quits).
    void showYSConfirm(int type, GameObject* parent, std::function<void()> closeCB);
    // The real-name check; ends in verifiedCloseCB only when the player counts as verified
    // (check off, passed before, the service says so, or the dialog's check succeeded). A
    // failed or unreadable query opens the verification dialog: it never counts as passed.
    void showVerified();
    void showYinsiIcon(GameObject* obj);
    void showAge(GameObject* obj, GameObject* parent);
    // The minimum age of the rating: 0 -> 16, 2 -> 12, 3 -> 16, 100 or -1 -> 0, else 8.
    static int GetAgeIconInd();
    // (body, title) of the age notice in the device's language.
    static std::pair<std::string, std::string> GetAgeContent();
    GameObject* ShowIsbn(GameObject* parent);
    void HideIsbn();
    std::string GetISBNContent() const;
    // Quits the application through the platform object.
    void QuitGame();
    // The platform's review flag, its garbage collection and memory-warning hooks.
    bool isShenhe();
    void TriggerGC();
    void OnMemoryWarning(const std::string& result);
    // Screen recording start and stop: no platform here records the screen; recorded
    // ("OrsinaSDKManager.BeginLuPing", "OrsinaSDKManager.StopLuPing").
    void BeginLuPing(std::function<void()> succ, std::function<void()> fail);
    void StopLuPing();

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
    std::optional<Json> payConfigCache_;
    std::optional<Json> localQueryGameGoodsConfig_;
    Handle<GameObject> isbnObj_;
    // Applies a read reply in its order; the reason when an absent array or object ended it.
    std::optional<std::string> initOnlineDataSuccess(const loginRepon& reply, const std::function<void(bool)>& callback);
    void LevelReport(const std::string& mode, int value, bool isAddALogDot, const char* status);
    std::function<void()> shareSuccess_;
    std::function<void(const std::string&)> shareFail_;
    std::function<void()> shareCancel_;
};

}  // namespace qm
