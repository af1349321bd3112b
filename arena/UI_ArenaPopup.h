#pragma once
#include <memory>

#include "data/HeroData.h"
#include "data/LevelData.h"
#include "platform/core/Handle.h"
#include "shell/popups/UI_PlaceholderPopup.h"

namespace qm {

// The arena screen. Until the arena itself is built this holds what the balance formulas
// read (the floor the player plays next and the screen's page) and is a placeholder popup
// that registers itself while it is open.
class UI_ArenaPopup : public UI_PlaceholderPopup {
public:
    // The open arena popup; null when none is open.
    static Handle<UI_ArenaPopup> Instance();

    enum class ArenaState { Disabled = 0, Lobby = 1, Team = 2, Shop = 3, LevelInfo = 4 };

    // The level row of the arena floor played next, looked up on first use and kept (in
    // CurrentArenaFloor); null when the arena table has no current floor or every floor of the
    // run is beaten.
    static std::shared_ptr<LevelData> CurrentFloorData();
    static void SetCurrentFloorData(std::shared_ptr<LevelData> floor);
    // Recomputes the cached floor from the current arena's floors and the floors beaten in the
    // run: null once every floor of the run is beaten.
    static void UpdateCurrentFloor();

    // The arena bonus of a hero: 1, times Tuning::ArenaColorBonusMultiplier for the arena's
    // bonus colour, times Tuning::ArenaClassBonusMultiplier for its bonus class; at least 1.
    static int GetBonusMultiplier(const HeroData& hero);

    static inline ArenaState state = ArenaState::Disabled;
    static inline ArenaState formerState = ArenaState::Disabled;

    // Back to a fresh run (tests).
    static void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qm
