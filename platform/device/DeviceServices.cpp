#include "platform/device/DeviceServices.h"

#include "platform/device/AnalyticsRecorder.h"
#include "platform/core/Application.h"
#include "platform/device/AssetBundle.h"
#include "platform/device/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/device/HttpClient.h"
#include "platform/device/JavaBridge.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/RemoteSettings.h"

#include <filesystem>

namespace qm {

namespace {
struct ServicesState {
    Subscription poll;
    bool started = false;
};
ServicesState& S() {
    static ServicesState s;
    return s;
}
}  // namespace

void DeviceServices::PollOnce() {
    HttpClient::Poll();
    JavaBridge::DeliverMessages();
    AssetBundle::Poll();
}

void DeviceServices::InstallFrameHooks() {
    S().poll = Engine::AddPhaseHook(FramePhase::EarlyUpdate, [] { PollOnce(); });
}

void DeviceServices::RemoveFrameHooks() { S().poll.Reset(); }

void DeviceServices::Start(const LaunchOptions& options) {
    if (S().started) Stop();
    const std::filesystem::path dir = Application::DataDir();
    Preferences::Open((dir / "prefs.db").string());
    RemoteSettings::LoadAtStartup(options);
    AnalyticsRecorder::Open((dir / "analytics.jsonl").string());
    InstallFrameHooks();
    S().started = true;
}

void DeviceServices::Stop() {
    Preferences::Close();
    AnalyticsRecorder::Close();
    HttpClient::Reset();
    AudioDevice::CloseMixer();
    RemoveFrameHooks();
    S().started = false;
}

bool DeviceServices::Started() { return S().started; }

}  // namespace qm
