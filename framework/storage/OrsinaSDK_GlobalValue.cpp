/*
 * Holds the framework's run-time globals in one state object and gives static access to it;
 * besides plain reads and writes, it tells registered listeners about the game's test mode. The
 * accessors go through S(), so they share the same object.
 */
#include "framework/storage/OrsinaSDK_GlobalValue.h"

#include "framework/core/MulticastList.h"
#include "platform/core/Log.h"

namespace qm {
namespace {

struct GlobalState {
    bool isEditorTest = false;
    std::string gameName = "YouGameName";
    std::string sdkForderName = "OrsinaSDK";
    std::string bgMus = "bg";
    OrsinaSDK_CoinAniNodeType coinType = OrsinaSDK_CoinAniNodeType::Spread;
    bool isAudit = true;
    bool isOpenVedio = true;
    bool isTestVideo = false;
    bool gameTestMode = false;
    MulticastList<bool> gameTestModeEvent;
};

// Built on the first call, so an accessor used during another static's initialisation still finds
// the defaults in place.
GlobalState& S() {
    static GlobalState state;
    return state;
}

}  // namespace

bool OrsinaSDK_GlobalValue::isEditorTest() { return S().isEditorTest; }
void OrsinaSDK_GlobalValue::SetIsEditorTest(bool value) { S().isEditorTest = value; }
const std::string& OrsinaSDK_GlobalValue::GameName() { return S().gameName; }
void OrsinaSDK_GlobalValue::SetGameName(std::string value) { S().gameName = std::move(value); }
const std::string& OrsinaSDK_GlobalValue::SdkForderName() { return S().sdkForderName; }
void OrsinaSDK_GlobalValue::SetSdkForderName(std::string value) { S().sdkForderName = std::move(value); }
const std::string& OrsinaSDK_GlobalValue::bgMus() { return S().bgMus; }
void OrsinaSDK_GlobalValue::SetBgMus(std::string value) { S().bgMus = std::move(value); }
OrsinaSDK_CoinAniNodeType OrsinaSDK_GlobalValue::CoinType() { return S().coinType; }
void OrsinaSDK_GlobalValue::SetCoinType(OrsinaSDK_CoinAniNodeType value) { S().coinType = value; }
bool OrsinaSDK_GlobalValue::isAudit() { return S().isAudit; }
void OrsinaSDK_GlobalValue::SetIsAudit(bool value) { S().isAudit = value; }
bool OrsinaSDK_GlobalValue::isOpenVedio() { return S().isOpenVedio; }
void OrsinaSDK_GlobalValue::SetIsOpenVedio(bool value) { S().isOpenVedio = value; }
bool OrsinaSDK_GlobalValue::isTestVideo() { return S().isTestVideo; }

void OrsinaSDK_GlobalValue::SetIsTestVideo(bool value) {
#ifndef QM_DEBUG_TOOLS
    // Only switching on is refused here; false passes through to the assignment in either kind of
    // build.
    if (value) {
        Log::Warning("TEST VIDEO MODE IS NOT AVAILABLE IN THIS BUILD");
        return;
    }
#endif
    S().isTestVideo = value;
}

bool OrsinaSDK_GlobalValue::GameTestMode() { return S().gameTestMode; }

void OrsinaSDK_GlobalValue::SetGameTestMode(bool value) {
    // Stored before the listeners run, so a listener that reads GameTestMode() gets the same value
    // it was called with.
    S().gameTestMode = value;
    S().gameTestModeEvent.Invoke(value);
}

void OrsinaSDK_GlobalValue::GameTestModeAddEvent(const void* key, TestModeListener listener) {
    // An empty listener is dropped, so Invoke has no empty function from here to call. For a key
    // already present the first listener stays and the new one is discarded; to replace it, remove
    // the key first.
    if (!listener || S().gameTestModeEvent.ContainsKey(key)) return;
    S().gameTestModeEvent.Add(std::move(listener), key);
}

void OrsinaSDK_GlobalValue::GameTestModeRemoveEvent(const void* key) { S().gameTestModeEvent.RemoveByKey(key); }

std::size_t OrsinaSDK_GlobalValue::GameTestModeListenerCount() { return S().gameTestModeEvent.Count(); }

void OrsinaSDK_GlobalValue::Reset() {
    S().gameTestModeEvent.Clear();
    S() = GlobalState{};
}

}  // namespace qm
