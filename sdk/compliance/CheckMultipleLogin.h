#pragma once
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"

namespace qm {

// The single-login check: every 20 s (first check 20 s after it starts) it asks the
// publisher's token service whether this device's login token (raw preference
// "Quillmoor_wx_login_token") is still the account's current one.
//
// Rules it keeps:
// - The service's explicit word logs the player out: "data" false or 0, whatever the
//   reply's code. A reply without "data", an error or an unreadable text is logged and the
//   next tick asks again.
// - The token is a credential: it goes percent-encoded in the query ("?token="), which the
//   publisher client masks in its log, and is never logged here.
// - The logout stops the check and the automatic archive upload and then runs the logout
//   hook, which the shell installs (its alert quits the game).
class CheckMultipleLogin : public Cloneable<CheckMultipleLogin, Behaviour> {
public:
    static constexpr const char* kTokenPref = "Quillmoor_wx_login_token";
    static constexpr float kIntervalSeconds = 20.0f;

    void CheckMultip();
    void ShowLogout();
    int timerId() const { return _timer; }
    bool loggedOut() const { return loggedOut_; }

    // What the logout shows (the shell: the multiple-login flag and the quit alert).
    static void SetLogoutHook(std::function<void()> hook);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int _timer = 0;
    bool loggedOut_ = false;
};

}  // namespace qm
