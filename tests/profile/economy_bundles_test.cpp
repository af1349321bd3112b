/*
 * Tests the bundle shop: which offer a cycle makes on the light and dark sides, which hero a
 * figurine bundle picks, what a purchase books and what survives a save and load. Both sides run
 * on one cycle clock but keep their own offer, history, chest tier and purchased flag. Time passes
 * when a test moves the clock; the turn to a new cycle comes with the next CheckForBundleCooldown,
 * so that call stands between moving the clock and reading the offer.
 */
#include <set>
#include <string>
#include <vector>

#include "data/HeroDB.h"
#include "platform/core/Random.h"
#include "platform/device/Preferences.h"
#include "profile/ProfileState.h"
#include "tests/profile/economy_test_support.h"

namespace qm::test {
namespace {

using Type = Enums::BundleTypes;

class Bundles : public EconomyTest {
protected:
    // Turns a null bundle into Type::None for comparison. The call is not a pure read: for a new
    // player, GetBundleData starts the first cycle.
    static Type Offered(bool dark) {
        const BundleData* b = UserProfile::GetBundleData(dark);
        return b ? b->BundleType : Type::None;
    }
    // Figurines that leave `missing` to unlock the hero.
    static void Missing(int hero, int missing) {
        const auto h = HeroDB::GetData(hero);
        // A failed ASSERT leaves this helper but not the calling test, which goes on with the old
        // figurine count.
        ASSERT_NE(h, nullptr);
        ASSERT_GE(h->FigCost() - missing, 0) << hero;
        UserProfile::SetFigurines(hero, h->FigCost() - missing);
    }
    // The heroes a fresh history lets the figurine draw pick, over many draws.
    static std::set<int> Drawable(bool dark) {
        std::set<int> out;
        // Each seed draws once from an empty history, so no earlier pick narrows the choice. A
        // hero is missing from the set if none of the 150 seeds picked it; a null draw adds
        // nothing.
        for (std::uint32_t seed = 1; seed <= 150; ++seed) {
            Random::Seed(seed);
            UserProfile::ClearBundleHistory(dark);
            if (auto h = UserProfile::DrawBundleFig(dark)) out.insert(h->Index);
        }
        return out;
    }
};

TEST_F(Bundles, CyclesOfferTheStarterPackThenFigurineAndChestBundlesInTurn) {
    UserProfile::SetTutorialMomentState(Enums::TutorialMoment::DarkModeIntro);
    ASSERT_TRUE(UserProfile::IsDarkModeUnlocked());
    for (int h : {4, 5, 65, 66}) Missing(h, 4);
    // A new player has no bundle yet: the first ask starts the first cycle.
    EXPECT_EQ(UserProfile::GetBundleData(false), nullptr);
    EXPECT_EQ(Preferences::GetInt(UserProfile::BundleNotifyKey, 0), 1);
    EXPECT_EQ(Offered(false), Type::Starter);
    EXPECT_EQ(Offered(true), Type::Starter);
    // The starter pack is used up by being offered, not by being bought.
    EXPECT_FALSE(UserProfile::isStarterPackAvailable(false));
    EXPECT_FALSE(UserProfile::isStarterPackAvailable(true));
    EXPECT_EQ(UserProfile::GetBundleRemainingSeconds(), 4 * kDay);

    std::vector<Type> light, dark;
    for (int cycle = 0; cycle < 4; ++cycle) {
        // One step covers 4 days on sale, 2 days without a bundle and 60 s more, so each pass ends
        // beyond the old cycle and the check below starts a new one.
        Advance(6 * kDay + 60);
        EXPECT_FALSE(UserProfile::CheckForBundleCooldown()) << "the cool-down is over: a new cycle";
        EXPECT_EQ(UserProfile::GetBundleRemainingSeconds(), 4 * kDay);
        light.push_back(Offered(false));
        dark.push_back(Offered(true));
    }
    EXPECT_EQ(light, (std::vector<Type>{Type::Fig, Type::Chest, Type::Fig, Type::Chest}));
    EXPECT_EQ(dark, (std::vector<Type>{Type::Fig, Type::Chest, Type::Fig, Type::Chest}));
    const BundleData* fig = nullptr;
    Advance(6 * kDay + 60);
    UserProfile::CheckForBundleCooldown();
    fig = UserProfile::GetBundleData(true);
    ASSERT_NE(fig, nullptr);
    ASSERT_EQ(fig->BundleType, Type::Fig);
    EXPECT_TRUE(HeroDB::GetData(fig->HeroIndex)->IsDark);
    EXPECT_EQ(PreferenceCopy(), UserProfile::SaveText());
}

TEST_F(Bundles, TheCycleRunsFourDaysThenTwoWithoutABundle) {
    UserProfile::ResetBundles();
    const struct {
        std::int64_t at;
        bool coolingDown;
    } cases[] = {{4 * kDay, false}, {4 * kDay + 1, true}, {4 * kDay + kHour, true}, {6 * kDay - 1, true}};
    for (const auto& c : cases) {
        // The time is set from a fixed date, not added to the last case. At exactly 4 days the
        // bundle is still on sale; one second later the cool-down has begun.
        SetClock(Date(2024, 3, 7, 14, 5, 9).AddMilliseconds(c.at * 1000));
        EXPECT_EQ(UserProfile::CheckForBundleCooldown(), c.coolingDown) << c.at;
    }
    SetClock(Date(2024, 3, 7, 14, 5, 9).AddMilliseconds((6 * kDay + 60) * 1000));
    EXPECT_FALSE(UserProfile::CheckForBundleCooldown());
    EXPECT_EQ(UserProfile::BundleStartTime(), Clock()) << "a new cycle from now";
}

TEST_F(Bundles, AFigurineBundleGoesToAHeroMissingAFewFigurines) {
    // Shade Mage (Rare): eligible with 3 to 10 figurines missing.
    struct Case {
        int hero, missing;
        bool drawable;
    };
    // Hero 8 is tried around its limits: 10 missing qualifies, 11 and 2 do not. Hero 3 is not
    // drawn with 3 missing, which would suit hero 8, so the result depends on the hero as well as
    // the number.
    const std::vector<Case> cases = {{8, 8, true}, {8, 10, true}, {8, 11, false}, {8, 2, false}, {3, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("hero " + std::to_string(c.hero) + " missing " + std::to_string(c.missing));
        Missing(c.hero, c.missing);
        EXPECT_EQ(Drawable(false).count(c.hero), c.drawable ? 1u : 0u);
    }
}

TEST_F(Bundles, HeroesOfferedBeforeWaitUntilEveryCandidateWasOffered) {
    std::vector<int> candidates;
    for (const auto& h : HeroDB::GetAllData())
        if (h->IsLocked() && !h->IsReadyToUnlock()) candidates.push_back(h->Index);
    ASSERT_GT(candidates.size(), 2u);
    for (int h : {4, 5, 6, 7}) Missing(h, 4);
    // One already offered: never drawn again while others remain.
    UserProfile::ClearBundleHistory(false);
    const auto first = UserProfile::DrawBundleFig(false);
    ASSERT_NE(first, nullptr);
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        Random::Seed(seed);
        // Overwritten in each pass, so heroes picked under earlier seeds do not pile up in the
        // history and only the first hero is barred.
        Profile().bundleHistory = {first->Index};
        const auto next = UserProfile::DrawBundleFig(false);
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next->Index, first->Index);
    }
    // Every one offered: a chest bundle, and the history starts over.
    Profile().bundleHistory = candidates;
    // After a chest bundle the turn would go to a figurine bundle. With every candidate in the
    // history none can be drawn, so the chest bundle here is the fallback and not the normal
    // alternation.
    Profile().starterBundleAvailable = false;
    Profile().bundleType = Type::Chest;
    UserProfile::CreateBundle(false);
    EXPECT_EQ(Offered(false), Type::Chest);
    EXPECT_TRUE(UserProfile::BundleHistory(false).empty());
    EXPECT_NE(UserProfile::DrawBundleFig(false), nullptr) << "repeats are possible again";
}

TEST_F(Bundles, ChestBundlesRiseToTheTopTier) {
    std::vector<int> tiers;
    for (int i = 0; i < 5; ++i) {
        // The new BundleData takes its tier from the profile, so it is read before each purchase
        // raises it. The fifth reading stays at 3, the top.
        tiers.push_back(BundleData(false, false).BundleIndex);
        UserProfile::PurchaseChestBundle(false, false, false);
        EXPECT_TRUE(UserProfile::BundlePurchased());
    }
    EXPECT_EQ(tiers, (std::vector<int>{0, 1, 2, 3, 3}));
    EXPECT_EQ(UserProfile::BundleChestIndexDark(), 0);
    // A re-delivered order records nothing unless the shop state is to change.
    Profile().bundlePurchasedDark = false;
    UserProfile::PurchaseChestBundle(true, true, false);
    EXPECT_EQ(UserProfile::BundleChestIndexDark(), 0);
    EXPECT_FALSE(UserProfile::BundlePurchased_Dark());
    UserProfile::PurchaseStarterBundle(true, true, true);
    EXPECT_FALSE(UserProfile::isStarterPackAvailable(true));
    EXPECT_TRUE(UserProfile::BundlePurchased_Dark());
    EXPECT_EQ(PreferenceCopy(), UserProfile::SaveText());
}

TEST_F(Bundles, BoughtFigurineBundlesBookTheirContents) {
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const int hero = dark ? 65 : 4;
        Missing(hero, 4);
        auto& current = dark ? Profile().bundleDataDark : Profile().bundleData;
        current.emplace(HeroDB::GetData(hero));
        (dark ? Profile().bundlePurchasedDark : Profile().bundlePurchased) = false;
        // A copy, so the amounts compared below stay fixed. After the purchase SoldOut() is true
        // on this constant copy as well, so the answer comes from the profile's state and not from
        // the bundle itself.
        const BundleData bundle = *current;
        const int gold = UserProfile::Gold(), darkGold = UserProfile::DarkGold(), energy = UserProfile::Energy();
        const int figs = UserProfile::GetFigurines(hero);
        Quillmoor_DataUpLoading::Reset();
        ASSERT_TRUE(UserProfile::PurchaseFigBundle(bundle));
        EXPECT_EQ(UserProfile::GetFigurines(hero), figs + bundle.FigReward);
        EXPECT_EQ(UserProfile::Energy(), energy + bundle.EnergyReward);
        // GoldReward is paid in the currency of the bundle's side, and dark gold makes no "Gold"
        // report.
        EXPECT_EQ(UserProfile::Gold(), gold + (dark ? 0 : bundle.GoldReward));
        EXPECT_EQ(UserProfile::DarkGold(), darkGold + (dark ? bundle.GoldReward : 0));
        EXPECT_EQ(Reports("Gold").size(), dark ? 0u : 1u);
        EXPECT_EQ(Reports("Energy").size(), 1u);
        EXPECT_TRUE(bundle.SoldOut());
        const std::string text = UserProfile::SaveText();
        EXPECT_FALSE(UserProfile::PurchaseFigBundle(bundle)) << "sold out";
        BundleData other = bundle;
        other.HeroIndex = dark ? 66 : 5;
        EXPECT_FALSE(UserProfile::PurchaseFigBundle(other)) << "not the bundle on sale";
        EXPECT_EQ(UserProfile::SaveText(), text);
    }
}

TEST_F(Bundles, TheBundlesOfASavedCycleAreRebuiltAtLoad) {
    Missing(9, 3);
    UserProfile::ResetBundles();
    Advance(6 * kDay + 60);
    UserProfile::CheckForBundleCooldown();
    const BundleData* fig = UserProfile::GetBundleData(false);
    ASSERT_NE(fig, nullptr);
    ASSERT_EQ(fig->BundleType, Type::Fig);
    const int hero = fig->HeroIndex;
    const std::string text = UserProfile::SaveText();
    FreshRun();
    // Load reads the stored text, so Store has to come first. The hero must be the saved one, not
    // a new draw.
    Store(text);
    UserProfile::Load();
    const BundleData* loaded = UserProfile::GetBundleData(false);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->BundleType, Type::Fig);
    EXPECT_EQ(loaded->HeroIndex, hero);
    EXPECT_EQ(UserProfile::BundleStartTime(), Clock());
}

}  // namespace
}  // namespace qm::test
