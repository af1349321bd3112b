// The rules every plain profile value follows when it is set: clamps, caps, the energy time
// stamp, the analytics properties, and which sets save (what the screens are told of each
// change is in notices_test.cpp).
#include "tests/profile/profile_test_support.h"

namespace qm::test {
namespace {

// Checks the profile's plain setters by calling them on the static profile and reading back the
// getter, the stored text, or both. Two tests run tables of function pointers, resetting the
// shared profile before each row, while the others set the few values they need directly. The
// saving test compares the preference text before and after a set, then checks that the publisher
// storage holds the same text. Values set earlier in a test stay in the profile until a reset, so
// the order of statements matters.
class ValueRules : public ProfileTest {};

TEST_F(ValueRules, BalancesClampAtZeroXpDoesNotAndTheXpLevelStopsAt99) {
    // Plain function pointers suffice because the setters and getters are static; a row fits only
    // a value that is set and read as an int.
    struct Case {
        const char* name;
        void (*set)(int);
        int (*get)();
        int given;
        int stored;
    };
    // Rows cover both sides of each rule: gold -5 is stored as 0 but 1234 is kept, while XP -40
    // and level id -7 pass through unchanged because they have no floor.
    const Case cases[] = {
        {"gold", UserProfile::SetGold, UserProfile::Gold, -5, 0},
        {"gems", UserProfile::SetGems, UserProfile::Gems, -1, 0},
        {"dark gold", UserProfile::SetDarkGold, UserProfile::DarkGold, -100, 0},
        {"energy", UserProfile::SetEnergy, UserProfile::Energy, -3, 0},
        {"keys", UserProfile::SetKeys, UserProfile::Keys, -2, 0},
        {"gem keys", UserProfile::SetGemKeys, UserProfile::GemKeys, -2, 0},
        {"super gem keys", UserProfile::SetSuperGemKeys, UserProfile::SuperGemKeys, -2, 0},
        {"dark keys", UserProfile::SetDarkKeys, UserProfile::DarkKeys, -2, 0},
        {"dark gem keys", UserProfile::SetDarkGemKeys, UserProfile::DarkGemKeys, -2, 0},
        {"dark super gem keys", UserProfile::SetDarkSuperGemKeys, UserProfile::DarkSuperGemKeys, -2, 0},
        {"chests opened", UserProfile::SetChestsOpenedCounter, UserProfile::ChestsOpenedCounter, -9, 0},
        {"xp", UserProfile::SetXP, UserProfile::XP, -40, -40},
        {"xp level", UserProfile::SetXPLevel, UserProfile::XPLevel, 150, 99},
        {"xp level at the cap", UserProfile::SetXPLevel, UserProfile::XPLevel, 99, 99},
        {"spirit level", UserProfile::SetSpriterLevel, UserProfile::SpriterLevel, 0, 0},
        {"level id", UserProfile::SetLevelIDLast, UserProfile::LevelIDLast, -7, -7},
        {"gold above 0", UserProfile::SetGold, UserProfile::Gold, 1234, 1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset a row could pass on its predecessor's value: the row that sets XP
        // level 99 follows one that already ended at 99.
        UserProfile::Reset();
        c.set(c.given);
        EXPECT_EQ(c.get(), c.stored);
    }
    // The total paid is a float, so it does not fit the table's int signatures and is checked
    // separately.
    UserProfile::SetTotalPay(-1.0f);
    EXPECT_EQ(UserProfile::TotalPay(), 0.0f);
}

TEST_F(ValueRules, SettingEnergyStampsTheClockEvenWhenTheValueStays) {
    UserProfile::SetEnergy(10);
    EXPECT_EQ(UserProfile::EnergyTime(), Date(2024, 3, 7, 14, 5, 9));
    // Only the clock moves while the energy stays at 10, so a new stamp can come only from the
    // setter running again.
    OrsinaSDK_TimeTool::SetDeviceClock([] { return ClockAt(2024, 3, 8, 9, 0, 1); });
    UserProfile::SetEnergy(10);
    EXPECT_EQ(UserProfile::EnergyTime(), Date(2024, 3, 8, 9, 0, 1));
    // The stamp is stored month first, so 8 March reads 03/08. Finding it in the preference copy
    // also shows that setting an unchanged value still saves.
    EXPECT_NE(PreferenceCopy().find("\"energytimer\":\"03/08/2024 09:00:01\""), std::string::npos);
}

// Every saving set writes the whole text to the preference store and to the publisher
// storage, committed; the sets named as not saving leave both stores as they were, and
// their value goes out with the next save.
TEST_F(ValueRules, SavingAndNotSavingSetters) {
    // The setters take different argument types, so each row wraps its call in a lambda without
    // captures, which converts to a plain function pointer.
    struct Case {
        const char* name;
        void (*set)();
        bool saves;
    };
    // A saving row must set something other than the reset value, since a save is recognised only
    // by the text changing.
    const Case cases[] = {
        {"gold", [] { UserProfile::SetGold(7); }, true},
        {"energy time", [] { UserProfile::SetEnergyTime(Date(2020, 1, 2)); }, true},
        {"now time", [] { UserProfile::SetNowTime("03/07/2024 00:00:00"); }, true},
        {"free card", [] { UserProfile::SetCanGetFreeCardDay(false); }, true},
        {"first pay", [] { UserProfile::SetisGetFirstPay(true); }, true},
        {"first double", [] { UserProfile::SetisGetFirstDouble(true); }, true},
        {"guide flag", [] { UserProfile::SetIsFirstPopDailyTimePayOver(true); }, true},
        {"tutorial flow", [] { UserProfile::SetTutorialFlow(Enums::TutorialFlow::Finished); }, true},
        {"achievements", [] { UserProfile::SetAchievementRecord(Enums::Achievement::Stars20); }, true},
        {"stars last", [] { UserProfile::SetLevelStarLast(3); }, true},
        {"times played", [] { UserProfile::SetTimesPlayed(4); }, true},
        {"total paid", [] { UserProfile::SetTotalPay(30.0f); }, true},
        {"chests opened", [] { UserProfile::SetChestsOpenedCounter(3); }, false},
        {"shoot-up guide", [] { UserProfile::SetIsShootUpGuideOver(2); }, false},
        {"shoot-up pay guide", [] { UserProfile::SetIsShootUpPayGuideOver(true); }, false},
        {"bundle bought", [] { UserProfile::SetBundlePurchased(true); }, false},
        {"dark bundle bought", [] { UserProfile::SetBundlePurchased_Dark(true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::Reset();
        // Writes the reset profile out first, so that any difference seen later comes from the
        // row's own set.
        UserProfile::Save();
        const std::string before = PreferenceCopy();
        c.set();
        const std::string after = PreferenceCopy();
        EXPECT_EQ(after != before, c.saves);
        EXPECT_EQ(PublisherCopy(), after);
        EXPECT_EQ(Preferences::GetString(UserProfile::UserSelfKey), after);
        EXPECT_EQ(Preferences::PendingChanges(), 0);  // committed
        if (!c.saves) {
            UserProfile::SetLevelIDLast(1);  // any saving change carries the value out
            // Equality with the text built from memory shows that the value held back earlier has
            // now been written too.
            EXPECT_EQ(PreferenceCopy(), UserProfile::SaveText());
            EXPECT_NE(PreferenceCopy(), before);
        }
    }
    // Continues from the last row without a reset: the counter alone does not save, and the gold
    // change writes it out, as a quoted number.
    UserProfile::SetChestsOpenedCounter(3);
    UserProfile::SetGold(1);
    EXPECT_NE(PreferenceCopy().find("\"chestsOpenedCounter\":\"3\""), std::string::npos);
}

TEST_F(ValueRules, EnergyCapAndQuickLoot) {
    // The cap is 29 plus the XP level: 29 + 1 = 30 and 29 + 12 = 41.
    UserProfile::SetXPLevel(1);
    EXPECT_EQ(UserProfile::EnergyMax(), 30);
    UserProfile::SetXPLevel(12);
    EXPECT_EQ(UserProfile::EnergyMax(), 41);
    // Quick loot needs a first argument of 3; 1 and 2 are checked to pin the boundary.
    EXPECT_FALSE(UserProfile::LevelProgress(1, true).IsQuickLoot());
    EXPECT_FALSE(UserProfile::LevelProgress(2, true).IsQuickLoot());
    EXPECT_TRUE(UserProfile::LevelProgress(3, true).IsQuickLoot());
    EXPECT_EQ(UserProfile::LevelProgress(), UserProfile::LevelProgress(0, true));
}

}  // namespace
}  // namespace qm::test
