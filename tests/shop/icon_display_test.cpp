// The chests page's cycling pictures as the page's template builds them: a token display shows
// every possible token once, in random order, before any repeats; a figurine display shows only
// the mark of its hero's rarity; the dark displays stay hidden and blank on a locked dark side.
#include <gtest/gtest.h>

#include <set>

#include "data/HeroDB.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shop/UI_ChestPopup.h"
#include "shop/UI_IconDisplay.h"
#include "tests/profile/economy_test_support.h"

namespace qm::test {
namespace {

// Builds the chests page without its shop and watches the displays frame by frame through the
// sprite they expose. Watch turns the fading of that sprite into a list of pictures, and the token
// and figurine tests check their rules on it. The possible drops are set up before the page's
// first frame, and the token test takes its expected names from that same list.
class IconDisplay : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        UI_ChestPopup::Reset();
        GameObject::Create("Events")->AddComponent<Events>();
        StateManager::SetScreenState(Enums::ScreenState::Chests);
        UserProfile::SetupPossibleDrops();
        GameObject* root = GameObject::Create("ChestsPopup").Get();
        page = root->AddComponent<UI_ChestPopup>();
        UI_ChestPopup::Build(*root, *page);
        Frames(1);
    }
    void TearDown() override {
        UI_ChestPopup::Reset();
        EconomyTest::TearDown();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Frame(1.0 / 60.0);
    }
    // Gives null both when the path is missing and when the object there has no display, so
    // callers assert on the result.
    UI_IconDisplay* Display(const char* path) {
        GameObject* o = page->gameObject().FindChild(path);
        return o ? o->GetComponent<UI_IconDisplay>() : nullptr;
    }
    // The pictures the display shows, one per cycle, for `cycles` cycles.
    template <class Each>
    static std::vector<std::string> Watch(UI_IconDisplay& d, int cycles, Each each) {
        std::vector<std::string> seen;
        bool visible = false;
        // The limit of 200 frames a cycle, about 3.3 seconds, keeps a stalled display from hanging
        // the test; the list then comes back shorter than asked.
        for (int f = 0; f < cycles * 200 && static_cast<int>(seen.size()) < cycles; ++f) {
            Frames(1);
            const bool now = d.DisplaySprite() && d.DisplaySprite()->GetColor().a > 0.5f;
            // A picture counts once, when its alpha rises past one half. Alphas of 0.4, 0.6, 0.9,
            // 0.3 and 0.7 give two pictures, at 0.6 and at 0.7.
            if (now && !visible) {
                seen.push_back(d.DisplaySprite()->SpriteName());
                // Called while the picture is still up, so the callback sees the same sprite that
                // was just recorded.
                each();
            }
            visible = now;
        }
        return seen;
    }
    UI_ChestPopup* page = nullptr;
};

TEST_F(IconDisplay, ATokenDisplayShowsEachPossibleTokenOnceBeforeRepeating) {
    UI_IconDisplay* d = Display("Page0/Icons/IconDisplay0");
    ASSERT_NE(d, nullptr);
    std::set<std::string> expected;
    for (Enums::LevelDrop drop : UserProfile::TokensPossibleDrops())
        if (auto hero = HeroDB::GetData(static_cast<int>(drop))) expected.insert("token_" + hero->Prefix);
    // With a single token, a repeat could not be told from a new pass.
    ASSERT_GE(expected.size(), 2u);
    const int n = static_cast<int>(UserProfile::TokensPossibleDrops().size());
    const auto seen = Watch(*d, 2 * n, [] {});
    ASSERT_EQ(static_cast<int>(seen.size()), 2 * n);
    // With n = 3, pass 0 covers pictures 0 to 2 and pass 1 covers 3 to 5. A token repeated within
    // a pass shrinks that pass's set, which then no longer equals the expected one.
    for (int pass = 0; pass < 2; ++pass) {
        const std::set<std::string> shown(seen.begin() + pass * n, seen.begin() + (pass + 1) * n);
        EXPECT_EQ(shown, expected) << "pass " << pass;
    }
}

TEST_F(IconDisplay, AFigurineShowsOnlyTheMarkOfItsRarity) {
    UI_IconDisplay* d = Display("Page1/Icons/IconDisplay2");
    ASSERT_NE(d, nullptr);
    Watch(*d, 4, [d] {
        const auto marks = d->RarityMarks();
        ASSERT_EQ(marks.size(), 4u);
        std::shared_ptr<HeroData> shown;
        // The display does not tell its hero, so the hero is found by matching the sprite name
        // against the ids 0 to 99.
        for (int i = 0; i < 100 && !shown; ++i)
            if (auto h = HeroDB::GetData(i); h && "fig_" + h->Prefix == d->DisplaySprite()->SpriteName()) shown = h;
        ASSERT_NE(shown, nullptr) << d->DisplaySprite()->SpriteName();
        // Marks are indexed from 0 and tiers from 1: for a hero of tier 3 only marks[2] may be
        // active.
        for (int m = 0; m < 4; ++m) EXPECT_EQ(marks[static_cast<std::size_t>(m)]->ActiveSelf(), shown->TierValue() == m + 1);
    });
}

TEST_F(IconDisplay, ADarkDisplayStaysBlankWhileTheDarkSideIsLocked) {
    ASSERT_FALSE(UserProfile::IsDarkModeUnlocked());
    GameObject* dark = page->gameObject().FindChild("Page0/DarkIcons");
    ASSERT_NE(dark, nullptr);
    EXPECT_FALSE(dark->ActiveSelf()) << "the light side shows the light displays";
    EXPECT_TRUE(page->gameObject().FindChild("Page0/Icons")->ActiveSelf());
    // Switched on by hand, since a hidden object would stay blank whatever the lock does. The 240
    // frames are four seconds, more than Watch allows for a whole cycle.
    dark->SetActive(true);
    Frames(240);
    UI_IconDisplay* d = Display("Page0/DarkIcons/IconDisplay0");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->DisplaySprite(), nullptr) << "never set up";
}

}  // namespace
}  // namespace qm::test
