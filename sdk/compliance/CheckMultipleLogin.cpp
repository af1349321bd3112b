/*
 * Polls the token service on a timer and logs the player out a single time once the service
 * rejects the token. Start sets up the timer, CheckMultip sends the request and judges the reply,
 * and ShowLogout stops the timer before it runs the hook. The hook is shared by all instances,
 * while loggedOut_ belongs to one and stays set.
 */
#include "sdk/compliance/CheckMultipleLogin.h"

#include "framework/net/OrsinaSDK_WebRequest.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Json.h"
#include "platform/device/Preferences.h"
#include "sdk/CDKeyManager.h"

namespace qm {
namespace {

// The function-local static is created on first use, so the hook can be installed before any
// component exists.
std::function<void()>& LogoutHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void CheckMultipleLogin::SetLogoutHook(std::function<void()> hook) { LogoutHook() = std::move(hook); }

void CheckMultipleLogin::Awake() { SceneManager::DontDestroyOnLoad(&gameObject()); }

void CheckMultipleLogin::Start() {
    // A tick that finds the component gone does nothing.
    Handle<CheckMultipleLogin> self = GetHandle<CheckMultipleLogin>();
    _timer = OrsinaSDKTimer::Forever([self] {
        if (CheckMultipleLogin* me = self.Get()) me->CheckMultip();
    }, kIntervalSeconds, kIntervalSeconds, -1, &gameObject());
}

void CheckMultipleLogin::OnDestroy() {
    // Zero stands for no timer, which keeps a timer already removed by the logout from being
    // removed again.
    if (_timer) OrsinaSDKTimer::removeTimer(_timer);
    _timer = 0;
}

void CheckMultipleLogin::CheckMultip() {
    if (loggedOut_) return;
    const std::string token = Preferences::GetString(kTokenPref, "");
    Log::Info(std::string("---------CheckMultipleLogin.checkMultip.wx_login_token: ") +
              (token.empty() ? "(none)" : "(set)"));
    Handle<CheckMultipleLogin> self = GetHandle<CheckMultipleLogin>();
    OrsinaSDK_WebRequest::GetInstance()->Get(
        "/token/check?token=" + CDKeyManager::PercentEncode(token),
        [self](bool error, const std::string& text) {
            Log::Info("CheckMultipleLogin.CheckMultip.result = " + Log::Printable(text, 120));
            if (error) {
                Log::Info("CheckMultipleLogin.CheckMultip:" + Log::Printable(text, 120));
                return;
            }
            const std::optional<Json> reply = JsonUtil::Parse(text, "token check");
            if (!reply || !reply->is_object()) {
                Log::Info("CheckMultipleLogin.CheckMultip.error = unreadable reply");
                return;
            }
            // The service's word on the token decides, whatever the reply's code; a reply
            // that says nothing about it (no "data") leaves the player logged in.
            const Json* data = JsonUtil::Member(*reply, "data");
            // Only boolean false or integer 0 counts as a rejection; true, 1, null and the text
            // "0" all leave the player logged in.
            const bool invalid = data && ((data->is_boolean() && !data->get<bool>()) ||
                                          (data->is_number_integer() && data->get<long long>() == 0));
            if (invalid)
                if (CheckMultipleLogin* me = self.Get()) me->ShowLogout();
        });
}

void CheckMultipleLogin::ShowLogout() {
    // A reply slower than the 20 s interval can overlap the next request, so a second rejection
    // may still arrive; it stops here and the hook runs once.
    if (loggedOut_) return;
    loggedOut_ = true;
    if (_timer) OrsinaSDKTimer::removeTimer(_timer);
    _timer = 0;
    OrsinaSDK_OnFileMgr::Instance().StopAutoArchive();
    if (LogoutHook()) LogoutHook()();
}

}  // namespace qm
