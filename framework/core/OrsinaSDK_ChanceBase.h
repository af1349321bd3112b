#pragma once

namespace qm {

// One entry of the framework's weighted random choice: the id of a choice and its weight.
struct OrsinaSDK_ChanceBase {
    OrsinaSDK_ChanceBase() = default;
    OrsinaSDK_ChanceBase(int ind, float chance) : ind(ind), Chance(chance) {}
    int ind = 0;
    float Chance = 0;
};

}  // namespace qm
