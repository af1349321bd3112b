// The in-battle gem shop, loaded as the revive offer loads it while the screen state stays
// Gameplay: only the gem page, its six packs with the bare bonus numbers and the standard
// products' prices, and a page that a swipe cannot move away.
#include <gtest/gtest.h>

#include "data/Tuning.h"
#include "platform/ui/Input.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/state/StateManager.h"
#include "shop/UI_ShopPopup.h"
#include "tests/shop/store_test_support.h"

namespace qm::test {
namespace {

class BattleShop : public StoreTest {
protected:
    UI_ShopPopup* Open() {
        StateManager::SetScreenState(Enums::ScreenState::Gameplay);
        PopupHelper::LoadPopup(Enums::Popups::ShopPopup, nest);
        Frames(3);
        return UI_ShopPopup::Instance().Get();
    }
    static bool Shown(GameObject* o) { return o && o->ActiveInHierarchy(); }
};

TEST_F(BattleShop, SellsTheGemPacksOnlyWithBareBonusNumbers) {
    ASSERT_FALSE(OrsinaSDKManager::GetInstance()->isOpenPay()) << "paying is off in the tests";
    UI_ShopPopup* shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(UI_ShopPopup::ShopPage, UI_ShopPopup::ShopPages::BuyGems);
    GameObject& popup = shop->gameObject();
    for (const char* other : {"Pages/Row/MarketPage", "Pages/Row/CoinPage", "Pages/Row/BundlePage", "Dots"})
        EXPECT_FALSE(Shown(popup.FindChild(other))) << other;
    struct Case {
        int position;
        const char* reward;
        const char* first;   // the first badge's text, "" when hidden
        const char* second;  // the second badge's
    };
    const Case cases[] = {
        {0, "500", "", "160"}, {1, "2,500", "", "190"}, {2, "14,000", "220", ""},
        {3, "60", "", ""},     {4, "1,200", "", "180"}, {5, "6,500", "200", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const std::string path = "Pages/Row/GemPage/GemMover/GemTile" + std::to_string(c.position);
        GameObject* tile = popup.FindChild(path);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(Text(*shop, (path + "/Reward").c_str()), c.reward);
        EXPECT_EQ(Text(*shop, (path + "/Buy/Face/Caption").c_str()), LanguageManager::Get("getReward"));
        const std::pair<const char*, const char*> badges[] = {{"gemItemBottom1", c.first}, {"gemItemBottom2", c.second}};
        for (const auto& [badge, text] : badges) {
            const bool shown = *text != '\0';
            EXPECT_EQ(Shown(tile->FindChild(badge)), shown) << badge;
            if (shown) {
                EXPECT_EQ(Text(*shop, (path + "/" + badge + "/Label").c_str()), text) << badge;
            }
        }
    }
}

// A swipe across the gem page leaves the pages where they are.
TEST_F(BattleShop, ASwipeDoesNotMoveThePage) {
    UI_ShopPopup* shop = Open();
    ASSERT_NE(shop, nullptr);
    GameObject* row = shop->gameObject().FindChild("Pages/Row");
    // A drag that starts on a pack's button is a drag of the pages.
    GameObject* page = shop->gameObject().FindChild("Pages/Row/GemPage/GemMover/GemTile2/Buy");
    ASSERT_TRUE(row && page);
    Frames(60);  // the page has come to rest
    const float before = row->transform().Position().x;
    const Vec2 from = Point(*page);
    Input::QueuePointerMove(from);
    Input::QueuePointerDown(from);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        Input::QueuePointerMove({from.x - 30.0f * static_cast<float>(i), from.y});
        Frames(1);
    }
    EXPECT_FLOAT_EQ(row->transform().Position().x, before) << "held after a 300-pixel swipe";
    Input::QueuePointerUp({from.x - 300, from.y});
    Frames(60);
    EXPECT_FLOAT_EQ(row->transform().Position().x, before);
    EXPECT_EQ(UI_ShopPopup::ShopPage, UI_ShopPopup::ShopPages::BuyGems);
}

}  // namespace
}  // namespace qm::test
