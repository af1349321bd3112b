/*
 * Show is reached through the login check's logout hook, so Install has to run before a logout can
 * raise the alert.
 */
#include "shell/boot/MultipleLoginAlert.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "sdk/compliance/CheckMultipleLogin.h"
#include "shell/boot/DataManager.h"
#include "shell/popups/AlertManager.h"

namespace qm {

void MultipleLoginAlert::Install() { CheckMultipleLogin::SetLogoutHook(&MultipleLoginAlert::Show); }

void MultipleLoginAlert::Show() {
    // Marked before the alert is requested, so the flag stands even when ShowOK returns null.
    DataManager::Instance().IsMultipleLogin = true;
    AlertOK* alert = AlertManager::Instance().ShowOK(kText, [] { Application::Quit(); });
    if (!alert) {
        // The archive upload has stopped already; only the message is missing.
        Log::Error("THE MULTIPLE-LOGIN ALERT COULD NOT BE SHOWN");
        return;
    }
    alert->SetOKBtnTitle(kButton);
}

}  // namespace qm
