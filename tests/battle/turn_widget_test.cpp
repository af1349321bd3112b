#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleStatsProfile.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/Quillmoor_GameTurnUI.h"
#include "data/LevelData.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/battle_test_support.h"

namespace qm::test {
namespace {

// The top bar's turn widget with two number layers and three stars, over a running level
// with the given star limits.
class TurnWidgetTest : public ::testing::Test {
protected:
    void SetUp() override { ResetBattle(); }
    void TearDown() override { ResetBattle(); }

    void Build(int twoStars, int threeStars) {
        auto level = std::make_shared<LevelData>();
        level->StarRequirements = {twoStars, threeStars};
        LevelManager::LevelNewData = level;
        SceneManager::Register(2, "Battle", [this](Scene&) {
            GameObject* root = UIRoot::Create("UI Root").Get();
            GameObject* o = GameObject::Create("Turns", root).Get();
            widget = o->AddComponent<Quillmoor_GameTurnUI>();
            for (int i = 0; i < 2; ++i)
                widget->TurnNums.push_back(
                    GameObject::Create("Number" + std::to_string(i), o).Get()->AddComponent<Label>()->GetHandle<Label>());
            for (int i = 0; i < 3; ++i)
                widget->stars[static_cast<size_t>(i)] =
                    GameObject::Create("Star" + std::to_string(i), o).Get()->AddComponent<Sprite>()->GetHandle<Widget>();
        });
        SceneManager::LoadScene(2);
        Frames(2);
        ASSERT_EQ(Quillmoor_GameTurnUI::Instance().Get(), widget);
        widget->Init();
    }
    // The turn `turn` begins (turn - 1 completed) and the widget is refreshed.
    void BeginTurn(int turn) {
        BattleStatsProfile::SetTurns(turn - 1);
        widget->ReflashUI();
    }
    std::string Stars() const {
        std::string s;
        for (const auto& h : widget->stars) s += h->Alpha() == 1.0f ? '*' : h->Alpha() == 0.0f ? '-' : '~';
        return s;
    }
    static void Frames(int n) { Engine::RunFrames(n, kFrame); }
    static void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

    Quillmoor_GameTurnUI* widget = nullptr;
};

TEST_F(TurnWidgetTest, StarsGoAsTheTurnPassesTheLimits) {
    // Limits (12, 8): three stars up to turn 8, two up to turn 12, one from 13 on.
    Build(12, 8);
    EXPECT_EQ(widget->Star2(), 12);
    EXPECT_EQ(widget->Star3(), 8);
    EXPECT_EQ(Stars(), "***");
    struct Case {
        int turn;
        const char* stars;
    };
    const std::vector<Case> cases = {{1, "***"}, {2, "***"}, {8, "***"},  {9, "**-"},  {10, "**-"},
                                     {12, "**-"}, {13, "*--"}, {14, "*--"}, {30, "*--"}};
    for (const Case& c : cases) {
        BeginTurn(c.turn);
        Seconds(3);  // past any blink-out
        EXPECT_EQ(Stars(), c.stars) << "turn " << c.turn;
        EXPECT_EQ(widget->NowTurn(), c.turn);
        for (const auto& l : widget->TurnNums) EXPECT_EQ(l->Text(), std::to_string(c.turn));
    }
}

TEST_F(TurnWidgetTest, AStarBlinksOutInFiveHalfSecondFades) {
    Build(12, 8);
    BeginTurn(9);
    // To 0, 1, 0, 1, 0, 0.5 s each.
    const std::vector<float> ends = {0, 1, 0, 1, 0};
    for (size_t i = 0; i < ends.size(); ++i) {
        Seconds(0.5);
        EXPECT_NEAR(widget->stars[2]->Alpha(), ends[i], 0.05f) << "after fade " << i + 1;
    }
    EXPECT_EQ(Stars(), "**-");
    // Refreshes within the two-star limit leave the hidden star alone.
    for (int turn = 10; turn <= 12; ++turn) {
        BeginTurn(turn);
        Frames(5);
        EXPECT_EQ(Stars(), "**-") << "turn " << turn;
    }
}

TEST_F(TurnWidgetTest, ARefreshTakesOneStarAtMostAndInitBringsThemBack) {
    struct Case {
        int twoStars, threeStars, turn;
        const char* stars;
    };
    // Past both limits at once, or equal limits: only the second star goes (the third is
    // taken only inside the two-star band).
    const std::vector<Case> cases = {{12, 8, 14, "*-*"}, {8, 8, 9, "*-*"}, {8, 8, 8, "***"}, {12, 8, 12, "**-"}};
    Build(12, 8);
    for (const Case& c : cases) {
        LevelManager::LevelNewData->StarRequirements = {c.twoStars, c.threeStars};
        widget->Init();
        EXPECT_EQ(Stars(), "***");
        BeginTurn(c.turn);
        Seconds(3);
        EXPECT_EQ(Stars(), c.stars) << c.twoStars << "/" << c.threeStars << " turn " << c.turn;
    }
    // Init during a blink-out still leaves every star shown.
    widget->Init();
    BeginTurn(13);
    Seconds(0.7);
    widget->Init();
    Seconds(3);
    EXPECT_EQ(Stars(), "***");
}

TEST_F(TurnWidgetTest, TheOutsideLabelRefreshesOnlyTheNumber) {
    Build(12, 8);
    BattleStatsProfile::SetTurns(20);
    widget->ReflashOutSideTurnLabel();
    Seconds(3);
    EXPECT_EQ(widget->TurnNums[0]->Text(), "21");
    EXPECT_EQ(Stars(), "***");
}

}  // namespace
}  // namespace qm::test
