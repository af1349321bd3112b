#pragma once

namespace qm {

// The summed bonuses of all activated hero bonds (percent fields in whole percent).
struct FetterTotalProperty {
    int atkByInt = 0;
    int atkByPercent = 0;
    int hpByInt = 0;
    int hpByPercent = 0;
    int recoveryByInt = 0;
    int recoveryByPercent = 0;
};

// The hero-bond table. Until the bond table is built this holds only whether the
// feature is open and the summed bonus, both settable; nothing is activated by default.
class Quillmoor_FetterDB {
public:
    static Quillmoor_FetterDB& GetInstance();

    void Init();
    bool GetIsUnLockFetter() const { return unlocked_; }
    FetterTotalProperty GetProperty() const { return total_; }

    void SetIsUnLockFetter(bool open) { unlocked_ = open; }
    void SetProperty(const FetterTotalProperty& total) { total_ = total; }

    // Back to a fresh run (tests).
    static void Reset();

private:
    bool unlocked_ = false;
    FetterTotalProperty total_;
};

}  // namespace qm
