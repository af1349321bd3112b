#pragma once
#include "arena/ArenaRegistration.h"
#include "arena/UI_ArenaFinalePopup.h"
#include "arena/UI_ArenaPopup.h"
#include "arena/UI_ArenaWidget.h"
#include "battle/flow/BattleStatsProfile.h"
#include "battle/flow/LevelManager.h"
#include "data/ArenaDB.h"
#include "data/CurrentArenaFloor.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "shell/state/StateManager.h"
#include "tests/profile/economy_test_support.h"

namespace qm::test {

// A player allowed into the arena (XP level 9, five heroes) in a fresh arena, on the
// standing game clock, with the arena's templates registered.
class ArenaTest : public EconomyTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        EconomyTest::SetUp();
        UI_ArenaPopup::Reset();
        UserProfile::SetXPLevel(9);
        Own({0, 1, 2, 3, 4});
        UserProfile::SetupPossibleDrops();
        UserProfile::CreateNewArena(true);
        RegisterArena();
        StateManager::SetScreenState(Enums::ScreenState::MainLobby);
        LevelManager::ArenaSuccess = false;
        BattleStatsProfile::SetGold(0);
        BattleStatsProfile::SetArenaCoins(0);
    }
    void TearDown() override {
        LevelManager::ArenaSuccess = false;
        StateManager::SetDarkMode(false);
        UI_ArenaPopup::Reset();
        ArenaDB::Clear();
        EconomyTest::TearDown();
    }
    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) Engine::Frame(kFrame);
    }
    // The run as if it had started `ago` seconds before now.
    static void RunStartedAgo(std::int64_t ago) { UserProfile::SetArenaStartTime(Clock().AddMilliseconds(-ago * 1000)); }
    static int Floors() { return static_cast<int>(ArenaDB::GetCurrentArena().size()); }
    static UI_ArenaWidget* NewWidget() {
        return GameObject::Create("ArenaWidget")->AddComponent<UI_ArenaWidget>();
    }
};

}  // namespace qm::test
