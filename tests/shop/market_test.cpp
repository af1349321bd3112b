// The market cards of the shop tab, as the store builds them: the price shown is the escalated
// price of the next unit after every purchase, the paid gold leaves the balance once, a sold-out
// card hides its price and only flashes when tapped, and a purchase the profile refuses costs
// nothing.
#include <gtest/gtest.h>

#include <cctype>

#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/Quillmoor_ItemForGame.h"
#include "data/Tuning.h"
#include "platform/ui/Label.h"
#include "profile/ProfileState.h"
#include "profile/UserProfile.h"
#include "shop/UI_MarketItem.h"
#include "shop/UI_NewStore.h"
#include "shop/UI_ShopPopup.h"
#include "tests/shop/store_test_support.h"

namespace qm::test {
namespace {

using Item = Enums::ItemType;

class MarketCards : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Quillmoor_ItemForGame::GetInstance().Init();
        UserProfile::Init();
        UserProfile::SetXPLevel(Tuning::MarketUnlockLevel);
        UserProfile::SetGold(1000000);
        UserProfile::ResetDailyMarket(false);
        // The first card's hero is ready for its next level; the others are not.
        if (const MarketItemData* first = UserProfile::GetMarketItemData(0); first && first->HeroData)
            UserProfile::AddTokens(first->Index, first->HeroData->TokenCost(), false);
        UI_MarketItem::LaunchBuyMarketItem = nullptr;
    }
    void TearDown() override {
        UI_MarketItem::LaunchBuyMarketItem = nullptr;
        StoreTest::TearDown();
    }
    static bool Shown(Component& card, const char* path) {
        GameObject* o = card.gameObject().FindChild(path);
        return o && o->ActiveInHierarchy();
    }
    static std::string Grouped(int v) {
        std::string d = std::to_string(v);
        for (int i = static_cast<int>(d.size()) - 3; i > 0; i -= 3) d.insert(static_cast<std::size_t>(i), ",");
        return d;
    }
    // The price of the unit bought after `bought` units, by the market's price rules.
    static int UnitPrice(const MarketItemData& d, int bought) {
        const int tier = d.HeroData ? d.HeroData->TierValue() : 0;
        switch (d.Type) {
            case Item::Token: return Tuning::ShopTokenCost()[static_cast<std::size_t>(tier)] + 75 * bought;
            case Item::Figurine:
                return Tuning::ShopFigurineCost()[static_cast<std::size_t>(tier)] * (1 + bought);
            case Item::Key: return std::vector<int>{1000, 1750, 3250, 5000, 7500, 10500}[static_cast<std::size_t>(std::min(bought, 5))];
            case Item::Energy: return 5000 * (1 + bought);
            default: return -1;
        }
    }
};

TEST_F(MarketCards, EachCardShowsTheEscalatedPriceOfItsNextUnitAndPaysOnce) {
    UI_ShopPopup* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const auto cards = shop->MarketCards(false);
    ASSERT_EQ(cards.size(), 3u);
    for (UI_MarketItem* card : cards) {
        const MarketItemData* d = card->Data();
        ASSERT_NE(d, nullptr);
        SCOPED_TRACE(Enums::ToString(d->Type) + " " + std::to_string(d->Index));
        EXPECT_EQ(Text(*card, "Button/Face/Caption"), Grouped(UnitPrice(*d, 0)));
        // Only a token card whose hero has its next level's tokens shows the upgrade arrow.
        EXPECT_EQ(Shown(*card, "UpgradeArrow"),
                  d->Type == Item::Token && card->CountTotal() > 0 && card->Count() >= card->CountTotal());
        const int units = std::min(2, d->ItemsLeft);
        const int total = d->GetItemBudget(units);
        EXPECT_EQ(total, UnitPrice(*d, 0) + (units > 1 ? UnitPrice(*d, 1) : 0));
        const int gold = UserProfile::Gold(), countBefore = card->Count(), left = d->ItemsLeft;
        card->BuyItems(units, total, d);
        EXPECT_EQ(UserProfile::Gold(), gold - total);
        EXPECT_EQ(card->Count(), countBefore + units);
        EXPECT_EQ(Text(*card, "Left"), std::to_string(left - units) + " " + LanguageManager::Get("shop_market_left"));
        // The price and the count follow when the bought picture has reached the count.
        Frames(Seconds(0.8f));
        EXPECT_FALSE(card->Animating());
        EXPECT_EQ(Text(*card, "Button/Face/Caption"), Grouped(UnitPrice(*card->Data(), units))) << "the next unit's price";
        if (d->Type != Item::Energy) {
            EXPECT_EQ(Text(*card, "Count"), std::to_string(countBefore + units) + "/" + std::to_string(card->CountTotal()));
        }
    }
}

TEST_F(MarketCards, ASoldOutCardHidesItsPriceAndATapOnlyFlashes) {
    UI_ShopPopup* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    UI_MarketItem* card = shop->MarketCards(false).front();
    int opened = 0;
    UI_MarketItem::LaunchBuyMarketItem = [&opened](UI_MarketItem&) { ++opened; };
    Tap(*card->gameObject().FindChild("Button"));
    EXPECT_EQ(opened, 1) << "units left: the dialog's market screen opens";

    const MarketItemData* d = card->Data();
    const int all = d->ItemsLeft;
    card->BuyItems(all, d->GetItemBudget(all), d);
    EXPECT_EQ(card->Data()->ItemsLeft, 0);
    Tap(*card->gameObject().FindChild("Button"));
    EXPECT_EQ(opened, 1) << "taps are ignored while the buy animation runs";
    Frames(Seconds(0.8f));
    EXPECT_FALSE(Shown(*card, "Button/Face/Caption"));
    EXPECT_TRUE(Shown(*card, "SoldOut"));
    EXPECT_EQ(Text(*card, "Left"), "0 " + LanguageManager::Get("shop_market_left"));
    Tap(*card->gameObject().FindChild("Button"));
    EXPECT_EQ(opened, 1) << "a sold-out card opens nothing";
}

TEST_F(MarketCards, APurchaseTheProfileRefusesCostsNothing) {
    UI_ShopPopup* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    UI_MarketItem* card = shop->MarketCards(false)[1];
    const MarketItemData* d = card->Data();
    const int gold = UserProfile::Gold(), consumed = d->Consumed, count = card->Count();
    card->BuyItems(1, d->GetItemBudget(1) - 1, d);  // a total that is not the offer's price
    card->BuyItems(1, 0, nullptr);
    UserProfile::SetGold(d->GetItemBudget(1) - 1);
    card->BuyItems(1, d->GetItemBudget(1), d);  // too little gold
    EXPECT_EQ(UserProfile::Gold(), d->GetItemBudget(1) - 1);
    EXPECT_LT(UserProfile::Gold(), gold);
    EXPECT_EQ(card->Data()->Consumed, consumed);
    EXPECT_EQ(card->Count(), count);
    EXPECT_FALSE(card->Animating());
    // Any market purchase recolours the prices: red while the gold is short of the price.
    hub->UI_MARKET_PURCHASED();
    GameObject* price = card->gameObject().FindChild("Button/Face/Caption");
    EXPECT_GT(price->GetComponent<Label>()->GetColor().r, price->GetComponent<Label>()->GetColor().g + 0.3f);
}

// Each kind of offer has its own look: a key card counts the side's keys toward a golden
// chest under the plain "shop_market_item" title; an energy card shows the energy a unit gives
// and no count or bar; a hero's card titles its kind in upper case and names the hero.
TEST_F(MarketCards, KeyEnergyAndHeroCardsShowTheirKindsTexts) {
    HeroDB::Init();
    ASSERT_FALSE(HeroDB::GetAllData().empty());
    const int index = HeroDB::GetAllData().front()->Index;
    UserProfile::SetKeys(2);
    Profile().marketSlots = UserProfile::Market{MarketItemData(Item::Key, 0, 0, 0, false),
                                                MarketItemData(Item::Energy, index, 0, 1, false),
                                                MarketItemData(Item::Figurine, index, 0, 2, false)};
    UI_ShopPopup* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const auto cards = shop->MarketCards(false);
    ASSERT_EQ(cards.size(), 3u);
    const std::shared_ptr<HeroData> hero = HeroDB::GetData(index);
    ASSERT_TRUE(hero);
    std::string name = hero->Name;
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    std::string figurine = LanguageManager::Get("Figurine");
    for (char& ch : figurine) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    struct Case {
        const char* name;
        UI_MarketItem* card;
        std::string title, item, count;
        bool countShown, barShown;
        std::string energy;
    };
    const Case cases[] = {
        {"key", cards[0], LanguageManager::Get("shop_market_item"), LanguageManager::Get("xp_pop_key"),
         "2/" + std::to_string(Tuning::GoldChestCostInKeys), true, true, ""},
        {"energy", cards[1], "", "", "", false, false, std::to_string(Tuning::MarketEnergyPerPotion)},
        {"figurine", cards[2], figurine, name, std::to_string(UserProfile::GetFigurines(index)) + "/" + std::to_string(hero->TokenCost()),
         true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shown(*c.card, "Count"), c.countShown);
        EXPECT_EQ(Shown(*c.card, "BarBG"), c.barShown);
        EXPECT_EQ(Shown(*c.card, "EnergyLabel"), !c.energy.empty());
        if (c.countShown) {
            EXPECT_EQ(Text(*c.card, "Title"), c.title);
            EXPECT_EQ(Text(*c.card, "ItemLabel"), c.item);
            EXPECT_EQ(Text(*c.card, "Count"), c.count);
        } else {
            EXPECT_EQ(Text(*c.card, "EnergyLabel"), c.energy);
        }
    }
}

// Below the market's level the page shows its lock with the level that opens it, no timer
// and no cards.
TEST_F(MarketCards, ALockedMarketShowsTheLevelThatOpensIt) {
    UserProfile::SetXPLevel(Tuning::MarketUnlockLevel - 1);
    UI_ShopPopup* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Shown(*shop, "Pages/Row/MarketPage/Lock"));
    EXPECT_EQ(Text(*shop, "Pages/Row/MarketPage/Lock/Label"), std::to_string(Tuning::MarketUnlockLevel));
    EXPECT_EQ(Text(*shop, "Pages/Row/MarketPage/Timer"), "");
    EXPECT_TRUE(shop->MarketCards(false).empty());
}

TEST_F(MarketCards, TheGoldRowsPriceTheirPackagesInGems) {
    UserProfile::SetGems(600);
    UI_ShopPopup* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const std::vector<std::string> prices{"80", "600", "5,400"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Label* price = shop->GoldPriceLabel(i, false);
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->Text(), prices[static_cast<std::size_t>(i)]);
        // Red only where the price exceeds the gems: 600 gems buy the bucket.
        const bool red = price->GetColor().r > price->GetColor().g + 0.3f;
        EXPECT_EQ(red, i == 2);
    }
    EXPECT_EQ(shop->GoldTile(0, true), nullptr) << "no dark-gold row before the dark side opens";
}

}  // namespace
}  // namespace qm::test
