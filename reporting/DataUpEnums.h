#pragma once

namespace qm {

// Codes of the game-event reports. Until event reporting is built only the members that the
// shell's reports name are here, with their report values.
struct DataUpEnums {
    // What an energy change was spent on.
    enum class CostPotID { None = 0 };
    // Where an energy change came from.
    enum class AddPotID { NatureTime = 46 };
    // The screen a popup was opened from.
    enum class WindowIDBeforeOpen { MainLobby = 3 };
};

}  // namespace qm
