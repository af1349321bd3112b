/*
 * Hands the archive's hooks a function that shows a quit-or-retry alert and answers whether it was
 * shown, could not be shown, or gave way to another alert.
 */
#include "shell/popups/ArchiveRetryAlert.h"

#include <utility>

#include "framework/storage/ArchiveHooks.h"
#include "shell/popups/AlertManager.h"
#include "shell/text/LanguageManager.h"

namespace qm {

void ArchiveRetryAlert::Install() {
    ArchiveHooks::SetRetryAlert(
        [](const std::string& text, std::function<void()> quit, std::function<void()> retry) {
            AlertManager& alerts = AlertManager::Instance();
            if (alerts.Shown()) return ArchiveHooks::AlertAnswer::AnotherShown;
            // Quit goes in as the OK callback and retry as the cancel callback, so the captions
            // below must keep that pairing.
            AlertOK* alert = alerts.ShowOKAndCancel(text, std::move(quit), std::move(retry));
            if (!alert) return ArchiveHooks::AlertAnswer::NotShown;
            alert->SetOKBtnTitle(LanguageManager::Get("alert_quit"));
            alert->SetCancelBtnTitle(LanguageManager::Get("alert_retry"));
            return ArchiveHooks::AlertAnswer::Shown;
        });
}

}  // namespace qm
