#pragma once
#include <functional>
#include <memory>
#include <string>

#include "sdk/OrsinaSDKGetArchivesStatue.h"

namespace qm {

class OrsinaSDK_OnFileBase;

// The publisher layer's start-up. Until the SDK bridge is built this is what the start-up
// relies on: the two callbacks are kept on the SDK manager, and Init sets the game name and,
// the first time in a process only, answers at once as the publisher layer does on a
// desktop: the privacy-closed action, the archive callback with FAIL (no archive on this
// platform) and the initialisation callback with true, in that order and before it returns.
// Each callback runs once and is then cleared. Later calls do nothing but set the name.
// The game's cloud-archive adapter comes in through the archive's own interface
// (OrsinaSDK_OnFileBase); the profile's subclass is handed in by the boot.
class OrsinaSDK_CommonInit {
public:
    using ArchiveCallback = std::function<void(OrsinaSDKGetArchivesStatue, const std::string&)>;
    using InitCallback = std::function<void(bool)>;

    static void SetGetOnLineGameDataCallBack(ArchiveCallback callBack);
    static void SetSDKInitCallBack(InitCallback callBack);
    static void Init(const std::string& gameName, std::shared_ptr<OrsinaSDK_OnFileBase> onFileBase,
                     bool isAddBuriedPointInfoModule);

    // Whether the one-time start-up has run in this process.
    static bool HasStarted();
    // A fresh process (tests).
    static void Reset();
};

}  // namespace qm
