/*
 * Tests the framework's own canvas next to a game's UI roots: its lifetime across scene loads, its
 * layout and camera, and which element receives a touch. Touch tests build tappable objects with
 * Button, let a frame pass, then send input through Tap and compare click counters. Configuration
 * has to be set before the canvas is first requested, because the canvas is built from it.
 */
#include <string>
#include <vector>

#include "framework/ui/OrsinaSDK_BgFitScale.h"
#include "framework/ui/OrsinaSDK_CanvasDontDestory.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/ui/OrsinaSDK_FrameworkCamera.h"
#include "framework/ui/OrsinaSDK_ScalerInit.h"
#include "framework/ui/OrsinaSDK_ShowToastMgr.h"
#include "framework/ui/OrsinaSDK_UIClickPermeate.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/EventTrigger.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Widget.h"
#include "tests/framework/fw2_test_support.h"

namespace qm::test {

namespace {
// An empty component that serves only as a type to host, so any instance found must have been
// added by the canvas.
struct Probe : Behaviour {};
}  // namespace

class Fw2Canvas : public Fw2Test {
protected:
    // UI units of a 720 x 1280 root (origin at the centre) -> screen pixels (origin bottom-left).
    static Vec2 Screen(float x, float y) { return {360 + x, 640 + y}; }
    // Down and up are queued at the same point, then frames are run so that the input is handled
    // before the caller checks its counters. For example, Tap(200, 200) lands on pixel (560, 840).
    static void Tap(float x, float y) {
        Input::QueuePointerDown(Screen(x, y));
        Input::QueuePointerUp(Screen(x, y));
        Frames(3);
    }
    // A tappable area under parent that counts its clicks.
    static GameObject* Button(GameObject* parent, const char* name, float x, float y, int* clicks, int depth = 0) {
        GameObject* o = GameObject::Create(name, parent).Get();
        o->transform().SetLocalPosition({x, y, 0});
        auto* w = o->AddComponent<Widget>();
        w->SetDimensions(100, 100);
        w->SetDepth(depth);
        o->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
        // The handler keeps the raw pointer, so the counter must live as long as the object can be
        // clicked.
        o->AddComponent<EventTrigger>()->onClick.Add([clicks] { ++*clicks; });
        return o;
    }
};

TEST_F(Fw2Canvas, OneCanvasForTheRunThatSurvivesSceneLoads) {
    SceneManager::Register(1, "Lobby", [](Scene&) {});
    SceneManager::Register(2, "Battle", [](Scene&) {});
    SceneManager::LoadSceneNow(1);
    // Fetched while scene 1 is loaded; the pointers kept here are compared after the change to
    // scene 2.
    auto* canvas = OrsinaSDK_CanvasDontDestory::GetInstance();
    GameObject* obj = canvas->GetCanvas();
    EXPECT_EQ(obj->Name(), "OrsinaSDK_CanvasDontDestory");
    ASSERT_NE(canvas->canvas(), nullptr);
    EXPECT_EQ(canvas->canvas()->SortingOrder(), 100);
    EXPECT_EQ(obj->Layer(), OrsinaSDK_CanvasDontDestory::kLayer);
    auto* toasts = OrsinaSDK_ShowToastMgr::GetInstance();
    SceneManager::LoadScene(2);
    // LoadScene only requests the change, unlike LoadSceneNow above, so frames must run before the
    // result is checked.
    Frames(2);
    EXPECT_EQ(OrsinaSDK_CanvasDontDestory::GetInstance(), canvas);
    EXPECT_EQ(OrsinaSDK_ShowToastMgr::GetInstance(), toasts);
    ASSERT_NE(GameObject::Find("myCamera"), nullptr);
    EXPECT_EQ(GameObject::Find("OrsinaSDK_CanvasDontDestory"), obj);
    // The canvas draws above a game root.
    UIRoot::Create("UI Root");
    auto roots = UIRoot::All();
    // Two roots: the canvas's own and the game's. The last entry draws on top, so the canvas wins
    // although the game root was created later.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots.back(), canvas->canvas());
}

TEST_F(Fw2Canvas, HostedComponentsAreAddedOnce) {
    auto* canvas = OrsinaSDK_CanvasDontDestory::GetInstance();
    Probe* a = canvas->GetOtherInstance<Probe>();
    Probe* b = canvas->GetOtherInstance<Probe>();
    EXPECT_EQ(a, b);
    EXPECT_EQ(canvas->gameObject().GetComponents<Probe>().size(), 1u);
    // With a name and a null parent the component goes on a separate object at the top level, so
    // it is a different instance from the one on the canvas.
    Probe* receiver = canvas->GetOtherInstance<Probe>("androidReceiverObj", nullptr);
    EXPECT_NE(receiver, a);
    EXPECT_EQ(receiver->gameObject().Parent(), nullptr);
    canvas->RemoveOtherInstance<Probe>();
    EXPECT_EQ(canvas->gameObject().GetComponent<Probe>(), nullptr);
}

TEST_F(Fw2Canvas, LayoutAndCameraFollowTheConfiguration) {
    struct Case {
        bool vertical, camera;
        int refW, refH;
        float match;
    };
    for (Case c : std::vector<Case>{{true, true, 720, 1280, 0}, {false, true, 1280, 720, 1}, {true, false, 720, 1280, 0}}) {
        // The canvas exists once per run, so it is discarded here and the flags are set before
        // GetInstance; an existing canvas would still show the previous case's layout.
        ResetFrameworkUi();
        OrsinaSDK_ConfigData::SetIsVertical(c.vertical);
        OrsinaSDK_ConfigData::SetIsCreatorSDKCamera(c.camera);
        auto* canvas = OrsinaSDK_CanvasDontDestory::GetInstance();
        canvas->GetCanvas();
        UIRoot* root = canvas->canvas();
        EXPECT_EQ(root->GetScaling(), UIRoot::Scaling::ScaleWithScreen);
        EXPECT_EQ(root->ManualWidth(), c.refW);
        EXPECT_EQ(root->ManualHeight(), c.refH);
        EXPECT_EQ(root->MatchWidthOrHeight(), c.match);
        EXPECT_EQ(GameObject::Find("myCamera") != nullptr, c.camera);
        EXPECT_EQ(canvas->camer() != nullptr, c.camera);
        if (c.camera) {
            EXPECT_FLOAT_EQ(canvas->camer()->orthographicSize, 6.4f);
            // The mask holds the single bit of the canvas layer, so this camera draws nothing from
            // the game's layers.
            EXPECT_EQ(canvas->camer()->cullingMask, 1 << OrsinaSDK_CanvasDontDestory::kLayer);
        }
    }
}

TEST_F(Fw2Canvas, TallScreenFitting) {
    struct Case {
        int w, h;
        float match, scale;
    };
    // The scale is the screen's height-to-width ratio over that of 720 x 1280: 2340 / 1080 =
    // 2.1667, and divided by 1.7778 that gives 1.21875. A screen of exactly the reference shape,
    // 1080 x 1920, gives match 1 and scale 0 instead of a scale of 1.
    for (Case c : std::vector<Case>{{1080, 2340, 0, 1.21875f}, {1080, 1920, 1, 0}, {720, 1440, 0, 1.125f}}) {
        EXPECT_EQ(OrsinaSDK_ScalerInit::MatchFor(c.w, c.h), c.match) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(OrsinaSDK_BgFitScale::ScaleFor(c.w, c.h), c.scale) << c.w << "x" << c.h;
    }
    Application::SetScreenSize(1080, 2340);
    GameObject* panel = UIRoot::Create("Panel").Get();
    // Starts from the opposite value, so that the 0 found at the end must have been set by
    // OrsinaSDK_ScalerInit.
    panel->GetComponent<UIRoot>()->SetMatchWidthOrHeight(1);
    panel->AddComponent<OrsinaSDK_ScalerInit>();
    GameObject* bg = GameObject::Create("bg", panel).Get();
    bg->AddComponent<OrsinaSDK_BgFitScale>();
    // The background is already scaled when AddComponent returns, whereas the panel's match value
    // is checked only after a frame.
    EXPECT_FLOAT_EQ(bg->transform().LocalScale().y, 1.21875f);
    Frames(1);
    EXPECT_EQ(panel->GetComponent<UIRoot>()->MatchWidthOrHeight(), 0);
}

// The canvas covers the whole screen but only its elements take touches.
TEST_F(Fw2Canvas, TouchesReachTheGameWhereTheCanvasHasNoElement) {
    GameObject* game = UIRoot::Create("UI Root").Get();
    int gameClicks = 0, toastClicks = 0;
    Button(game, "GameButton", 0, 0, &gameClicks);
    Button(game, "Other", 200, 200, &gameClicks);
    GameObject* canvas = OrsinaSDK_CanvasDontDestory::GetInstance()->GetCanvas();
    Frames(1);
    Tap(0, 0);
    EXPECT_EQ(gameClicks, 1);
    // A framework element over the game's button takes the touch instead.
    Button(canvas, "Notice", 0, 0, &toastClicks);
    Frames(1);
    Tap(0, 0);
    EXPECT_EQ(toastClicks, 1);
    EXPECT_EQ(gameClicks, 1);
    // This point lies well away from the 100 x 100 notice at the centre, so the touch falls
    // through to the game although the canvas is above it.
    Tap(200, 200);
    EXPECT_EQ(gameClicks, 2);
}

TEST_F(Fw2Canvas, PermeatingTouchReachesTheElementsBelow) {
    GameObject* game = UIRoot::Create("UI Root").Get();
    int bottom = 0, middle = 0, top = 0;
    // Three buttons at the same spot, ordered by depth alone: 3 is on top and would normally take
    // the touch by itself.
    Button(game, "Bottom", 0, 0, &bottom, 1);
    Button(game, "Middle", 0, 0, &middle, 2);
    GameObject* topObj = Button(game, "Top", 0, 0, &top, 3);
    auto* permeate = topObj->AddComponent<OrsinaSDK_UIClickPermeate>();
    Frames(1);
    Tap(0, 0);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(middle, 1);
    EXPECT_EQ(bottom, 1);
    // With the flag off, permeateNum limits how many elements below are reached: 1 lets the touch
    // through to Middle, and Bottom keeps its count of 1.
    permeate->isPermeateAll = false;
    permeate->permeateNum = 1;
    Tap(0, 0);
    EXPECT_EQ(top, 2);
    EXPECT_EQ(middle, 2);
    EXPECT_EQ(bottom, 1);
}

}  // namespace qm::test
