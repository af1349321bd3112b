/*
 * Tests the daily markets, the light one paid with gold and the dark one with dark gold. A market
 * is three optional slots held in the profile; a reset draws them from the shared random generator
 * and takes account of the market it replaces. A purchase hands in a copy of an offer with an
 * amount and a price, which has to match the slot on sale; success raises the slot's Consumed,
 * books the units, saves and reports. The draw tests fix the seed, while the purchase tests fill
 * the slots by hand through Stock.
 */
#include <set>
#include <string>
#include <vector>

#include "data/HeroDB.h"
#include "data/Tuning.h"
#include "platform/core/Random.h"
#include "platform/device/AnalyticsRecorder.h"
#include "profile/ProfileState.h"
#include "tests/profile/economy_test_support.h"

namespace qm::test {
namespace {

using Item = Enums::ItemType;

class Markets : public EconomyTest {
protected:
    // Dereferences the optional market without a check, so a market must have been drawn or
    // stocked before; Kind needs a filled slot in the same way.
    static const UserProfile::Market& Light() { return *Profile().marketSlots; }
    static const UserProfile::Market& Dark() { return *Profile().darkMarketSlots; }
    static Item Kind(const UserProfile::Market& m, int slot) { return m[static_cast<std::size_t>(slot)]->Type; }
    // Puts offers of the given kinds and items in a market.
    static void Stock(bool dark, std::vector<std::pair<Item, int>> offers) {
        // Slots without an offer stay empty and offers after the third are ignored.
        UserProfile::Market m;
        for (std::size_t s = 0; s < offers.size() && s < 3; ++s)
            m[s].emplace(offers[s].first, offers[s].second, 0, static_cast<int>(s), dark);
        (dark ? Profile().darkMarketSlots : Profile().marketSlots) = m;
        // Saved at once so that the stored text matches the stocked market before a purchase is
        // tried.
        UserProfile::Save();
    }
};

TEST_F(Markets, DrawsRepeatUnderTheSameSeed) {
    for (std::uint32_t seed : {1u, 5u, 42u, 977u}) {
        SCOPED_TRACE(seed);
        // A draw depends on the market it replaces, so equal seeds are not enough: the old markets
        // are put back before the second draw.
        const auto previous = Profile().marketSlots;
        const auto previousDark = Profile().darkMarketSlots;
        // One seed serves both draws, light first and dark second, so the repeat below has to keep
        // that order.
        Random::Seed(seed);
        UserProfile::ResetDailyMarket(true);
        UserProfile::ResetDarkDailyMarket(true);
        const std::string first = UserProfile::MarketToString() + UserProfile::DarkMarketToString();
        Profile().marketSlots = previous;
        Profile().darkMarketSlots = previousDark;
        Random::Seed(seed);
        UserProfile::ResetDailyMarket(true);
        UserProfile::ResetDarkDailyMarket(true);
        EXPECT_EQ(UserProfile::MarketToString() + UserProfile::DarkMarketToString(), first);
    }
}

TEST_F(Markets, AFirstDrawOffersAKeyAndTheNextDrawNone) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        // Without this the market left by the previous seed would count as the one before, and the
        // draw would not be a first draw.
        Profile().marketSlots.reset();
        UserProfile::ResetDailyMarket(false);
        EXPECT_EQ(Kind(Light(), 0), Item::Token);
        EXPECT_EQ(Kind(Light(), 2), Item::Key) << "a first draw always offers a key";
        UserProfile::ResetDailyMarket(false);
        EXPECT_EQ(Kind(Light(), 0), Item::Token);
        EXPECT_EQ(Kind(Light(), 1), Item::Token);
        EXPECT_TRUE(Kind(Light(), 2) == Item::Figurine || Kind(Light(), 2) == Item::Energy) << "no key twice in a row";
        for (int s = 0; s < 3; ++s) EXPECT_FALSE(Light()[static_cast<std::size_t>(s)]->IsDark);
    }
}

// The dark market is paid with dark gold: whatever the draw, it offers dark heroes' items
// only, and never the hero of its previous figurine slot again.
TEST_F(Markets, TheDarkMarketSellsDarkItemsOnly) {
    for (bool ownDarkHeroes : {false, true}) {
        if (ownDarkHeroes) Own({63, 64, 65, 66, 67, 68, 69, 70});
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(std::to_string(seed) + (ownDarkHeroes ? " with dark heroes" : ""));
            Random::Seed(seed);
            // -1 stands for no earlier figurine and matches no hero. The old slots have to be read
            // before the reset replaces them.
            int previousFig = -1;
            if (Profile().darkMarketSlots)
                for (const auto& o : Dark())
                    if (o && o->Type == Item::Figurine) previousFig = o->Index;
            UserProfile::ResetDarkDailyMarket(false);
            for (const auto& o : Dark()) {
                ASSERT_TRUE(o);
                EXPECT_TRUE(o->IsDark);
                // The index is looked up as a hero for tokens and figurines; other kinds are
                // judged by the offer's dark flag alone.
                if (o->Type == Item::Token || o->Type == Item::Figurine) {
                    const auto hero = HeroDB::GetData(o->Index);
                    ASSERT_NE(hero, nullptr) << o->Index;
                    EXPECT_TRUE(hero->IsDark) << Enums::ToString(o->Type) << " of light hero " << o->Index;
                }
                if (o->Type == Item::Figurine) {
                    EXPECT_NE(o->Index, previousFig);
                }
            }
        }
    }
}

TEST_F(Markets, PurchasesBookTheUnitsAtTheEscalatingPrice) {
    Stock(false, {{Item::Token, 1}, {Item::Energy, 0}, {Item::Key, 0}});
    Stock(true, {{Item::Token, 63}, {Item::Figurine, 65}, {Item::Key, 0}});
    UserProfile::SetGold(1'000'000);
    UserProfile::SetDarkGold(1'000'000);
    struct Case {
        const char* what;
        bool dark;
        int slot, amount;
    };
    // The cases run in order on the same two markets: the second key case needs the first one to
    // have raised the slot's Consumed.
    const std::vector<Case> cases = {
        {"3 energy potions", false, 1, 3}, {"2 tokens", false, 0, 2},    {"a key", false, 2, 1},
        {"a second key costs more", false, 2, 1}, {"dark tokens", true, 0, 4}, {"a dark figurine", true, 1, 1},
        {"a dark key", true, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy of the slot as it is now, so Consumed and price are those from before the
        // purchase, while `after` refers to the live slot.
        const MarketItemData offer = *(c.dark ? Dark() : Light())[static_cast<std::size_t>(c.slot)];
        const int price = offer.GetItemBudget(c.amount);
        const int energy = UserProfile::Energy(), keys = UserProfile::Keys(), darkKeys = UserProfile::DarkKeys();
        const int tokens = UserProfile::GetTokens(offer.Index), figs = UserProfile::GetFigurines(offer.Index);
        Quillmoor_DataUpLoading::Reset();
        ASSERT_TRUE(c.dark ? UserProfile::PurchaseDarkItem(offer, c.amount, price)
                           : UserProfile::PurchaseItem(offer, c.amount, price));
        const MarketItemData& after = *(c.dark ? Dark() : Light())[static_cast<std::size_t>(c.slot)];
        EXPECT_EQ(after.Consumed, offer.Consumed + c.amount);
        EXPECT_GT(after.GetItemBudget(1), 0);
        switch (offer.Type) {
            case Item::Energy: {
                // Three potions bring 75 energy, so a unit is worth 25.
                EXPECT_EQ(UserProfile::Energy(), energy + 75);
                const auto r = Reports("Energy");
                ASSERT_EQ(r.size(), 1u);
                EXPECT_EQ(r[0].args, (std::vector<int>{75, 0, Id(DataUpEnums::AddPotID::DailyMarket), energy, energy + 75}));
                break;
            }
            case Item::Token: EXPECT_EQ(UserProfile::GetTokens(offer.Index), tokens + c.amount); break;
            case Item::Figurine: EXPECT_EQ(UserProfile::GetFigurines(offer.Index), figs + c.amount); break;
            case Item::Key:
                EXPECT_EQ(UserProfile::Keys(), keys + (c.dark ? 0 : 1));
                EXPECT_EQ(UserProfile::DarkKeys(), darkKeys + (c.dark ? 1 : 0));
                break;
            default: ADD_FAILURE();
        }
        const auto buy = Reports("DailyShopBuy");
        ASSERT_EQ(buy.size(), 1u);
        // Arguments 5, 6 and 7 are the units, the currency's item ID and the price paid.
        EXPECT_EQ(buy[0].args[5], c.amount);
        EXPECT_EQ(buy[0].args[6], c.dark ? ItemId(Item::DarkGold, "DarkGold") : ItemId(Item::Gold, "Gold"));
        EXPECT_EQ(buy[0].args[7], price);
    }
    // The second key was dearer than the first.
    EXPECT_GT(Light()[2]->GetItemBudget(1), MarketItemData(Item::Key, 0, 1, 2, false).GetItemBudget(1));
    EXPECT_EQ(PreferenceCopy(), UserProfile::SaveText()) << "the purchases are saved";
}

// A refused purchase changes nothing: not the balances, not the market, not the saved text.
TEST_F(Markets, PurchasesThePlayerCannotMakeAreRefused) {
    Stock(false, {{Item::Token, 1}, {Item::Energy, 0}, {Item::Key, 0}});
    Stock(true, {{Item::Token, 63}, {Item::Token, 64}, {Item::Key, 0}});
    UserProfile::SetGold(10'000);
    UserProfile::SetDarkGold(10'000);
    // Copies, so they stay usable when the market is removed at the end of the test.
    const MarketItemData token = *Light()[0];
    const MarketItemData energy = *Light()[1];
    const MarketItemData darkToken = *Dark()[0];
    MarketItemData noSlot = token;
    noSlot.Slot = 3;
    MarketItemData otherItem = token;
    otherItem.Index = 2;
    struct Case {
        const char* what;
        bool dark;
        MarketItemData offer;
        int amount, cost;
    };
    // The price must fit the units: two tokens at the price of one are refused. A fitting price
    // does not help when the count is wrong: zero units at 0 and one more than ItemsLeft at its
    // own price are refused too.
    const std::vector<Case> cases = {
        {"more gold than the player has", false, energy, 3, energy.GetItemBudget(3)},
        {"a slot that does not exist", false, noSlot, 1, token.GetItemBudget(1)},
        {"an item the slot does not offer", false, otherItem, 1, token.GetItemBudget(1)},
        {"below the escalating price", false, token, 2, token.GetItemBudget(1)},
        {"no units", false, token, 0, 0},
        {"more units than are left", false, token, token.ItemsLeft + 1, token.GetItemBudget(token.ItemsLeft + 1)},
        {"a dark offer for gold", false, darkToken, 1, darkToken.GetItemBudget(1)},
        {"a light offer for dark gold in the dark market's slot", true, token, 1, token.GetItemBudget(1)},
    };
    // The first case is about money, so this makes sure three energy units cost more than the
    // 10,000 gold in stock.
    ASSERT_GT(energy.GetItemBudget(3), 10'000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = UserProfile::SaveText();
        const std::string stored = PreferenceCopy();
        Quillmoor_DataUpLoading::Reset();
        EXPECT_FALSE(c.dark ? UserProfile::PurchaseDarkItem(c.offer, c.amount, c.cost)
                            : UserProfile::PurchaseItem(c.offer, c.amount, c.cost));
        EXPECT_EQ(UserProfile::SaveText(), text);
        EXPECT_EQ(PreferenceCopy(), stored);
        EXPECT_TRUE(Quillmoor_DataUpLoading::GetInstance().Reports().empty());
    }
    // The optional is emptied, so the purchase has to notice that there are no slots before it
    // looks at one.
    Profile().marketSlots.reset();
    EXPECT_FALSE(UserProfile::PurchaseItem(token, 1, token.GetItemBudget(1))) << "no market at all";
}

}  // namespace
}  // namespace qm::test
