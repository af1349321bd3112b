// The chests page's payment table: keys before gems, the side's keys and prices, the pity
// counter of the page and side, the light golden level, and refusals that pay nothing.
#include <gtest/gtest.h>

#include "data/Tuning.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "profile/UserProfile.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shop/UI_ChestPopup.h"
#include "tests/profile/economy_test_support.h"

namespace qm::test {
namespace {

using Page = UI_ChestPopup::ChestsPages;

class ChestsPage : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        UI_ChestPopup::Reset();
        GameObject::Create("Events")->AddComponent<Events>();
        StateManager::SetScreenState(Enums::ScreenState::Chests);
    }
    void TearDown() override {
        StateManager::SetDarkMode(false);
        UI_ChestPopup::Reset();
        EconomyTest::TearDown();
    }
    // The page as its template builds it, set up by its first frame.
    static UI_ChestPopup* Open() {
        GameObject* root = GameObject::Create("ChestsPopup").Get();
        auto* page = root->AddComponent<UI_ChestPopup>();
        UI_ChestPopup::Build(*root, *page);
        Engine::Frame(1.0 / 60.0);
        return page;
    }
};

TEST_F(ChestsPage, KeysComeBeforeGemsAndEachPaidChestCountsItsPity) {
    struct Case {
        const char* name;
        Page page;
        bool dark;
        int keys, gems;
        bool opened;
        int keysAfter, gemsAfter, goldenCount;
    };
    const Case cases[] = {
        {"golden with its 3 keys", Page::GoldenChest, false, 4, 0, true, 1, 0, 1},
        {"golden short of keys is refused", Page::GoldenChest, false, 2, 5000, false, 2, 5000, 0},
        {"dark golden with dark keys, not counted toward the level", Page::GoldenChest, true, 3, 0, true, 0, 0, 0},
        {"gem chest with a gem key keeps the gems", Page::GemChest, false, 1, 600, true, 0, 600, 0},
        {"gem chest without a key costs 600 gems", Page::GemChest, false, 0, 700, true, 0, 100, 0},
        {"gem chest short of gems pays nothing", Page::GemChest, false, 0, 599, false, 0, 599, 0},
        {"dark gem chest costs 800 gems", Page::GemChest, true, 0, 800, true, 0, 0, 0},
        {"super chest costs 2400 gems", Page::GemSuperChest, false, 0, 2400, true, 0, 0, 0},
        {"dark super chest costs 3200 gems", Page::GemSuperChest, true, 0, 3199, false, 0, 3199, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::Init();
        StateManager::SetDarkMode(c.dark);
        const int p = static_cast<int>(c.page);
        auto keys = [p, dark = c.dark] {
            if (p == 0) return dark ? UserProfile::DarkKeys() : UserProfile::Keys();
            if (p == 1) return dark ? UserProfile::DarkGemKeys() : UserProfile::GemKeys();
            return dark ? UserProfile::DarkSuperGemKeys() : UserProfile::SuperGemKeys();
        };
        if (p == 0) c.dark ? UserProfile::SetDarkKeys(c.keys) : UserProfile::SetKeys(c.keys);
        if (p == 1) c.dark ? UserProfile::SetDarkGemKeys(c.keys) : UserProfile::SetGemKeys(c.keys);
        if (p == 2) c.dark ? UserProfile::SetDarkSuperGemKeys(c.keys) : UserProfile::SetSuperGemKeys(c.keys);
        UserProfile::SetGems(c.gems);
        const int pityBefore = UserProfile::GetChestLastNum(p, c.dark);
        const int otherSide = UserProfile::GetChestLastNum(p, !c.dark);
        const int countBefore = UserProfile::ChestCount();
        UI_ChestPopup* page = Open();
        page->ChestTapped(p);
        EXPECT_EQ(page->isShowingChest(), c.opened);
        Engine::Frame(1.0 / 60.0);
        EXPECT_EQ(keys(), c.keysAfter);
        EXPECT_EQ(UserProfile::Gems(), c.gemsAfter);
        EXPECT_EQ(UserProfile::GetChestLastNum(p, c.dark), pityBefore + (c.opened ? 1 : 0));
        EXPECT_EQ(UserProfile::GetChestLastNum(p, !c.dark), otherSide) << "each side counts its own";
        EXPECT_EQ(UserProfile::ChestCount(), countBefore + c.goldenCount);
        Destroy(&page->gameObject());
        Engine::Frame(1.0 / 60.0);
    }
}

}  // namespace
}  // namespace qm::test
