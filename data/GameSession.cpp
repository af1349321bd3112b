/*
 * Restores the shared static session fields by plain assignment, so each value here has to stay
 * equal to its initialiser in the header.
 */
#include "data/GameSession.h"

namespace qm {

void GameSession::Reset() {
    ScreenState = Enums::ScreenState::Loading;
    PreviousState = Enums::ScreenState::Loading;
    DarkMode = false;
    Firstsy = true;
    IsArenaBattle = false;
    CurrentStage = Enums::StageType::Forest;
    CurrentLevelIndex = 0;
    Chapter = 0;
    IsBossLevel = false;
    SelectedLevelDrop = static_cast<Enums::LevelDrop>(0);
    MatchCount = 0;
}

}  // namespace qm
