// The store's tab routing: the shop tab first, the chests page made the first time its tab is
// chosen, the screen state following the tab, the 0.2 s guard on tab taps, page indices
// outside a tab ignored, and back closing the whole store to where it was opened from.
#include <gtest/gtest.h>

#include <algorithm>

#include "shop/UI_ChestPopup.h"
#include "shop/UI_NewStore.h"
#include "shop/UI_ShopPopup.h"
#include "platform/device/Preferences.h"
#include "profile/UserProfile.h"
#include "tests/shop/store_test_support.h"
#include "tutorial/TutorialManager.h"

namespace qm::test {
namespace {

using SS = Enums::ScreenState;

class StoreTabs : public StoreTest {
protected:
    UI_NewStore* Open(SS from) {
        EnterStore(from);
        return UI_NewStore::instance().Get();
    }
    static bool Shown(const Handle<GameObject>& o) { return o && o.Get()->ActiveSelf(); }
    static GameObject& Tappable(GameObject* tab) { return *tab->FindChild("UnCheck"); }
};

TEST_F(StoreTabs, OpensOnTheShopTabAndMakesTheChestsPageWhenItsTabIsFirstChosen) {
    UI_NewStore* store = Open(SS::MainLobby);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(StateManager::ScreenState(), SS::Shop);
    EXPECT_TRUE(store->IsShop());
    ASSERT_NE(store->ShopTab(), nullptr);
    EXPECT_TRUE(store->ShopTab()->ActiveSelf());
    EXPECT_EQ(store->ChestsTab(), nullptr) << "no chests page before its tab is chosen";
    ASSERT_TRUE(UI_ShopPopup::Instance());
    EXPECT_NE(UI_ShopPopup::Instance()->CenteredPage(), UI_ShopPopup::ShopPages::None) << "set up in shop mode";
    // Only the other tab's tappable picture shows.
    EXPECT_TRUE(store->ShopButton()->FindChild("Check")->ActiveSelf());
    EXPECT_FALSE(store->ShopButton()->FindChild("UnCheck")->ActiveSelf());
    EXPECT_FALSE(store->ChestButton()->FindChild("Check")->ActiveSelf());
    EXPECT_TRUE(store->ChestButton()->FindChild("UnCheck")->ActiveSelf());

    Tap(Tappable(store->ChestButton()));
    EXPECT_EQ(StateManager::ScreenState(), SS::Chests);
    EXPECT_EQ(StateManager::PreviousState(), SS::MainLobby) << "the tabs write the state plainly";
    EXPECT_FALSE(store->IsShop());
    ASSERT_NE(store->ChestsTab(), nullptr);
    EXPECT_TRUE(store->ChestsTab()->ActiveSelf());
    EXPECT_FALSE(store->ShopTab()->ActiveSelf());
    EXPECT_TRUE(UI_ChestPopup::Instance) << "the chests page set itself up in chests mode";
    EXPECT_TRUE(store->ShopButton()->FindChild("UnCheck")->ActiveSelf());
    EXPECT_FALSE(store->ChestButton()->FindChild("UnCheck")->ActiveSelf());
}

TEST_F(StoreTabs, ASecondTabTapWithinAFifthOfASecondIsIgnored) {
    UI_NewStore* store = Open(SS::MainLobby);
    ASSERT_NE(store, nullptr);
    Tap(Tappable(store->ChestButton()));
    ASSERT_EQ(StateManager::ScreenState(), SS::Chests);
    Tap(Tappable(store->ShopButton()));  // 2 frames later
    EXPECT_EQ(StateManager::ScreenState(), SS::Chests);
    EXPECT_FALSE(store->IsShop());
    Frames(Seconds(0.25f));
    Tap(Tappable(store->ShopButton()));
    EXPECT_EQ(StateManager::ScreenState(), SS::Shop);
    EXPECT_TRUE(store->IsShop());
    EXPECT_TRUE(store->ShopTab()->ActiveSelf());
    EXPECT_FALSE(store->ChestsTab()->ActiveSelf()) << "the chests page is kept, hidden";
}

TEST_F(StoreTabs, TheFirstChestsShowingStartsOnTheGoldenChestALaterOneCentresThePageAsked) {
    UI_NewStore* store = Open(SS::MainLobby);
    ASSERT_NE(store, nullptr);
    store->GoToChest(1);
    Frames(1);
    EXPECT_EQ(UI_ChestPopup::ChestsPage, UI_ChestPopup::ChestsPages::GoldenChest);
    store->GoToChest(1);
    EXPECT_EQ(UI_ChestPopup::ChestsPage, UI_ChestPopup::ChestsPages::GemChest);
    EXPECT_EQ(store->ShownChest(), 1);
    for (int outside : {-1, 3, 9}) {
        store->GoToChestPage(outside);
        EXPECT_EQ(UI_ChestPopup::ChestsPage, UI_ChestPopup::ChestsPages::GemChest) << outside;
    }
    store->GoToShop(static_cast<int>(UI_ShopPopup::ShopPages::BuyGems));
    EXPECT_EQ(UI_ShopPopup::ShopPage, UI_ShopPopup::ShopPages::BuyGems);
    for (int outside : {-1, 4, 12}) {
        store->GoToShopPage(outside);
        EXPECT_EQ(UI_ShopPopup::ShopPage, UI_ShopPopup::ShopPages::BuyGems) << outside;
    }
}

TEST_F(StoreTabs, BackOnEitherTabReturnsWhereTheStoreWasOpenedFromAndClosesIt) {
    struct Case {
        SS from;
        bool chestsTab;
        SS back;
    };
    for (const Case c : {Case{SS::MainLobby, false, SS::MainLobby}, Case{SS::MainLobby, true, SS::MainLobby},
                         Case{SS::LevelDetails, false, SS::LevelDetails}, Case{SS::LevelDetails, true, SS::LevelDetails}}) {
        SCOPED_TRACE(std::string(c.chestsTab ? "chests tab, from " : "shop tab, from ") + Enums::ToString(c.from));
        UI_NewStore* store = Open(c.from);
        ASSERT_NE(store, nullptr);
        if (c.chestsTab) {
            store->GoToChest(-1);
            Frames(1);
        }
        store->OnBackButton();
        EXPECT_EQ(StateManager::ScreenState(), c.back);
        Frames(Seconds(1));
        EXPECT_FALSE(UI_NewStore::instance()) << "the whole store closed";
        EXPECT_FALSE(UI_ChestPopup::Instance);
        EXPECT_FALSE(UI_ShopPopup::Instance());
    }
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The shop's first page: the bundle page for a player past level 4 while the bundle rotation
// asks for it (the market's tutorial then waits); else the market for its tutorial; else the
// last page shown, or the market when it is open and the gold page when it is not.
TEST_F(StoreTabs, TheShopOpensOnTheBundlesOnceElseTheMarketTutorialElseTheFirstOpenPage) {
    using Page = UI_ShopPopup::ShopPages;
    struct Case {
        const char* name;
        int xpLevel;
        bool notify, tutorial;
        Page before, page;
    };
    const Case cases[] = {
        {"past level 4, bundles asked for", 5, true, true, Page::None, Page::BuyBundles},
        {"past level 4, bundles shown already", 5, false, true, Page::None, Page::Market},
        {"level 4 is not past the filter", 4, true, false, Page::BuyGems, Page::BuyGems},
        {"market open, no page yet", 3, false, false, Page::None, Page::Market},
        {"market locked", 2, false, true, Page::None, Page::BuyCoins},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::Init();
        UserProfile::SetXPLevel(c.xpLevel);
        Preferences::SetInt(UserProfile::BundleNotifyKey, c.notify ? 1 : 0);
        TutorialManager::Reset();
        TutorialManager::SetIsTutorialAvailable(c.tutorial);
        UI_ShopPopup::ShopPage = c.before;
        EnterStore();
        EXPECT_EQ(UI_ShopPopup::ShopPage, c.page);
        StateManager::GoTo(SS::MainLobby);
        Frames(60);
        TutorialManager::Reset();
    }
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The right gem arrow invites a tap on the gem page from 2 s on, every 5 s, until it is
// tapped once; on another page, or with the row at its right end, it stays still.
TEST_F(StoreTabs, TheRightGemArrowBouncesUntilItIsTappedOnce) {
    // The largest scale the arrow takes over the next `seconds`.
    auto peak = [this](GameObject& arrow, float seconds) {
        float most = 0;
        for (int i = 0; i < Seconds(seconds); ++i) {
            Frames(1);
            most = std::max(most, arrow.transform().LocalScale().x);
        }
        return most;
    };
    struct Case {
        const char* name;
        UI_ShopPopup::ShopPages page;
        bool bounces;
    };
    const Case cases[] = {
        {"the gem page", UI_ShopPopup::ShopPages::BuyGems, true},
        {"the gold page", UI_ShopPopup::ShopPages::BuyCoins, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::SetInt("gemArrow", 1);
        Preferences::SetInt(UserProfile::BundleNotifyKey, 0);
        UI_ShopPopup::ShopPage = c.page;
        UI_ShopPopup* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        GameObject* arrow = shop->gameObject().FindChild("Pages/Row/GemPage/RightArrow");
        ASSERT_NE(arrow, nullptr);
        const float rest = arrow->transform().LocalScale().x;
        EXPECT_FLOAT_EQ(peak(*arrow, 1.8f), rest) << "still for the first 2 s";
        EXPECT_EQ(peak(*arrow, 1.1f) > rest + 0.01f, c.bounces) << "around 2 s";
        EXPECT_FLOAT_EQ(peak(*arrow, 3.9f), rest) << "then quiet until 7 s";
        EXPECT_EQ(peak(*arrow, 1.1f) > rest + 0.01f, c.bounces) << "around 7 s";
        if (c.bounces) {
            shop->ScrollRight();
            shop->ScrollLeft();
            EXPECT_EQ(Preferences::GetInt("gemArrow", 1), 0) << "the first tap ends the invitation for good";
            EXPECT_FLOAT_EQ(peak(*arrow, 6.0f), rest);
        }
        StateManager::GoTo(SS::MainLobby);
        Frames(60);
    }
}

}  // namespace
}  // namespace qm::test
