#pragma once
#include <string>

#include "data/Enums.h"

namespace qm {

// The player's chosen level mode of the campaign (Easy, Normal or Difficult), kept in the
// profile's key-value store under "LevelModeName" as "0" (a fresh install) or the mode's
// member name. One instance for the run.
class Quillmoor_UserDataMgr {
public:
    static Quillmoor_UserDataMgr& GetInstance();

    // Reads the stored level mode (InitLevelMode).
    void InitData();
    // Stores "0" when nothing is stored yet, then takes the stored mode; a text that is
    // neither a member name nor a member's number is logged and read as Easy.
    void InitLevelMode();

    Enums::LevelMode LevelModeIndex() const { return _levelModeIndex; }
    // Stores the mode and its member name.
    void SetLevelModeIndex(Enums::LevelMode mode);

    // Back to a fresh run (tests); the store is left as it is.
    static void Reset();

private:
    std::string _levelModeName = "LevelModeName";
    Enums::LevelMode _levelModeIndex = Enums::LevelMode::Easy;
};

}  // namespace qm
