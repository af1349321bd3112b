#include "battle/BattleRegistration.h"

#include "battle/board/GameManager.h"
#include "battle/combatants/Enemy.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/BattleStatsProfile.h"
#include "battle/popups/UI_PausePopup.h"
#include "battle/popups/UI_RevivePopup.h"
#include "reporting/ReportedPlayer.h"
#include "shell/boot/LoadingPanel.h"
#include "shell/debug/DebugShortcuts.h"
#include "shell/popups/PopupRegistry.h"
#include "shell/state/BackKeyRegistry.h"
#include "shell/state/Events.h"

namespace qm {

void RegisterBattle() {
    using P = Enums::Popups;
    using S = Enums::ScreenState;
    PopupRegistry::Register(P::PausePopup, {S::None, PopupRegistry::Built<UI_PausePopup>(), {}});
    PopupRegistry::Register(P::RevivePopup, {S::None, PopupRegistry::Built<UI_RevivePopup>(), {}});
    // An open pause popup is closed first: pausing leaves the board Ready, so testing the
    // board first would ask for a second pause and the back key could never resume.
    BackKeyRegistry::SetRow(S::Gameplay, [] {
        if (UI_PausePopup::Instance)
            UI_PausePopup::ResumeGame();
        else if (GameManager::GameplayState() == Enums::GameplayState::Ready)
            BattleStatsProfile::PauseGame();
        return false;
    });
    // The reports read the battle's wave and the selected level drop as they stand.
    ReportedPlayer::SetWaveIndex([] { return LevelManager::currentWaveIndex; });
    ReportedPlayer::SetLootItem([] { return Enums::ToString(LevelManager::SelectedLevelDrop); });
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
    DebugShortcuts::TargetedEnemyAttacks = [] {
        if (LevelManager::TargetedEnemy.IsNull()) return;
        if (Events* hub = Events::Instance().Get()) hub->BATTLE_ENEMY_ATTACK(LevelManager::TargetedEnemy);
    };
    DebugShortcuts::WeakenEnemies = [] {
        if (Enemy* target = LevelManager::TargetedEnemy.Get()) {
            target->SetHealth(1);
            return;
        }
        for (Enemy* e : LevelManager::GetActiveEnemies()) e->SetHealth(1);
    };
#endif
}

}  // namespace qm
