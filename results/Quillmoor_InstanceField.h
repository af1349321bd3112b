#pragma once

namespace qm {

// The pay-out reset: ends the re-issue state of a paid order once its grant is done (the
// offer reward popup's skip, the results popup's reveal end and skip, the dialog's close).
// A plain object with one lazily created instance and no state of its own.
class Quillmoor_InstanceField {
public:
    static Quillmoor_InstanceField& GetInstance();
    // isPayOutReward false, payoutRewardChestBundleIndex -2, payoutRewardIsDark false,
    // payoutRewardPrpoName empty.
    void InitPayOutParm();
};

}  // namespace qm
