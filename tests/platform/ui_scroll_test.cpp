#include <vector>

#include "platform/ui/CenterOnChild.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/WrapContent.h"
#include "tests/platform/ui_test_support.h"

namespace qm::test {

// A clipped vertical (or horizontal) list: panel "List" 400 x 300 at the origin, content
// "Content" with `count` cells of 100 x 100 spaced by `spacing`.
class UiScroll : public UiTest {
public:
    ScrollView* view = nullptr;
    Panel* panel = nullptr;
    GameObject* content = nullptr;
    std::vector<GameObject*> cells;

    void Build(ScrollView::Movement m, int count, float spacing = 100) {
        GameObject* list = PanelObject(nullptr, "List", 1);
        panel = list->GetComponent<Panel>();
        panel->SetClipping(Panel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, 400, 300});
        view = list->AddComponent<ScrollView>();
        view->movement = m;
        content = GameObject::Create("Content", list).Get();
        cells.clear();
        for (int i = 0; i < count; ++i) {
            GameObject* c = Area(content, "Cell " + std::to_string(i), 0, 0, 100, 100);
            c->AddComponent<DragScrollView>();
            float d = i * spacing;
            c->transform().SetLocalPosition(m == ScrollView::Movement::Horizontal ? Vec3{-150 + d, 0, 0} : Vec3{0, 100 - d, 0});
            cells.push_back(c);
        }
    }

    // A drag with the pointer over `frames` frames, then the release.
    void Drag(Vec2 from, Vec2 by, int frames) {
        Input::QueuePointerDown(Screen(from.x, from.y));
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            Input::QueuePointerMove(Screen(from.x + by.x * i / frames, from.y + by.y * i / frames));
            Frames(1);
        }
        Input::QueuePointerUp(Screen(from.x + by.x, from.y + by.y));
        Frames(1);
    }

    // Distance of the content's top (bottom) edge from the clip area's top (bottom) edge.
    float TopGap() {
        ClipRegion r = panel->FinalClipRegion();
        return view->ContentBounds().max.y - (r.y + r.h * 0.5f);
    }
    float BottomGap() {
        ClipRegion r = panel->FinalClipRegion();
        return view->ContentBounds().min.y - (r.y - r.h * 0.5f);
    }
};

TEST_F(UiScroll, DraggingPastTheEndSpringsBackInside) {
    Build(ScrollView::Movement::Vertical, 10);
    Frames(1);
    EXPECT_NEAR(TopGap(), 0, 0.01f);  // the first cell's top edge at the clip area's top
    Drag({0, 0}, {0, -200}, 10);  // pull the top of the list down into the clip area
    EXPECT_LT(TopGap(), -50) << "the content followed the drag";
    EXPECT_GT(TopGap(), -200) << "past the end it follows at half speed";
    EXPECT_NE(panel->gameObject().GetComponent<SpringPanel>(), nullptr);
    Frames(120);
    EXPECT_NEAR(TopGap(), 0, 0.2f);
    EXPECT_NEAR(view->ConstrainOffset().Length(), 0, 0.2f);
    // The panel moved and the clip offset moved back: the visible area stayed where it was.
    EXPECT_NEAR(panel->transform().LocalPosition().y + panel->ClipOffset().y, 0, 0.01f);
}

TEST_F(UiScroll, ReleaseKeepsMovingWithMomentumThenStops) {
    Build(ScrollView::Movement::Vertical, 20);
    Frames(1);
    Drag({0, 0}, {0, 300}, 6);  // a quick upward swipe
    float atRelease = TopGap();
    Frames(5);
    float later = TopGap();
    EXPECT_GT(later, atRelease + 20) << "momentum carries the content on";
    Frames(240);
    EXPECT_FLOAT_EQ(view->Momentum().Length(), 0);
    float rest = TopGap();
    Frames(10);
    EXPECT_FLOAT_EQ(TopGap(), rest);
    EXPECT_NEAR(view->ConstrainOffset().Length(), 0, 0.2f) << "still inside its bounds";
}

TEST_F(UiScroll, MovementAxisAndDisabledViews) {
    struct Case {
        ScrollView::Movement movement;
        bool enabled;
        Vec2 drag;
        bool movesX, movesY;
    };
    const std::vector<Case> cases = {
        {ScrollView::Movement::Vertical, true, {120, 120}, false, true},
        {ScrollView::Movement::Horizontal, true, {-120, 120}, true, false},
        {ScrollView::Movement::Vertical, false, {0, 120}, false, false},
    };
    for (const auto& c : cases) {
        SetUp();
        Build(c.movement, 20);
        view->SetEnabled(c.enabled);
        view->dragEffect = ScrollView::DragEffect::None;
        view->restrictWithinPanel = false;
        Frames(1);
        Vec3 before = panel->transform().LocalPosition();
        Drag({0, 0}, c.drag, 4);
        Vec3 after = panel->transform().LocalPosition();
        EXPECT_EQ(after.x != before.x, c.movesX);
        EXPECT_EQ(after.y != before.y, c.movesY);
    }
}

TEST_F(UiScroll, ResetPositionPutsTheContentAtItsStart) {
    Build(ScrollView::Movement::Vertical, 10);
    Frames(1);
    view->MoveRelative({0, 333});
    view->ResetPosition();
    EXPECT_NEAR(TopGap(), 0, 0.01f);
    view->SetDragAmount(0, 1);  // the end: the last cell's bottom at the clip area's bottom
    EXPECT_NEAR(BottomGap(), 0, 0.01f);
}

TEST_F(UiScroll, CenterOnChildSpringsOrJumpsAndReportsAtOnce) {
    struct Case { float strength; int framesToArrive; };
    for (Case c : {Case{1000, 0}, Case{8, 90}}) {
        SetUp();
        Build(ScrollView::Movement::Horizontal, 8, 150);
        auto* center = content->AddComponent<CenterOnChild>();
        center->springStrength = c.strength;
        std::vector<std::string> reported;
        center->onCenter = [&](GameObject* o) { reported.push_back(o->Name()); };
        Frames(1);
        reported.clear();
        center->CenterOn(cells[5]);
        ASSERT_EQ(reported, std::vector<std::string>{"Cell 5"}) << "reported inside the call";
        auto centreOf = [&](GameObject* o) { return panel->transform().InverseTransformPoint(o->transform().Position()).x - panel->FinalClipRegion().x; };
        if (c.framesToArrive == 0) {
            EXPECT_NEAR(centreOf(cells[5]), 0, 0.01f) << "strength 1000 centres at once";
        } else {
            EXPECT_GT(std::fabs(centreOf(cells[5])), 100);
            Frames(c.framesToArrive);
            EXPECT_NEAR(centreOf(cells[5]), 0, 0.2f);
        }
        EXPECT_EQ(center->CenteredObject(), cells[5]);
    }
}

TEST_F(UiScroll, DragEndCentresTheNearestChild) {
    Build(ScrollView::Movement::Horizontal, 8, 150);
    auto* center = content->AddComponent<CenterOnChild>();
    center->springStrength = 1000;
    GameObject* last = nullptr;
    center->onCenter = [&](GameObject* o) { last = o; };
    Frames(1);
    EXPECT_EQ(last, cells[1]) << "on start the nearest child to the centre (x = 0) is centred";
    Drag({0, 0}, {-320, 0}, 8);  // about two pages to the left
    Frames(2);
    EXPECT_EQ(last, cells[3]);
}

// Wrap-around list of 6 cells, itemSize 100, in a 400-high vertical panel (or wide horizontal one).
class UiWrap : public UiScroll {
public:
    WrapContent* wrap = nullptr;
    std::vector<std::pair<std::string, int>> reports;  // cell name, real index

    void BuildWrap(ScrollView::Movement m, int minIndex, int maxIndex) {
        Build(m, 6, 0);
        panel->SetBaseClipRegion(m == ScrollView::Movement::Vertical ? ClipRegion{0, 0, 400, 400} : ClipRegion{0, 0, 400, 400});
        // The list's origin at the top (or left) of the clip area, as a table view places it.
        content->transform().SetLocalPosition(m == ScrollView::Movement::Vertical ? Vec3{0, 150, 0} : Vec3{-150, 0, 0});
        wrap = content->AddComponent<WrapContent>();
        wrap->itemSize = 100;
        wrap->minIndex = minIndex;
        wrap->maxIndex = maxIndex;
        wrap->onInitializeItem = [this](GameObject* o, int, int real) { reports.emplace_back(o->Name(), real); };
    }
    std::vector<int> RealIndices() {
        std::vector<int> r;
        for (auto& p : reports) r.push_back(p.second);
        return r;
    }
};

TEST_F(UiWrap, CellsWrapAndReportTheirRealIndex) {
    struct Case {
        const char* what;
        ScrollView::Movement movement;
        int minIndex, maxIndex;
        std::vector<int> first;        // real indices reported on the first frame
        Vec2 scroll;                   // content moved by MoveRelative
        std::vector<int> afterScroll;  // real indices reported by the scroll
    };
    const std::vector<int> down{0, -1, -2, -3, -4, -5}, right{0, 1, 2, 3, 4, 5};
    const std::vector<Case> cases = {
        {"vertical, scrolled down by 2.6 items: the top two move to the bottom", ScrollView::Movement::Vertical, -19, 0,
         down, {0, 260}, {-6, -7}},
        {"vertical, scrolled down by exactly 2.5 items: only the first moves", ScrollView::Movement::Vertical, -19, 0,
         down, {0, 250}, {-6}},
        {"vertical, scrolled past the start: nothing above index 0 comes", ScrollView::Movement::Vertical, -19, 0,
         down, {0, -250}, {}},
        // Without limits the six cells centre on the view at once: the sixth goes before the first.
        {"horizontal without limits, scrolled left by 3.5 items", ScrollView::Movement::Horizontal, 0, 0,
         {0, 1, 2, 3, 4, -1}, {-350, 0}, {5, 6, 7}},
        {"horizontal limited to 0 ... 6", ScrollView::Movement::Horizontal, 0, 6, right, {-350, 0}, {6}},
        {"horizontal without limits, scrolled right: negative indices", ScrollView::Movement::Horizontal, 0, 0,
         {0, 1, 2, 3, 4, -1}, {250, 0}, {-2, -3}},
    };
    for (const auto& c : cases) {
        SetUp();
        reports.clear();
        BuildWrap(c.movement, c.minIndex, c.maxIndex);
        Frames(1);
        EXPECT_EQ(RealIndices(), c.first) << c.what;
        reports.clear();
        view->MoveRelative(c.scroll);
        Frames(1);
        std::vector<int> got = RealIndices();
        std::sort(got.begin(), got.end(), [&](int a, int b) { return std::abs(a) < std::abs(b); });
        EXPECT_EQ(got, c.afterScroll) << c.what;
    }
}

TEST_F(UiWrap, LimitedListSpringsBackAtItsEnd) {
    BuildWrap(ScrollView::Movement::Vertical, -7, 0);  // 8 items in 6 cells
    Frames(1);
    Drag({0, 0}, {0, 900}, 20);  // far past the end
    Frames(180);
    // The last item (-7) sits at the bottom of the clip area.
    float lowest = 1e9f;
    int lowestIndex = 0;
    for (auto& h : wrap->Items()) {
        float y = panel->transform().InverseTransformPoint(h->transform().Position()).y;
        if (y < lowest) {
            lowest = y;
            lowestIndex = static_cast<int>(std::lround(h->transform().LocalPosition().y / 100));
        }
    }
    EXPECT_EQ(lowestIndex, -7);
    EXPECT_NEAR(view->ConstrainOffset().Length(), 0, 0.5f);
}

}  // namespace qm::test
