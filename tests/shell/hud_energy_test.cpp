#include <cstdint>
#include <string>
#include <vector>

#include "tests/reporting/report_views.h"
#include "platform/core/Log.h"
#include "tests/shell/hud_test_support.h"

namespace qm::test {
namespace {

constexpr std::int64_t kPeriod = 420;

class HudEnergyTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Tuning::EnergyFillerSecs = static_cast<int>(kPeriod);
        Tuning::EnergyStartNew = 30;
        Tuning::XpRewardEnergyCap = 1;
    }
    // A player who left with `energy`, the stored time `ago` seconds before now, returns: the
    // bar is made and runs its first frame (no time passes).
    UI_HUD* Return(int energy, std::int64_t ago) {
        UserProfile::SetEnergy(energy);
        UserProfile::SetEnergyTime(Now(-ago));
        UI_HUD* hud = UI_HUDTemplate::Create(root_);
        Engine::Frame(0);
        Engine::Frame(0);
        return hud;
    }
    static std::int64_t StoredAgo() { return Now().MillisecondsSince(UserProfile::EnergyTime()) / 1000; }
    static std::vector<EnergyReport> Reports() {
        return ReportViews::EnergyReports();
    }
    static std::string Countdown(const UI_HUD& hud) {
        if (!hud.IsEnergyTimerRunning() || !Shown(hud.energyTimerLabels.front())) return "-";
        return Text(hud.energyTimerLabels.front());
    }
};

TEST_F(HudEnergyTest, ReturningAfterAnAbsenceRegeneratesOnTheGameClock) {
    struct Case {
        const char* name;
        int energy;
        std::int64_t ago;  // stored energy time, seconds before now (negative: in the future)
        int expectEnergy;
        std::int64_t expectAgo;  // stored energy time afterwards
        const char* countdown;   // "-": no countdown runs
        int reported;            // the one natural-energy report's change, 0 for none
    };
    const std::vector<Case> cases = {
        {"3 periods and 100 s, 10 of 30", 10, 3 * kPeriod + 100, 13, 100, "5:20", 3},
        {"less than a period", 10, 200, 10, 200, "3:40", 0},
        {"exactly one period", 10, kPeriod, 11, 0, "7:00", 1},
        {"59 s left", 10, kPeriod - 59, 10, kPeriod - 59, "0:59", 0},
        {"one below the cap, a day away", 29, 86400, 30, 0, "-", 1},
        {"many below the cap, a day away: capped in one report", 12, 86400, 30, 0, "-", 18},
        {"at the cap", 30, 5000, 30, 5000, "-", 0},
        {"above the cap (bought)", 45, 5000, 45, 5000, "-", 0},
        {"stored time in the future", 10, -600, 11, 0, "7:00", 1},
        {"stored time in the future, one below the cap", 29, -600, 30, 0, "-", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::Reset();
        UserProfile::SetXPLevel(1);
        Quillmoor_DataUpLoading::Reset();
        UI_HUD* hud = Return(c.energy, c.ago);
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(UserProfile::Energy(), c.expectEnergy);
        EXPECT_EQ(StoredAgo(), c.expectAgo);
        EXPECT_EQ(Countdown(*hud), c.countdown);
        if (c.reported == 0) {
            EXPECT_TRUE(Reports().empty());
        } else {
            ASSERT_EQ(Reports().size(), 1u);
            EXPECT_EQ(Reports()[0].changeNum, c.reported);
            EXPECT_EQ(Reports()[0].beforeChangeNum, c.energy);
            EXPECT_EQ(Reports()[0].afterChangeNum, c.expectEnergy);
            EXPECT_EQ(Reports()[0].costId, DataUpEnums::CostPotID::None);
            EXPECT_EQ(Reports()[0].additionId, DataUpEnums::AddPotID::NatureTime);
        }
        DestroyImmediate(&hud->gameObject());
    }
}

TEST_F(HudEnergyTest, ALaterReturnFindsTheCountdownWhereItWas) {
    UI_HUD* hud = Return(10, 3 * kPeriod + 100);
    ASSERT_EQ(Countdown(*hud), "5:20");
    DestroyImmediate(&hud->gameObject());
    Run(10);
    hud = Return(UserProfile::Energy(), StoredAgo());
    EXPECT_EQ(UserProfile::Energy(), 13);
    EXPECT_EQ(Countdown(*hud), "5:10");
    EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(HudEnergyTest, TheCountdownAddsOneEnergyPerPeriodUpToTheCap) {
    UI_HUD* hud = Return(30, 0);
    EXPECT_EQ(Countdown(*hud), "-");
    UserProfile::SetEnergy(28);  // spending from a full bar starts a full period
    Engine::Frame(0);
    const LocalDateTime start = Now();
    EXPECT_EQ(Countdown(*hud), "7:00");

    Run(100);
    EXPECT_EQ(Countdown(*hud), "5:20");
    Run(320);
    EXPECT_EQ(Countdown(*hud), "0:00");  // the period ends with this tick; the next one adds
    EXPECT_EQ(UserProfile::Energy(), 28);
    Run(0.5);
    EXPECT_EQ(UserProfile::Energy(), 29);
    EXPECT_EQ(Countdown(*hud), "7:00");
    EXPECT_EQ(UserProfile::EnergyTime(), start.AddMilliseconds(kPeriod * 1000));  // the period's boundary
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].changeNum, 1);
    EXPECT_EQ(Reports()[0].beforeChangeNum, 28);
    EXPECT_EQ(Reports()[0].afterChangeNum, 29);

    Run(kPeriod);
    EXPECT_EQ(UserProfile::Energy(), 30);
    EXPECT_FALSE(hud->IsEnergyTimerRunning());
    EXPECT_FALSE(Shown(hud->energyTimerLabels.front()));
    Run(2 * kPeriod);
    EXPECT_EQ(UserProfile::Energy(), 30);
    EXPECT_EQ(Reports().size(), 2u);
}

TEST_F(HudEnergyTest, EnergyAtOrAboveTheCapIsNeitherAddedToNorCut) {
    UI_HUD* hud = Return(29, 100);
    ASSERT_EQ(Countdown(*hud), "5:20");
    UserProfile::SetEnergy(30);  // a gift reaches the cap: the countdown goes on to the period's end
    Engine::Frame(0);
    EXPECT_TRUE(hud->IsEnergyTimerRunning());
    Run(321);
    EXPECT_EQ(UserProfile::Energy(), 30);
    EXPECT_FALSE(hud->IsEnergyTimerRunning());
    EXPECT_TRUE(Reports().empty());

    UserProfile::SetEnergy(20);
    Engine::Frame(0);
    ASSERT_TRUE(hud->IsEnergyTimerRunning());
    UserProfile::SetEnergy(45);  // bought above the cap while a period runs
    Engine::Frame(0);
    Run(3 * kPeriod);
    EXPECT_EQ(UserProfile::Energy(), 45);
    EXPECT_FALSE(hud->IsEnergyTimerRunning());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(HudEnergyTest, SpendingDuringACountdownKeepsItsEnd) {
    UI_HUD* hud = Return(30, 0);
    UserProfile::SetEnergy(25);
    Engine::Frame(0);
    Run(120);
    ASSERT_EQ(Countdown(*hud), "5:00");
    UserProfile::SetEnergy(20);
    Engine::Frame(0);
    Run(0.5);
    EXPECT_EQ(Countdown(*hud), "5:00");
    EXPECT_EQ(StoredAgo(), 0);  // the energy setter stamps every change
}

TEST_F(HudEnergyTest, AResyncOfTheClockMovesTheCountdown) {
    UI_HUD* hud = Return(10, 100);
    ASSERT_EQ(Countdown(*hud), "5:20");

    // The application was away 1,000 s: the next answer catches the clock up; one tick adds
    // every period that ended meanwhile.
    server_->AdvanceTime(1000 * 1000);
    Quillmoor_LoadTime::Instance()->LoadTime();
    ASSERT_TRUE(SettleRequests());
    Run(0.5);
    EXPECT_EQ(Countdown(*hud), "0:00");  // past the end: the next tick adds
    Run(0.5);
    EXPECT_EQ(UserProfile::Energy(), 12);
    EXPECT_EQ(Countdown(*hud), "2:39");
    EXPECT_EQ(Reports().size(), 2u);

    // An answer earlier than the clock moves the countdown back with it. (The energy changes
    // above check the regeneration once more on the next frame; that frame comes first, as
    // a stored time that the clock then falls behind would count as a period of its own.)
    Engine::Frame(0);
    server_->AdvanceTime(-301 * 1000);
    Quillmoor_LoadTime::Instance()->LoadTime();
    ASSERT_TRUE(SettleRequests());
    Run(0.5);
    EXPECT_EQ(UserProfile::Energy(), 12);
    EXPECT_EQ(Countdown(*hud), "7:40");
}

TEST_F(HudEnergyTest, TheEnergyCounterAlternatesItsValueWithTheCountdown) {
    UI_HUD* hud = Return(20, 0);
    ASSERT_TRUE(hud->IsEnergyTimerRunning());
    EXPECT_FLOAT_EQ(hud->energyFader->Alpha(), 1);
    EXPECT_FLOAT_EQ(hud->energyTimerFader->Alpha(), 0);
    Run(13.75);
    EXPECT_FLOAT_EQ(hud->energyFader->Alpha(), 0);
    EXPECT_FLOAT_EQ(hud->energyTimerFader->Alpha(), 1);
    EXPECT_EQ(Text(hud->energyTimerLabels[1]), "6:47");
    Run(4);
    EXPECT_FLOAT_EQ(hud->energyFader->Alpha(), 1);
    EXPECT_FLOAT_EQ(hud->energyTimerFader->Alpha(), 0);
}

TEST_F(HudEnergyTest, APeriodThatIsNotPositiveStopsRegenerationWithALogLine) {
    Tuning::EnergyFillerSecs = 0;
    LogCapture log;
    UI_HUD* hud = Return(10, 5000);
    EXPECT_EQ(UserProfile::Energy(), 10);
    EXPECT_FALSE(hud->IsEnergyTimerRunning());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ENERGY PERIOD IS NOT POSITIVE"));
}

TEST(HudCountdownText, MinutesAndTwoDigitSeconds) {
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "0:00"}, {59, "0:59"}, {60, "1:00"}, {320, "5:20"}, {420, "7:00"}, {600, "10:00"}, {3600, "60:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(UI_HUD::CountdownText(seconds), text) << seconds;
}

}  // namespace
}  // namespace qm::test
