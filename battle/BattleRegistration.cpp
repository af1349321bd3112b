#include "battle/BattleRegistration.h"

#include "battle/board/GameManager.h"
#include "battle/flow/BattleStatsProfile.h"
#include "battle/popups/UI_PausePopup.h"
#include "battle/popups/UI_RevivePopup.h"
#include "shell/boot/LoadingPanel.h"
#include "shell/debug/DebugShortcuts.h"
#include "shell/popups/PopupRegistry.h"
#include "shell/state/BackKeyRegistry.h"

namespace qm {

void RegisterBattle() {
    using P = Enums::Popups;
    using S = Enums::ScreenState;
    PopupRegistry::Register(P::PausePopup, {S::None, PopupRegistry::Built<UI_PausePopup>(), {}});
    PopupRegistry::Register(P::RevivePopup, {S::None, PopupRegistry::Built<UI_RevivePopup>(), {}});
    BackKeyRegistry::SetRow(S::Gameplay, [] {
        if (GameManager::GameplayState() == Enums::GameplayState::Ready)
            BattleStatsProfile::PauseGame();
        else if (UI_PausePopup::Instance)
            UI_PausePopup::ResumeGame();
        return false;
    });
    LoadingPanel::HandOverFirstTeam = [](int health, int recovery) {
        BattleStatsProfile::TeamHealth = health;
        BattleStatsProfile::TeamRecovery = recovery;
    };
#if QM_DEBUG_TOOLS
    DebugShortcuts::AddBattleTurn = [] { BattleStatsProfile::SetTurns(BattleStatsProfile::Turns() + 1); };
    DebugShortcuts::SetPartyHealthToOne = [] { BattleStatsProfile::SetCurrentHealth(1); };
    DebugShortcuts::ShuffleBoard = [] {
        if (GameManager* board = GameManager::Instance().Get()) board->StartCoroutine(board->ShuffleBoard());
    };
#endif
}

}  // namespace qm
