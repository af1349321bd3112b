// The bundle tile of the shop tab, as the store builds it: the side's current bundle with its
// countdown, a delivered purchase recorded and shown sold out, and a confirmation for a side
// whose tile does not exist changing nothing.
#include <gtest/gtest.h>

#include "data/Quillmoor_ItemForGame.h"
#include "platform/ui/Label.h"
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
