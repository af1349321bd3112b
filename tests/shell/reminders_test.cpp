/*
 * Checks which local reminders are scheduled when the game is paused, and with which texts and
 * delays. The fixture puts the profile into a known state, Make adds the component and runs its
 * first frame, and the engine's pause and resume notices then do the work. Results are read back
 * from LocalNotifications, a static service shared by the tests and the component. Profile,
 * settings and gift stamps must be in place before the pause that schedules.
 */
#include <chrono>
#include <string>
#include <vector>

#include "framework/time/OrsinaSDK_TimeTool.h"

#include "shell/state/PushNotifications.h"
#include "tests/shell/shell_test_support.h"

namespace qm::test {
namespace {

// A player at XP level 3 with a cap of 30 energy (28 + 1 x 2), full energy and both gifts
// ready, and the reminder component on a scene object.
class Reminders : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Tuning::EnergyStartNew = 28;
        UserProfile::SetXPLevel(3);
        UserProfile::SetEnergy(30);
    }
    PushNotifications* Make() {
        auto* p = GameObject::Create("PushNotifications")->AddComponent<PushNotifications>();
        Frames(1);
        return p;
    }
    // The stems' delays in the order they were handed to the service.
    static std::vector<std::pair<std::string, double>> Scheduled() {
        std::vector<std::pair<std::string, double>> out;
        for (const auto& n : LocalNotifications::Scheduled()) out.emplace_back(n.title, n.delaySeconds);
        return out;
    }
    // Takes the hourly gift and the daily chest at the moments that leave them the given
    // seconds on the game clock (3 h and 20 h timers), the clock standing still meanwhile.
    static void StampGifts(int hourlySecs, int dailySecs) {
        // now is read once, so both stamps and the final clock share one base. With 1 s left on
        // the hourly gift the clock goes back 10800 - 1 = 10799 s for the stamp; with -500 it goes
        // back 11300 s, so the gift has been ready for 500 s.
        const auto now = std::chrono::system_clock::now();
        auto at = [](std::chrono::system_clock::time_point t) {
            OrsinaSDK_TimeTool::SetDeviceClock([t] { return t; });
        };
        at(now - std::chrono::seconds(3 * 3600 - hourlySecs));
        UserProfile::ResetHourlyGift();
        at(now - std::chrono::seconds(20 * 3600 - dailySecs));
        UserProfile::ResetDailyGift();
        at(now);
    }
    void TearDown() override {
        // The device clock is static; left in place, the frozen time would reach later tests.
        OrsinaSDK_TimeTool::ResetDeviceClock();
        ShellTest::TearDown();
    }
    static constexpr const char* kEnergy = "Energy is full!";
    static constexpr const char* kGift = "A gift is waiting";
    static constexpr const char* kDaily = "Daily chest";
    static constexpr const char* kComeback = "We miss you!";
};

TEST_F(Reminders, EachReminderHasItsConditionAndDelay) {
    using Set = std::vector<std::pair<std::string, double>>;
    struct Case {
        const char* what;
        int energy, hourlySecs, dailySecs, comeback1;
        Set expected;
    };
    // Energy counts as low below half the cap: 14 < 15 schedules, 15 does not. The delay is the
    // missing points plus one, times 420 s: 14 of 30 gives 17 periods, 7140 s. Gift delays add 60
    // s to the time left, and a gift with 0 or less left gets no reminder. The comebacks come
    // after 3 and 6 days, 3 x 86400 = 259200 s and 518400 s; a first setting of 0 days drops that
    // one.
    const std::vector<Case> cases = {
        {"nothing waiting: only the comeback reminders", 30, 0, 0, 3, {{kComeback, 259200}, {kComeback, 518400}}},
        {"energy 14 of 30: one period more than a full refill", 14, 0, 0, 3,
         {{kEnergy, 420 * 17}, {kComeback, 259200}, {kComeback, 518400}}},
        {"energy 15 of 30 is not below half", 15, 0, 0, 3, {{kComeback, 259200}, {kComeback, 518400}}},
        {"gift with 1 s left, chest with an hour left", 30, 1, 3600, 3,
         {{kGift, 61}, {kDaily, 3660}, {kComeback, 259200}, {kComeback, 518400}}},
        {"gift ready long ago", 30, -500, 0, 3, {{kComeback, 259200}, {kComeback, 518400}}},
        {"first comeback switched off remotely", 0, 10, 20, 0,
         {{kEnergy, 420 * 31}, {kGift, 70}, {kDaily, 80}, {kComeback, 518400}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once; it runs again so that the case starts from the
        // fixture's values and not from those of the case before.
        SetUp();
        UserProfile::SetEnergy(c.energy);
        StampGifts(c.hourlySecs, c.dailySecs);
        RemoteSettings::Set("NotificationComeBackInDays1", Json(c.comeback1));
        Tuning::HandleRemoteUpdate();
        Make();
        // Opened after Make, so the line looked for below has to come from the pause.
        LogCapture log;
        Engine::NotifyPause(true);
        EXPECT_EQ(Scheduled(), c.expected);
        EXPECT_TRUE(log.Contains("NotificationManager: sent notification_comeback"));
    }
}

TEST_F(Reminders, RemindersCarryTheTableTextsAndTheDeviceSettings) {
    RemoteSettings::Set("notification_energy_title", Json("Remote title"));
    UserProfile::SetEnergy(0);
    Make();
    Engine::NotifyPause(true);
    // Energy 0 brings the energy reminder first, then the two comebacks. The assertion guards
    // front() and the indexing up to all[2].
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 3u);
    const LocalNotification& n = LocalNotifications::Scheduled().front();
    EXPECT_EQ(n.title, "Energy is full!") << "the table's text, not the remote override";
    EXPECT_EQ(n.message, "Your heroes are rested and ready for battle.");
    EXPECT_EQ(n.ticker, n.message);
    EXPECT_TRUE(n.sound);
    EXPECT_EQ(n.vibrationPattern, (std::vector<long>{500, 500, 500, 500, 500, 500}));
    EXPECT_EQ(n.lightColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(n.lightOnMs, 1000);
    EXPECT_EQ(n.lightOffMs, 1000);
    EXPECT_EQ(n.smallIcon, "message");
    EXPECT_EQ(n.largeIcon, "app_icon");
    EXPECT_TRUE(n.inexact);
    const auto& all = LocalNotifications::Scheduled();
    EXPECT_NE(all[0].id, all[1].id);
    EXPECT_NE(all[1].id, all[2].id);
    EXPECT_EQ(all[1].title, all[2].title) << "both comeback reminders use one stem";

    // The resume is needed for the new language to show: a second pause on its own would keep the
    // set already scheduled.
    Engine::NotifyPause(false);
    LanguageManager::SetLanguage(LanguageManager::Locations::ChineseSimplified);
    Engine::NotifyPause(true);
    EXPECT_EQ(LocalNotifications::Scheduled().front().title, "体力已回满！");
    EXPECT_EQ(LocalNotifications::Scheduled().back().message, "村庄需要英雄们，快回来看看吧！");
}

TEST_F(Reminders, PausesScheduleOnceAndResumesCancel) {
    Make();
    const int cancelsAtStart = LocalNotifications::CancelCount();
    EXPECT_EQ(cancelsAtStart, 1) << "the first frame clears leftovers from an earlier run";
    Engine::NotifyPause(true);
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 2u);
    const int firstId = LocalNotifications::Scheduled().front().id;
    Engine::NotifyPause(true);  // a repeated pause notice keeps the set
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 2u);
    EXPECT_EQ(LocalNotifications::Scheduled().front().id, firstId);
    Engine::NotifyPause(false);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    Engine::NotifyPause(true);
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 2u) << "a fresh full set after the resume";
    EXPECT_NE(LocalNotifications::Scheduled().front().id, firstId);
    // Four notices add three cancels, in line with the repeated pause leaving its set alone.
    EXPECT_EQ(LocalNotifications::CancelCount(), cancelsAtStart + 3);
}

TEST_F(Reminders, BelowXpLevelThreeNothingIsScheduledOrCancelled) {
    UserProfile::SetXPLevel(2);
    // Energy 0 would call for a reminder at level 3, so the empty schedule is due to the level.
    // The cancel count of 0 shows that the first frame's clearing is skipped too.
    UserProfile::SetEnergy(0);
    Make();
    Engine::NotifyPause(true);
    Engine::NotifyPause(false);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_EQ(LocalNotifications::CancelCount(), 0);
}

TEST_F(Reminders, OpeningFromAReminderIsNotedOnCreation) {
    Make();
    EXPECT_FALSE(PushNotifications::NotificationReturnToReport());
    LocalNotifications::SetOpenedFromNotification(true);
    // A second component is made because the opened flag is taken over at creation.
    Make();
    EXPECT_TRUE(PushNotifications::NotificationReturnToReport());
}

}  // namespace
}  // namespace qm::test
