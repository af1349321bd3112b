/*
 * Connects the archive's hooks and the SDK facade to the reporting classes by handing them
 * callbacks, so those lower layers can report without including this one.
 */
#include "reporting/ArchiveReporting.h"

#include <utility>

#include "framework/storage/ArchiveHooks.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "reporting/analytics/TAManager.h"
#include "sdk/OrsinaSDKManager.h"

namespace qm {

void ArchiveReporting::Install() {
    ArchiveHooks::Reports reports;
    reports.event = [](const Json& properties) { TAManager::SendEvent(properties); };
    reports.eventWithoutProperties = [](std::string_view eventName) { TAManager::SendEventWithoutProperties(eventName); };
    reports.archivesDataError = [](Json data) {
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForArchivesDataError(std::move(data));
    };
    // The set is handed over whole and moved from, so every callback has to be assigned before
    // this line.
    ArchiveHooks::SetReports(std::move(reports));
    OrsinaSDKManager::loginErrorReport = [](int code, const std::string& msg) {
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForLoginError(code, msg);
    };
}

}  // namespace qm
