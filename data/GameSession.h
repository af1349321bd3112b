#pragma once
#include "data/Enums.h"

namespace qm {

// The state of this run that the tables, the balance and the profile read but that the
// screens above them set: which view is shown, which book, which level the battle plays and
// how many groups its move has claimed. It lives here, below everything that reads it, so a
// table never reaches up into a screen; the screens' own classes keep their accessors
// (StateManager::DarkMode, LevelManager::CurrentStage, GameManager::MatchCount) and forward
// to these fields. Nothing here is saved, nothing is raised when a field changes, and a
// process starts with every field at the value Reset gives.
class GameSession {
public:
    // The screen-state machine's record (StateManager).
    static inline Enums::ScreenState ScreenState = Enums::ScreenState::Loading;
    static inline Enums::ScreenState PreviousState = Enums::ScreenState::Loading;
    // True while the dark book (hard campaign) is shown.
    static inline bool DarkMode = false;
    // True until the lobby has been shown once in this run.
    static inline bool Firstsy = true;
    // True while the battle being prepared or played is an arena battle.
    static inline bool IsArenaBattle = false;

    // The level the battle plays and that the next recorded win applies to (LevelManager).
    static inline Enums::StageType CurrentStage = Enums::StageType::Forest;
    static inline int CurrentLevelIndex = 0;
    static inline int Chapter = 0;
    static inline bool IsBossLevel = false;
    // The drop of the selected level's row (written by the level node's selection).
    static inline Enums::LevelDrop SelectedLevelDrop = static_cast<Enums::LevelDrop>(0);

    // Groups claimed in the current move, cascades and explosions included (GameManager).
    static inline int MatchCount = 0;

    // Back to a fresh run (tests): every field as a new process has it.
    static void Reset();
};

}  // namespace qm
