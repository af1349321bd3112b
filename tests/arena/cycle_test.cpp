// The arena cycle on the game clock: the phase the button decides at each boundary, the
// countdown it shows, the finale it opens (once) and the player it keeps out.
#include <gtest/gtest.h>

#include "data/Tuning.h"
#include "platform/device/Preferences.h"
#include "tests/arena/arena_test_support.h"

namespace qm::test {
namespace {

class ArenaCycle : public ArenaTest {};

TEST_F(ArenaCycle, EachPhaseAtItsBoundary) {
    struct Case {
        const char* what;
        std::int64_t ago;
        int reached;
        bool newArena;      // a fresh run starts at once
        bool cooling;       // the button counts the cool-down down
        int countdown;      // seconds shown, 0 when no countdown runs
        bool finale;
    };
    const std::vector<Case> cases = {
        {"10 h into the run: ready, no countdown", 10 * kHour, 0, false, false, 0, false},
        {"47 h: the run ends within two hours, its time counts down", 47 * kHour, 0, false, false, 1 * kHour, false},
        {"48 h - 1 s: the last second of the run", 48 * kHour - 1, 0, false, false, 1, false},
        {"48 h, nothing played: the cool-down", 48 * kHour, 0, false, true, 12 * kHour, false},
        {"50 h, floor 3 reached: the finale and the cool-down", 50 * kHour, 3, false, true, 10 * kHour, true},
        {"60 h - 1 s: the cool-down's last second", 60 * kHour - 1, 0, false, true, 1, false},
        {"60 h, nothing played: a new arena", 60 * kHour, 0, true, false, 0, false},
        {"61 h, floor 2 reached: the finale pays first", 61 * kHour, 2, false, false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserProfile::CreateNewArena(true);
        RunStartedAgo(c.ago);
        UserProfile::SetArenaLevelProgress(c.reached);
        UserProfile::SetArenaDeck({0, 1, 2});
        UI_ArenaWidget* widget = NewWidget();
        widget->CheckForArenaStatus();
        EXPECT_EQ(UserProfile::ArenaRemainingSecs() == 48 * kHour, c.newArena);
        if (c.newArena) {
            EXPECT_TRUE(UserProfile::ArenaDeck().empty()) << "a new arena has an empty team";
            EXPECT_EQ(UserProfile::ArenaKeys(), Tuning::ArenaKeysCap);
        }
        EXPECT_EQ(widget->cooldown, c.cooling);
        EXPECT_EQ(widget->timerRunning, c.countdown > 0);
        if (c.countdown > 0) {
            EXPECT_EQ(UI_ArenaWidget::_remaining, c.countdown);
        }
        auto finale = UI_ArenaFinalePopup::Instance();
        EXPECT_EQ(static_cast<bool>(finale), c.finale);
        if (finale) Destroy(&finale->gameObject());
        Destroy(&widget->gameObject());
        Frames(1);
    }
}

TEST_F(ArenaCycle, ShortKeysCountDownUntilTheFloorIsAffordable) {
    // 0 keys and 1 h to the next one: with the floor's key cost k the keys cover it after
    // 1 h + (k - 1) x 2 h; a run with less left counts its own time down in red.
    const int cost = UI_ArenaPopup::CurrentFloorData()->EnergyCost;
    ASSERT_GE(cost, 1);
    const std::int64_t untilAffordable = 1 * kHour + (cost - 1) * 2 * kHour;
    UserProfile::SetArenaKeys(0);
    Advance(1 * kHour);  // the key timer started with the spend, an hour ago
    UI_ArenaWidget* widget = NewWidget();
    widget->CheckForArenaStatus();
    ASSERT_TRUE(widget->timerRunning);
    EXPECT_EQ(UI_ArenaWidget::_remaining, untilAffordable);
    Destroy(&widget->gameObject());
    Frames(1);

    RunStartedAgo(48 * kHour - (untilAffordable - 60));
    UI_ArenaWidget* late = NewWidget();
    late->CheckForArenaStatus();
    ASSERT_TRUE(late->timerRunning);
    EXPECT_EQ(UI_ArenaWidget::_remaining, untilAffordable - 60) << "the run's own time";
}

TEST_F(ArenaCycle, TheCountdownRunsOnTheFrameLoopAndChecksAgainAtItsEnd) {
    RunStartedAgo(60 * kHour - 2);  // two seconds of cool-down left
    UI_ArenaWidget* widget = NewWidget();
    widget->CheckForArenaStatus();
    ASSERT_TRUE(widget->cooldown);
    EXPECT_EQ(UI_ArenaWidget::_remaining, 2);
    Advance(2);
    Frames(30);  // past one 0.35 s step
    EXPECT_EQ(UserProfile::ArenaRemainingSecs(), 48 * kHour) << "the status check at the end made a new arena";
    EXPECT_FALSE(widget->cooldown);
    EXPECT_FALSE(widget->timerRunning);
}

TEST_F(ArenaCycle, OneFinaleAndNoneWithoutAFloorReached) {
    RunStartedAgo(50 * kHour);
    UserProfile::SetArenaLevelProgress(0);
    UI_ArenaWidget* widget = NewWidget();
    widget->ShowArenaFinale();
    EXPECT_FALSE(UI_ArenaFinalePopup::Instance()) << "nothing reached, nothing to pay";

    UserProfile::SetArenaLevelProgress(3);
    widget->ShowArenaFinale();
    widget->ShowArenaFinale();
    ASSERT_TRUE(UI_ArenaFinalePopup::Instance());
    const int coins = UserProfile::ArenaCoins();
    Frames(2);  // the finale pays on its first frame
    EXPECT_EQ(UserProfile::ArenaCoins(), coins + Tuning::GetArenaCoinPrize(2, 0));
    EXPECT_EQ(UserProfile::ArenaLevelProgress(), 0);
    // A status check or a tap while it is open pays nothing more.
    widget->CheckForArenaStatus();
    widget->ShowArenaFinale();
    Frames(2);
    EXPECT_EQ(UserProfile::ArenaCoins(), coins + Tuning::GetArenaCoinPrize(2, 0));
    Destroy(&UI_ArenaFinalePopup::Instance()->gameObject());
    Frames(1);
    EXPECT_EQ(GameObject::Find("ArenaFinalePopup"), nullptr) << "no second finale behind the first";
}

TEST_F(ArenaCycle, APlayerKeptOutSeesNoButtonAndGetsNoArena) {
    UserProfile::SetXPLevel(8);
    const std::string before = UserProfile::SaveText();
    GameObject* object = GameObject::Create("ArenaWidget").Get();
    object->AddComponent<UI_ArenaWidget>();
    Frames(2);
    EXPECT_EQ(GameObject::Find("ArenaWidget"), nullptr);
    EXPECT_EQ(UserProfile::SaveText(), before);
}

TEST_F(ArenaCycle, TheFirstButtonStartsAFullRun) {
    Preferences::DeleteAll();
    UserProfile::SetArenaCoins(0);
    UserProfile::SetArenaProgress(0);
    RunStartedAgo(100 * kHour);
    UI_ArenaWidget* widget = NewWidget();
    widget->Setup();
    EXPECT_EQ(UserProfile::ArenaRemainingSecs(), 48 * kHour);
    EXPECT_FALSE(UI_ArenaWidget::IsFirstArena());
    // Once only: later set-ups follow the cycle.
    RunStartedAgo(50 * kHour);
    NewWidget()->Setup();
    EXPECT_EQ(UserProfile::ArenaRemainingSecs(), -2 * kHour);
    (void)widget;
}

}  // namespace
}  // namespace qm::test
