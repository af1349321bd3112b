// Month and week cards: the days a purchase runs, the daily claim, the roll-over, older
// saves' day counts, and a card bought again while it runs.
#include "tests/offers/offers_test_support.h"

namespace qm::test {
namespace {

// One row holds a card's save keys and a way to reach its state, so the same test body checks both
// cards. The strings are the names found in players' saves: renaming one in the game would orphan
// stored cards.
struct CardKeys {
    const char* name;
    const char* active;
    const char* claim;
    const char* expiry;
    const char* legacy;
    CardPayState& (*state)();
};
const CardKeys kCards[] = {
    {"month", "isMonthCardPay", "canGetMonthCardDay", "monthCardOverTime", "realyMonthCardDay", &Quillmoor_MonthCardPayDB::State},
    {"week", "isWeekCardPay", "canGetWeekCardDay", "weekCardOverTime", "realyWeekCardDay", &Quillmoor_WeekCardPayDB::State},
};

TEST_F(OffersTest, ACardRunsThirtyDaysWithOneClaimADay) {
    for (const CardKeys& k : kCards) {
        SCOPED_TRACE(k.name);
        // The profile is cleared for each card, so the week card does not start from what the
        // month card wrote.
        ResetProfileWorld();
        CardPayState& card = k.state();
        ClockTo(2025, 3, 10, 8);
        card.Init();
        EXPECT_EQ(Stored(k.active), "False");
        EXPECT_EQ(Stored(k.legacy), "0");
        EXPECT_EQ(Stored(k.claim), "True");
        EXPECT_EQ(Stored(k.expiry), "2025-03-10 08:00:00");
        EXPECT_FALSE(card.Active());

        ClockTo(2025, 3, 10, 15);
        card.Buy(Date(2025, 3, 10, 15));
        // The day of purchase is the first of the 30 and the hour is dropped: 10 March plus 30
        // days is midnight on 9 April.
        EXPECT_EQ(Stored(k.expiry), "2025-04-09 00:00:00");
        EXPECT_TRUE(card.ClaimDaily()) << "claimable on the day of purchase";
        EXPECT_FALSE(card.ClaimDaily()) << "once a day";
        int claimed = 1;
        // Days past 31 stand for April, so 32 is 1 April and 40 is 9 April. The claims are 1 on
        // the purchase day, 21 to the end of March and 8 in April, 30 in all; the try on 9 April
        // must fail.
        for (int day = 11; day <= 31 + 9; ++day) {
            const LocalDateTime now = day <= 31 ? Date(2025, 3, day, 0, 5) : Date(2025, 4, day - 31, 0, 5);
            card.DealNewDay(now);
            if (card.ClaimDaily()) ++claimed;
        }
        EXPECT_EQ(claimed, 30) << "10 March to 8 April";
        EXPECT_FALSE(card.Active()) << "the roll-over on 9 April stops it";
        card.DealNewDay(Date(2025, 4, 10));
        EXPECT_EQ(Stored(k.claim), "True") << "an inactive card's roll-over only opens the claim";
        // The claim flag alone is not enough: it reads True here, yet an inactive card pays
        // nothing.
        EXPECT_FALSE(card.ClaimDaily());
    }
}

TEST_F(OffersTest, ACardBoughtWhileActiveIsExtendedAndKeepsTodaysClaim) {
    CardPayState& card = Quillmoor_MonthCardPayDB::State();
    card.Init();
    card.Buy(Date(2025, 3, 10, 15));
    ASSERT_TRUE(card.ClaimDaily());
    card.Buy(Date(2025, 3, 20, 9));
    // The extension counts from the old expiry; counted from the purchase on 20 March it would end
    // on 19 April.
    EXPECT_EQ(Stored("monthCardOverTime"), "2025-05-09 00:00:00") << "30 days on from 9 April, no paid day lost";
    EXPECT_FALSE(card.ClaimDaily()) << "the second purchase does not open a second claim today";
    card.DealNewDay(Date(2025, 3, 21));
    EXPECT_TRUE(card.ClaimDaily());
}

TEST_F(OffersTest, AnEarlierSavesDayCountBecomesAnExpiryAtTheNextRollOver) {
    Store("isMonthCardPay", "True");
    Store("realyMonthCardDay", "10");
    // The stored expiry is long past, so the card survives only if the day count takes precedence
    // over it.
    Store("monthCardOverTime", "2020-01-01 00:00:00");
    Quillmoor_MonthCardPayDB::Init();
    EXPECT_TRUE(Quillmoor_MonthCardPayDB::getMonthCardPayState());
    EXPECT_TRUE(PaidOfferStates::MonthCardActive()) << "the feature limits see the stored card";
    ClockTo(2025, 6, 1, 0, 1);
    Quillmoor_MonthCardPayDB::DealNewDay();
    // The result fits a count of days already used: 30 less 10 leaves 20, and 1 June plus 20 days
    // is 21 June. The count is then zeroed so that it is not converted twice.
    EXPECT_EQ(Stored("monthCardOverTime"), "2025-06-21 00:00:00");
    EXPECT_EQ(Stored("realyMonthCardDay"), "0");
    EXPECT_TRUE(Quillmoor_MonthCardPayDB::getMonthCardPayState());

    Store("monthCardOverTime", "soon");
    ClockTo(2025, 6, 2, 0, 1);
    Quillmoor_MonthCardPayDB::DealNewDay();
    EXPECT_TRUE(Quillmoor_MonthCardPayDB::getMonthCardPayState()) << "an unreadable expiry takes no paid day away";
    // The unreadable text is kept under a key of its own, so the stored value is not lost.
    EXPECT_EQ(Stored("monthCardOverTime_unread"), "soon");
}

TEST_F(OffersTest, ARepeatedCardOrderExtendsTheCardOnce) {
    Quillmoor_MonthCardPayDB::Init();
    ClockTo(2025, 3, 10, 15);
    // The order id decides whether the grant runs, so the second pass with the same id leaves the
    // expiry alone, while a new id adds another 30 days.
    for (int i = 0; i < 2; ++i) OfferOrders::Apply("order-1", [] { Quillmoor_MonthCardPayDB::BuyMonthCard(); });
    EXPECT_EQ(Stored("monthCardOverTime"), "2025-04-09 00:00:00");
    OfferOrders::Apply("order-2", [] { Quillmoor_MonthCardPayDB::BuyMonthCard(); });
    EXPECT_EQ(Stored("monthCardOverTime"), "2025-05-09 00:00:00");
}

}  // namespace
}  // namespace qm::test
