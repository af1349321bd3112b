#pragma once
#include <string>

#include "framework/core/StandInCalls.h"

namespace qm {

// The reminder subscriptions of the mini-game platform. Empty on this platform: each request
// is only recorded in StandInCalls with its arguments.
class SubscribeManager {
public:
    static constexpr const char* ShopIncome = "ShopIncome";
    static constexpr const char* RecoverPower = "RecoverPower";

    static void SendRecoverPower(const std::string& cur, const std::string& content, int expire) {
        StandInCalls::Record("SubscribeManager.SendRecoverPower " + cur + " " + content + " " + std::to_string(expire));
    }
    static void SendShopIncome(const std::string& content, int expire) {
        StandInCalls::Record("SubscribeManager.SendShopIncome " + content + " " + std::to_string(expire));
    }
    static void Cancel(const std::string& templateId) { StandInCalls::Record("SubscribeManager.Cancel " + templateId); }
};

}  // namespace qm
