#pragma once
// The keyboard shortcuts are a debug aid: they exist only in builds with the debug aids.
#if QM_DEBUG_TOOLS
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"

namespace qm {

// Keyboard shortcuts that change the player's state directly, for runs inside the editor
// only: anywhere else the object destroys itself when it is created. One instance serves
// the run (it survives scene loads; later ones destroy themselves). The keys are tested
// every frame in a fixed order, so several rows can act in one frame; Shift and Ctrl mean
// the left keys held. Every profile change goes through the profile's operations.
class DebugShortcuts : public Behaviour {
public:
    static inline bool loaded = false;

    // The rows of the table for this frame's keys.
    static void CheckKeys();

    // The rows that act on a screen, installed by the screen's registration (unset: the
    // row does nothing): one more battle turn, the party's health down to 1, a shuffle of
    // the open board, the lobby's level-up screen, the targeted enemy's attack now, enemy
    // health down to 1, and the arena screen's state and former state for the log.
    static inline std::function<void()> AddBattleTurn;
    static inline std::function<void()> SetPartyHealthToOne;
    static inline std::function<void()> ShuffleBoard;
    static inline std::function<void()> OpenLevelUpScreen;
    static inline std::function<void()> TargetedEnemyAttacks;
    static inline std::function<void()> WeakenEnemies;
    static inline std::function<std::string()> ArenaStates;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool owner_ = false;
};

}  // namespace qm
#endif
