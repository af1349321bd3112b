/*
 * Feeds queued pointer and key input through simulated frames and checks which object receives it
 * and in what order events arrive. Tests build touch areas on the fixture's root, run a frame,
 * then queue input at UI points converted to screen pixels. Queued input takes effect only as
 * frames run, so every step that must be seen separately needs a frame of its own. The two
 * table-driven tests rebuild the engine for each case, so objects from one case cannot catch the
 * press of the next.
 */
#include <functional>
#include <vector>

#include "platform/ui/ScrollView.h"
#include "tests/platform/ui_test_support.h"

namespace qm::test {

using UiTouch = UiTest;

// Which of several overlapping touch areas takes a press at the origin.
TEST_F(UiTouch, PressGoesToTheTopmostAreaInDrawOrder) {
    // The builder receives the fixture because Area and PanelObject are its members. An empty
    // expected name means that the raycast finds no collider.
    struct Case {
        const char* what;
        std::function<void(UiTouch&)> build;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"equal depths: the later one in the tree",
         [](UiTouch& t) { t.Area(nullptr, "A", 0, 0, 100, 100); t.Area(nullptr, "B", 0, 0, 100, 100); }, "B"},
        {"higher widget depth beats tree order",
         [](UiTouch& t) { t.Area(nullptr, "A", 0, 0, 100, 100, 5); t.Area(nullptr, "B", 0, 0, 100, 100, 1); }, "A"},
        {"a child widget's depth counts for an area without depth of its own",
         [](UiTouch& t) {
             // Face has no collider, so it cannot be hit itself. Its depth 7 still lifts A above
             // B's 3, although A's own widget has depth 0 and comes earlier in the tree.
             GameObject* a = t.Area(nullptr, "A", 0, 0, 100, 100, 0);
             t.Area(nullptr, "B", 0, 0, 100, 100, 3);
             GameObject* face = GameObject::Create("Face", a).Get();
             face->AddComponent<Widget>()->SetDepth(7);
         }, "A"},
        {"a popup panel above beats any depth below it",
         [](UiTouch& t) {
             // Widget depth 50 against 0 would favour Board; the panel's depth decides before
             // widget depths are compared.
             t.Area(nullptr, "Board", 0, 0, 600, 600, 50);
             GameObject* popup = t.PanelObject(nullptr, "Popup", 10);
             t.Area(popup, "Blocker", 0, 0, 720, 1280, 0);
         }, "Blocker"},
        {"of two overlapping popups the deeper panel wins, whatever the tree order",
         [](UiTouch& t) {
             // Second is created first and its button has depth 0 against 99, so both tree order
             // and widget depth favour FirstButton. Only the panel depths, 20 against 10, give the
             // expected answer.
             GameObject* p2 = t.PanelObject(nullptr, "Second", 20);
             t.Area(p2, "SecondButton", 0, 0, 100, 100);
             GameObject* p1 = t.PanelObject(nullptr, "First", 10);
             t.Area(p1, "FirstButton", 0, 0, 100, 100, 99);
         }, "SecondButton"},
        {"an inactive object is skipped",
         [](UiTouch& t) { t.Area(nullptr, "A", 0, 0, 100, 100); t.Area(nullptr, "B", 0, 0, 100, 100)->SetActive(false); }, "A"},
        {"an area under an inactive parent is skipped",
         [](UiTouch& t) {
             t.Area(nullptr, "A", 0, 0, 100, 100);
             GameObject* p = t.PanelObject(nullptr, "Hidden", 5);
             t.Area(p, "B", 0, 0, 100, 100);
             // Only the parent is switched off; B's own active flag is left alone, so the hit test
             // has to respect the state of ancestors.
             p->SetActive(false);
         }, "A"},
        {"a disabled touch area is skipped",
         [](UiTouch& t) {
             t.Area(nullptr, "A", 0, 0, 100, 100);
             t.Area(nullptr, "B", 0, 0, 100, 100)->GetComponent<BoxCollider2D>()->SetEnabled(false);
         }, "A"},
        {"an invisible widget takes no press",
         [](UiTouch& t) { t.Area(nullptr, "A", 0, 0, 100, 100); t.Area(nullptr, "B", 0, 0, 100, 100)->GetComponent<Widget>()->SetAlpha(0); }, "A"},
        {"an area clipped away by its panel is skipped",
         [](UiTouch& t) {
             t.Area(nullptr, "Below", 0, 0, 100, 100);
             GameObject* list = t.PanelObject(nullptr, "List", 5);
             auto* p = list->GetComponent<Panel>();
             p->SetClipping(Panel::Clipping::SoftClip);
             // Cell spans y from -50 to 50, wholly outside this region. Without clipping, its
             // panel would put it above Below.
             p->SetBaseClipRegion({0, 300, 400, 200});  // the visible area lies above the origin
             t.Area(list, "Cell", 0, 0, 100, 100);
         }, "Below"},
        {"a clipped area inside its visible region is hit",
         [](UiTouch& t) {
             t.Area(nullptr, "Below", 0, 0, 100, 100);
             GameObject* list = t.PanelObject(nullptr, "List", 5);
             auto* p = list->GetComponent<Panel>();
             p->SetClipping(Panel::Clipping::SoftClip);
             // The region now covers the origin; otherwise the setup matches the previous case, so
             // the clip region alone changes the result.
             p->SetBaseClipRegion({0, 0, 400, 200});
             t.Area(list, "Cell", 0, 0, 100, 100);
         }, "Cell"},
        {"the framework root is above the game root",
         [](UiTouch& t) {
             // Passing nullptr to Area means the fixture's root, so Toast names its parent
             // explicitly. The root's 100 outranks even a widget depth of 1000 under the other
             // root.
             GameObject* top = UIRoot::Create("Framework", 100).Get();
             t.Area(top, "Toast", 0, 0, 100, 100);
             t.Area(nullptr, "Game", 0, 0, 100, 100, 1000);
         }, "Toast"},
        {"nothing under the point",
         [](UiTouch& t) { t.Area(nullptr, "A", 300, 0, 50, 50); }, ""},
    };
    for (const auto& c : cases) {
        // GoogleTest runs SetUp once per test, not per table row. Calling it again empties the
        // engine and replaces root, which the builders use as the default parent.
        SetUp();
        c.build(*this);
        Frames(1);
        EXPECT_EQ(HitAt(0, 0), c.expected) << c.what;
    }
}

// Records the touch events of one object.
struct Journal {
    // The callbacks capture this journal's address, so it must not be moved or copied after Watch
    // and must exist while events can still fire.
    std::vector<std::string> events;
    void Watch(GameObject* o) {
        auto* t = o->AddComponent<EventTrigger>();
        // Copied so that the callbacks can record the name without touching the object.
        std::string n = o->Name();
        t->onPress.Add([this, n] { events.push_back(n + ".press"); });
        t->onRelease.Add([this, n] { events.push_back(n + ".release"); });
        t->onClick.Add([this, n] { events.push_back(n + ".click"); });
        t->onDragStart.Add([this, n] { events.push_back(n + ".dragstart"); });
        t->onDragEnd.Add([this, n] { events.push_back(n + ".dragend"); });
    }
};

// A drag rules out the click even if the pointer returns: going from A to B and back releases on
// A, yet no click is expected. The jitter case strays about 3.6 pixels at most and still clicks
// without starting a drag. B never records anything, since the events stay with the object that
// took the press.
TEST_F(UiTouch, ClickNeedsTheReleaseOnTheObjectThatTookThePress) {
    struct Step { float x, y; bool down; };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> expected;
    };
    // A at x = -100, B at x = +100, both 100 x 100.
    const std::vector<Case> cases = {
        {"tap on A", {{-100, 0, true}, {-100, 0, false}}, {"A.press", "A.release", "A.click"}},
        {"press A, release on B", {{-100, 0, true}, {100, 0, false}}, {"A.press", "A.dragstart", "A.dragend", "A.release"}},
        {"press A, release beside it", {{-100, 0, true}, {-100, 200, false}}, {"A.press", "A.dragstart", "A.dragend", "A.release"}},
        {"press A, wander off and come back", {{-100, 0, true}, {100, 0, true}, {-100, 0, false}},
         {"A.press", "A.dragstart", "A.dragend", "A.release"}},
        {"small jitter still clicks", {{-100, 0, true}, {-97, 2, true}, {-98, 1, false}}, {"A.press", "A.release", "A.click"}},
        {"press on nothing, release on A", {{0, 300, true}, {-100, 0, false}}, {}},
    };
    for (const auto& c : cases) {
        SetUp();
        Journal j;
        j.Watch(Area(nullptr, "A", -100, 0, 100, 100));
        j.Watch(Area(nullptr, "B", 100, 0, 100, 100));
        Frames(1);
        for (const Step& s : c.steps) {
            // The first step with down set becomes a press and later ones become moves. GetPress
            // tells them apart only because each step's frame has already run.
            if (s.down && !Input::GetPress()) Input::QueuePointerDown(Screen(s.x, s.y));
            else if (s.down) Input::QueuePointerMove(Screen(s.x, s.y));
            else Input::QueuePointerUp(Screen(s.x, s.y));
            Frames(1);
        }
        Frames(1);
        EXPECT_EQ(j.events, c.expected) << c.what;
    }
}

TEST_F(UiTouch, PressesThatNoAreaTakesReachTheGameAsUnhandledInput) {
    GameObject* popup = PanelObject(nullptr, "Popup", 10);
    // Blocker spans y from 0 to 400, so the tap at y = 200 lands on it and the one at y = -300
    // misses.
    GameObject* blocker = Area(popup, "Blocker", 0, 200, 720, 400);
    int unhandled = 0;
    Vec2 where{0, 0};
    Subscription s = TouchRouter::UnhandledPress().Subscribe([&](Vec2 p) { ++unhandled; where = p; });
    Frames(1);
    Tap(0, 200);  // on the popup
    EXPECT_EQ(unhandled, 0);
    EXPECT_EQ(TouchRouter::SelectedObject(), blocker);
    Tap(10, -300);  // on the board below
    EXPECT_EQ(unhandled, 1);
    // The position is reported in screen pixels: UI point (10, -300) arrives as (370, 340).
    EXPECT_EQ(where, Screen(10, -300));
    // The same point that Blocker took before now counts as unhandled, raising the total to 2.
    popup->SetActive(false);
    Frames(1);
    Tap(0, 200);
    EXPECT_EQ(unhandled, 2);
}

TEST_F(UiTouch, ADestroyedObjectGetsNoClick) {
    GameObject* a = Area(nullptr, "A", 0, 0, 100, 100);
    int clicks = 0;
    Handle<GameObject> h = a->GetHandle();
    // The object is destroyed during its own press, one frame before the release that would
    // complete the click. The handle is captured by value and becomes null, where a raw pointer
    // would dangle.
    a->AddComponent<EventTrigger>()->onPress.Add([h] { Destroy(h.Get()); });
    a->GetComponent<EventTrigger>()->onClick.Add([&] { ++clicks; });
    Frames(1);
    Tap(0, 0);
    EXPECT_TRUE(h.IsNull());
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTouch, FollowingColliderTakesTheWidgetSizeAfterEveryChange) {
    GameObject* b = Area(nullptr, "B", 0, 0, 200, 80);
    auto* c = b->GetComponent<BoxCollider2D>();
    auto* w = b->GetComponent<Widget>();
    // No frame has run yet: the collider must match as soon as the widget changes, not at the next
    // update.
    EXPECT_EQ(c->Size(), Vec2(200, 80));
    c->SetSize(c->Size() + Vec2{12, 24});  // an enlarged button
    EXPECT_EQ(c->Size(), Vec2(212, 104));
    // A widget change replaces a size set by hand instead of adding to it: the result is 300 x 90,
    // not 312 x 114.
    w->SetDimensions(300, 90);
    EXPECT_EQ(c->Size(), Vec2(300, 90));
    w->SetPivot(Pivot::Left);  // the rectangle stays, the object moves
    EXPECT_EQ(b->transform().LocalPosition(), Vec3(-150, 0, 0));
    // The offset of half the width, 300 / 2, cancels the object's move to x = -150. The collider
    // therefore still covers x from -150 to 150, which the hits at 140 and 160 confirm.
    EXPECT_EQ(c->Offset(), Vec2(150, 0));
    Frames(1);
    EXPECT_EQ(HitAt(140, 0), "B");
    EXPECT_EQ(HitAt(160, 0), "");
}

TEST_F(UiTouch, PointerAndKeyTransitionsLastOneFrameEach) {
    // Press and release are queued before any frame runs. They must be spread over two frames, or
    // polling code would miss a quick tap; the key tap shares the first frame.
    Input::QueuePointerDown(Screen(0, 0));
    Input::QueuePointerUp(Screen(0, 0));
    Input::QueueKeyTap(KeyCode::Escape);
    struct Seen { bool down, held, up, esc; };
    std::vector<Seen> seen;
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        seen.push_back({Input::GetPressDown(), Input::GetPress(), Input::GetPressUp(), Input::GetKeyDown(KeyCode::Escape)});
    }
    EXPECT_TRUE(seen[0].down && seen[0].held && !seen[0].up && seen[0].esc);
    EXPECT_TRUE(!seen[1].down && !seen[1].held && seen[1].up && !seen[1].esc);
    EXPECT_TRUE(!seen[2].down && !seen[2].held && !seen[2].up && !seen[2].esc);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // The position remains readable after the release; the UI origin is pixel (360, 640).
    EXPECT_EQ(Input::PressPosition(), Vec3(360, 640, 0));
}

TEST_F(UiTouch, PressQueriesAndDragDeltasFollowThePointer) {
    GameObject* a = Area(nullptr, "A", 0, 0, 400, 400);
    std::vector<Vec2> deltas;
    // Writes through a pointer to the test's own vector, so the results can be read without going
    // back to the component.
    struct Rec : Component, TouchListener {
        std::vector<Vec2>* out;
        explicit Rec(std::vector<Vec2>* o) : out(o) {}
        void OnDrag(Vec2 d) override { out->push_back(d); }
    };
    a->AddComponent<Rec>(&deltas);
    Frames(1);
    Input::QueuePointerDown(Screen(0, 0));
    Frames(1);
    EXPECT_EQ(TouchRouter::PressedObject(), a);
    Input::QueuePointerMove(Screen(30, 0));
    Frames(1);
    Input::QueuePointerMove(Screen(30, -20));
    Frames(1);
    EXPECT_TRUE(TouchRouter::IsDragging());
    Input::QueuePointerUp(Screen(30, -20));
    Frames(1);
    EXPECT_EQ(TouchRouter::PressedObject(), nullptr);
    ASSERT_EQ(deltas.size(), 2u);
    // Each delta is measured from the previous position, not from the press: the second is (0,
    // -20), not (30, -20). The first move is reported in full, with nothing deducted for the drag
    // threshold, and the release at an unchanged position adds no third entry.
    EXPECT_EQ(deltas[0], Vec2(30, 0));
    EXPECT_EQ(deltas[1], Vec2(0, -20));
}

}  // namespace qm::test
