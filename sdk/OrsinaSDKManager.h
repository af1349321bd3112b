#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "framework/OrsinaSDK_SingletonAutoMono.h"
#include "sdk/OrsinaSDKBase.h"

namespace qm {

// The facade of the publisher's SDK, on its own persistent object "OrsinaSDKManager".
// This holds what the framework reads of it: the platform object (none before the
// publisher start-up), the platform texts copied from it, the player's random identity
// and the platform user id, the publisher log, and the main-lobby checkpoint.
class OrsinaSDKManager : public OrsinaSDK_SingletonAutoMono<OrsinaSDKManager> {
public:
    // The platform object; null until the publisher start-up has made one.
    OrsinaSDKBase* sdk() const { return sdk_.get(); }
    // Installs the platform object and copies its platform texts.
    void SetSdk(std::shared_ptr<OrsinaSDKBase> platformObject);

    const std::string& platformString() const { return platformString_; }
    const std::string& platform() const { return platform_; }
    const std::string& openid_uuid() const { return openidUuid_; }
    void SetOpenid_uuid(std::string value) { openidUuid_ = std::move(value); }

    // The platform user id, empty while the platform has none.
    const std::string& GetOpenID() const { return openId_; }
    void SetOpenID(std::string value) { openId_ = std::move(value); }

    // Reports a named custom checkpoint through the platform object (nothing without one).
    void CustomEventDot(const std::string& key);
    // The player reached the main lobby: the checkpoint "MainScene" through the platform
    // object.
    void gameMain();

    // The publisher log: the text with a fixed prefix on the engine log.
    static void ShowSDKLog(std::string_view text);

private:
    std::shared_ptr<OrsinaSDKBase> sdk_;
    std::string platformString_;
    std::string platform_;
    std::string openidUuid_;
    std::string openId_;
};

}  // namespace qm
