/*
 * Moves HTTP, Java bridge and asset bundle work forward once a frame through an early-update hook,
 * whose subscription is kept in one shared state from Start to Stop.
 */
#include "platform/DeviceServices.h"

#include "platform/AssetBundle.h"
#include "platform/Engine.h"
#include "platform/HttpClient.h"
#include "platform/JavaBridge.h"
#include "platform/Log.h"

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

// Leaves the started flag alone: after this call polling has ended, but Started() still answers
// true until Stop.
void DeviceServices::RemoveFrameHooks() { S().poll.Reset(); }

void DeviceServices::Start(const LaunchOptions&) {
    InstallFrameHooks();
    S().started = true;
}

void DeviceServices::Stop() {
    HttpClient::Reset();
    RemoveFrameHooks();
    S().started = false;
}

bool DeviceServices::Started() { return S().started; }

}  // namespace qm
