#include <SDL2/SDL_image.h>

#include <filesystem>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Screenshot.h"
#include "platform/render/ScriptRunner.h"
#include "platform/ui/UITestScene.h"
#include "tests/platform/ui_test_support.h"

namespace qm::test {

class UiRender : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetAll();
        SpriteAtlas::Reset();
        UITestScene::Register();
        SceneManager::LoadSceneNow(UITestScene::kBuildIndex);
        Engine::RunFrames(2, kUiFrame);
    }
    void TearDown() override { Engine::ResetAll(); }

    static std::uint32_t Draw(HeadlessRenderer& r, int x, int y) {
        RenderList list;
        UIRuntime::BuildRenderList(list);
        r.Draw(list);
        return r.PixelAt(x, y);
    }
    static int R(std::uint32_t p) { return (p >> 24) & 0xFF; }
    static int G(std::uint32_t p) { return (p >> 16) & 0xFF; }
    static int B(std::uint32_t p) { return (p >> 8) & 0xFF; }
};

TEST_F(UiRender, TestSceneDrawsHeadlessWithTextSpritesAndClipping) {
    HeadlessRenderer r(720, 1280);
    ASSERT_TRUE(r.Ok());
    std::uint32_t button = Draw(r, 300, 420);  // the green button face
    EXPECT_GT(G(button), R(button) + 40);
    EXPECT_GT(G(button), B(button) + 40);
    std::uint32_t background = r.PixelAt(20, 640);
    EXPECT_GT(B(background), R(background) + 40) << "the dark blue backdrop";
    // The first list cell is purple; below the list's clip area only the backdrop shows,
    // although further cells lie there.
    std::uint32_t cell = r.PixelAt(100, 745);
    EXPECT_GT(R(cell), G(cell) + 40);
    EXPECT_GT(B(cell), G(cell) + 40);
    EXPECT_EQ(r.PixelAt(100, 1245), background);
    // Text: the title and the Chinese line leave many light and dark pixels in their rows.
    auto inkIn = [&](int y0, int y1) {
        int ink = 0;
        std::uint32_t frame = r.PixelAt(60, (y0 + y1) / 2);
        for (int y = y0; y < y1; y += 2)
            for (int x = 60; x < 660; x += 2) ink += r.PixelAt(x, y) != frame;
        return ink;
    };
    EXPECT_GT(inkIn(125, 175), 500) << "the English title";
    EXPECT_GT(inkIn(195, 245), 500) << "the Chinese title";
    EXPECT_LT(inkIn(320, 370), 50) << "an empty band of the frame";
}

// Finding the touched object walks the trees without listing the widgets: the test scene's
// panels and touch areas (clipped lists, buttons, nested panels) come out as the full walk
// gives them, with the same panels, depths and order.
TEST_F(UiRender, TouchWalkGivesTheFullWalksPanelsAndTouchAreas) {
    const UIScene full = UIRuntime::Collect();
    const UIScene touches = UIRuntime::CollectTouches();
    ASSERT_GT(full.touches.size(), 3u);
    EXPECT_TRUE(touches.widgets.empty());
    ASSERT_EQ(touches.panels.size(), full.panels.size());
    for (std::size_t i = 0; i < full.panels.size(); ++i) {
        EXPECT_EQ(touches.panels[i].object, full.panels[i].object) << i;
        EXPECT_EQ(touches.panels[i].order, full.panels[i].order) << i;
        EXPECT_EQ(touches.panels[i].clip.enabled, full.panels[i].clip.enabled) << i;
    }
    ASSERT_EQ(touches.touches.size(), full.touches.size());
    for (std::size_t i = 0; i < full.touches.size(); ++i) {
        EXPECT_EQ(touches.touches[i].collider, full.touches[i].collider) << i;
        EXPECT_EQ(touches.touches[i].panel, full.touches[i].panel) << i;
        EXPECT_EQ(touches.touches[i].depth, full.touches[i].depth) << i;
        EXPECT_EQ(touches.touches[i].order, full.touches[i].order) << i;
    }
}

TEST_F(UiRender, ScreenshotWritesAPngOfTheScreenSize) {
    auto dir = std::filesystem::temp_directory_path() / ("qm_ui_shot_" + std::to_string(::getpid()));
    std::string file = (dir / "sub" / "frame.png").string();
    ASSERT_TRUE(Screenshot::Save(file));
    SDL_Surface* s = IMG_Load(file.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 720);
    EXPECT_EQ(s->h, 1280);
    SDL_FreeSurface(s);
    std::filesystem::remove_all(dir);
}

TEST_F(UiRender, ScriptTapsTheButtonThroughTheRealInputPath) {
    ScriptRunner run;
    ASSERT_TRUE(run.LoadText(R"(# the button counts taps
frames 1
expect-text "UI Root/Panel/Status" "Not tapped yet"
tap-object "UI Root/Panel/Button"
expect-text "UI Root/Panel/Status" "Button tapped: 1"
tap 360 440
wait 0.25
expect-text "UI Root/Panel/Status" "Button tapped: 2"
drag 360 1100 360 800 0.3
tap 360 440
expect-text "UI Root/Panel/Status" "Button tapped: 3"
expect-active "UI Root/List/Grid/Cell 30" true
key escape
quit
)"));
    EXPECT_TRUE(run.RunToEnd(2000));
    EXPECT_TRUE(run.Done());
    EXPECT_EQ(run.Failure(), "");
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(UiRender, ScriptFailuresNameTheLineAndWhatWasFound) {
    struct Case {
        const char* script;
        bool loads;
        const char* fragment;
    };
    const std::vector<Case> cases = {
        {"frames 1\nexpect-text \"UI Root/Panel/Status\" \"Tapped\"\n", true,
         "s:2: expect-text: expected 'Tapped' at 'UI Root/Panel/Status', found 'Not tapped yet'"},
        {"tap-object \"UI Root/Nope\"\n", true, "s:1: tap-object: no object at 'UI Root/Nope'"},
        {"\n\nexpect-active \"UI Root/Panel\" false\n", true, "s:3: expect-active: expected 'UI Root/Panel' to be inactive, found active"},
        {"tap-object \"UI Root/Panel/Title\"\n", true, "has no touch area"},
        {"wait 1\nhop 3\n", false, "s:2: hop: unknown step 'hop'"},
        {"tap 10\n", false, "s:1: tap: needs X Y"},
        {"wait soon\n", false, "s:1: wait: needs a number of seconds"},
        {"key flyaway\n", false, "unknown key 'flyaway'"},
        {"expect-active \"UI Root\" maybe\n", false, "needs true or false"},
    };
    for (const auto& c : cases) {
        SetUp();
        ScriptRunner run;
        EXPECT_EQ(run.LoadText(c.script, "s"), c.loads) << c.script;
        if (c.loads) {
            EXPECT_FALSE(run.RunToEnd(600)) << c.script;
        }
        EXPECT_TRUE(run.Failed()) << c.script;
        EXPECT_EQ(run.ExitCode(), 1);
        EXPECT_NE(run.Failure().find(c.fragment), std::string::npos) << run.Failure();
    }
}

}  // namespace qm::test
