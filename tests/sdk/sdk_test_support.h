#pragma once
// The publisher layer's tests: a fresh process for each test (engine, framework state,
// in-memory preferences, the Java bridge and the publisher start-up), and a stand-in for
// the Java side of the phone that answers every call of the utility class and the data SDK.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/storage/ArchiveHooks.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/ui/OrsinaSDK_CoinData.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/JavaBridge.h"
#include "platform/device/Json.h"
#include "framework/core/StandInCalls.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/OrsinaSDK_AndroidUtil.h"
#include "sdk/OrsinaSDK_CommonInit.h"
#include "sdk/OrsinaSDK_GrantedOrders.h"
#include "tests/framework/framework_test_support.h"

namespace qm::test {

// The Java side as the phone runs it: switches by key, the player id, and every method of
// "com.util.JsUtil" and "com.util.KovaAPI" the bridge calls. A method named in `failing`
// raises an error as a missing Java method would.
class JavaSide {
public:
    std::map<std::string, JavaValue> value2;  // getValue2: ints for switches, text for "openid"
    std::map<std::string, bool> booleans;     // getBooleanValue
    std::map<std::string, int> integers;      // getIngterValue
    std::map<std::string, std::string> strings;  // getStringValue
    std::set<std::string> failing;
    std::string header = "hdr";

    void Install() {
        const char* J = OrsinaSDK_AndroidUtil::kJsUtilClass;
        for (const char* m : {"callAndroid", "callPay", "callPayBack", "showPauseAd", "showResultAd", "showOtherSpotsAd",
                              "openAd", "callLevel", "gameEvent", "Vibrate", "showNativeView", "closeNativeView",
                              "gameMain"}) {
            std::string method = m;
            JavaBridge::SetHandler(J, m, [this, method](const JavaBridge::Args&) -> JavaValue {
                Check(method);
                return {};
            });
        }
        JavaBridge::SetHandler(J, "getValue2", [this](const JavaBridge::Args& a) -> JavaValue {
            Check("getValue2");
            auto it = value2.find(Key(a));
            return it == value2.end() ? JavaValue{} : it->second;
        });
        JavaBridge::SetHandler(J, "getBooleanValue", [this](const JavaBridge::Args& a) -> JavaValue {
            Check("getBooleanValue");
            auto it = booleans.find(Key(a));
            return it == booleans.end() ? JavaValue{} : JavaValue{it->second};
        });
        JavaBridge::SetHandler(J, "getIngterValue", [this](const JavaBridge::Args& a) -> JavaValue {
            Check("getIngterValue");
            auto it = integers.find(Key(a));
            return it == integers.end() ? JavaValue{} : JavaValue{it->second};
        });
        JavaBridge::SetHandler(J, "getStringValue", [this](const JavaBridge::Args& a) -> JavaValue {
            Check("getStringValue");
            auto it = strings.find(Key(a));
            return it == strings.end() ? JavaValue{std::string()} : JavaValue{it->second};
        });
        JavaBridge::SetHandler(J, "getHeader", [this](const JavaBridge::Args&) -> JavaValue {
            Check("getHeader");
            return header;
        });
        for (const char* m : {"init", "login", "onPause", "onResume", "gameexit", "event", "pay"}) {
            std::string method = m;
            JavaBridge::SetSingletonHandler(OrsinaSDK_AndroidUtil::kKovaAPIClass, "getInstance", m,
                                            [this, method](const JavaBridge::Args&) -> JavaValue {
                                                Check("Kova." + method);
                                                return {};
                                            });
        }
    }

    // A reply of the Java side to the receiver object, delivered at the next frame.
    static void Reply(const std::string& text) {
        JavaBridge::SendMessage(OrsinaSDK_AndroidUtil::kReceiverObjectName, OrsinaSDK_AndroidUtil::kReceiverMethod, text);
    }
    static std::string Pay(int flag, int actionId = -1, const std::string& orderId = "") {
        Json j = Json::object();
        j["code"] = 100;
        j["flag"] = flag;
        if (actionId != -1) j["action_id"] = actionId;
        if (!orderId.empty()) j["order_id"] = orderId;
        return j.dump();
    }

    // The calls of one class and method, as "method(arg,arg)".
    static std::vector<std::string> CallsOf(const std::string& className) {
        std::vector<std::string> out;
        for (const JavaCall& c : JavaBridge::Calls()) {
            if (c.className != className) continue;
            std::string line = c.method + "(";
            for (std::size_t i = 0; i < c.args.size(); ++i) {
                if (i) line += ",";
                line += Text(c.args[i]);
            }
            out.push_back(line + ")");
        }
        return out;
    }
    static std::vector<std::string> JsCalls() { return CallsOf(OrsinaSDK_AndroidUtil::kJsUtilClass); }
    static std::vector<std::string> KovaCalls() { return CallsOf(OrsinaSDK_AndroidUtil::kKovaAPIClass); }

    static std::string Text(const JavaValue& v) {
        if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
        if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
        if (auto* f = std::get_if<float>(&v)) return std::to_string(static_cast<int>(*f)) + "f";
        if (auto* s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
        return "null";
    }

private:
    void Check(const std::string& method) {
        if (failing.count(method)) throw std::runtime_error("no such method: " + method);
    }
    static std::string Key(const JavaBridge::Args& a) {
        if (a.empty()) return "";
        auto* s = std::get_if<std::string>(&a[0]);
        return s ? *s : "";
    }
};

// A fresh process for each test, off Android unless the test says otherwise.
class SdkTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ResetPublisher();
        DeviceServices::InstallFrameHooks();
    }
    void TearDown() override {
        DeviceServices::RemoveFrameHooks();
        ResetPublisher();
        FrameworkTest::TearDown();
    }
    static void ResetPublisher() {
        JavaBridge::Reset();
        Application::SetPlatform(RuntimePlatform::Desktop);
        Application::SetSystemLanguage("English");
        OrsinaSDK_CommonInit::Reset();
        OrsinaSDK_AndroidUtil::ResetForTests();
        OrsinaSDK_GrantedOrders::ResetForTests();
        OrsinaSDKManager::ResetHooks();
        OrsinaSDK_CoinData::Reset();
        ArchiveHooks::Reset();
        StandInCalls::Clear();
    }
    // The phone, with its Java side answering.
    void OnAndroid() {
        Application::SetPlatform(RuntimePlatform::Android);
        java.Install();
    }
    // A later run of the same install: a new process over the same preferences (a new
    // install when the test opens a new preference store first).
    void NewProcess() {
        HttpClient::Reset();
        Engine::ResetAll();
        OrsinaSDKTimer::ResetForTests();
        OrsinaSDK_StorageMgr::ResetInstance();
        OrsinaSDK_OnFileMgr::ResetForTests();  // the archive dictionary is memory of the run
        OrsinaSDK_ConfigData::Reset();
        OrsinaSDK_GlobalValue::Reset();
        OrsinaSDK_CommonInit::Reset();
        OrsinaSDK_AndroidUtil::ResetForTests();
        OrsinaSDK_GrantedOrders::ResetForTests();
        OrsinaSDKManager::ResetHooks();
        DeviceServices::InstallFrameHooks();
    }
    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) Engine::Frame(kFrame);
    }
    static OrsinaSDKManager& Facade() { return *OrsinaSDKManager::GetInstance(); }

    JavaSide java;
};

}  // namespace qm::test
