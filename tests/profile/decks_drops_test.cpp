// Teams and loot periods: the repair of a lost light or dark team from the strongest heroes,
// the team a battle gets (never fewer than three heroes), and the loot periods of the three
// books with their resets.
#include "data/HeroDB.h"
#include "profile/ProfileState.h"
#include "tests/profile/progress_test_support.h"

namespace qm::test {
namespace {

using ST = Enums::StageType;
using LM = Enums::LevelMode;

class Decks : public ProgressTest {};

TEST_F(Decks, ALostTeamIsRebuiltFromTheStrongestUnlockedHeroes) {
    // Heroes 0, 1 and 2 are owned; 1 and 2 are grown well beyond 0.
    UserProfile::SetHeroProgress(1, {3, 60});
    UserProfile::SetHeroProgress(2, {2, 40});
    UserProfile::SetHeroProgress(5, {1, 1});
    HeroDB::UpdateStats(UserProfile::GetHeroProgress());
    ASSERT_GT(HeroDB::GetData(1)->PowerAmu(), HeroDB::GetData(2)->PowerAmu());
    ASSERT_GT(HeroDB::GetData(2)->PowerAmu(), HeroDB::GetData(0)->PowerAmu());
    Profile().deck.clear();
    EXPECT_EQ(SavesOf([] { EXPECT_EQ(UserProfile::Deck().front(), 1); }), 1);
    const std::vector<int> deck = UserProfile::Deck();
    ASSERT_EQ(deck.size(), 4u);
    EXPECT_EQ(std::vector<int>(deck.begin(), deck.begin() + 2), (std::vector<int>{1, 2}));

    // A dark team with no dark hero stays empty, on every read.
    Profile().darkdeck.clear();
    EXPECT_TRUE(UserProfile::DarkDeck().empty());
    EXPECT_TRUE(UserProfile::DarkDeck().empty());
    // The arena team is never repaired.
    EXPECT_TRUE(UserProfile::ArenaDeck().empty());
}

TEST_F(Decks, ATeamOfFewerThanThreeHeroesNeverReachesABattle) {
    struct Case {
        const char* name;
        bool arena, dark;
        std::vector<int> light, darkDeck, arenaDeck;
        std::vector<int> expected;
    };
    const std::vector<int> fillers(5, 99);
    const Case cases[] = {
        {"light team of three", false, false, {0, 1, 2}, fillers, {}, {0, 1, 2}},
        {"light team of two", false, false, {0, 1}, fillers, {}, {}},
        {"dark team of fillers", false, true, {0, 1}, fillers, {}, fillers},
        {"dark team of two", false, true, {0, 1, 2}, {63, 64}, {}, {}},
        {"empty arena team", true, false, {0, 1, 2}, fillers, {}, {}},
        {"arena team of four", true, true, {0}, {}, {0, 1, 2, 4}, {0, 1, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession::DarkMode = c.dark;
        Profile().deck = c.light;
        Profile().darkdeck = c.darkDeck;
        Profile().arenadeck = c.arenaDeck;
        EXPECT_EQ(UserProfile::GetBattleDeck(c.arena), c.expected);
    }
}

class LootPeriods : public ProgressTest {
protected:
    // The game clock stands at 2024-03-07 14:05:09.
    static LocalDateTime Now() { return Date(2024, 3, 7, 14, 5, 9); }
    static void TakeAllDrops(UserProfile::Book& book) {
        for (auto& [stage, records] : book)
            for (auto& r : records) r.DropAvailable = false;
    }
    static bool AllAvailable(const UserProfile::Book& book) {
        for (const auto& [stage, records] : book)
            for (const auto& r : records)
                if (!r.DropAvailable) return false;
        return true;
    }
};

// Taking a level's drop and refreshing it change the stored record, which the save then
// holds, with one save each; a level the book does not hold changes and saves nothing.
TEST_F(LootPeriods, ADropIsTakenAndRefreshedOnTheStoredRecord) {
    UserProfile::SetLevelProgress(Enums::ModeType::Light, ST::Forest, Cleared(3));
    GameSession::CurrentStage = ST::Forest;
    GameSession::CurrentLevelIndex = 1;
    EXPECT_EQ(SavesOf([] { EXPECT_TRUE(UserProfile::ClaimDrop(ST::Forest, 1)); }), 1);
    EXPECT_FALSE(UserProfile::GetCurrentLevelProgress().DropAvailable);
    EXPECT_TRUE(Profile().levelProgressLight.at(ST::Forest)[0].DropAvailable);
    EXPECT_NE(PreferenceCopy().find("\"subLevels\":\",3,True_,3,False_,3,True_\""), std::string::npos)
        << PreferenceCopy().substr(PreferenceCopy().find("\"subLevels\""), 60);
    EXPECT_EQ(SavesOf([] { EXPECT_TRUE(UserProfile::RefreshDrop(ST::Forest, 1)); }), 1);
    EXPECT_TRUE(UserProfile::GetCurrentLevelProgress().DropAvailable);
    LogCapture log;
    EXPECT_EQ(SavesOf([] {
                  EXPECT_FALSE(UserProfile::ClaimDrop(ST::Forest, 3));
                  EXPECT_FALSE(UserProfile::RefreshDrop(ST::Beach, 0));
              }),
              0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ClaimDrop: no level 3"));
}

TEST_F(LootPeriods, APeriodIsResetOnceItHasRunOut) {
    struct Case {
        const char* name;
        LocalDateTime stamp;
        int left;
        bool reset;
    };
    const Case cases[] = {
        {"exactly 0 s left", Now().AddSeconds(-8 * 3600), 0, false},
        {"1 s over", Now().AddSeconds(-8 * 3600 - 1), -1, true},
        {"the fraction of a second is cut", Now().AddMilliseconds(-8 * 3600 * 1000 - 999), 0, false},
        {"30 hours old", Now().AddSeconds(-30 * 3600), -22 * 3600, true},
        {"the clock before the stamp", Now().AddSeconds(3600), 9 * 3600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::SetLevelProgress(Enums::ModeType::Light, ST::Forest, Cleared(3));
        TakeAllDrops(Profile().levelProgressLight);
        Profile().dropTime = c.stamp;
        Profile().refreshCounter.Set(7, 2);
        Profile().marketSlots.reset();
        GameSession::SelectedLevelDrop = static_cast<Enums::LevelDrop>(7);
        ASSERT_EQ(UserProfile::GetLootRefreshCounter(), 2);
        EXPECT_EQ(UserProfile::RefreshSecs(), c.left);
        UserProfile::CheckForLootRefresh();
        EXPECT_EQ(AllAvailable(Profile().levelProgressLight), c.reset);
        EXPECT_EQ(Profile().dropTime, c.reset ? Now() : c.stamp);
        EXPECT_EQ(Profile().refreshCounter.Empty(), c.reset);
        EXPECT_EQ(UserProfile::GetLootRefreshCounter(), c.reset ? 0 : 2);
        EXPECT_EQ(Profile().marketSlots.has_value(), c.reset);  // the light market rolled again
    }
}

TEST_F(LootPeriods, EachBookHasItsOwnPeriodAndGate) {
    const LocalDateTime old = Now().AddSeconds(-100 * 3600);
    UserProfile::SetLevelProgress(Enums::ModeType::Dark, ST::Forest, Cleared(2));
    UserProfile::SetLevelProgress(Enums::ModeType::Normal, ST::Forest, Cleared(2));
    TakeAllDrops(Profile().levelProgressDark);
    TakeAllDrops(Profile().levelProgressNormal);
    Profile().dropTime = Now();
    Profile().darkDropTime = old;
    Profile().normalDropTime = old;
    EXPECT_EQ(UserProfile::RefreshDarkSecs(), 20 * 3600 - 100 * 3600);
    EXPECT_EQ(UserProfile::RefreshSecsForLevelMode(LM::Difficult), 0);
    EXPECT_EQ(UserProfile::RefreshSecsForLevelMode(LM::Normal), UserProfile::RefreshNormalSecs());

    // Dark mode locked and the "Normal" switch off: neither resets.
    NormalSwitch(false);
    ASSERT_FALSE(UserProfile::IsDarkModeUnlocked());
    UserProfile::CheckForLootRefresh();
    EXPECT_EQ(Profile().darkDropTime, old);
    EXPECT_EQ(Profile().normalDropTime, old);

    // Open both gates: each book resets on its own; the Normal book rolls no market.
    UserProfile::SetTutorialMomentState(Enums::TutorialMoment::DarkModeIntro);
    NormalSwitch(true);
    Profile().darkMarketSlots.reset();
    Profile().marketSlots.reset();
    UserProfile::CheckForLootRefresh();
    EXPECT_EQ(Profile().darkDropTime, Now());
    EXPECT_EQ(Profile().normalDropTime, Now());
    EXPECT_TRUE(AllAvailable(Profile().levelProgressDark));
    EXPECT_TRUE(AllAvailable(Profile().levelProgressNormal));
    EXPECT_TRUE(Profile().darkMarketSlots.has_value());
    EXPECT_FALSE(Profile().marketSlots.has_value());
}

TEST_F(LootPeriods, TheTutorialResetRollsNoMarketAndEveryResetSavesOnce) {
    Profile().marketSlots.reset();
    Profile().dropTime = Now().AddSeconds(-3600);
    EXPECT_EQ(SavesOf([] { UserProfile::ResetLootTimer(true); }), 1);
    EXPECT_EQ(Profile().dropTime, Now());
    EXPECT_FALSE(Profile().marketSlots.has_value());
    EXPECT_EQ(SavesOf([] { UserProfile::ResetLootTimer(false); }), 1);
    EXPECT_TRUE(Profile().marketSlots.has_value());
    EXPECT_EQ(SavesOf([] { UserProfile::ResetLootTimer(LM::Normal, true); }), 1);
    EXPECT_EQ(Profile().normalDropTime, Now());
    EXPECT_EQ(SavesOf([] { UserProfile::ResetDarkLootTimer(false); }), 1);
    // A read of the Light Forest with the loot check resets a period that ran out.
    Profile().dropTime = Now().AddSeconds(-9 * 3600);
    UserProfile::GetLevelProgress(ST::Forest, true);
    EXPECT_EQ(Profile().dropTime, Now());
}

}  // namespace
}  // namespace qm::test
