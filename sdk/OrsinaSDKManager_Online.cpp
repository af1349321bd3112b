// The publisher facade's online configuration: the request, the whole-reply check and the
// switches it sets.
#include <optional>
#include <variant>

#include "framework/net/OrsinaSDK_WebRequest.h"
#include "framework/storage/ArchiveHooks.h"
#include "framework/storage/GameConfig.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "platform/core/Log.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/compliance/loginRepon.h"

namespace qm {
namespace {

// The hook is optional. Its message is the raw reply text that initOnlineData passes in, not the
// reason written to the log.
void ReportLoginError(int code, const std::string& msg) {
    if (OrsinaSDKManager::loginErrorReport) OrsinaSDKManager::loginErrorReport(code, msg);
}

}  // namespace

// The game version is chosen here just as in initOnlineDataSuccess, so the version sent to the
// service is the one later compared with serverVersion.
std::string OrsinaSDKManager::OnlineDataUrl() const {
    const int gameVersion = sdk_ ? sdk_->GetGameVersion() : GameConfig::EditorGameVersion();
    return OrsinaSDK_WebRequest::GetInstance()->getUrl() + "/login/login?dataVersion=" + std::to_string(dataVersion_) +
           "&gameVersion=" + std::to_string(gameVersion);
}

// Without a platform object the answer is 1, which showYSConfirm and showYinsiIcon read as privacy
// display switched off.
int OrsinaSDKManager::GetiIsProtocol() const { return sdk_ ? sdk_->isProtocol : 1; }

// Sends the login request and reports the outcome through callback. Failures also reach the login
// error hook: code 0 for a failed request, the code from loginRepon::Read for a rejected reply,
// and -1 for a part found missing while applying it.
void OrsinaSDKManager::initOnlineData(std::function<void(bool)> callback) {
    ShowSDKLog("initOnlineData");
    ArchiveHooks::EventWithoutProperties("login_start");
    // The reply may arrive after the manager is destroyed, so the lambda holds a handle and
    // resolves it only when the manager is needed.
    Handle<OrsinaSDKManager> self = GetHandle<OrsinaSDKManager>();
    OrsinaSDK_WebRequest::GetInstance()->Get(
        OnlineDataUrl(),
        [self, callback = std::move(callback)](bool error, const std::string& text) {
            ArchiveHooks::EventWithoutProperties("login_end");
            // Captures by reference, which holds because it is used only inside this reply
            // handler. The callback hears false before the error hook runs.
            auto fail = [&](int code, const std::string& why) {
                ShowSDKLog("initOnlineData.fail " + Log::Printable(text, 200) + (why.empty() ? "" : " " + why));
                if (callback) callback(false);
                ReportLoginError(code, text);
            };
            if (error) {
                fail(0, "");
                return;
            }
            // The reply is read as a whole before any setting changes, so one that cannot be read
            // leaves the current configuration as it was.
            std::variant<loginRepon, loginRepon::Failure> read = loginRepon::Read(text);
            if (auto* bad = std::get_if<loginRepon::Failure>(&read)) {
                fail(bad->code, bad->reason);
                return;
            }
            OrsinaSDKManager* me = self.Get();
            if (!me) return;
            ShowSDKLog("initOnlineDataSuccess:" + Log::Printable(text, 200));
            // On success initOnlineDataSuccess has already called callback with true. Only a
            // returned reason goes to fail, so callback gets one result, not two.
            if (std::optional<std::string> missing = me->initOnlineDataSuccess(std::get<loginRepon>(read), callback))
                fail(-1, *missing);
        },
        true);
}

// Returns the reason when a part is missing, or nullopt once everything is applied. The order
// check, the dialogs and callback(true) are reached only in the second case.
std::optional<std::string> OrsinaSDKManager::initOnlineDataSuccess(const loginRepon& reply,
                                                                   const std::function<void(bool)>& callback) {
    // Applied in this order; an absent array or object ends the application where it is
    // reached, and what was applied before it stays.
    const loginRepon::AdConfig& ad = reply.adConfig;
    OrsinaSDK_ConfigData::AdUnitIds& ids = OrsinaSDK_ConfigData::adUnitIds();
    // The default for all three channels, which a non-empty awardid then overrides for two of
    // them. With wxVideoId "A" and awardid "B", wx and tt end as "B" and oppo as "A". For these
    // arrays an absent value ends the application, while an empty string just leaves the ids
    // alone.
    if (!ad.wxVideoId.empty()) ids.wxVideoId = ids.ttVideoId = ids.oppoVideoId = ad.wxVideoId;
    if (!ad.firstAwardid) return "\"awardid\" is missing";
    if (!ad.firstAwardid->empty()) {
        ids.wxVideoId = ids.ttVideoId = *ad.firstAwardid;
        ids.oppoVideoId = ad.wxVideoId;
    }
    if (!ad.firstBid) return "\"bid\" is missing";
    if (!ad.firstBid->empty()) ids.wxBannerId = ids.ttBannerId = ids.oppoBannerId = *ad.firstBid;
    if (!ad.firstSpoid) return "\"spoid\" is missing";
    if (!ad.firstSpoid->empty()) ids.wxSpotId = ids.ttSpotId = *ad.firstSpoid;
    if (!ad.firstBoxPort) return "\"boxPort\" is missing";
    if (!ad.firstBoxPort->empty()) ids.oppoSpotADId = *ad.firstBoxPort;

    if (!reply.gameConfig) return "\"gameConfig\" is missing";
    const loginRepon::GameConfig& g = *reply.gameConfig;
    OrsinaSDK_ConfigData::SetOrsina_AgeAppropriate(g.AgeAppropriate);
    const int gameVersion = sdk_ ? sdk_->GetGameVersion() : GameConfig::EditorGameVersion();
    // Audit mode holds when the server names no version or a lower one than the game's. With game
    // version 6, server version 5 gives audit and 6 does not.
    const bool audit = !g.serverVersion || *g.serverVersion < gameVersion;
    OrsinaSDK_GlobalValue::SetIsAudit(audit);
    ShowSDKLog(std::string("  是否为审核模式:") + (audit ? "True" : "False"));
    OrsinaSDKGameControlAB::SetGameControlAB(g.controlAB);
    OrsinaSDK_GlobalValue::SetIsOpenVedio(g.isOpenVideo == "1");
    if (g.ascribeto) {
        const loginRepon::ClassAscribeto& a = *g.ascribeto;
        ascribeto = Ascribeto{a.isopen, a.adcount, a.ckcount, a.lvcount, a.isOpenGravity, a.isOpenTenjin};
    } else {
        // Clears the values of an earlier reply, which would otherwise stay in force when this one
        // carries none.
        ascribeto.reset();
    }
    spot_Interval_ = g.spot_Interval;
    // These switches live on the platform object. Without one they are dropped, and the readers
    // fall back to their own defaults.
    if (sdk_) {
        sdk_->Leveltrack = sdk_->haveTrack = g.trackNum == "100";
        sdk_->isbn = g.isbn;
        sdk_->ad_track_log = g.ad_track_log;
        // The two pay fields run in opposite senses: 1 turns the iOS switch on, while 0 turns the
        // general one on.
        sdk_->isOpenPayIOSParam = g.isOpenPay_ios == 1;
        sdk_->isOpenPayParam = g.isOpenPay == 0;
        sdk_->isProtocol = g.isprotocol;
        sdk_->isVerified = g.isVerified;
    }
    isGameData_ = g.isGameData;
    onFileIntervalTime_ = g.onFileIntervalTime;

    checkPayOrder("1");
    // Has to follow the block above: showYSConfirm reads isProtocol and showVerified reads
    // isVerified, both set there from this reply.
    showYSConfirm(1, nullptr, yinsiCloseCB);
    showVerified();
    OrsinaSDK_OnFileMgr::Instance().JudgeGetGameDataOnLine();
    // Reports success once the steps are started; it does not wait for the player to answer a
    // dialog.
    if (callback) callback(true);
    return std::nullopt;
}

}  // namespace qm
