// Arena tables and stored times the arena cannot use: logged and handled, never a crash.
#include <gtest/gtest.h>

#include "data/Tuning.h"
#include "platform/core/Resources.h"
#include "shell/popups/PopupRegistry.h"
#include "tests/arena/arena_test_support.h"

namespace qm::test {
namespace {

// Cells 0-14 the enemy counts (one cat), 15-16 unused, 17 the floor number, then the key
// cost, the floor kind, the prize and its amount, the boss mark and two boosts.
std::string FloorRow(int number, int keys) {
    return "1,,,,,,,,,,,,,,,,," + std::to_string(number) + "," + std::to_string(keys) + ",1,Gold,10,,150,200\n";
}

class ArenaBadInput : public ArenaTest {
protected:
    // Three lines stand ahead of the floor rows. SetUp has already made an arena from the earlier
    // table, so the loaded floors and the popup's state are dropped and the arena is made anew
    // once the override is in place.
    void Provide(const std::string& rows) {
        Resources::SetOverride(ArenaDB::DataPath, "c0\nskip\nskip\n" + rows);
        ArenaDB::Clear();
        UI_ArenaPopup::Reset();
        UserProfile::CreateNewArena(true);
    }
    UI_ArenaPopup* Open() {
        GameObject* root = GameObject::Create("ArenaPopup").Get();
        PopupRegistry::Built<UI_ArenaPopup>()(*root);
        Frames(60);
        return root->GetComponent<UI_ArenaPopup>();
    }
};

// With progress 2 the prize is the one at index 1, the last floor reached, and it comes from
// Tuning, so it needs no floor row. Progress drops to 0 with the payment, which keeps the same run
// from being paid twice.
TEST_F(ArenaBadInput, AFinaleOnATableWithoutUsableRowsStillPays) {
    Provide("not,a,floor\n");
    UserProfile::SetArenaLevelProgress(2);
    GameObject* root = GameObject::Create("Finale").Get();
    auto* finale = root->AddComponent<UI_ArenaFinalePopup>();
    const int coins = UserProfile::ArenaCoins();
    finale->CreatePrizes();
    EXPECT_EQ(UserProfile::ArenaCoins(), coins + Tuning::GetArenaCoinPrize(1, 0));
    EXPECT_EQ(UserProfile::ArenaLevelProgress(), 0);
}

TEST_F(ArenaBadInput, AFloorCostingMoreKeysThanTheCapNeverStarts) {
    // Floor 1 costs two keys more than a full stock, so no wait can ever cover it; floor 2 is
    // affordable but not the current one.
    Provide(FloorRow(1, Tuning::ArenaKeysCap + 2) + FloorRow(2, 1));
    ASSERT_NE(UI_ArenaPopup::CurrentFloorData(), nullptr);
    // A full team, so that the keys are what stops the start.
    UserProfile::SetArenaDeck({0, 1, 2});
    UI_ArenaPopup* lobby = Open();
    lobby->EnterPressed();
    Frames(60);
    ASSERT_EQ(UI_ArenaPopup::State(), UI_ArenaPopup::ArenaState::LevelInfo);
    // The first press only opened the level details; this second one would start the battle.
    lobby->EnterPressed();
    EXPECT_FALSE(StateManager::IsArenaBattle());
    EXPECT_EQ(UserProfile::ArenaKeys(), Tuning::ArenaKeysCap) << "no key taken";
    EXPECT_FALSE(UI_ArenaPopup::clicked) << "the lobby still answers";
    UI_ArenaWidget* widget = NewWidget();
    widget->CheckForArenaStatus();
    EXPECT_FALSE(widget->timerRunning) << "a full stock has nothing to count towards";
}

TEST_F(ArenaBadInput, ARunStartedInTheFutureCountsFromNowAndKeepsItsFloors) {
    // A negative age puts the start 10 h ahead. Counted plainly, 58 h would remain; the check
    // brings it back to the full 48 h, and the progress of 2 shows that the run was kept, not
    // replaced or paid out.
    RunStartedAgo(-10 * kHour);
    UserProfile::SetArenaLevelProgress(2);
    UI_ArenaWidget* widget = NewWidget();
    widget->CheckForArenaStatus();
    EXPECT_EQ(UserProfile::ArenaRemainingSecs(), 48 * kHour);
    EXPECT_EQ(UserProfile::ArenaLevelProgress(), 2);
    EXPECT_FALSE(UserProfile::IsArenaCoolingDown());
    EXPECT_FALSE(UI_ArenaFinalePopup::Instance());
}

}  // namespace
}  // namespace qm::test
