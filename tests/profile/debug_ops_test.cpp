/*
 * Runs four debug operations on a staged profile and checks what each one changes, what it leaves
 * alone and how many saves it writes. They sit in a table of name, call and check; the loop stages
 * the profile, notes the save counter, makes the call and then checks. The profile is reached
 * through static calls and carries over from case to case, so it is staged again for each. A
 * second test covers the advance that is asked not to save.
 */
#include <functional>
#include <string>

#include "tests/profile/economy_test_support.h"

namespace qm::test {
namespace {

using Class = Enums::HeroClass;

// The debug resets of the amulets, the arena and the bundle history: each changes exactly
// its own part of the profile and writes one save.
class DebugOps : public EconomyTest {};

// Each check pairs the values a call has to change with at least one it must not touch, so a reset
// that reaches too far fails too.
TEST_F(DebugOps, EachResetClearsItsPartAndSavesOnce) {
    struct Case {
        const char* name;
        std::function<void()> op;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"DEBUG_RESET_AMULETS", [] { UserProfile::DEBUG_RESET_AMULETS(); },
         [] {
             // The cleared level is -1, not 0: the staged levels 7, 0 and 12 all have to end
             // there.
             for (Class c : {Class::Royal, Class::Pirate, Class::Undead})
                 EXPECT_EQ(UserProfile::GetAmuletRawLevel(c), -1) << Enums::ToString(c);
             EXPECT_EQ(UserProfile::ArenaCoins(), 70);
         }},
        {"DEBUG_reset_arena", [] { UserProfile::DEBUG_reset_arena(); },
         [] {
             EXPECT_EQ(UserProfile::ArenaCoins(), 0);
             EXPECT_EQ(UserProfile::ArenaProgress(), 0);
             EXPECT_EQ(UserProfile::ArenaLevelProgress(), 0);
             EXPECT_EQ(UserProfile::ArenaKeys(), 2) << "the keys are not part of the reset";
             EXPECT_EQ(UserProfile::GetAmuletRawLevel(Class::Royal), 7);
         }},
        {"DEBUG_advanceArena", [] { UserProfile::DEBUG_advanceArena(true); },
         [] {
             EXPECT_EQ(UserProfile::ArenaProgress(), 5);
             EXPECT_EQ(UserProfile::ArenaLevelProgress(), 3) << "the floor stays";
         }},
        {"DEBUG_CLEAN_BUNDLES", [] { UserProfile::DEBUG_CLEAN_BUNDLES(); },
         [] {
             EXPECT_TRUE(UserProfile::BundleHistory(false).empty());
             EXPECT_TRUE(UserProfile::BundleHistory(true).empty());
             EXPECT_TRUE(UserProfile::isStarterPackAvailable(false));
             EXPECT_TRUE(UserProfile::isStarterPackAvailable(true));
             EXPECT_EQ(UserProfile::ArenaProgress(), 4);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A played profile: amulets of three classes, an arena under way, bundles offered
        // after the starter packs.
        UserProfile::SetAmuletRawLevel(Class::Royal, 7);
        UserProfile::SetAmuletRawLevel(Class::Pirate, 0);
        UserProfile::SetAmuletRawLevel(Class::Undead, 12);
        UserProfile::SetArenaCoins(70);
        UserProfile::SetArenaProgress(4);
        UserProfile::SetArenaLevelProgress(3);
        UserProfile::SetArenaKeys(2);
        UserProfile::AddFigToBundleHistory(5, false);
        UserProfile::AddFigToBundleHistory(44, true);
        UserProfile::PurchaseStarterBundle(false, false, false);
        UserProfile::PurchaseStarterBundle(true, false, false);
        ASSERT_FALSE(UserProfile::isStarterPackAvailable(false));

        // Read after the staging, so that saves made by the setters above do not count towards the
        // one expected of the call.
        const int saves = UserProfile::SavesWritten();
        c.op();
        EXPECT_EQ(UserProfile::SavesWritten(), saves + 1);
        c.check();
    }
}

TEST_F(DebugOps, CountingABeatenArenaSavesOnlyWhenAsked) {
    UserProfile::SetArenaProgress(1);
    const int saves = UserProfile::SavesWritten();
    UserProfile::DEBUG_advanceArena(false);
    EXPECT_EQ(UserProfile::ArenaProgress(), 2);
    EXPECT_EQ(UserProfile::SavesWritten(), saves);
}

}  // namespace
}  // namespace qm::test
