#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "framework/core/OrsinaSDK_MathTool.h"
#include "framework/core/OrsinaSDK_OtherTool.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Widget.h"
#include "tests/framework/fw2_test_support.h"

namespace qm::test {

using Fw2Tools = Fw2Test;

TEST_F(Fw2Tools, ShuffleKeepsTheElementsAndShortListsUnchanged) {
    std::vector<int> empty;
    EXPECT_TRUE(OrsinaSDK_OtherTool::RandomList(empty).empty());
    std::vector<int> one{7};
    EXPECT_EQ(OrsinaSDK_OtherTool::RandomList(one), std::vector<int>{7});
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    OrsinaSDK_OtherTool::RandomList(many);
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// Every order of three elements is about equally likely. The "swap with any position" walk
// gives some orders 8/27 and others 4/27 of the time, far outside these bounds.
TEST_F(Fw2Tools, ShuffleIsUniformOverOrders) {
    Random::Seed(12345);
    std::map<std::vector<int>, int> seen;
    const int kRuns = 6000;
    for (int i = 0; i < kRuns; ++i) {
        std::vector<int> v{0, 1, 2};
        seen[OrsinaSDK_OtherTool::RandomList(v)]++;
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_GT(count, 850) << order[0] << order[1] << order[2];
        EXPECT_LT(count, 1150) << order[0] << order[1] << order[2];
    }
}

TEST_F(Fw2Tools, WeightedChoiceByRoll) {
    const std::vector<OrsinaSDK_ChanceBase> table{{10, 1}, {11, 0}, {12, 3}};
    struct Case {
        float roll;
        int expected;
    };
    for (Case c : std::vector<Case>{{0, 0}, {0.99f, 0}, {1, 2}, {3.99f, 2}, {4, 0}}) {
        EXPECT_EQ(OrsinaSDK_OtherTool::ChooseByRoll(table, c.roll), c.expected) << "roll " << c.roll;
    }
    // A roll at the very top never lands on an entry without weight.
    EXPECT_EQ(OrsinaSDK_OtherTool::ChooseByRoll({{0, 0}, {1, 2}}, 2), 1);
    EXPECT_EQ(OrsinaSDK_OtherTool::ChooseByRoll({}, 0), 0);
    EXPECT_EQ(OrsinaSDK_OtherTool::getChanceByRateTable({}), 0);
    EXPECT_EQ(OrsinaSDK_OtherTool::getChanceByRateTable({{0, 0}, {1, 0}}), 0);
}

TEST_F(Fw2Tools, WeightedChoiceNeverPicksZeroWeightAndFollowsTheWeights) {
    Random::Seed(99);
    const std::vector<OrsinaSDK_ChanceBase> table{{0, 0}, {1, 1}, {2, 0}, {3, 3}};
    int counts[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4000; ++i) counts[OrsinaSDK_OtherTool::getChanceByRateTable(table)]++;
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[2], 0);
    EXPECT_NEAR(counts[3] / 4000.0, 0.75, 0.04);
}

TEST_F(Fw2Tools, CloneItemsPoolReusesChildrenAndSwitchesTheRestOff) {
    GameObject* pre = GameObject::Create("Row").Get();
    struct Case {
        int children;
        int num;
    };
    for (Case c : std::vector<Case>{{5, 3}, {2, 4}, {3, 0}}) {
        GameObject* pa = GameObject::Create("Rows").Get();
        std::vector<GameObject*> existing;
        for (int i = 0; i < c.children; ++i) {
            existing.push_back(GameObject::Create("child" + std::to_string(i), pa).Get());
            existing.back()->SetActive(false);
        }
        auto got = OrsinaSDK_OtherTool::cloneItemsPool(*pre, *pa, c.num);
        ASSERT_EQ(static_cast<int>(got.size()), c.num);
        for (int i = 0; i < c.num; ++i) {
            EXPECT_EQ(got[i].Get(), pa->Child(i)) << c.children << "/" << c.num;
            EXPECT_TRUE(got[i]->ActiveSelf());
            if (i < c.children) EXPECT_EQ(got[i].Get(), existing[i]);
            else EXPECT_EQ(got[i]->Name(), "Row(Clone)");
        }
        for (int i = c.num; i < c.children; ++i) EXPECT_FALSE(pa->Child(i)->ActiveSelf());
        EXPECT_EQ(pa->ChildCount(), std::max(c.children, c.num));
    }
}

TEST_F(Fw2Tools, SetSizeKeepsDimensionsGivenAsMinusOne) {
    GameObject* o = GameObject::Create("Box").Get();
    auto* w = o->AddComponent<Widget>();
    w->SetDimensions(100, 50);
    OrsinaSDK_OtherTool::setHOrW(o, -1, 200);
    EXPECT_EQ(w->Width(), 200);
    EXPECT_EQ(w->Height(), 50);
    OrsinaSDK_OtherTool::setHOrW(w, 80, -1);
    EXPECT_EQ(w->Width(), 200);
    EXPECT_EQ(w->Height(), 80);
    GameObject* bare = GameObject::Create("Bare").Get();
    OrsinaSDK_OtherTool::setHOrW(bare, 10, 10);  // no widget: nothing happens
    OrsinaSDK_OtherTool::setOpacity(w, 0.25f);
    EXPECT_FLOAT_EQ(w->GetColor().a, 0.25f);
    EXPECT_FLOAT_EQ(w->GetColor().r, 1.0f);
}

TEST_F(Fw2Tools, LettersAndDigitsCheck) {
    struct Case {
        const char* text;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"ABC123", true}, {"abcXYZ09", true}, {"", false},      {"AB-12", false}, {"码ABC", false},
        {"ABC123\n", false}, {"ABC 123", false}, {"\n", false}, {"A\nB", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrsinaSDK_OtherTool::JudgeLetterAndNum(c.text), c.expected) << "[" << c.text << "]";
}

TEST_F(Fw2Tools, SiblingOrderByRowsAndColumns) {
    GameObject* pa = GameObject::Create("Grid").Get();
    auto at = [pa](const char* name, float x, float y) {
        GameObject* o = GameObject::Create(name, pa).Get();
        o->transform().SetLocalPosition({x, y, 0});
        return o;
    };
    // Created in a scrambled order; rows at whole y 10 (10.7 and 10.2 share it) and 0.
    GameObject* lowRight = at("lowRight", 50, 0.4f);
    GameObject* highLeft = at("highLeft", -50, 10.7f);
    GameObject* lowLeft = at("lowLeft", -50, 0);
    GameObject* highRight = at("highRight", 50, 10.2f);
    std::vector<GameObject*> all{lowRight, highLeft, lowLeft, highRight};
    auto order = [pa] {
        std::string s;
        for (int i = 0; i < pa->ChildCount(); ++i) s += pa->Child(i)->Name() + " ";
        return s;
    };
    OrsinaSDK_OtherTool::SetSlib(all, true, true);
    EXPECT_EQ(order(), "highLeft highRight lowLeft lowRight ");
    OrsinaSDK_OtherTool::SetSlib(all, false, false);
    EXPECT_EQ(order(), "lowRight lowLeft highRight highLeft ");
}

TEST_F(Fw2Tools, RelativePointAndSceneName) {
    GameObject* goal = GameObject::Create("Goal").Get();
    goal->transform().SetLocalPosition({100, 0, 0});
    goal->transform().SetLocalScale(2);
    GameObject* parent = GameObject::Create("Parent").Get();
    parent->transform().SetLocalPosition({0, 50, 0});
    GameObject* self = GameObject::Create("Self", parent).Get();
    Vec3 p = OrsinaSDK_OtherTool::relativeOtherPo(*goal, *self, {10, 10, 0});
    EXPECT_FLOAT_EQ(p.x, 120);
    EXPECT_FLOAT_EQ(p.y, -30);
    SceneManager::Register(3, "Lobby", [](Scene&) {});
    SceneManager::LoadSceneNow(3);
    EXPECT_EQ(OrsinaSDK_OtherTool::GetCurSceneName(), "Lobby");
}

TEST_F(Fw2Tools, AngleConversionsInSinglePrecision) {
    EXPECT_FLOAT_EQ(OrsinaSDK_MathTool::AngleToRadians(180), 3.14159274f);
    EXPECT_EQ(OrsinaSDK_MathTool::RadiansToAngle(1), 57.295776f);
    EXPECT_EQ(OrsinaSDK_MathTool::VecAdd({1, 2}, {3, -5}), Vec2(4, -3));
}

}  // namespace qm::test
