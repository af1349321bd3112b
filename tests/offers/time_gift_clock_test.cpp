// The lobby's clock of the time-limited gifts: the gift ending first is shown, a bought or
// ended gift gives way to the next one, the clock hides with no time left anywhere, and the
// registered gifts count down by the frames' time while it runs.
#include "offers/popups/timegift/Quillmoor_TimeGiftPayIcon.h"
#include "platform/ui/Label.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "tests/offers/offer_popup_test_support.h"
#include "tests/shell/server_clock_support.h"

namespace qm::test {
namespace {

using Clock = Quillmoor_TimeGiftPayIcon;

constexpr std::int64_t kServer = 1719900000000;  // 2024-07-02 06:00:00 UTC

// The lobby's clock under the game clock as the game runs it: set by the publisher's time
// service, counting the frames' time.
class TimeGiftClockTest : public OfferPopupTest {
protected:
    void SetUp() override {
        OfferPopupTest::SetUp();
        server = std::make_unique<TimeServer>();
        server->AnswerTime(kServer);
        gameClock = Quillmoor_LoadTime::Create().Get();
        ASSERT_TRUE(SettleRequests());
        ASSERT_TRUE(gameClock->IsSynced());
        clock = Clock::Build(*Find("UI Root"));
        Frames(1);
    }
    void TearDown() override {
        server.reset();
        OfferPopupTest::TearDown();
    }
    std::string Shown() const {
        GameObject* o = clock->clock.Get();
        if (!o || !o->ActiveInHierarchy()) return "hidden";
        return clock->ClockLabels.front().Get()->Text();
    }
    // The clock asks the server again, which answers `seconds` after the time it gave at first
    // (the game clock counted a few seconds of frames since: the resync is a jump forward).
    void ResyncTo(double seconds) {
        server->AnswerTime(kServer + static_cast<std::int64_t>(seconds * 1000));
        gameClock->LoadTime();
        ASSERT_TRUE(SettleRequests());
    }
    std::unique_ptr<TimeServer> server;
    Quillmoor_LoadTime* gameClock = nullptr;
    Clock* clock = nullptr;
};

TEST(TimeGiftClockText, ShowsTheDaysHoursMinutesAndSecondsButNoDays) {
    const std::pair<double, const char*> cases[] = {
        {5 * 3600 + 7 * 60 + 9, "05:07:09"}, {26 * 3600, "02:00:00"}, {59.9, "00:00:59"}, {0, "00:00:00"},
        {-30, "00:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Clock::ClockText(seconds), text) << seconds;
}

TEST_F(TimeGiftClockTest, ShowsTheGiftEndingFirstThenTheNextOne) {
    EXPECT_EQ(Shown(), "hidden") << "nothing registered";
    clock->AddCountDownTime("GoldGradePay", 3600);
    clock->AddCountDownTime("SpriterRainPay", 1800);
    Frames(2);
    EXPECT_EQ(clock->NowTimeDownName(), "SpriterRainPay");
    EXPECT_EQ(Shown(), "00:29:59");
    // Bought: the gold gift from the next refresh on.
    clock->RemoveCountDownTime("SpriterRainPay");
    Frames(Seconds(1.1f));
    EXPECT_EQ(clock->NowTimeDownName(), "GoldGradePay");
    EXPECT_EQ(Shown().substr(0, 5), "00:59");
    clock->RemoveCountDownTime("no such gift");
    EXPECT_EQ(clock->NowTimeDownName(), "GoldGradePay") << "an absent name only repeats the choice";
}

TEST_F(TimeGiftClockTest, ReRegisteringReplacesTheTimeAndAnEndedGiftIsNeverShown) {
    clock->AddCountDownTime("EvoGradePay", 0);
    Frames(Seconds(1.1f));
    EXPECT_EQ(Shown(), "hidden") << "a gift with no time left is registered but not shown";
    clock->AddCountDownTime("EvoGradePay", 90);
    Frames(Seconds(1.1f));
    EXPECT_EQ(clock->NowTimeDownName(), "EvoGradePay");
    EXPECT_EQ(Shown().substr(0, 5), "00:01");

    // The shown gift runs out while another still has time: the clock switches without hiding.
    clock->AddCountDownTime("GoldGradePay", 3);
    clock->AddCountDownTime("EvoGradePay", 10);
    EXPECT_EQ(clock->NowTimeDownName(), "GoldGradePay");
    Frames(Seconds(4.2f));
    EXPECT_EQ(clock->NowTimeDownName(), "EvoGradePay");
    EXPECT_NE(Shown(), "hidden");
    Frames(Seconds(8));
    EXPECT_EQ(Shown(), "hidden") << "no gift has time left";
    EXPECT_FALSE(clock->Running());
    EXPECT_EQ(clock->NowTimeDownName(), "EvoGradePay") << "the last one shown is kept";
}

// Every registered gift counts down by the frames' time, not only the one shown: when the shown
// one goes, the next shows with the time the frames took off it too.
TEST_F(TimeGiftClockTest, CountsEveryRegisteredGiftDownByTheFramesTime) {
    clock->AddCountDownTime("SpriterRainPay", 30);
    clock->AddCountDownTime("EvoGradePay", 20.5);
    EXPECT_EQ(clock->NowTimeDownName(), "EvoGradePay");
    Frames(Seconds(2.1f));
    EXPECT_EQ(Shown(), "00:00:18") << "refreshed a second of frames after the last";
    EXPECT_NEAR(clock->NowTimeDown(), 18.4, 0.05);
    clock->RemoveCountDownTime("EvoGradePay");
    EXPECT_EQ(clock->NowTimeDownName(), "SpriterRainPay");
    EXPECT_NEAR(clock->NowTimeDown(), 27.9, 0.05);
}

}  // namespace
}  // namespace qm::test
