#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/Json.h"

namespace qm {

// The A/B block "controlAB" of the online configuration's game configuration: the
// validity date and the weight of each design-data folder letter, in the order of the
// JSON object.
struct OrsinaSDKManager_TestData {
    std::string ValidataTime;
    std::vector<std::pair<std::string, int>> TestValue;

    // Reads {"ValidataTime": "...", "TestValue": {"A": 50, ...}}; a weight that is no
    // integer, or one outside 32 bits (with a warning), reads as 0. Nothing when the node is
    // no object.
    static std::optional<OrsinaSDKManager_TestData> FromJson(const Json& node);
};

// The publisher facade's A/B block (`gameControlAB`): none until an online
// configuration has been applied.
class OrsinaSDKGameControlAB {
public:
    static const OrsinaSDKManager_TestData* gameControlAB();
    static void SetGameControlAB(std::optional<OrsinaSDKManager_TestData> block);
};

}  // namespace qm
