#pragma once

namespace qm {

// The lobby's grid of paid offers. Until the offers are built only the refresh that the
// profile asks for after every change of the total paid is known; it counts itself, the
// grid it refreshes being part of the offers.
class Quillmoor_StoreGridWidget {
public:
    // The grid of the lobby: this stand-in keeps one, so the refresh after an XP level-up
    // is always counted.
    static Quillmoor_StoreGridWidget* Instance();
    void UpdateCheckButton() { ++checkButtonUpdates_; }
    int CheckButtonUpdates() const { return checkButtonUpdates_; }

    static void checkStoreData();
    static int Refreshes();
    // Back to a fresh run (tests).
    static void Reset();

private:
    int checkButtonUpdates_ = 0;
};

}  // namespace qm
