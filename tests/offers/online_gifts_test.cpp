// The dormant online gifts, as they work once entered: the online-time accounting on the
// device clock, one unlock per accounting, and the countdown text.
#include "offers/catalogue/tables/Quillmoor_OnLineDB.h"
#include "tests/offers/offers_test_support.h"

namespace qm::test {
namespace {

using O = Quillmoor_OnLineDB;

TEST_F(OffersTest, OnlineGiftCountdownTexts) {
    struct Case {
        std::int64_t ms;
        const char* text;
    };
    for (const Case& c : {Case{0, "00:00:00"}, Case{-5, "00:00:00"}, Case{61000, "00:01:01"}, Case{3600000, "01:00:00"},
                          Case{90000000, "25:00:00"}, Case{59999, "00:00:59"}}) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(O::FormatTimeHMS(c.ms), c.text);
    }
}

TEST_F(OffersTest, OnlineTimeCountsOnlyWhilePlayingAndUnlocksOneGiftPerAccounting) {
    O::ResetForTests();
    Store(O::kState, "0");
    ClockTo(2026, 2, 1, 10);
    O::Init();
    ASSERT_EQ(O::GetOnLineReWardCountByID(), 4);
    EXPECT_EQ(Stored(O::kState), R"({"1":"0","2":"0","3":"0","4":"0"})") << "a stored 0 is a fresh object";
    EXPECT_EQ(O::GetNowPivarimOnLineTime(), 0);
    EXPECT_EQ(O::GetStateAllOnLineReward(), 0);

    // Twenty minutes online: gifts 1 (5 min) and 2 (15 min) are due, one unlock makes only 1 claimable.
    ClockTo(2026, 2, 1, 10, 20);
    O::SaveOnLineData(false);
    EXPECT_EQ(O::GetNowPivarimOnLineTime(), 20 * 60000);
    EXPECT_EQ(O::GetSimpleStateOnLineReward(1), 1);
    EXPECT_EQ(O::GetSimpleStateOnLineReward(2), 0);
    EXPECT_EQ(O::GetStateAllOnLineReward(), 1);
    O::setOnLineReWard(1, 2);
    ClockTo(2026, 2, 1, 10, 21);
    O::SaveOnLineData(false);
    EXPECT_EQ(O::GetSimpleStateOnLineReward(2), 1);

    // A day away, then back in: the time away is not counted.
    ClockTo(2026, 2, 2, 10, 21);
    O::SaveOnLineData(true);
    EXPECT_EQ(O::GetNowPivarimOnLineTime(), 21 * 60000);
    // A device clock set back takes nothing away.
    ClockTo(2026, 2, 2, 9);
    O::SaveOnLineData(false);
    EXPECT_EQ(O::GetNowPivarimOnLineTime(), 21 * 60000);
    O::setOnLineReWard(9, 1);
    EXPECT_EQ(O::GetSimpleStateOnLineReward(9), 0) << "an id without an entry is not written";
}

}  // namespace
}  // namespace qm::test
