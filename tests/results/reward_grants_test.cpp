// The offer reward popup's grants by item kind, its report ids and the once-per-order rule.
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/Tuning.h"
#include "platform/core/Random.h"
#include "platform/device/Preferences.h"
#include "profile/UserProfile.h"
#include "reporting/PendingReports.h"
#include "results/UI_RewardPopup.h"
#include "sdk/OrsinaSDK_GrantedOrders.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupRegistry.h"
#include "shell/state/StateManager.h"
#include "tests/profile/economy_test_support.h"

namespace qm::test {
namespace {

using IT = Enums::ItemType;
using LD = Enums::LevelDrop;
using Add = DataUpEnums::AddPotID;
using Row = UI_RewardPopup::RewardRow;

// Fixture for tests that call the popup's grant functions directly. The popup keeps its records,
// row source and order data in statics, so whatever one test leaves behind would be seen by the
// next unless it is cleared around each test.
class RewardGrants : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        UI_RewardPopup::Reset();
    }
    void TearDown() override {
        UI_RewardPopup::Reset();
        UI_RewardPopup::OfferRows = nullptr;
        // The orders fixture stores a callback that captures its this pointer; it has to go before
        // the fixture object is destroyed.
        GeneralManager::PaySuccessCallBack = nullptr;
        GeneralManager::PayOrderId.clear();
        GeneralManager::NowStoreGiftIndex.clear();
        // The ledger of granted orders survives Reset, so it is cleared on its own; otherwise a
        // reused order id would count as already delivered.
        OrsinaSDK_GrantedOrders::ResetForTests();
        EconomyTest::TearDown();
    }
    // Totals the amounts over all records of one type, because a random grant may split its row
    // into several records.
    static int Sum(IT type) {
        int n = 0;
        for (const auto& p : UI_RewardPopup::prizes)
            if (p.Type == type) n += p.Amount;
        return n;
    }
};

// Each row kind: the profile balance it moves and the record it appends.
TEST_F(RewardGrants, EachKindBooksItsBalanceAndAppendsItsRecord) {
    using Read = int (*)();
    struct Case {
        const char* name;
        Row row;
        IT record;
        // Expected on the record, not the row's own side: the dark gold row has side 0 and still
        // gives a dark record.
        bool dark;
        Read balance;
        int gain;
    };
    // A row reads as kind, amount, side (1 is dark) and an id used by the kinds that need one. {0,
    // 30, 0, 12} is thus 30 tokens for hero 12, and {11, 4, 0, 12} takes the same hero and raises
    // Evo_Blue_02 by 4. Dark gold is reached two ways: kind 1 with side 1, or kind 14 with side 0.
    const Case cases[] = {
        {"gems", {2, 40, 0, 0}, IT::Gems, false, [] { return UserProfile::Gems(); }, 40},
        {"light gold", {1, 500, 0, 0}, IT::Gold, false, [] { return UserProfile::Gold(); }, 500},
        {"gold on the dark side is dark gold", {1, 70, 1, 0}, IT::DarkGold, true, [] { return UserProfile::DarkGold(); }, 70},
        {"dark gold", {14, 30, 0, 0}, IT::DarkGold, true, [] { return UserProfile::DarkGold(); }, 30},
        {"energy", {8, 25, 0, 0}, IT::Energy, false, [] { return UserProfile::Energy(); }, 25},
        {"light key", {7, 2, 0, 0}, IT::Key, false, [] { return UserProfile::Keys(); }, 2},
        {"dark key row", {15, 1, 0, 0}, IT::DarkKey, true, [] { return UserProfile::DarkKeys(); }, 1},
        {"gem key", {17, 1, 0, 0}, IT::GemKey, false, [] { return UserProfile::GemKeys(); }, 1},
        {"dark super gem key by its side", {18, 3, 1, 0}, IT::DarkSuperGemKey, true, [] { return UserProfile::DarkSuperGemKeys(); }, 3},
        {"arena coins", {9, 12, 0, 0}, IT::ArenaCoins, false, [] { return UserProfile::ArenaCoins(); }, 12},
        {"tokens of hero 12", {0, 30, 0, 12}, IT::Token, false, [] { return UserProfile::GetTokens(12); }, 30},
        {"evo material", {11, 4, 0, 12}, IT::Evo, false, [] { return UserProfile::GetEvo(Enums::Evos::Evo_Blue_02); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI_RewardPopup::prizes.clear();
        // The profile is shared by the cases, so only the difference counts: dark gold rises by 70
        // in one case and by 30 in a later one.
        const int before = c.balance();
        EXPECT_TRUE(UI_RewardPopup::GrantRow(c.row, Add::StagePay));
        EXPECT_EQ(c.balance(), before + c.gain);
        ASSERT_EQ(UI_RewardPopup::prizes.size(), 1u);
        EXPECT_EQ(UI_RewardPopup::prizes[0].Type, c.record);
        EXPECT_EQ(UI_RewardPopup::prizes[0].Amount, c.gain);
        EXPECT_EQ(UI_RewardPopup::prizes[0].IsDark, c.dark);
    }
}

TEST_F(RewardGrants, KindsWithoutAGrantAreSkippedAndTheSideDecidesSpiceOrMaterial) {
    for (int kind : {3, 10, 12, 16, 21, 23, -1}) {
        SCOPED_TRACE(kind);
        const std::string before = UserProfile::SaveText();
        // False tells the caller that the row granted nothing; a paid order made only of such a
        // row stays unconfirmed, as the orders tests show.
        EXPECT_FALSE(UI_RewardPopup::GrantRow({kind, 5, 0, 0}, Add::FirstPay));
        EXPECT_TRUE(UI_RewardPopup::prizes.empty());
        EXPECT_EQ(UserProfile::SaveText(), before);
    }
    // A Material row on the light side books the spice it names, as a spice.
    const LD basil = LD::ingredient_00_Basil;
    UI_RewardPopup::GrantRow({13, 3, 0, Enums::ToInt(basil)}, Add::FirstPay);
    EXPECT_EQ(UserProfile::GetRecipeItem(basil), 3);
    ASSERT_EQ(UI_RewardPopup::prizes.size(), 1u);
    EXPECT_EQ(UI_RewardPopup::prizes[0].Type, IT::Spice);
    // A Spice row on the dark side books materials of one drawn tier.
    UI_RewardPopup::prizes.clear();
    UI_RewardPopup::GrantRow({5, 6, 1, -1}, Add::FirstPay);
    EXPECT_EQ(Sum(IT::Material), 6);
    for (const auto& p : UI_RewardPopup::prizes) EXPECT_TRUE(Enums::IsDropMaterial(p.Drop)) << Enums::ToString(p.Drop);
}

TEST_F(RewardGrants, RandomTokensAddUpToTheRowInAscendingStacks) {
    // Owned heroes come first, then the possible drops are set up; the draws below take their
    // heroes from that pool.
    Own({0, 1, 2, 3, 4});
    UserProfile::SetupPossibleDrops();
    for (int total : {1, 10, 30, 101}) {
        SCOPED_TRACE(total);
        UI_RewardPopup::prizes.clear();
        UI_RewardPopup::CreateToken(total, -1, false, true, false, Add::FirstPay);
        EXPECT_EQ(Sum(IT::Token), total);
        for (std::size_t i = 1; i < UI_RewardPopup::prizes.size(); ++i)
            EXPECT_LE(UI_RewardPopup::prizes[i - 1].Amount, UI_RewardPopup::prizes[i].Amount);
    }
    // Below 12 every stack is 1, so ten tokens over at most the 3 heroes the cap draws for 10.
    UI_RewardPopup::prizes.clear();
    UI_RewardPopup::CreateToken(10, -1, false, true, false, Add::FirstPay);
    EXPECT_LE(UI_RewardPopup::prizes.size(), 3u);
}

// The draws of a random token split, replayed: each stack is drawn after its hero is picked
// (and redrawn when maxed out), so the same seed gives the same split as the rule's order.
TEST_F(RewardGrants, RandomTokensPickTheHeroBeforeItsStack) {
    Own({0, 1, 2, 3, 4});
    UserProfile::SetupPossibleDrops();
    const std::vector<LD> pool = UserProfile::TokensPossibleDrops();
    ASSERT_GE(pool.size(), 3u);
    for (int total : {40, 100}) {
        SCOPED_TRACE(total);
        // Replay and popup start from the same seed. The draws below must therefore match the
        // popup's in number, order and range, or all later values shift.
        Random::Seed(77);
        std::map<LD, int> expected;
        std::vector<LD> order;
        // Limit on different heroes, not on stacks: a hero drawn again adds to its own sum and
        // uses up no place.
        const int cap = Tuning::GetRewardDistributionMax(IT::Token, total);
        for (int sum = 0; sum < total;) {
            // While fewer than cap heroes are chosen the whole pool is open; from then on draws
            // come only from those already chosen, so the rest of the total is piled onto them.
            const std::vector<LD> list = static_cast<int>(order.size()) < cap ? pool : order;
            const LD pick = list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
            // The upper bound is exclusive and shrinks with the sum. For 40 the first range is
            // Range(1, 10), so 1 to 9; after a 6 it is Range(1, 4), so 1 to 3. Once the sum
            // reaches 9 the bound is 1 or less and max holds the stack at 1, so the loop always
            // advances and lands exactly on the total.
            const int stack = std::max(1, Random::Range(1, total / 4 - sum));
            // Tested before the next line, whose operator[] would create the entry and make each
            // hero look known.
            if (!expected.count(pick)) order.push_back(pick);
            expected[pick] += stack;
            sum += stack;
        }
        Random::Seed(77);
        UI_RewardPopup::prizes.clear();
        UI_RewardPopup::CreateToken(total, -1, false, true, false, Add::FirstPay);
        std::map<LD, int> got;
        for (const auto& p : UI_RewardPopup::prizes) got[p.Drop] += p.Amount;
        EXPECT_EQ(got, expected);
    }
}

// The draws of a random figurine grant, replayed with every light hero owned (so the
// assistance roll answers no): both slots' tiers first, then the assistance roll, then each
// slot's hero by its tier's odds.
TEST_F(RewardGrants, RandomFigurinesDraftBothTiersBeforeTheAssistanceAndTheHeroes) {
    const HeroDB::Heroes heroes = HeroDB::GetAllData();
    for (const auto& h : heroes) UserProfile::SetHeroProgress(h->Index, {std::max(1, h->StarStart), h->LevelStart()});
    HeroDB::UpdateStats(UserProfile::GetHeroProgress());
    const std::vector<int> odds = Tuning::GetChestTierRarityOdds().at(1);  // Legendary, Epic, Rare, Common
    // The odds are percentages. Common has no variable because it is what remains after the other
    // three.
    const float L = odds[0] / 100.0f, E = odds[1] / 100.0f, R = odds[2] / 100.0f;
    for (std::uint32_t seed : {3u, 5u, 8u, 13u, 21u}) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        std::vector<Enums::HeroTier> tiers;
        for (int slot = 0; slot < 2; ++slot) {
            const float v = Random::Value();
            using T = Enums::HeroTier;
            // The bands lie in the order Epic, Rare, Legendary, Common, unlike the table. With
            // example odds of 20 Epic, 30 Rare and 5 Legendary, a draw of 0.40 is Rare (below
            // 0.50) and 0.52 is Legendary (below 0.55).
            tiers.push_back(v < E ? T::Epic : v < E + R ? T::Rare : v < E + R + L ? T::Legendary : T::Common);
        }
        // Stands between the tier draws and the hero draws so that any random number it takes
        // falls at the same point as in the popup.
        ASSERT_FALSE(Tuning::IsChestAssistanceEnabled(false)) << "no hero is locked";
        std::map<int, int> expected;
        for (Enums::HeroTier tier : tiers) {
            int total = 0;
            for (const auto& h : heroes)
                if (h->Tier == tier) total += h->Odds;
            const float v = Random::Value();
            // Running sum of the odds within the tier; heroes of other tiers add nothing because
            // the && stops first. With example odds of 10, 30 and 60 and a draw of 0.35, the
            // shares are 0.10, then 0.40, so the second hero is taken.
            int cumulative = 0;
            for (const auto& h : heroes)
                if (h->Tier == tier && static_cast<float>(cumulative += h->Odds) / static_cast<float>(total) >= v) {
                    ++expected[h->Index];
                    // The sum only grows, so without the break every later hero of the tier would
                    // be counted too.
                    break;
                }
        }
        Random::Seed(seed);
        UI_RewardPopup::prizes.clear();
        UI_RewardPopup::CreateFigurine(2, -1, false, true, false, Add::FirstPay);
        std::map<int, int> got;
        for (const auto& p : UI_RewardPopup::prizes) got[Enums::ToInt(p.Drop)] += p.Amount;
        EXPECT_EQ(got, expected);
    }
}

TEST_F(RewardGrants, RandomFigurinesDraftTwoTiersAndGrantTheRowInAll) {
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        UI_RewardPopup::prizes.clear();
        UI_RewardPopup::CreateFigurine(5, -1, dark, true, false, Add::FirstPay);
        EXPECT_EQ(Sum(IT::Figurine), 5);
        EXPECT_LE(UI_RewardPopup::prizes.size(), 3u) << "two slots, and the assisted hero";
    }
}

TEST_F(RewardGrants, TheReportIdFollowsTheGiftKindAndTheFilledTiers) {
    EXPECT_EQ(UI_RewardPopup::AddPotIDFor(Enums::MatchDBGiftType::MonthDailyCardGet, 0), Add::MonthDailyCardGet);
    EXPECT_EQ(UI_RewardPopup::AddPotIDFor(Enums::MatchDBGiftType::NewUser, 0), Add::None);
    GeneralManager::NowStorePassPayFreeGiftIndex = {1, 2};
    GeneralManager::NowStorePassPayPayGiftIndex = {3};
    EXPECT_EQ(UI_RewardPopup::AddPotIDFor(Enums::MatchDBGiftType::PassPay, 0), Add::PassPayFirst);
    GeneralManager::NowStorePassPayFreeGiftIndex.clear();
    GeneralManager::NowStorePassPayPayGiftIndex.clear();
    GeneralManager::GrowthFundFreeGiftIndex = {1};
    EXPECT_EQ(UI_RewardPopup::AddPotIDFor(Enums::MatchDBGiftType::GrowthFund, 1), Add::GoldGrowthFundFree);
    // The free list is still filled, so the Expensive id shows that the higher tier wins.
    GeneralManager::GrowthFundExpensiveGiftIndex = {4};
    EXPECT_EQ(UI_RewardPopup::AddPotIDFor(Enums::MatchDBGiftType::GrowthFund, 1), Add::GoldGrowthFundExpensive);
    GeneralManager::GrowthFundFreeGiftIndex.clear();
    GeneralManager::GrowthFundExpensiveGiftIndex.clear();
}

// The popup as the game loads it: one paid order granted once, and confirmed each time.
class RewardPopupOrders : public RewardGrants {
protected:
    // Stands in for the purchase flow: it fills the statics that Setup reads, builds the popup and
    // runs Setup at once, with no frame loop. Grants and confirmation are therefore done when it
    // returns. The type is fixed to StagePay, so the pass test sets its statics by hand.
    UI_RewardPopup* Open(const std::string& order, std::vector<int> ids) {
        GeneralManager::NowStoreGiftType = Enums::MatchDBGiftType::StagePay;
        GeneralManager::NowStoreGiftIndex = std::move(ids);
        GeneralManager::PayOrderId = order;
        GeneralManager::PaySuccessCallBack = [this] { ++confirmations; };
        GameObject* root = GameObject::Create("RewardPopup").Get();
        PopupRegistry::Built<UI_RewardPopup>()(*root);
        auto* popup = root->GetComponent<UI_RewardPopup>();
        popup->Setup();
        return popup;
    }
    int confirmations = 0;
};

TEST_F(RewardPopupOrders, AnOrderIsGrantedOnceAndTheLedgerOutlivesTheRun) {
    UI_RewardPopup::OfferRows = [](Enums::MatchDBGiftType, int id, int, int) {
        return std::vector<Row>{{2, 100 * id, 0, 0}, {1, 1000, 0, 0}};
    };
    const int gems = UserProfile::Gems(), gold = UserProfile::Gold();
    UI_RewardPopup* popup = Open("order-1", {3});
    EXPECT_EQ(UserProfile::Gems(), gems + 300);
    EXPECT_EQ(UserProfile::Gold(), gold + 1000);
    EXPECT_EQ(popup->title, "StagePayGift3");
    EXPECT_EQ(confirmations, 1);
    EXPECT_TRUE(GeneralManager::NowStoreGiftIndex.empty()) << "read once";
    // The platform re-issues the order in a later run: the publisher's pay ledger, in the
    // preferences, holds it as granted.
    UI_RewardPopup::Reset();
    // Read after Reset, so the answer comes from the stored ledger and not from the popup's own
    // statics.
    EXPECT_EQ(OrsinaSDK_GrantedOrders::StateOf("order-1"), OrsinaSDK_GrantedOrders::State::Granted);
    Open("order-1", {3});
    EXPECT_EQ(UserProfile::Gems(), gems + 300) << "not granted again";
    EXPECT_EQ(confirmations, 2) << "a delivered order is confirmed";
    Open("order-2", {3});
    EXPECT_EQ(UserProfile::Gems(), gems + 600);
}

// A pass claim of two free levels and one of the first paid tier: three grants, each reported
// with the first paid tier's id, and one report of the paid level with the pass chapter.
TEST_F(RewardPopupOrders, APassClaimReportsItsPaidLevelsAndGrantsUnderTheHighestTier) {
    UI_RewardPopup::OfferRows = [](Enums::MatchDBGiftType, int id, int, int) { return std::vector<Row>{{2, id, 0, 0}}; };
    GeneralManager::NowStorePassPayFreeGiftIndex = {4, 5};
    GeneralManager::NowStorePassPayPayGiftIndex = {6};
    GeneralManager::NowwPassPayStageIndex = 2;
    GeneralManager::NowStoreGiftType = Enums::MatchDBGiftType::PassPay;
    GameObject* root = GameObject::Create("RewardPopup").Get();
    PopupRegistry::Built<UI_RewardPopup>()(*root);
    auto* popup = root->GetComponent<UI_RewardPopup>();
    const int gems = UserProfile::Gems();
    popup->Setup();
    // Each row's amount is its level id, so 4 + 5 + 6 = 15.
    EXPECT_EQ(UserProfile::Gems(), gems + 15);
    EXPECT_EQ(popup->title, "PassPayGift");
    EXPECT_EQ(UI_RewardPopup::prizes.size(), 3u);
    const auto gemReports = Reports("Gem");
    ASSERT_EQ(gemReports.size(), 3u);
    for (const auto& r : gemReports) EXPECT_EQ(r.args.at(2), Id(Add::PassPayFirst));
    const auto paid = Reports("PassPayPopupGet");
    ASSERT_EQ(paid.size(), 1u) << "free-tier claims are not reported";
    EXPECT_EQ(paid[0].args.at(4), 6);
    EXPECT_EQ(paid[0].args.at(5), 2);
    EXPECT_TRUE(Reports("SecPassPayPopupGet").empty());
    GeneralManager::NowwPassPayStageIndex = 0;
}

TEST_F(RewardPopupOrders, APaidGiftThatGrantedNothingIsNotConfirmed) {
    // Kind 3 is one of the kinds GrantRow skips, so the order opens with a row but books nothing.
    UI_RewardPopup::OfferRows = [](Enums::MatchDBGiftType, int, int, int) { return std::vector<Row>{{3, 50, 0, 0}}; };
    Open("order-3", {1});
    EXPECT_EQ(confirmations, 0);
    EXPECT_EQ(OrsinaSDK_GrantedOrders::StateOf("order-3"), OrsinaSDK_GrantedOrders::State::None)
        << "offered again by the platform";
    // An empty id list has no rows at all and is left unconfirmed as well; the count still covers
    // both orders.
    Open("order-4", {});
    EXPECT_EQ(confirmations, 0);
}

}  // namespace
}  // namespace qm::test
