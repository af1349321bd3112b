// The hourly free gift: one draw and grant per period and side, the clock restarting with it.
#include <gtest/gtest.h>

#include "data/Tuning.h"
#include "profile/UserProfile.h"
#include "results/UI_GiftPopup.h"
#include "shell/state/StateManager.h"
#include "tests/profile/economy_test_support.h"

namespace qm::test {
namespace {

using IT = Enums::ItemType;

// Each test starts at the XP level the gift asks for, with heroes 0 to 2 owned and the possible
// drops set up. The popups are made as plain objects outside a scene, so Grant is tested without
// frames or a view.
class HourlyGift : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        UserProfile::SetXPLevel(Tuning::GiftXpLevelRequirement);
        Own({0, 1, 2});
        UserProfile::SetupPossibleDrops();
    }
    void TearDown() override {
        // The side is static state that outlives a test; left dark, it would decide the side of
        // the next one.
        StateManager::SetDarkMode(false);
        EconomyTest::TearDown();
    }
};

TEST_F(HourlyGift, OneGiftAPeriodAndTheClockRestartsWithIt) {
    struct Side {
        bool dark;
        std::int64_t period;
    };
    // Both sides run on one profile with no time between them. The light pass ends on a gift just
    // claimed, yet the dark pass finds its first one due, so a claim on one side does not use up
    // the other's.
    for (Side side : {Side{false, 3 * kHour}, Side{true, 10 * kHour}}) {
        SCOPED_TRACE(side.dark ? "dark" : "light");
        StateManager::SetDarkMode(side.dark);
        UI_GiftPopup first;
        ASSERT_TRUE(first.Grant()) << "the first gift of the side is due at once";
        EXPECT_NE(first.dropType, IT::None);
        EXPECT_EQ(side.dark ? UserProfile::HourlyGiftSecs_Dark() : UserProfile::HourlyGiftSecs(), side.period);
        // The whole save text is compared, so a refused Grant must leave every saved value as it
        // was, not just the drop's own counter.
        const std::string booked = UserProfile::SaveText();
        UI_GiftPopup again;
        EXPECT_FALSE(again.Grant()) << "shown again within the period";
        EXPECT_EQ(UserProfile::SaveText(), booked);
        // One short of the period is still refused and the last step makes the gift due, so the
        // boundary itself counts as due.
        Advance(side.period - 1);
        EXPECT_FALSE(UI_GiftPopup().Grant());
        Advance(1);
        UI_GiftPopup due;
        EXPECT_TRUE(due.Grant()) << "due when the period is over";
        EXPECT_EQ(side.dark ? UserProfile::HourlyGiftSecs_Dark() : UserProfile::HourlyGiftSecs(), side.period);
        // A clock that jumped far ahead gives one gift, not one per missed period.
        Advance(5 * side.period);
        EXPECT_TRUE(UI_GiftPopup().Grant());
        // The new period runs from the moment of the claim. Counted on from the old due time, four
        // of the five periods just skipped would still be owed and this call would succeed.
        EXPECT_FALSE(UI_GiftPopup().Grant());
    }
}

TEST_F(HourlyGift, TheDrawsBandsByTheDefaultChances) {
    // With no deck hero ready to level up the gold band is empty.
    EXPECT_FLOAT_EQ(UI_GiftPopup::CalculateGoldOdds(), 0);
    std::map<IT, int> light, dark;
    for (bool isDark : {false, true}) {
        StateManager::SetDarkMode(isDark);
        for (int i = 0; i < 2000; ++i) {
            // Eleven hours outlast both the light period of 3 and the dark one of 10, so each pass
            // has a gift due.
            Advance(11 * kHour);
            UI_GiftPopup gift;
            ASSERT_TRUE(gift.Grant());
            ++(isDark ? dark : light)[gift.dropType];
        }
    }
    // Indexing a kind that was never drawn inserts it with 0, so the sum needs no lookup first.
    EXPECT_EQ(dark[IT::Energy] + dark[IT::Gems] + dark[IT::Spice], 0) << "no energy, gems or spices on the dark side";
    // With 2000 draws a share of 0.15 has a standard deviation of about 0.008, so 0.03 leaves well
    // over three of them. Fewer draws would need wider bounds.
    EXPECT_NEAR(light[IT::Key] / 2000.0, 0.15, 0.03);
    EXPECT_NEAR(light[IT::Energy] / 2000.0, 0.175, 0.03);
    EXPECT_NEAR(light[IT::Gems] / 2000.0, 0.125, 0.03);
    EXPECT_NEAR(dark[IT::Key] / 2000.0, 0.15, 0.03);
    EXPECT_NEAR(dark[IT::Material] / 2000.0, 0.2, 0.03);
    // The three dark shares, 0.15, 0.2 and 0.65, add up to 1, so they fill the dark draw; the
    // light ones checked above cover only 0.45 of theirs.
    EXPECT_NEAR(dark[IT::Token] / 2000.0, 0.65, 0.04);
}

TEST_F(HourlyGift, GoldFollowsTheXpBrackets) {
    struct Case {
        // Levels stand in pairs astride a bracket's edge: light gold steps up from 15 to 16 and
        // from 35 to 36, dark gold from 35 to 36 and from 55 to 56.
        bool dark;
        int level, gold;
    };
    // (The XP level stops at 99, below the last bracket, so the 333 of a level past it never comes.)
    for (Case c : {Case{false, 15, 500}, Case{false, 16, 1000}, Case{false, 35, 1000}, Case{false, 36, 2000},
                   Case{false, 99, 2000}, Case{true, 35, 100}, Case{true, 36, 200}, Case{true, 55, 200},
                   Case{true, 56, 400}}) {
        SCOPED_TRACE(std::to_string(c.level) + (c.dark ? " dark" : " light"));
        StateManager::SetDarkMode(c.dark);
        UserProfile::SetXPLevel(c.level);
        // The amount comes from the current side and XP level alone, so both are set before the
        // call and no gift has to be granted.
        EXPECT_EQ(UI_GiftPopup::GetGoldAmount(), c.gold);
    }
}

}  // namespace
}  // namespace qm::test
