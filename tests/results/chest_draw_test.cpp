// The chest prize draw of store, daily and bundle chests: totals and order of the records by
// page and side, the same prizes under the same seed, the grants booked once, and pity.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/Tuning.h"
#include "platform/core/Random.h"
#include "profile/ProfileState.h"
#include "profile/RewardItemData.h"
#include "profile/UserProfile.h"
#include "results/UI_ResultsPopup.h"
#include "shell/state/StateManager.h"
#include "shop/UI_ChestPopup.h"
#include "tests/profile/economy_test_support.h"

namespace qm::test {
namespace {

using IT = Enums::ItemType;
using CT = Enums::ChestTypes;
using Page = UI_ChestPopup::ChestsPages;

// Draws chests through UI_ResultsPopup and checks both the records it leaves in the static prizes
// list and their effect on the profile. Open sets the side, page and level, clears the list, seeds
// the generator and draws, which makes a result depend on the seed and the current profile. A draw
// also books its prizes, so tests that compare draws must restore the profile in between. The
// fixture starts with four owned heroes and afterwards returns the shared side, page and prize
// state to neutral.
class ChestDraw : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Own({0, 1, 2, 3});
        UserProfile::SetupPossibleDrops();
        UI_ResultsPopup::prizes.clear();
    }
    void TearDown() override {
        StateManager::SetDarkMode(false);
        UI_ChestPopup::Reset();
        UI_ResultsPopup::prizes.clear();
        EconomyTest::TearDown();
    }
    // One chest of the page, side and golden level, drawn under the seed.
    static std::vector<RewardItemData> Open(Page page, bool dark, int level, std::uint32_t seed) {
        StateManager::SetDarkMode(dark);
        UI_ChestPopup::ChestsPage = page;
        UI_ResultsPopup::prizes.clear();
        UI_ResultsPopup popup;
        popup.chestLevel = level;
        popup.chestType = page == Page::GoldenChest ? CT::ShopGold : page == Page::GemChest ? CT::ShopGem : CT::ShopSuperGem;
        // Seeding comes directly before the draw, so no setup step can consume random numbers and
        // shift the result.
        Random::Seed(seed);
        popup.CreateShopPrizes();
        // The list is returned by value, so a result stays intact when a later call clears the
        // static one.
        return UI_ResultsPopup::prizes;
    }
    static int Sum(const std::vector<RewardItemData>& prizes, std::set<IT> types) {
        int n = 0;
        for (const auto& p : prizes)
            if (types.count(p.ItemType)) n += p.Amount;
        return n;
    }
};

TEST_F(ChestDraw, EachChestHoldsItsTotalsInTheRecordOrder) {
    struct Case {
        const char* name;
        Page page;
        bool dark;
        int level;
        int gold, recipes, tokens, figurines;
    };
    // On the light side the golden chest grows with its level: levels 0, 2 and 4 give 3, 5 and 7
    // spices and 5, 8 and 11 tokens. The dark golden row uses level 3 yet expects 5 tokens, the
    // same as light level 0.
    const Case cases[] = {
        {"golden, level 0", Page::GoldenChest, false, 0, 0, 3, 5, 1},
        {"golden, level 2", Page::GoldenChest, false, 2, 0, 5, 8, 1},
        {"golden, level 4", Page::GoldenChest, false, 4, 0, 7, 11, 1},
        {"golden, dark", Page::GoldenChest, true, 3, 0, 2, 5, 1},
        {"magic", Page::GemChest, false, 0, 5000, 15, 25, 5},
        {"super", Page::GemSuperChest, false, 0, 50000, 60, 100, 20},
        {"magic, dark", Page::GemChest, true, 0, 500, 10, 25, 5},
        {"super, dark", Page::GemSuperChest, true, 0, 5000, 40, 100, 20},
    };
    for (const Case& c : cases) {
        for (std::uint32_t seed : {1u, 7u, 42u}) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            const auto prizes = Open(c.page, c.dark, c.level, seed);
            // Each side has its own currency and ingredient type, so the sums pick the type by
            // side; a record of the wrong side's type would leave the total short.
            EXPECT_EQ(Sum(prizes, {c.dark ? IT::DarkGold : IT::Gold}), c.gold);
            EXPECT_EQ(Sum(prizes, {c.dark ? IT::Material : IT::Spice}), c.recipes);
            EXPECT_EQ(Sum(prizes, {IT::Token}), c.tokens);
            EXPECT_EQ(Sum(prizes, {IT::Figurine}), c.figurines);
            // Gold, then spices or materials, tokens, figurines; amounts ascending within a
            // group (materials by their value, which equals the amount outside the gold tier).
            auto group = [](IT t) {
                return t == IT::Gold || t == IT::DarkGold ? 0 : t == IT::Spice || t == IT::Material ? 1 : t == IT::Token ? 2 : 3;
            };
            // Starting at 1 lets every record be compared with its predecessor. A falling group
            // number means the order is broken, while equal numbers are fine.
            for (std::size_t i = 1; i < prizes.size(); ++i) {
                EXPECT_LE(group(prizes[i - 1].ItemType), group(prizes[i].ItemType)) << "record " << i;
                // Amounts are compared between neighbouring tokens only, because a new group may
                // start with a smaller amount than the previous one ended with.
                if (prizes[i].ItemType == IT::Token && prizes[i - 1].ItemType == IT::Token) {
                    EXPECT_LE(prizes[i - 1].Amount, prizes[i].Amount) << "record " << i;
                }
            }
            // The distinct kinds of a split stay within the largest cap of the total.
            std::set<int> spices;
            for (const auto& p : prizes)
                if (p.ItemType == IT::Spice) spices.insert(Enums::ToInt(p.LevelDrop));
            if (!c.dark) {
                // The cap follows the total: 3, 5 or 7 spices allow 3 kinds, 15 allow 5 and 60
                // allow 7. The set removes repeats, so it counts kinds and not records.
                EXPECT_LE(static_cast<int>(spices.size()), c.recipes > 30 ? 7 : c.recipes > 10 ? 5 : 3);
            }
        }
    }
}

TEST_F(ChestDraw, TheSameSeedDrawsTheSamePrizesAndEachIsBookedOnce) {
    // The same seed on the same profile gives the same chest.
    const ProfileState before = Profile();
    const auto first = Open(Page::GemChest, false, 0, 99);
    // The first draw has already changed the profile, so the copy is put back before drawing
    // again. HeroDB is then updated from the restored progress to keep its hero data in step with
    // it.
    Profile() = before;
    HeroDB::UpdateStats(UserProfile::GetHeroProgress());
    EXPECT_EQ(Open(Page::GemChest, false, 0, 99), first);
    EXPECT_NE(Open(Page::GemChest, false, 0, 100), first) << "another seed, another chest";
    // The draw with seed 100 was booked too, so the profile is restored once more before the
    // balances are noted.
    Profile() = before;
    HeroDB::UpdateStats(UserProfile::GetHeroProgress());

    // Every record reaches the profile by its amount: spices, tokens, gold, and figurines
    // (locked heroes) or their tokens (owned heroes).
    std::map<int, int> spices, tokens, figs;
    std::map<int, bool> locked;
    // Balances are noted for the kinds found in the first chest, which works because the third
    // draw is required to match it. Figurine heroes get their tokens noted as well, since
    // figurines of an owned hero arrive as tokens.
    for (const auto& p : first) {
        const int i = Enums::ToInt(p.LevelDrop);
        if (p.ItemType == IT::Spice) spices[i] = UserProfile::GetRecipeItem(p.LevelDrop);
        if (p.ItemType == IT::Token || p.ItemType == IT::Figurine) tokens[i] = UserProfile::GetTokens(i);
        if (p.ItemType == IT::Figurine) {
            figs[i] = UserProfile::GetFigurines(i);
            // The lock state is taken before the draw because the draw itself may change it, and
            // it decides how the figurines are paid out.
            locked[i] = HeroDB::GetData(i)->IsLocked();
        }
    }
    const int gold = UserProfile::Gold();
    const auto third = Open(Page::GemChest, false, 0, 99);
    // This has to stop the test on a mismatch, since the noted balances cover only the kinds in
    // the first chest.
    ASSERT_EQ(third, first) << "the same seed on the same possible drops";
    EXPECT_EQ(UserProfile::Gold(), gold + 5000);
    // Gains are summed per hero before comparing, because token and figurine records can name the
    // same hero. An owned hero with 4 tokens and 2 figurines should gain 4 plus twice the
    // conversion rate.
    std::map<int, int> tokenGain, figGain;
    for (const auto& p : third) {
        const int i = Enums::ToInt(p.LevelDrop);
        if (p.ItemType == IT::Spice) {
            EXPECT_EQ(UserProfile::GetRecipeItem(p.LevelDrop), spices[i] + p.Amount);
        }
        if (p.ItemType == IT::Token) tokenGain[i] += p.Amount;
        if (p.ItemType == IT::Figurine) {
            if (locked[i]) figGain[i] += p.Amount;
            else tokenGain[i] += p.Amount * Tuning::RepeatedFigurineTokenConversion;
        }
    }
    // A hero without token gains reads as 0 from the map, so its balance must be unchanged. Inside
    // these loops, before is the noted count and hides the profile copy of the same name.
    for (const auto& [i, before] : tokens) EXPECT_EQ(UserProfile::GetTokens(i), before + tokenGain[i]) << "hero " << i;
    // Figurine counts are compared for heroes locked both before and after the draw; one unlocked
    // by it is left out.
    for (const auto& [i, before] : figs)
        if (locked[i] && HeroDB::GetData(i)->IsLocked()) {
            EXPECT_EQ(UserProfile::GetFigurines(i), before + figGain[i]) << "hero " << i;
        }
}

TEST_F(ChestDraw, PityGivesAllFigurinesToOneHeroOfTheGuaranteedTierAndRestarts) {
    const auto thresholds = Tuning::GetChestLastestFigNum();
    const auto tiers = Tuning::GetChestLastestFigTier();
    ASSERT_GE(thresholds.size(), 3u);
    for (Page page : {Page::GoldenChest, Page::GemChest, Page::GemSuperChest}) {
        // The page's numeric value indexes the thresholds and tiers and also selects the counter
        // in the profile.
        const std::size_t p = static_cast<std::size_t>(page);
        for (std::uint32_t seed : {3u, 11u}) {
            SCOPED_TRACE("page " + std::to_string(p) + ", seed " + std::to_string(seed));
            // Setting the count to exactly the threshold is enough to trigger pity. It is set
            // again for each seed because the previous draw returned it to 0.
            UserProfile::SetChestLastNum(static_cast<int>(p), thresholds[p], false, false);
            const auto prizes = Open(page, false, 0, seed);
            std::vector<RewardItemData> figs;
            for (const auto& d : prizes)
                if (d.ItemType == IT::Figurine) figs.push_back(d);
            // The usual figurine total of 1, 5 or 20 must sit in a single record instead of being
            // split between heroes.
            ASSERT_EQ(figs.size(), 1u) << "one hero";
            EXPECT_EQ(figs[0].Amount, page == Page::GoldenChest ? 1 : page == Page::GemChest ? 5 : 20);
            EXPECT_EQ(HeroDB::GetData(Enums::ToInt(figs[0].LevelDrop))->Tier, tiers[p]);
            EXPECT_EQ(UserProfile::GetChestLastNum(static_cast<int>(p), false), 0);
            EXPECT_EQ(UserProfile::GetChestLastNum(static_cast<int>(p), true), 0) << "the other side's count is its own";
        }
    }
    // One short of the threshold: no pity, and the count stays unless luck drew a high tier.
    UserProfile::SetChestLastNum(2, thresholds[2] - 1, false, false);
    const auto prizes = Open(Page::GemSuperChest, false, 0, 5);
    // Luck can still produce a hero of the guaranteed tier or higher, which restarts the count at
    // 0. Otherwise the count stays at the threshold minus one, so this draw does not advance it.
    bool high = false;
    for (const auto& d : prizes)
        if (d.ItemType == IT::Figurine)
            high = high || HeroDB::GetData(Enums::ToInt(d.LevelDrop))->TierValue() >= Enums::ToInt(tiers[2]);
    EXPECT_EQ(UserProfile::GetChestLastNum(2, false), high ? 0 : thresholds[2] - 1);
}

}  // namespace
}  // namespace qm::test
