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
    // The remote settings read at start-up are announced once more on the first frame, as a
    // remote-settings service reports its settings after the game has started: the scene
    // objects that listen for them (created with the first scene) then apply them.
    bool announceRemote = false;
};
ServicesState& S() {
    static ServicesState s;
    return s;
}
}  // namespace

void DeviceServices::PollOnce() {
    if (S().announceRemote) {
        S().announceRemote = false;
        RemoteSettings::Updated().Raise();
    }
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
    S().announceRemote = RemoteSettings::HasAny();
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
    S().announceRemote = false;
    S().started = false;
}

bool DeviceServices::Started() { return S().started; }

}  // namespace qm
