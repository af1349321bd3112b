#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/OrsinaSDK_CoinAniNodeType.h"
#include "sdk/OrsinaSDKGetArchivesStatue.h"

namespace qm {

class OrsinaSDK_OnFileBase;

// The publisher layer's start-up, as the boot calls it: register the archive callback,
// set the privacy-closed action, register the SDK-initialised callback, then Init once with
// the game name and the game's cloud-archive adapter.
//
// Every Init reloads the framework coin balance and check-in state. The first Init of the
// process then reads the two review switches from the Java side, creates the Java receiver
// and the timer service on the framework canvas, and runs the facade's start-up
// (OrsinaSDKManager::SDKInit), which answers before Init returns: privacy closed, the
// archive callback with FAIL, the SDK-initialised callback with true, in that order. Later
// Inits count no launch and call no callback. Each registered callback runs once and is
// then cleared, so one registered after the first Init is never called.
class OrsinaSDK_CommonInit {
public:
    using ArchiveCallback = std::function<void(OrsinaSDKGetArchivesStatue, const std::string&)>;
    using InitCallback = std::function<void(bool)>;

    static void Init(const std::string& gameName, std::shared_ptr<OrsinaSDK_OnFileBase> onFileBase,
                     bool isAddBuriedPointInfoModule);
    static void Init(const std::string& gameName, std::shared_ptr<OrsinaSDK_OnFileBase> onFileBase,
                     OrsinaSDK_CoinAniNodeType coinType, bool isAddBuriedPointInfoModule);
    // The forms with the load-when-init and play-on-init flags, which are ignored.
    static void Init(const std::string& gameName, std::shared_ptr<OrsinaSDK_OnFileBase> onFileBase,
                     bool isLoadWhenInit, bool isPlayOnInit, bool isAddBuriedPointInfoModule);
    static void Init(const std::string& gameName, std::shared_ptr<OrsinaSDK_OnFileBase> onFileBase,
                     OrsinaSDK_CoinAniNodeType coinType, bool isLoadWhenInit, bool isPlayOnInit,
                     bool isAddBuriedPointInfoModule);

    static void SetSDKInitCallBack(InitCallback callBack);
    static void SetGetOnLineGameDataCallBack(ArchiveCallback callBack);
    // The default of the framework coin balance.
    static void SetInitGold(float number);
    static void SetInitGold(int number);

    // The once-only steps have run in this process.
    static bool isInitOver();
    static bool HasStarted() { return isInitOver(); }
    // A fresh process (tests).
    static void Reset();

private:
    static void BaseInit(std::shared_ptr<OrsinaSDK_OnFileBase> onFileBase, bool isAddBuriedPointInfoModule);
};

}  // namespace qm
