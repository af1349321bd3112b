/*
 * Checks how the shell adapts to the device's screen: the size ScreenX reports, the halving of
 * large resolutions, the heights of the blackout bars and the notch offset. The tests that need a
 * scene set the device size, register scene 0, load it and let frames run before they read the
 * bars. The size must be set before the load, since the halving request is made during it. A
 * counter of scene builds shows whether the scene was loaded again.
 */
#include <string>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"
#include "shell/boot/CameraResolutionFixer.h"
#include "shell/boot/DoNotDestroyMe.h"
#include "shell/boot/RetinaScaler.h"
#include "shell/popups/UI_BlackoutSupport.h"
#include "shell/util/iPhoneXAutoOffset.h"
#include "tests/shell/shell_test_support.h"

namespace qm::test {
namespace {

class ScreenFitting : public ShellTest {
protected:
    // Scene 0: a UI root (with the resolution fixer when asked), a retina scaler and the
    // blackout bars, in that order of creation.
    void RegisterScene(bool withFixer, int aditionalOffset = 0) {
        // Runs at each load of scene 0, so builds counts the loads. It captures the fixture, which
        // must outlive any load of the scene.
        SceneManager::Register(0, "Fit", [this, withFixer, aditionalOffset](Scene&) {
            ++builds;
            GameObject* root = UIRoot::Create("UI Root").Get();
            if (withFixer) GameObject::Create("Fixer", root)->AddComponent<CameraResolutionFixer>();
            GameObject::Create("Scaler", root)->AddComponent<RetinaScaler>();
            GameObject* node = GameObject::Create("Blackout", root).Get();
            auto* top = GameObject::Create("Top", node)->AddComponent<Widget>();
            auto* bottom = GameObject::Create("Bottom", node)->AddComponent<Widget>();
            auto* bars = node->AddComponent<UI_BlackoutSupport>();
            bars->top = top->GetHandle<Widget>();
            bars->bottom = bottom->GetHandle<Widget>();
            bars->aditionalOffset = aditionalOffset;
        });
    }
    static Widget* Bar(const char* name) {
        // Looked up afresh on each call, because a reload builds new widgets. The scene must be
        // loaded first: the result of Find is dereferenced directly.
        return GameObject::Find(std::string("UI Root/Blackout/") + name)->GetComponent<Widget>();
    }
    int builds = 0;
};

TEST_F(ScreenFitting, ScreenSizeFollowsTheDeviceUntilOverridden) {
    Application::SetScreenSize(1080, 2400);
    EXPECT_EQ(ScreenX::Width(), 1080);
    EXPECT_EQ(ScreenX::Height(), 2400);
    ScreenX::_height = 1137;
    EXPECT_EQ(ScreenX::Width(), 1080) << "an unset axis keeps the device's size";
    EXPECT_EQ(ScreenX::Height(), 1137);
    // -1 marks the axis as not overridden, so the device's height shows through again.
    ScreenX::_height = -1;
    EXPECT_EQ(ScreenX::Height(), 2400);
}

TEST_F(ScreenFitting, ScreensAreHalvedReloadedAndFitted) {
    struct Case {
        int w, h;
        bool fixer;
        int screenW, screenH;  // what ScreenX reports once the scene has settled
        int loads;             // 2: halved, and the scene loaded again
        int top, bottom;       // bar heights (offset 60)
    };
    // The bars are half the reported height plus and minus 60: 1280 gives 640 + 60 = 700 and 640 -
    // 60 = 580. 1080 x 2400 is 2,592,000 pixels, so it is halved. With the fixer the heights match
    // 720 x h / w with a floor of 1280: 1080 x 2400 gives 1600, while 1536 x 2048 would give 960
    // and reports 1280. No reload follows there, though 1440 x 2772 is 3,991,680 device pixels.
    const std::vector<Case> cases = {
        {720, 1280, false, 720, 1280, 1, 700, 580},
        {1080, 2400, false, 540, 1200, 2, 660, 540},
        {1536, 2048, false, 768, 1024, 2, 572, 452},
        {1920, 1080, false, 960, 540, 2, 330, 210},    // 2,073,600 pixels: above the limit
        {1919, 1080, false, 1919, 1080, 1, 600, 480},  // 2,072,520 pixels: left alone
        // With the fixer, ScreenX reports 640 x the UI root's height, whatever the device.
        {720, 1280, true, 640, 1280, 1, 700, 580},
        {1080, 2400, true, 640, 1600, 1, 860, 740},
        {1536, 2048, true, 640, 1280, 1, 700, 580},
        {1440, 2772, true, 640, 1386, 1, 753, 633},  // the notch-screen size in UI units passes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + (c.fixer ? " with the fixer" : ""));
        SetUp();
        // The fixture adds no SetUp of its own, so the counter is cleared by hand.
        builds = 0;
        Application::SetScreenSize(c.w, c.h);
        RegisterScene(c.fixer);
        SceneManager::LoadSceneNow(0);
        // A reload comes in the second frame; the rest let the new scene settle.
        Frames(4);
        EXPECT_EQ(builds, c.loads);
        EXPECT_EQ(Application::ResolutionRequests(), c.loads - 1);
        EXPECT_EQ(ScreenX::Width(), c.screenW);
        EXPECT_EQ(ScreenX::Height(), c.screenH);
        EXPECT_EQ(Bar("Top")->Height(), c.top);
        EXPECT_EQ(Bar("Bottom")->Height(), c.bottom);
        EXPECT_EQ(Bar("Top")->Width(), c.screenW);
        EXPECT_EQ(Bar("Bottom")->Width(), c.screenW);
        EXPECT_EQ(GameObject::Find("UI Root/Blackout")->transform().LocalPosition(), (Vec3{0, -60, 0}));
    }
}

TEST_F(ScreenFitting, TheHalvedSceneReloadsAfterTwoFrames) {
    Application::SetScreenSize(1080, 2400);
    RegisterScene(false);
    SceneManager::LoadSceneNow(0);
    EXPECT_EQ(Application::ScreenWidth(), 540) << "the resolution request takes effect at once";
    Frames(1);
    EXPECT_EQ(builds, 1);
    Frames(1);
    EXPECT_EQ(builds, 2);
    // Ten more frames would expose a scaler that keeps halving; 540 x 1200 is 648,000 pixels, well
    // under the limit.
    Frames(10);
    EXPECT_EQ(builds, 2) << "the reloaded scene's scaler leaves 540 x 1200 alone";
}

TEST_F(ScreenFitting, BlackoutBarsSplitAnOddHeightInIntegers) {
    struct Case {
        int height, aditionalOffset, top, bottom;
    };
    // The height is halved in integers and the extra offset is added to 60: 1137 / 2 = 568 gives
    // 628 and 508, one pixel short of the full height; 1281 with -10 gives 640 + 50 = 690 and 640
    // - 50 = 590. The width of 720 keeps these sizes below the halving limit.
    for (Case c : {Case{1137, 0, 628, 508}, Case{1280, 20, 720, 560}, Case{1281, -10, 690, 590}}) {
        SetUp();
        Application::SetScreenSize(720, c.height);
        RegisterScene(false, c.aditionalOffset);
        SceneManager::LoadSceneNow(0);
        Frames(1);
        EXPECT_EQ(Bar("Top")->Height(), c.top) << c.height;
        EXPECT_EQ(Bar("Bottom")->Height(), c.bottom) << c.height;
    }
}

TEST_F(ScreenFitting, NotchOffsetReplacesThePositionOfEdgeWidgets) {
    using L = iPhoneXAutoOffset::Location;
    struct Case {
        bool notch;
        L where;
        float multiplier;
        Vec3 position;
    };
    // The offset overwrites the position and is not added to (5, 5). Top moves down by 58, Bottom
    // up by 58, None acts as Top, and the multiplier divides: 58 / 2 = 29.
    const std::vector<Case> cases = {
        {false, L::Top, 1, {5, 5, 0}},   {true, L::Top, 1, {0, -58, 0}},   {true, L::None, 1, {0, -58, 0}},
        {true, L::Bottom, 1, {0, 58, 0}}, {true, L::Bottom, 2, {0, 29, 0}}, {true, L::Top, 2, {0, -29, 0}},
    };
    for (const auto& c : cases) {
        Boot::SetIsiPhoneX(c.notch);
        GameObject* o = GameObject::Create("Edge").Get();
        o->transform().SetLocalPosition({5, 5, 0});
        auto* offset = o->AddComponent<iPhoneXAutoOffset>();
        // Setting the fields after AddComponent is early enough, because the position changes in
        // the first frame.
        offset->TopOrBottom = c.where;
        offset->ResMultiplier = c.multiplier;
        EXPECT_EQ(o->transform().LocalPosition(), (Vec3{5, 5, 0})) << "nothing before the first frame";
        Frames(1);
        EXPECT_EQ(o->transform().LocalPosition(), c.position) << static_cast<int>(c.where) << " " << c.multiplier;
    }
}

TEST_F(ScreenFitting, MarkedObjectsSurviveSceneLoads) {
    SceneManager::Register(0, "A", [](Scene&) {
        GameObject::Create("Kept")->AddComponent<DoNotDestroyMe>();
        GameObject::Create("Dropped");
    });
    // Scene 1 builds nothing, so a Kept found afterwards must be the object from scene 0.
    SceneManager::Register(1, "B", [](Scene&) {});
    SceneManager::LoadSceneNow(0);
    SceneManager::LoadScene(1);
    Frames(2);
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_EQ(GameObject::Find("Dropped"), nullptr);
}

}  // namespace
}  // namespace qm::test
