/*
 * Puts the four static pay-out fields of GeneralManager back to their idle values, so calling it
 * twice leaves the same state as calling it once.
 */
#include "results/Quillmoor_InstanceField.h"

#include "shell/boot/GeneralManager.h"

namespace qm {

Quillmoor_InstanceField& Quillmoor_InstanceField::GetInstance() {
    static Quillmoor_InstanceField instance;
    return instance;
}

void Quillmoor_InstanceField::InitPayOutParm() {
    GeneralManager::isPayOutReward = false;
    GeneralManager::payoutRewardChestBundleIndex = -2;
    GeneralManager::payoutRewardIsDark = false;
    GeneralManager::payoutRewardPrpoName.clear();
}

}  // namespace qm
