#pragma once
#include <functional>

#include "platform/core/Vec.h"

namespace qm {

// One coin fly request: world positions of the start and the counter, a callback after the
// last coin arrived and one after every coin with the number arrived so far.
struct OrsinaSDK_CoinAniNodeData {
    OrsinaSDK_CoinAniNodeData() = default;
    OrsinaSDK_CoinAniNodeData(Vec3 fromPos, Vec3 toPos, std::function<void()> callback = nullptr,
                              std::function<void(int)> stepCallback = nullptr)
        : fromPos(fromPos), toPos(toPos), callback(std::move(callback)), stepCallback(std::move(stepCallback)) {}
    Vec3 fromPos;
    Vec3 toPos;
    std::function<void()> callback;
    std::function<void(int)> stepCallback;
};

}  // namespace qm
