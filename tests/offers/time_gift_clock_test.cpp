// The lobby's clock of the time-limited gifts: the gift ending first is shown, a bought or
// ended gift gives way to the next one, and the clock hides with no time left anywhere.
#include "offers/popups/timegift/Quillmoor_TimeGiftPayIcon.h"
#include "platform/ui/Label.h"
#include "tests/offers/offer_popup_test_support.h"

namespace qm::test {
namespace {

using Clock = Quillmoor_TimeGiftPayIcon;

class TimeGiftClockTest : public OfferPopupTest {
protected:
    void SetUp() override {
        OfferPopupTest::SetUp();
        clock = Clock::Build(*Find("UI Root"));
        Frames(1);
    }
    std::string Shown() const {
        GameObject* o = clock->clock.Get();
        if (!o || !o->ActiveInHierarchy()) return "hidden";
        return clock->ClockLabels.front().Get()->Text();
    }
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

}  // namespace
}  // namespace qm::test
