/*
 * Reads the A/B block out of JSON and keeps one process-wide copy of it, which a set replaces
 * whole and a read hands out by pointer.
 */
#include "sdk/OrsinaSDKGameControlAB.h"

namespace qm {

namespace {
std::optional<OrsinaSDKManager_TestData>& block() {
    static std::optional<OrsinaSDKManager_TestData> b;
    return b;
}
}  // namespace

std::optional<OrsinaSDKManager_TestData> OrsinaSDKManager_TestData::FromJson(const Json& node) {
    if (!node.is_object()) return std::nullopt;
    OrsinaSDKManager_TestData data;
    data.ValidataTime = JsonUtil::GetString(node, "ValidataTime");
    // A missing or non-object "TestValue" leaves the weight list empty; the block is still
    // returned.
    if (const Json* weights = JsonUtil::Member(node, "TestValue"); weights && weights->is_object())
        for (auto it = weights->begin(); it != weights->end(); ++it)
            data.TestValue.emplace_back(it.key(), JsonUtil::IntegerOf<int>(*it, "TestValue." + it.key()).value_or(0));
    return data;
}

const OrsinaSDKManager_TestData* OrsinaSDKGameControlAB::gameControlAB() {
    // Points into the shared copy, so fetch it anew after a set.
    return block() ? &*block() : nullptr;
}

void OrsinaSDKGameControlAB::SetGameControlAB(std::optional<OrsinaSDKManager_TestData> b) {
    block() = std::move(b);
}

}  // namespace qm
