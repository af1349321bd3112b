/*
 * Connects the publisher layer's second analytics hook to operations that ask the online switch
 * and send nothing. Install sets the hook, which sorts incoming events into payments and the rest;
 * both paths end in Can. Registration rests on a stored flag that the success callback writes and
 * Register reads.
 */
#include "reporting/analytics/GEManager.h"

#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/Log.h"
#include "sdk/OrsinaSDKManager.h"

namespace qm {

// Both the facade and its settings may be absent, so they are tested before the switch is read.
// Just the value 1 means on; 0 or 2 answers false.
bool GEManager::Can() {
    const OrsinaSDKManager* facade = OrsinaSDKManager::Existing();
    if (!facade || !facade->ascribeto) return false;
    Log::Info("GEManager switch: " + std::to_string(facade->ascribeto->isOpenGravity));
    return facade->ascribeto->isOpenGravity == 1;
}

void GEManager::Install() {
    OrsinaSDKManager::secondAnalyticsEvent = [](const Json& event) {
        // A pay event is unpacked into amount, order id and action id; an event with another name
        // or none is passed on whole.
        if (JsonUtil::GetString(event, "eventName") == "PayEvent")
            TrackPayEvent(JsonUtil::GetInt(event, "payAmount"), JsonUtil::GetString(event, "orderId"),
                          JsonUtil::GetString(event, "payActionId"));
        else
            SendEvent(event);
    };
}

void GEManager::Init() { (void)Can(); }
void GEManager::SendEvent(const Json&) { (void)Can(); }
void GEManager::SendEvent(const TextDictionary&) { (void)Can(); }
void GEManager::TrackPayEvent(int, const std::string&, const std::string&) { (void)Can(); }
void GEManager::TrackAdShowEvent(AdType, const std::string&) { (void)Can(); }
void GEManager::TrackNativeAppAdShowEvent(const std::string&, const std::string&, AdType, const std::string&, float) {
    (void)Can();
}

void GEManager::Register() {
    // The flag is 1 after onSuccess has run, and then nothing is logged here.
    if (OrsinaSDK_StorageMgr::GetInstance().OnlyGetPlayerPrefs(kRegisteredKey, 0) == 1) return;
    Log::Info("GEManager: the second analytics service is not part of this game; registration not sent");
}

void GEManager::RegisterCallbackImpl::onSuccess() {
    Log::Info("register success");
    Log::Info("register call end");
    // Stores the value Register tests for; onFailed leaves the flag alone, so a later Register
    // tries again.
    OrsinaSDK_StorageMgr::GetInstance().OnlySetPlayerPrefs(kRegisteredKey, 1);
}

void GEManager::RegisterCallbackImpl::onFailed(const std::string& errorMsg) {
    Log::Info("register failed  with message " + errorMsg);
}

}  // namespace qm
