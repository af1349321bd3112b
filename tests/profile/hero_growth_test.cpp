// Hero growth: token and figurine grants, unlocking and where a new hero joins a team,
// evolution costs per star, levels bought for tokens and gold, token sales, and the refusal
// of every step the player cannot pay for.
#include "data/HeroDB.h"
#include "profile/ProfileState.h"
#include "tests/profile/progress_test_support.h"

namespace qm::test {
namespace {

using Evo = Enums::Evos;

constexpr int kWarrior = 0;      // light, Stock, 1 to 4 stars
constexpr int kMouseScout = 4;   // light, Common: 10 figurines to unlock
constexpr int kSamurai = 63;     // dark, Stock: 5 figurines to unlock
constexpr int kRat = 64;         // dark, Stock

class HeroGrowth : public ProgressTest {
protected:
    // An owned hero at the given stars and level, with the hero table brought up to date.
    static void Own(int hero, int stars, int level) {
        // The progress has to be set first, because the table takes the hero's level and evolution
        // needs from it.
        UserProfile::SetHeroProgress(hero, {stars, level});
        HeroDB::UpdateStats(UserProfile::GetHeroProgress());
    }
    // Writes the profile fields directly, without a report or a save. A test that compares the
    // stored text with these balances in it has to call Save itself.
    static void Balances(int gold, int darkGold) {
        Profile().gold = gold;
        Profile().darkgold = darkGold;
    }
};

TEST_F(HeroGrowth, GrantsAddToTheBalancesAndReportWithTheStagedId) {
    // Tokens with a staged id: reported once, then the id is cleared.
    PendingReports::tokenAddPotID = Add::LevelWinChest;
    // The id is used up by this call even though it does not save, so the grant after it finds
    // nothing staged.
    UserProfile::AddTokens(kWarrior, 4, false);
    EXPECT_EQ(PendingReports::tokenAddPotID, Add::None);
    UserProfile::AddTokens(kWarrior, 2, true);  // nothing staged: no report
    EXPECT_EQ(UserProfile::GetTokens(kWarrior), 6);
    EXPECT_EQ(Reports(), (std::vector<Report>{{"Token", {0, 4, 0, I(Add::LevelWinChest), 0, 4}, ""}}));

    // Figurines of an owned hero become 7 tokens each; a locked hero keeps its figurines.
    ForgetReports();
    PendingReports::figAddPotID = Add::ChestReward;
    // The two figurines of the owned hero become 2 x 7 = 14 tokens, which takes 6 to 20. They are
    // reported under HeroFigToToken instead of the staged id. The locked hero is listed twice, and
    // each entry is added and reported on its own, 0 to 3 and then 3 to 4.
    UserProfile::AddFigurines(std::vector<std::pair<int, int>>{{kWarrior, 2}, {kMouseScout, 3}, {kMouseScout, 1}}, true);
    EXPECT_EQ(UserProfile::GetTokens(kWarrior), 20);
    EXPECT_EQ(UserProfile::GetFigurines(kWarrior), 0);
    EXPECT_EQ(UserProfile::GetFigurines(kMouseScout), 4);
    EXPECT_EQ(PendingReports::figAddPotID, Add::None);
    EXPECT_EQ(Reports(), (std::vector<Report>{
                             {"Token", {0, 14, 0, I(Add::HeroFigToToken), 6, 20}, ""},
                             {"Fig", {4, 3, 0, I(Add::ChestReward), 0, 3}, ""},
                             {"Fig", {4, 1, 0, I(Add::ChestReward), 3, 4}, ""},
                         }));
    // The conversion leaves no figurine entry behind, not even one with 0.
    EXPECT_FALSE(Profile().unlockFigurines.Contains(kWarrior));

    // The map form saves once.
    EXPECT_EQ(SavesOf([] {
                  UserProfile::AddTokens(std::vector<std::pair<Enums::LevelDrop, int>>{
                                             {Enums::LevelDrop::token_Warrior, 1}, {Enums::LevelDrop::token_Ninja, 2}},
                                         true);
              }),
              1);
    // The token drops are mapped to hero ids, and token_Ninja belongs to hero 1.
    EXPECT_EQ(UserProfile::GetTokens(1), 2);
}

TEST_F(HeroGrowth, UnlockingTakesTheFigurinesAndTurnsTheRestIntoTokens) {
    // Three more than the 10 needed, so that there is a remainder to convert.
    UserProfile::AddFigurines(kMouseScout, 13, false);
    ForgetReports();
    int saves = SavesOf([] {
        // For a hero that is still locked, this same call unlocks instead of evolving, and pays
        // with figurines instead of evo materials.
        ASSERT_TRUE(UserProfile::UpgradeHeroStars(kMouseScout));
        // The caller works out the tokens for the remainder: 3 figurines at 7 each are 21.
        UserProfile::ConsumeFigurinesAndAddTokens(kMouseScout, Tuning::RepeatedFigurineTokenConversion * 3);
    });
    EXPECT_EQ(saves, 2);  // the unlock and the conversion are two operations of the screen
    EXPECT_TRUE(UserProfile::IsCharacterUnlocked(kMouseScout));
    EXPECT_EQ(UserProfile::GetHeroStars(kMouseScout), 1);
    EXPECT_EQ(UserProfile::GetHeroLevel(kMouseScout), 1);
    EXPECT_EQ(UserProfile::GetTokens(kMouseScout), 21);
    EXPECT_FALSE(Profile().unlockFigurines.Contains(kMouseScout));
    // The engine event goes out with the unlock, but the HeroUnlock report comes after the
    // conversion, since it already contains the 21 tokens.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"engine:Hero_Unlock", "Token", "HeroUnlock"}));
    EXPECT_EQ(Reports().back(), (Report{"HeroUnlock", {0, 1000, kMouseScout, 21}, ""}));
    // A team of three takes a new hero only from 6 Forest levels, and none is cleared yet.
    EXPECT_EQ(UserProfile::Deck(), (std::vector<int>{0, 1, 2}));
}

TEST_F(HeroGrowth, AnUnlockWithoutEnoughFigurinesIsRefused) {
    // One figurine below the 10 needed. They are saved here, so the stored text is up to date
    // before the refused call.
    UserProfile::AddFigurines(kMouseScout, 9, true);
    const std::string text = PreferenceCopy();
    EXPECT_EQ(SavesOf([] { EXPECT_FALSE(UserProfile::UpgradeHeroStars(kMouseScout)); }), 0);
    EXPECT_FALSE(UserProfile::IsCharacterUnlocked(kMouseScout));
    EXPECT_EQ(PreferenceCopy(), text);
}

TEST_F(HeroGrowth, EvolutionCostsTheShippedMaterialsOfEachStar) {
    struct Case {
        int stars;  // before
        Evo evo;
        int amount;
    };
    // Each row evolves from the level cap of its star, which is 20 levels per star: 20, 40 and 60.
    const Case cases[] = {{1, Evo::Evo_Red_00, 4}, {2, Evo::Evo_Red_01, 7}, {3, Evo::Evo_Red_02, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars");
        Own(kWarrior, c.stars, 20 * c.stars);
        // The table's needs follow the star set by Own. The numbers below rest on them, so the
        // test stops here if they differ.
        ASSERT_EQ(HeroDB::GetData(kWarrior)->EvoRequirements, (std::map<Evo, int>{{c.evo, c.amount}}));
        // Two more than needed, so the balance left is 2 in each row; the first row goes from 6 to
        // 2 by spending 4.
        UserProfile::SetEvo(c.evo, c.amount + 2);
        ForgetReports();
        EXPECT_EQ(SavesOf([] { EXPECT_TRUE(UserProfile::UpgradeHeroStars(kWarrior)); }), 1);
        EXPECT_EQ(UserProfile::GetHeroStars(kWarrior), c.stars + 1);
        // An evolution raises the stars and leaves the level as it was.
        EXPECT_EQ(UserProfile::GetHeroLevel(kWarrior), 20 * c.stars);
        EXPECT_EQ(UserProfile::GetEvo(c.evo), 2);
        const int e = Enums::ToInt(c.evo);
        // The material report ends with the hero id and the stars before and after; the star-up
        // report follows once the material is spent.
        EXPECT_EQ(Reports(), (std::vector<Report>{
                                 {"Evo", {e, -c.amount, I(Cost::HeroEvolute), 0, c.amount + 2, 2, 0, c.stars, c.stars + 1}, ""},
                                 {"HeroUpStar", {c.stars, c.stars + 1, 0, 1000, 0}, ""},
                             }));
        EXPECT_EQ(Calls().front(), "engine:Hero_Evolution");
    }
    // Owning exactly the requirement removes the entry.
    Own(kWarrior, 1, 20);
    UserProfile::SetEvo(Evo::Evo_Red_00, 4);
    ASSERT_TRUE(UserProfile::UpgradeHeroStars(kWarrior));
    EXPECT_FALSE(Profile().evos.Contains(Evo::Evo_Red_00));
}

// Three kinds of material make one evolution and one star-up report.
TEST_F(HeroGrowth, AnEvolutionOfSeveralMaterialsIsOneStarUp) {
    Own(kWarrior, 1, 20);
    // Replaces the needs in the table itself, which is where the upgrade reads them. This has to
    // come after Own, because updating the table sets the needs for the hero's star again.
    HeroDB::GetData(kWarrior)->EvoRequirements = {{Evo::Evo_Red_00, 1}, {Evo::Evo_Blue_00, 2}, {Evo::Evo_Green_00, 3}};
    for (Evo e : {Evo::Evo_Red_00, Evo::Evo_Blue_00, Evo::Evo_Green_00}) UserProfile::SetEvo(e, 5);
    ForgetReports();
    ASSERT_TRUE(UserProfile::UpgradeHeroStars(kWarrior));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"engine:Hero_Evolution", "Evo", "Evo", "Evo", "HeroUpStar"}));
}

TEST_F(HeroGrowth, AnEvolutionThePlayerCannotMakeIsRefused) {
    struct Case {
        const char* name;
        int stars, level;
        int owned;  // Evo_Red_00 owned (-1: no entry)
    };
    // Each row breaks one condition and meets the others: level 19 where 20 is needed, 3 or none
    // of the 4 materials, or a hero already at 4 stars with its level at the cap.
    const Case cases[] = {
        {"below the level cap", 1, 19, 10},
        {"a material short", 1, 20, 3},
        {"no entry of the material", 1, 20, -1},
        {"at the most stars", 4, 80, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own(kWarrior, c.stars, c.level);
        // An owned count of -1 is written as 0.
        UserProfile::SetEvo(Evo::Evo_Red_00, std::max(0, c.owned));
        ForgetReports();
        const std::string text = PreferenceCopy();
        EXPECT_EQ(SavesOf([] { EXPECT_FALSE(UserProfile::UpgradeHeroStars(kWarrior)); }), 0);
        EXPECT_EQ(UserProfile::GetHeroStars(kWarrior), c.stars);
        EXPECT_EQ(PreferenceCopy(), text);
        // Calls also lists the engine events, so a refused evolution must not be announced there
        // either.
        EXPECT_TRUE(Calls().empty());
    }
}

TEST_F(HeroGrowth, LevelsCostTokensAndGoldAtTheirPrices) {
    struct Case {
        const char* name;
        int hero, stars, level, n;
        int tokens;
        int gold, darkGold;
        int tokensAfter, goldAfter, darkGoldAfter;
    };
    // The gold price of one level depends on the level it starts from, so buying several adds up
    // the price of each step. The token price depends on the stars: 3 at one star and 5 at two.
    const Case cases[] = {
        // 150 + 75 x 1 gold, 3 tokens
        {"one level at 1 star", kWarrior, 1, 1, 1, 10, 1000, 0, 7, 775, 0},
        // 150 + 75 x 10, 3 + 2 tokens; the whole balance goes
        {"one level at 2 stars", kWarrior, 2, 10, 1, 5, 900, 50, 0, 0, 50},
        // (150 + 750) + (150 + 825) + (150 + 900) = 2,925 gold and 3 x 5 tokens
        {"three levels at 2 stars", kWarrior, 2, 10, 3, 20, 3000, 0, 5, 75, 0},
        // dark: 25 + 25 x 4 dark gold, 3 tokens
        {"a dark hero pays dark gold", kSamurai, 1, 4, 1, 3, 10, 125, 0, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own(c.hero, c.stars, c.level);
        UserProfile::SetTokens(c.hero, c.tokens);
        Balances(c.gold, c.darkGold);
        // The number of levels is not an argument; UpgradeHeroMultipleLevels reads it from this
        // shared counter, so it has to be set before the call.
        ProfileSession::MultiCounter = c.n;
        ForgetReports();
        EXPECT_EQ(SavesOf([&] {
                      // One level goes through the single upgrade and more through the multiple
                      // one. Both are held to the same reports and a single save, with one report
                      // for the whole step instead of one per level.
                      EXPECT_TRUE(c.n == 1 ? UserProfile::UpgradeHeroLevel(c.hero)
                                           : UserProfile::UpgradeHeroMultipleLevels(c.hero));
                  }),
                  1);
        EXPECT_EQ(UserProfile::GetHeroLevel(c.hero), c.level + c.n);
        // The upgrade brings the hero table up to date itself; the test does not call UpdateStats
        // after it.
        EXPECT_EQ(HeroDB::GetData(c.hero)->Level, c.level + c.n);
        EXPECT_EQ(UserProfile::GetTokens(c.hero), c.tokensAfter);
        // Spending the last token removes the hero's entry, as in the second and fourth rows.
        EXPECT_EQ(Profile().tokens.Contains(c.hero), c.tokensAfter > 0);
        EXPECT_EQ(UserProfile::Gold(), c.goldAfter);
        EXPECT_EQ(UserProfile::DarkGold(), c.darkGoldAfter);
        const bool dark = c.hero == kSamurai;
        // Only the currency of the hero's side may change; the checks above also hold the other
        // balance to its old value.
        const int cost = dark ? c.darkGold - c.darkGoldAfter : c.gold - c.goldAfter;
        std::vector<Report> want;
        // Dark gold has no balance report here, so for a dark hero the list starts with the
        // tokens.
        if (!dark) want.push_back({"Gold", {-cost, I(Cost::UpgradeHeroLevels), 0, c.gold, c.goldAfter}, ""});
        want.push_back({"Token",
                        {c.hero, -(c.tokens - c.tokensAfter), I(Cost::UpgradeHeroLevels), 0, c.tokens, c.tokensAfter,
                         c.hero, c.level, c.level + c.n},
                        ""});
        // The last two numbers are the tokens and the balance of the currency that was paid, both
        // after the spend.
        want.push_back({"HeroUp",
                        {c.level, c.level + c.n, 0, 1000, c.hero, c.tokensAfter, dark ? c.darkGoldAfter : c.goldAfter},
                        ""});
        EXPECT_EQ(Reports(), want);
        std::vector<std::string> calls;
        if (!dark) calls.push_back("Gold");
        // The Gold report precedes the engine events and the other reports follow them. Gold_Spent
        // is sent for a dark hero too, although that hero pays dark gold.
        calls.insert(calls.end(), {"engine:Hero_Upgrade", "engine:Gold_Spent", "Token", "HeroUp"});
        EXPECT_EQ(Calls(), calls);
    }
}

TEST_F(HeroGrowth, ALevelThePlayerCannotPayForIsRefused) {
    struct Case {
        const char* name;
        int hero, stars, level, n;
        int tokens, gold;
    };
    // Most rows miss by the smallest step: 899 of 900 gold, 4 of 5 tokens, 2,924 of 2,925 gold for
    // three levels. Three levels from 18 would end at 21, above the cap of 20, and are refused as
    // a whole instead of stopping at the cap. A count of 0 goes through the multiple upgrade and
    // is refused as well.
    const Case cases[] = {
        {"a gold short", kWarrior, 2, 10, 1, 5, 899},
        {"a token short", kWarrior, 2, 10, 1, 4, 5000},
        {"no tokens at all", kWarrior, 2, 10, 1, 0, 5000},
        {"at the level cap", kWarrior, 1, 20, 1, 50, 50000},
        {"three levels past the cap", kWarrior, 1, 18, 3, 50, 50000},
        {"the gold of three levels", kWarrior, 2, 10, 3, 20, 2924},
        {"no levels", kWarrior, 2, 10, 0, 20, 5000},
        {"a hero not owned", kMouseScout, 0, 0, 1, 50, 50000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row with 0 stars is the hero who is not owned, so no progress is written for it.
        if (c.stars > 0) Own(c.hero, c.stars, c.level);
        UserProfile::SetTokens(c.hero, c.tokens);
        Balances(c.gold, 0);
        // Stores the tokens and balances of this row first, so the comparison is made against a
        // text that is up to date.
        UserProfile::Save();
        ProfileSession::MultiCounter = c.n;
        ForgetReports();
        const std::string text = PreferenceCopy();
        EXPECT_EQ(SavesOf([&] {
                      EXPECT_FALSE(c.n == 1 ? UserProfile::UpgradeHeroLevel(c.hero)
                                            : UserProfile::UpgradeHeroMultipleLevels(c.hero));
                  }),
                  0);
        EXPECT_EQ(PreferenceCopy(), text);
        EXPECT_TRUE(Calls().empty());
        EXPECT_GE(UserProfile::Gold(), 0);
    }
}

TEST_F(HeroGrowth, SellingTokensPaysGoldAndXpAndSavesOnce) {
    UserProfile::SetTokens(kWarrior, 8);
    Balances(100, 0);
    ForgetReports();
    // The gold and XP come from the caller and are paid once for the sale, while all 8 tokens go:
    // 100 + 1000 = 1100 gold.
    EXPECT_EQ(SavesOf([] { EXPECT_TRUE(UserProfile::SellTokens(kWarrior, 1000, 20)); }), 1);
    EXPECT_EQ(UserProfile::GetTokens(kWarrior), 0);
    EXPECT_EQ(UserProfile::Gold(), 1100);
    EXPECT_EQ(UserProfile::XP(), 20);
    EXPECT_EQ(Reports(), (std::vector<Report>{
                             {"Token", {0, -8, I(Cost::SellToken), 0, 8, 0}, ""},
                             {"Xp", {20, 0, I(Add::SellTokens), 1, 1}, ""},
                             {"Gold", {1000, 0, I(Add::SellTokens), 100, 1100}, ""},
                         }));
    // No tokens: nothing at all.
    ForgetReports();
    // The sale above emptied the tokens, so the same call now pays nothing, whatever amounts it is
    // given.
    EXPECT_EQ(SavesOf([] { EXPECT_FALSE(UserProfile::SellTokens(kWarrior, 1000, 20)); }), 0);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(UserProfile::Gold(), 1100);
}

// A new dark hero takes the first filler slot of the dark team; a new light hero joins a
// light team of three from 6 Forest levels and one of four from 23, and the team is written
// back (and saved) either way.
TEST_F(HeroGrowth, ANewHeroJoinsItsTeamAsTheCampaignAllows) {
    UserProfile::AddFigurines(kSamurai, 5, false);
    UserProfile::AddFigurines(kRat, 5, false);
    ASSERT_TRUE(UserProfile::UpgradeHeroStars(kSamurai));
    // 99 marks an empty slot. The dark team keeps its five places, and a new hero replaces the
    // first 99 instead of being appended.
    EXPECT_EQ(UserProfile::DarkDeck(), (std::vector<int>{kSamurai, 99, 99, 99, 99}));
    ASSERT_TRUE(UserProfile::UpgradeHeroStars(kRat));
    EXPECT_EQ(UserProfile::DarkDeck(), (std::vector<int>{kSamurai, kRat, 99, 99, 99}));

    struct Case {
        std::vector<int> deck;
        int forest;
        bool joins;
    };
    // Each limit is tried one level below and exactly on it: 5 and 6 for a team of three, 22 and
    // 23 for a team of four. A team of two takes the hero with no level cleared.
    const Case cases[] = {
        {{0, 1, 2}, 5, false}, {{0, 1, 2}, 6, true}, {{0, 1, 2, 3}, 22, false},
        {{0, 1, 2, 3}, 23, true}, {{0, 1}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.deck.size()) + " heroes, " + std::to_string(c.forest) + " Forest levels");
        // The hero has to be locked again for each row, since the row before has unlocked it.
        NewPlayer();
        // A hero unlocked while loading does not join a team, so the lobby is set for the join to
        // be possible.
        GameSession::ScreenState = Enums::ScreenState::MainLobby;
        UserProfile::SetDeck(c.deck);
        UserProfile::SetLevelProgress(Enums::ModeType::Light, Enums::StageType::Forest, Cleared(c.forest));
        UserProfile::AddFigurines(kMouseScout, 10, false);
        EXPECT_EQ(SavesOf([] { ASSERT_TRUE(UserProfile::UpgradeHeroStars(kMouseScout)); }), 1);
        std::vector<int> want = c.deck;
        // In the light team the new hero is added at the end and the order of the others stays.
        if (c.joins) want.push_back(kMouseScout);
        EXPECT_EQ(UserProfile::Deck(), want);
    }
    // A full team, or a hero unlocked while loading, leaves the team alone.
    UserProfile::SetDeck({0, 1, 2, 3, 5});
    UserProfile::AddFigurines(6, 10, false);
    ASSERT_TRUE(UserProfile::UpgradeHeroStars(6));
    EXPECT_EQ(UserProfile::Deck(), (std::vector<int>{0, 1, 2, 3, 5}));
}

}  // namespace
}  // namespace qm::test
