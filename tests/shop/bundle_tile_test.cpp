// The bundle tile of the shop tab, as the store builds it: the side's current bundle with its
// countdown, a delivered purchase recorded and shown sold out, and a confirmation for a side
// whose tile does not exist changing nothing.
#include <gtest/gtest.h>

#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/Quillmoor_ItemForGame.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "profile/ProfileState.h"
#include "profile/UserProfile.h"
#include "shop/UI_BundleWidget.h"
#include "shop/UI_NewStore.h"
#include "shop/UI_ShopPopup.h"
#include "tests/shop/store_test_support.h"

namespace qm::test {
namespace {


class BundleTile : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Quillmoor_ItemForGame::GetInstance().Init();
        UserProfile::Init();
        UserProfile::SetXPLevel(5);
    }
};

TEST_F(BundleTile, ADeliveredPurchaseIsRecordedOnceAndShownSoldOut) {
    UI_ShopPopup* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(UI_ShopPopup::ShopPage, UI_ShopPopup::ShopPages::BuyBundles) << "shown once past the bundle level";
    UI_BundleWidget* tile = shop->BundleTile(false);
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(tile->Data(), nullptr) << "a new player's first cycle offers the starter pack";
    EXPECT_EQ(tile->Data()->BundleType, Enums::BundleTypes::Starter);
    EXPECT_FALSE(tile->Purchased());
    EXPECT_EQ(Text(*tile, "BottomLabel"), LanguageManager::Get("limited_time_offer"));
    EXPECT_EQ(Text(*tile, "TimerLabel").rfind(LanguageManager::Get("sale_ends"), 0), 0u) << Text(*tile, "TimerLabel");

    // The light side's confirmation; a dark one finds no tile before the dark side opens.
    shop->UpdateBundleWidget(0);
    EXPECT_FALSE(tile->Purchased());
    EXPECT_FALSE(tile->Data()->SoldOut());
    shop->UpdateBundleWidget(1);
    EXPECT_TRUE(tile->Purchased());
    ASSERT_NE(tile->Data(), nullptr);
    EXPECT_TRUE(tile->Data()->SoldOut()) << "recorded in the profile";
    EXPECT_EQ(Text(*tile, "BottomLabel"), LanguageManager::Get("already_purchased"));
    EXPECT_FALSE(tile->gameObject().FindChild("MoolaPrice")->ActiveSelf());
    EXPECT_TRUE(tile->gameObject().FindChild("Checkmark")->ActiveSelf());
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// Each kind of bundle as its tile shows it: the starter's chest named for its side, a dark
// chest bundle's dark chest, and a figurine bundle without a title, with the figurines it
// brings (as "10x") and toward the hero's goal, and its bare gem price (red while the gems
// fall short).
TEST_F(BundleTile, EachKindShowsItsSidesContentsAndPrice) {
    HeroDB::Init();
    UserProfile::Init();
    UserProfile::SetTutorialMomentState(Enums::TutorialMoment::DarkModeIntro);
    std::shared_ptr<HeroData> hero;
    for (const auto& h : HeroDB::GetAllData())
        if (h && h->Tier == Enums::HeroTier::Rare) hero = h;
    ASSERT_TRUE(hero);
    BundleData chest(false, true);
    chest.BundleType = Enums::BundleTypes::Chest;
    chest.BundleIndex = 2;
    BundleData fig(hero);
    fig.GemCost = 1500;
    struct Case {
        const char* name;
        BundleData bundle;
        bool dark;
        int gems;
        bool titleShown;
        std::string chestLabel, gemPrice;
        bool gemPriceRed;
    };
    const Case cases[] = {
        {"light starter", BundleData(true, false), false, 0, true, LanguageManager::Get("chest_magic_title"), "", false},
        {"dark starter", BundleData(true, true), true, 0, true, LanguageManager::Get("dark_chest_magic_title"), "", false},
        {"dark chest bundle 2", chest, true, 0, true, LanguageManager::Get("dark_chest_mystic_title"), "", false},
        {"figurines, gems short", fig, false, 1499, false, "", "1,500", true},
        {"figurines, gems enough", fig, false, 1500, false, "", "1,500", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateManager::SetDarkMode(c.dark);
        UserProfile::SetGems(c.gems);
        (c.dark ? Profile().bundleDataDark : Profile().bundleData) = c.bundle;
        GameObject* object = GameObject::Create("bundleWidget", nest).Get();
        UI_BundleWidget::Build(*object);
        UI_BundleWidget* tile = object->AddComponent<UI_BundleWidget>();
        Frames(1);
        tile->Init(c.dark);
        EXPECT_EQ(object->FindChild("Title")->ActiveSelf(), c.titleShown);
        if (!c.chestLabel.empty()) {
            EXPECT_EQ(Text(*tile, "ChestLabel"), c.chestLabel);
        } else {
            EXPECT_EQ(Text(*tile, "GemPrice"), c.gemPrice);
            const Color color = object->FindChild("GemPrice")->GetComponent<Label>()->GetColor();
            EXPECT_EQ(color.r > color.b + 0.3f, c.gemPriceRed);
            EXPECT_EQ(Text(*tile, "FigReward"), std::to_string(c.bundle.FigReward) + "x");
            EXPECT_EQ(Text(*tile, "FigCount"), std::to_string(UserProfile::GetFigurines(hero->Index) + c.bundle.FigReward) + "/" +
                                                   std::to_string(hero->TokenCost()));
        }
        Destroy(object);
        Frames(1);
    }
    StateManager::SetDarkMode(false);
}

// A bundle turned sold out fades its button to 0.4 over 1.5 s.
TEST_F(BundleTile, ASoldOutTileFadesItsButton) {
    UI_ShopPopup* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    UI_BundleWidget* tile = shop->BundleTile(false);
    ASSERT_NE(tile, nullptr);
    Widget* button = tile->gameObject().FindChild("bgButton")->GetComponent<Widget>();
    ASSERT_EQ(button->Alpha(), 1.0f);
    shop->UpdateBundleWidget(1);
    Frames(1);
    EXPECT_GT(button->Alpha(), 0.5f) << "fading, not switched";
    Frames(Seconds(1.5f) + 1);
    EXPECT_NEAR(button->Alpha(), 0.4f, 1e-3f);
}

}  // namespace
}  // namespace qm::test
