// The chests page's payment table: keys before gems, the side's keys and prices, the pity
// counter of the page and side, the light golden level, and refusals that pay nothing.
#include <gtest/gtest.h>

#include "data/Tuning.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "profile/UserProfile.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shop/UI_ChestPopup.h"
#include "tests/profile/economy_test_support.h"
#include "tutorial/Tutorial.h"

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
    static Label* LabelAt(UI_ChestPopup& page, const std::string& path) {
        GameObject* o = page.gameObject().FindChild(path);
        return o ? o->GetComponent<Label>() : nullptr;
    }
    static void Close(UI_ChestPopup* page) {
        Destroy(&page->gameObject());
        Engine::Frame(1.0 / 60.0);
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

// The gold piles are written abbreviated behind "+", the key counters with their colour prefixes:
// the golden counter red when short, else the side's key colour; the gem chests' counters
// plain on the light side and in the dark key colour on the dark side.
TEST_F(ChestsPage, ContentsAndKeyCountersAreWrittenInTheSidesForm) {
    struct Case {
        const char* name;
        bool dark;
        int keys;  // of every kind on the side
        const char* golden;
        const char* gem;
        const char* magicGold;
        const char* superGold;
    };
    const Case cases[] = {
        {"light, enough keys", false, 3, "[FFC967FF]3/3[-]", "3/1 ", "+5K ", "+50K "},
        {"light, short of golden keys", false, 2, "[FF0000]2/3[-]", "2/1 ", "+5K ", "+50K "},
        {"dark, enough keys", true, 4, "[C2B7C7FF]4/3[-]", "[C2B7C7FF]4/1[-] ", "+500 ", "+5K "},
        {"dark, short of golden keys", true, 1, "[FF0000]1/3[-]", "[C2B7C7FF]1/1[-] ", "+500 ", "+5K "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::Init();
        if (c.dark) UserProfile::SetTutorialMomentState(Enums::TutorialMoment::DarkModeIntro);
        StateManager::SetDarkMode(c.dark);
        c.dark ? UserProfile::SetDarkKeys(c.keys) : UserProfile::SetKeys(c.keys);
        c.dark ? UserProfile::SetDarkGemKeys(c.keys) : UserProfile::SetGemKeys(c.keys);
        UI_ChestPopup* page = Open();
        Label* golden = LabelAt(*page, "Page0/ChestButton/Face/Caption");
        Label* gem = LabelAt(*page, "Page1/ChestButton/Face/Caption");
        Label* magic = LabelAt(*page, "Page1/Contents");
        Label* super = LabelAt(*page, "Page2/Contents");
        ASSERT_TRUE(golden && gem && magic && super);
        EXPECT_EQ(golden->Text().rfind(c.golden, 0), 0u) << golden->Text();
        EXPECT_EQ(gem->Text().rfind(c.gem, 0), 0u) << gem->Text();
        EXPECT_NE(magic->Text().find(std::string("\n") + c.magicGold), std::string::npos) << magic->Text();
        EXPECT_NE(super->Text().find(std::string("\n") + c.superGold), std::string::npos) << super->Text();
        Close(page);
    }
}

// Each page tells how many more of its chests bring the guaranteed figurine: the light side
// from the chest table's row for a new player (10 Rare, 10 Epic, 5 Epic), the dark side from
// the compiled arrays; the number is the plain difference, which may go below 0.
TEST_F(ChestsPage, PityHintsCountTheChestsToTheGuaranteedTier) {
    struct Case {
        const char* name;
        bool dark;
        int counts[3];
        const char* hints[3][2];  // number, tier
    };
    const Case cases[] = {
        {"light", false, {3, 0, 4}, {{"7", "Rare"}, {"10", "Epic"}, {"1", "Epic"}}},
        {"dark, past the threshold", true, {12, 9, 5}, {{"-2", "Rare"}, {"1", "Epic"}, {"0", "Epic"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::Init();
        if (c.dark) UserProfile::SetTutorialMomentState(Enums::TutorialMoment::DarkModeIntro);
        StateManager::SetDarkMode(c.dark);
        for (int p = 0; p < 3; ++p) {
            UserProfile::SetChestLastNum(p, c.counts[p], false, c.dark);
            UserProfile::SetChestLastNum(p, 1, false, !c.dark);  // the other side's counter is not read
        }
        UI_ChestPopup* page = Open();
        for (int p = 0; p < 3; ++p) {
            Label* hint = LabelAt(*page, "Page" + std::to_string(p) + "/PityHint");
            ASSERT_NE(hint, nullptr);
            EXPECT_EQ(hint->Text(), std::string(c.hints[p][0]) + LanguageManager::Get(std::string("chestLast") + c.hints[p][1]))
                << "page " << p;
        }
        Close(page);
    }
}

// A refused golden chest flashes its key counter from red back to its colour in 0.7 s.
TEST_F(ChestsPage, ARefusedGoldenChestFlashesItsCounterBack) {
    UserProfile::SetKeys(2);
    UI_ChestPopup* page = Open();
    Label* golden = LabelAt(*page, "Page0/ChestButton/Face/Caption");
    ASSERT_NE(golden, nullptr);
    const Color resting = golden->GetColor();
    page->ChestTapped(0);
    EXPECT_FALSE(page->isShowingChest());
    Engine::Frame(1.0 / 60.0);
    EXPECT_GT(golden->GetColor().r - golden->GetColor().g, 0.4f) << "red at first";
    for (int i = 0; i < 45; ++i) Engine::Frame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(golden->GetColor().g, resting.g) << "back to its colour after 0.7 s";
    EXPECT_FLOAT_EQ(golden->GetColor().b, resting.b);
    EXPECT_EQ(UserProfile::Keys(), 2);
    Close(page);
}

// The chests tab lands on the golden chest, unless a tutorial chose the chest it opens.
TEST_F(ChestsPage, TheSetUpStartsGoldenUnlessATutorialChoseTheChest) {
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "no tutorial");
        GameObject* overlay = nullptr;
        if (tutorial) {
            overlay = GameObject::Create("Tutorial").Get();
            overlay->AddComponent<Tutorial>();
            ASSERT_TRUE(Tutorial::Instance());
        }
        UI_ChestPopup::ChestsPage = Page::GemChest;
        UI_ChestPopup* page = Open();
        EXPECT_EQ(UI_ChestPopup::ChestsPage, tutorial ? Page::GemChest : Page::GoldenChest);
        Close(page);
        if (overlay) Destroy(overlay);
        Engine::Frame(1.0 / 60.0);
        Tutorial::Reset();
    }
}

}  // namespace
}  // namespace qm::test
