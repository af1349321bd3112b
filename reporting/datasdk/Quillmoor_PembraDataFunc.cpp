#include "reporting/datasdk/Quillmoor_PembraDataFunc.h"

#include "framework/storage/FrameworkSettings.h"
#include "platform/core/Random.h"
#include "platform/device/JavaBridge.h"
#include "platform/device/Preferences.h"
#include "sdk/OrsinaSDKManager.h"

namespace qm {
namespace {

std::string Channel() {
    const OrsinaSDKManager* facade = OrsinaSDKManager::Existing();
    return facade ? facade->platformString() : std::string();
}

void Call(const char* method, JavaBridge::Args args = {}) {
    JavaBridge::CallSingleton(Quillmoor_PembraDataFunc::kClass, Quillmoor_PembraDataFunc::kGetter, method,
                              std::move(args));
}

}  // namespace

void Quillmoor_PembraDataFunc::PembraDataInit() {
    Call("init", {FrameworkSettings::GetString("pembradata", "javaAppId"),
                  FrameworkSettings::GetString("pembradata", "javaAppKey"), Channel()});
    Call("login", {getOpenId_uuid(), std::string("REGISTERED")});
}

std::string Quillmoor_PembraDataFunc::getOpenId_uuid() {
    const std::string held = Preferences::GetString(OrsinaSDKManager::kOpenIdUuidKey, "");
    if (!held.empty()) return held;
    static constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string id;
    for (int i = 0; i < kIdentityLength; ++i)
        id += kAlphabet[static_cast<std::size_t>(Random::Range(0, static_cast<int>(kAlphabet.size())))];
    Preferences::SetString(OrsinaSDKManager::kOpenIdUuidKey, id);
    return id;
}

std::string Quillmoor_PembraDataFunc::dicToMap(const TextDictionary& info) { return JsonUtil::DumpDictionary(info); }

void Quillmoor_PembraDataFunc::CustomDot(const std::string& eventName, const TextDictionary& info) {
    Call("event", {eventName, dicToMap(info)});
}

void Quillmoor_PembraDataFunc::VideoDot() {
    TextDictionary info;
    info["渠道"] = Channel();
    CustomDot("激励视频展示完成", info);
}

void Quillmoor_PembraDataFunc::OnPause() { Call("onPause"); }
void Quillmoor_PembraDataFunc::OnResume() { Call("onResume"); }
void Quillmoor_PembraDataFunc::OnExit() { Call("exit"); }

}  // namespace qm
