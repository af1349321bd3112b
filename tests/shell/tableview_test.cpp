/*
 * Tests a table view that shows a long list through a few recycled cells, from binding items to
 * scrolling by pointer. The fixture builds a scene in which the wrap-around list places cells and
 * reports an index for them, the table view turns that index into an item and fills the cell, and
 * the scroll view moves the panel. Item i holds i * 10 and cells are 100 units apart, so a cell's
 * place, its text and its item can be checked against one another. Build must run before SetData,
 * and layout or scrolling results are read after some frames have run.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WrapContent.h"
#include "shell/util/TableView.h"
#include "shell/util/TableViewCell.h"
#include "tests/shell/shell_test_support.h"

namespace qm::test {
namespace {

// A cell that shows its item (an int) and its position as "item@index" in its label.
class NumberCell : public Cloneable<NumberCell, TableViewCell> {
public:
    using TableViewCell::SetData;
    // The any must hold exactly an int, or any_cast throws. Overriding this overload would hide
    // the base class's other SetData overloads, hence the using line above.
    void SetData(const std::any& data, int index) override {
        ++fills;
        Label* label = gameObject().FindChild("Text")->GetComponent<Label>();
        label->SetText(std::to_string(std::any_cast<int>(data)) + "@" + std::to_string(index));
    }
    int fills = 0;
};

// A screen of 720 x 1280 UI units with a clipped list panel of 400 x 500 (or 400 wide for
// horizontal lists) at the origin, its wrap-around list, the table view and a hidden cell
// template: a 100 x 100 touch area that drags the list.
class TableViewTest : public ShellTest {
protected:
    // The region is given as centre and size, so the default reaches 250 units above and below the
    // origin. The pointers kept here belong to the current scene; a test that calls SetUp again
    // must call Build again before using them.
    void Build(ScrollView::Movement movement, ClipRegion region = {0, 0, 400, 500}) {
        root = UIRoot::Create("UI Root").Get();
        GameObject* list = GameObject::Create("List", root).Get();
        panel = list->AddComponent<Panel>();
        panel->SetClipping(Panel::Clipping::SoftClip);
        panel->SetBaseClipRegion(region);
        panel->SetDepth(1);
        scroll = list->AddComponent<ScrollView>();
        scroll->movement = movement;
        GameObject* wrapObject = GameObject::Create("Wrap", list).Get();
        wrap = wrapObject->AddComponent<WrapContent>();
        // Must equal the template's 100 x 100 size and the 100 that IndexOf divides by, or places
        // and indices drift apart.
        wrap->itemSize = 100;

        GameObject* cell = GameObject::Create("CellTemplate", root).Get();
        cell->AddComponent<Widget>()->SetDimensions(100, 100);
        cell->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
        cell->AddComponent<DragScrollView>();
        cell->AddComponent<NumberCell>();
        GameObject::Create("Text", cell)->AddComponent<Label>();
        // The template sits under the root, not in the wrap list, and stays inactive so that it
        // neither shows nor takes touches.
        cell->SetActive(false);

        view = list->AddComponent<TableView>();
        // These references have to be set before the first SetData, which needs the template, the
        // list and the scroll view.
        view->_tableViewCell = cell->GetHandle();
        view->_wrapContent = wrap->GetHandle<WrapContent>();
        view->_scrollView = scroll->GetHandle<ScrollView>();
    }
    // The vector is shared: the view keeps working on the same items, so a test can change them in
    // place afterwards.
    static std::shared_ptr<TableView::Items> Numbers(int count) {
        auto items = std::make_shared<TableView::Items>();
        for (int i = 0; i < count; ++i) items->push_back(i * 10);
        return items;
    }
    // A cell whose destruction was requested lives on until the end of the frame, so it is left
    // out here; otherwise binding twice would seem to give too many cells.
    std::vector<GameObject*> Cells() const {
        std::vector<GameObject*> out;
        for (const auto& c : wrap->gameObject().Children())
            if (c->ActiveSelf() && !c->IsDestroyRequested()) out.push_back(c.get());
        return out;
    }
    static std::string Text(GameObject* cell) { return cell->FindChild("Text")->GetComponent<Label>()->Text(); }
    // Data index of a cell from its place in the list.
    int IndexOf(GameObject* cell) const {
        // Vertical cells run downwards, so item 7 lies at y = -700 and the sign has to go;
        // horizontally it lies at x = 700. Rounding absorbs small float errors.
        const Vec3 p = cell->transform().LocalPosition();
        return static_cast<int>(std::lround(std::fabs((scroll->movement == ScrollView::Movement::Horizontal ? p.x : p.y) / 100)));
    }
    // Cells whose centre lies in the visible region, by data index.
    std::vector<int> VisibleIndices() const {
        // Recycling moves cells without keeping the child order in step with their places, so the
        // indices are sorted. A cell counts by its centre: a 500-unit view shows at most five when
        // they line up with its edge.
        std::vector<int> out;
        for (GameObject* c : Cells())
            if (panel->IsVisible(c->transform().Position())) out.push_back(IndexOf(c));
        std::sort(out.begin(), out.end());
        return out;
    }
    // Every live cell shows the item of its place.
    void ExpectCellsShowTheirItems() const {
        for (GameObject* c : Cells()) {
            const int i = IndexOf(c);
            EXPECT_EQ(Text(c), std::to_string(i * 10) + "@" + std::to_string(i)) << c->Name();
        }
    }
    // A drag with the real pointer through the frame loop, in UI units from the screen centre.
    static void Drag(Vec2 from, Vec2 by, int frames) {
        auto screen = [](float x, float y) { return Vec2{360 + x, 640 + y}; };
        Input::QueuePointerDown(screen(from.x, from.y));
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            Input::QueuePointerMove(screen(from.x + by.x * i / frames, from.y + by.y * i / frames));
            Frames(1);
        }
        Input::QueuePointerUp(screen(from.x + by.x, from.y + by.y));
        Frames(1);
    }

    GameObject* root = nullptr;
    Panel* panel = nullptr;
    ScrollView* scroll = nullptr;
    WrapContent* wrap = nullptr;
    TableView* view = nullptr;
};

TEST_F(TableViewTest, BindingMakesTheVisibleCellsPlusOneAndStartsAtTheFirstItem) {
    struct Case {
        const char* what;
        ScrollView::Movement movement;
        int count;
        std::size_t cells;
        int minIndex, maxIndex;
        Vec3 position;
        Vec2 clip;
    };
    const auto V = ScrollView::Movement::Vertical, H = ScrollView::Movement::Horizontal;
    // A view of 500 holds 5 cells, plus one makes 6; a view of 400 gives 5, and a short list makes
    // only as many as it has items. Vertical indices run from -(count - 1) to 0, so an empty list
    // gives the empty range 1 to 0. The start offset is half the view less half a cell, 250 - 50 =
    // 200, and the clip offset is its opposite, which keeps the window still on screen.
    const std::vector<Case> cases = {
        {"vertical, 20 items in 500", V, 20, 6, -19, 0, {0, 200, 0}, {0, -200}},
        {"vertical, 3 items", V, 3, 3, -2, 0, {0, 200, 0}, {0, -200}},
        {"vertical, empty", V, 0, 0, 1, 0, {0, 200, 0}, {0, -200}},
        {"horizontal, 20 items in 400", H, 20, 5, 0, 19, {-150, 0, 0}, {150, 0}},
        {"horizontal, empty", H, 0, 0, 0, -1, {-150, 0, 0}, {150, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Build only adds objects, so each case needs a fresh scene.
        SetUp();
        Build(c.movement);
        view->SetData(Numbers(c.count));
        EXPECT_EQ(Cells().size(), c.cells);
        EXPECT_EQ(wrap->minIndex, c.minIndex);
        EXPECT_EQ(wrap->maxIndex, c.maxIndex);
        EXPECT_EQ(scroll->transform().LocalPosition(), c.position);
        EXPECT_EQ(panel->ClipOffset(), c.clip);
        Frames(1);
        ExpectCellsShowTheirItems();
        if (c.count > 0) {
            // The first cell is flush with the top (left) edge of the visible area.
            const ClipRegion r = panel->FinalClipRegion();
            // In panel space the first cell's centre is at 0 and its top edge at 50. The clip
            // region, shifted by -200, has its top at -200 + 250 = 50 as well.
            Vec3 first = panel->transform().InverseTransformPoint(Cells().front()->transform().Position());
            if (c.movement == V) EXPECT_NEAR(first.y + 50, r.y + r.h / 2, 0.01f);
            else EXPECT_NEAR(first.x - 50, r.x - r.w / 2, 0.01f);
        }
    }
}

TEST_F(TableViewTest, CellsAreFilledWithTheItemAndItsIndexOnlyInsideTheList) {
    Build(ScrollView::Movement::Vertical);
    view->SetData(Numbers(20));
    Frames(1);
    GameObject* cell = Cells().front();
    EXPECT_EQ(Text(cell), "0@0");
    // Calling an empty std::function would throw, so the test stops here if the view did not hook
    // itself up.
    ASSERT_TRUE(wrap->onInitializeItem);
    wrap->onInitializeItem(cell, 0, -7);
    EXPECT_EQ(Text(cell), "70@7") << "vertical lists report 0, -1, -2 ...";
    // The callback is called directly to reach indices the list's own range rules out. With 20
    // items the last index is 19, so 20 is the first one past the end, with either sign.
    for (int beyond : {-20, -25, 20}) {
        wrap->onInitializeItem(cell, 0, beyond);
        EXPECT_EQ(Text(cell), "70@7") << "index " << beyond << " is past the end: the cell keeps its content";
    }
}

TEST_F(TableViewTest, ItemsChangedInPlaceShowAfterRefresh) {
    Build(ScrollView::Movement::Vertical);
    auto items = Numbers(20);
    view->SetData(items);
    Frames(1);
    (*items)[1] = 999;
    Frames(1);
    EXPECT_EQ(Text(Cells()[1]), "10@1") << "nothing changes by itself";
    // Refresh refills the cells at once; the new text is read without running a frame.
    view->Refresh();
    EXPECT_EQ(Text(Cells()[1]), "999@1");
}

TEST_F(TableViewTest, BindingAgainMakesNewCells) {
    Build(ScrollView::Movement::Vertical);
    view->SetData(Numbers(20));
    Frames(1);
    // Handles, not raw pointers, because they are asked after the cells are gone.
    std::vector<Handle<GameObject>> first;
    for (GameObject* c : Cells()) first.push_back(c->GetHandle());
    view->SetData(Numbers(4));
    EXPECT_EQ(Cells().size(), 4u) << "the old cells left the list at once";
    for (GameObject* c : Cells())
        for (const auto& old : first) EXPECT_NE(c, old.Get());
    Frames(1);
    for (const auto& old : first) EXPECT_TRUE(old.IsNull()) << "and were destroyed at the end of the frame";
    EXPECT_EQ(wrap->minIndex, -3);
    ExpectCellsShowTheirItems();
}

// A jump places the item at the centre of the view, not at its top, so JumpToIndex(0) gives offset
// 0 where binding gives 200. Item 7 gives 7 * 100 = 700; an index outside the list leaves the
// position alone.
TEST_F(TableViewTest, JumpPutsTheItemWhereTheFirstStandsUnscrolled) {
    Build(ScrollView::Movement::Vertical);
    view->SetData(Numbers(20));
    Frames(1);
    view->JumpToIndex(0);
    EXPECT_EQ(scroll->transform().LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(panel->ClipOffset(), (Vec2{0, 0}));
    view->JumpToIndex(7);
    EXPECT_EQ(scroll->transform().LocalPosition(), (Vec3{0, 700, 0}));
    EXPECT_EQ(panel->ClipOffset(), (Vec2{0, -700}));
    for (int outside : {-1, 20}) {
        view->JumpToIndex(outside);
        EXPECT_EQ(scroll->transform().LocalPosition(), (Vec3{0, 700, 0})) << outside;
    }
    Frames(2);
    ExpectCellsShowTheirItems();
    // The view is centred on -700 and reaches 250 each way, from -450 to -950, which holds the
    // centres of items 5 to 9.
    EXPECT_EQ(VisibleIndices(), (std::vector<int>{5, 6, 7, 8, 9})) << "item 7 at the centre of the view";

    SetUp();
    Build(ScrollView::Movement::Horizontal);
    view->SetData(Numbers(20));
    view->JumpToIndex(3);
    // Horizontally the signs swap: the list moves left to bring item 3 in, and the clip offset
    // moves right.
    EXPECT_EQ(scroll->transform().LocalPosition(), (Vec3{-300, 0, 0}));
    EXPECT_EQ(panel->ClipOffset(), (Vec2{300, 0}));
}

TEST_F(TableViewTest, TenThousandItemsScrollWithSixCellsAndJumpFarAway) {
    Build(ScrollView::Movement::Vertical);
    view->SetData(Numbers(10000));
    Frames(1);
    ASSERT_EQ(Cells().size(), 6u);
    EXPECT_EQ(VisibleIndices(), (std::vector<int>{0, 1, 2, 3, 4}));

    // Swipe up a few times: the list moves on with the pointer and its momentum.
    for (int i = 0; i < 4; ++i) {
        Drag({0, -150}, {0, 300}, 6);
        Frames(30);
    }
    // Gives the momentum time to die out, so the visible set no longer changes while it is
    // checked.
    Frames(240);
    const std::vector<int> shown = VisibleIndices();
    ASSERT_FALSE(shown.empty());
    EXPECT_GT(shown.front(), 10) << "the list scrolled";
    EXPECT_EQ(Cells().size(), 6u) << "still only the visible cells plus one";
    // Neighbouring indices must follow one another: a gap or a repeat would mean a cell was
    // recycled to the wrong place.
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], shown[i - 1] + 1);
    ExpectCellsShowTheirItems();

    // Thousands of items are skipped in one step, so none of the six cells is near its new place
    // and they must all move at once.
    view->JumpToIndex(5000);
    Frames(2);
    EXPECT_EQ(VisibleIndices(), (std::vector<int>{4998, 4999, 5000, 5001, 5002}));
    ExpectCellsShowTheirItems();
    Drag({0, 0}, {0, -200}, 8);  // and back up a little from there
    Frames(240);
    const std::vector<int> back = VisibleIndices();
    ASSERT_FALSE(back.empty());
    EXPECT_LT(back.front(), 4998);
    // The drag covers 200 units, two items, and momentum adds some more. The lower bound allows
    // for that but catches a list that jumps back to its start.
    EXPECT_GT(back.front(), 4900);
    ExpectCellsShowTheirItems();
    EXPECT_EQ(Cells().size(), 6u);
}

TEST_F(TableViewTest, TheListSpringsBackAtBothEnds) {
    Build(ScrollView::Movement::Vertical);
    view->SetData(Numbers(30));
    Frames(1);
    Drag({0, 0}, {0, -300}, 10);  // pull the first item down past the top
    Frames(240);
    EXPECT_EQ(VisibleIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
    view->JumpToIndex(29);
    Frames(2);
    // The view is centred on -2900 and ends at -3150, beyond the last item, so only three centres
    // fall inside. A jump does not pull the list back into its range.
    EXPECT_EQ(VisibleIndices(), (std::vector<int>{27, 28, 29})) << "the last item at the centre, as asked";
    // The spring back is set off by releasing a drag, so 20 units are enough; afterwards the last
    // five items fill the view.
    Drag({0, 100}, {0, 20}, 4);  // a small drag lets the view settle inside its range
    Frames(240);
    EXPECT_EQ(VisibleIndices(), (std::vector<int>{25, 26, 27, 28, 29})) << "the last item settles at the bottom";
    ExpectCellsShowTheirItems();
}

}  // namespace
}  // namespace qm::test
