/*
 * Runs the UI test scene without a window and checks it from three sides: the pixels drawn, the
 * touch areas collected, and scripted input. The fixture rebuilds the scene before each test, so
 * tests may freely alter or destroy its objects. Rendering goes from the scene through a render
 * list into a headless frame that is then sampled. The touch test edits the live hierarchy step by
 * step and compares two walks over it after each edit. The script tests feed text steps to a
 * runner and read back its result, failure message and exit code.
 */
#include <algorithm>

#include <filesystem>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/ImageLibrary.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Screenshot.h"
#include "platform/render/ScriptRunner.h"
#include "platform/ui/UITestScene.h"
#include "tests/platform/ui_test_support.h"

namespace qm::test {

class UiRender : public ::testing::Test {
protected:
    // The order matters: the engine and the atlas are cleared first, and the scene is registered
    // before it is loaded by its build index. Two frames then run, so a test body starts on a
    // scene that has already been updated. Since it begins with a reset, a test may call it again
    // to start over.
    void SetUp() override {
        Engine::ResetAll();
        SpriteAtlas::Reset();
        UITestScene::Register();
        SceneManager::LoadSceneNow(UITestScene::kBuildIndex);
        Engine::RunFrames(2, kUiFrame);
    }
    void TearDown() override { Engine::ResetAll(); }

    // Builds the render list from the current scene and draws it into r. The frame stays in r, so
    // further points can be read with PixelAt without drawing again.
    static std::uint32_t Draw(HeadlessRenderer& r, int x, int y) {
        RenderList list;
        UIRuntime::BuildRenderList(list);
        r.Draw(list);
        return r.PixelAt(x, y);
    }
    // Pixels are packed with red in the top byte, then green, then blue; 0x11223344 gives 0x11,
    // 0x22 and 0x33. The lowest byte is ignored by these three helpers.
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
    // An exact match works because both points have to show the same plain backdrop colour; a cell
    // drawn past the clip edge would change this one.
    EXPECT_EQ(r.PixelAt(100, 1245), background);
    // Text: the title and the Chinese line leave many light and dark pixels in their rows.
    auto inkIn = [&](int y0, int y1) {
        int ink = 0;
        // The pixel at the left edge of the band's middle row is the reference colour, and each
        // sample that differs from it counts as ink. A band 50 rows high gives 25 x 300 = 7500
        // samples, so the limit of 500 is about 7 percent of them.
        std::uint32_t frame = r.PixelAt(60, (y0 + y1) / 2);
        for (int y = y0; y < y1; y += 2)
            for (int x = 60; x < 660; x += 2) ink += r.PixelAt(x, y) != frame;
        return ink;
    };
    EXPECT_GT(inkIn(125, 175), 500) << "the English title";
    EXPECT_GT(inkIn(195, 245), 500) << "the Chinese title";
    EXPECT_LT(inkIn(320, 370), 50) << "an empty band of the frame";
}

// Finding the touched object walks only the branches that lead to a touch area, without
// listing the widgets: the touch areas come out as the full walk gives them (the same areas
// in the same order, on panels with the same objects and clips, with the same depths), also
// once areas are added on a branch that had none, copied with their object, switched off,
// destroyed, or their branch deactivated.
TEST_F(UiRender, TouchWalkGivesTheFullWalksTouchAreas) {
    // Runs both walks with no frame in between, so they see the same scene. Returns the number of
    // touch areas, which lets the caller also check that an edit had its effect and that both
    // walks didn't miss it alike.
    auto expectSame = [](const char* step) -> std::size_t {
        const UIScene full = UIRuntime::Collect();
        const UIScene touches = UIRuntime::CollectTouches();
        EXPECT_TRUE(touches.widgets.empty()) << step;
        EXPECT_EQ(touches.touches.size(), full.touches.size()) << step;
        // Without this return the loop could index past the end of the shorter list. The 0 also
        // makes the caller's comparison of the count fail.
        if (touches.touches.size() != full.touches.size()) return 0;
        for (std::size_t i = 0; i < full.touches.size(); ++i) {
            const UITouchEntry& a = touches.touches[i];
            const UITouchEntry& b = full.touches[i];
            EXPECT_EQ(a.collider, b.collider) << step << " " << i;
            EXPECT_EQ(a.depth, b.depth) << step << " " << i;
            // A panel index is valid only in the scene it came from, so each entry is resolved in
            // its own list and the panels are compared by object, not by index.
            const UIPanelEntry& pa = touches.panels[static_cast<std::size_t>(a.panel)];
            const UIPanelEntry& pb = full.panels[static_cast<std::size_t>(b.panel)];
            EXPECT_EQ(pa.object, pb.object) << step << " " << i;
            EXPECT_EQ(pa.root, pb.root) << step << " " << i;
            EXPECT_EQ(pa.clip.enabled, pb.clip.enabled) << step << " " << i;
            EXPECT_EQ(pa.clip.x, pb.clip.x) << step << " " << i;
            EXPECT_EQ(pa.clip.y, pb.clip.y) << step << " " << i;
            EXPECT_EQ(pa.clip.w, pb.clip.w) << step << " " << i;
            EXPECT_EQ(pa.clip.h, pb.clip.h) << step << " " << i;
        }
        return full.touches.size();
    };
    const std::size_t built = expectSame("as built");
    ASSERT_GT(built, 3u);

    // A nested panel above the list without a touch area, then one given an area deep inside.
    GameObject* root = GameObject::Find("UI Root");
    ASSERT_NE(root, nullptr);
    GameObject* side = GameObject::Create("Side", root).Get();
    side->AddComponent<Panel>()->SetDepth(5);
    GameObject* deep = GameObject::Create("Deep", GameObject::Create("Holder", side).Get()).Get();
    deep->AddComponent<Widget>()->SetDimensions(50, 50);
    expectSame("a branch without areas");
    deep->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    GameObject* title = GameObject::Find("UI Root/Panel/Title");
    ASSERT_NE(title, nullptr);
    title->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    // The two new areas are the ones on Deep and on the title.
    EXPECT_EQ(expectSame("areas added"), built + 2);

    GameObject* cell = GameObject::Find("UI Root/List/Grid/Cell 3");
    ASSERT_NE(cell, nullptr);
    GameObject::Instantiate(*cell, cell->Parent());
    // The copy brings its own touch area, hence one more.
    EXPECT_EQ(expectSame("a cell copied"), built + 3);

    // No frame runs between these edits and the next walk, so both must take effect at once. The
    // copy made above keeps its area: built + 3 - 2 = built + 1.
    GameObject::Find("UI Root/Panel/Button")->GetComponent<BoxCollider2D>()->SetEnabled(false);
    DestroyImmediate(cell->GetComponent<BoxCollider2D>());
    EXPECT_EQ(expectSame("areas off and destroyed"), built + 1);

    side->SetActive(false);
    // Deactivating Side hides the area on Deep below it. The title and the copied cell now make up
    // for the button and the original cell.
    EXPECT_EQ(expectSame("a branch deactivated"), built);

    // An area over a whole branch takes the depth of the highest widget below it, off the other
    // areas' paths too, but not of a nested panel's widgets nor of a disabled widget.
    GameObject* list = GameObject::Find("UI Root/List");
    ASSERT_NE(list, nullptr);
    GameObject::Create("Plain", GameObject::Create("Under", list).Get()).Get()->AddComponent<Widget>()->SetDepth(400);
    GameObject* nested = GameObject::Create("Nested", list).Get();
    nested->AddComponent<Panel>()->SetDepth(2);
    GameObject::Create("High", nested).Get()->AddComponent<Widget>()->SetDepth(900);
    Widget* off = GameObject::Create("Off", list).Get()->AddComponent<Widget>();
    off->SetDepth(800);
    off->SetEnabled(false);
    BoxCollider2D* over = list->AddComponent<BoxCollider2D>();
    over->SetSize({100, 100});
    EXPECT_EQ(expectSame("an area over a branch"), built + 1);
    const UIScene touches = UIRuntime::CollectTouches();
    // Looked up by collider, so the check doesn't depend on where the new area lands in the list.
    const auto entry = std::find_if(touches.touches.begin(), touches.touches.end(),
                                    [over](const UITouchEntry& t) { return t.collider == over; });
    ASSERT_NE(entry, touches.touches.end());
    // Plain's 400 wins: High's 900 belongs to the nested panel and Off's 800 to a disabled widget.
    EXPECT_EQ(entry->depth, 400);
}

TEST_F(UiRender, ScreenshotWritesAPngOfTheScreenSize) {
    // The process id keeps test processes running at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("qm_ui_shot_" + std::to_string(::getpid()));
    std::string file = (dir / "sub" / "frame.png").string();
    // Neither the directory nor "sub" has been created here, so saving has to make the whole path.
    ASSERT_TRUE(Screenshot::Save(file));
    ASSERT_TRUE(ImageLibrary::Get().Usable()) << ImageLibrary::Get().Failure();
    SDL_Surface* s = ImageLibrary::Get().load(file.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 720);
    EXPECT_EQ(s->h, 1280);
    SDL_FreeSurface(s);
    std::filesystem::remove_all(dir);
}

TEST_F(UiRender, ScriptTapsTheButtonThroughTheRealInputPath) {
    ScriptRunner run;
    // The count in the status text proves each tap: tap-object gives 1, the tap at 360 440 hits
    // the same button and gives 2. The drag over the list must not count, so the last tap gives 3.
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
    // With loads true the script parses and fails while running; with false LoadText already
    // rejects it. The fragment must occur somewhere in the failure message.
    struct Case {
        const char* script;
        bool loads;
        const char* fragment;
    };
    // Blank lines count towards the reported line: the step after two empty lines is reported as
    // s:3.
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
        // A fresh scene for each case, so that nothing a previous script did affects the next
        // message.
        SetUp();
        ScriptRunner run;
        // The second argument is the name that the messages put before the line number, as in
        // "s:2:".
        EXPECT_EQ(run.LoadText(c.script, "s"), c.loads) << c.script;
        if (c.loads) {
            EXPECT_FALSE(run.RunToEnd(600)) << c.script;
        }
        // Both kinds of failure must end in the same state: failed, exit code 1 and a message.
        EXPECT_TRUE(run.Failed()) << c.script;
        EXPECT_EQ(run.ExitCode(), 1);
        EXPECT_NE(run.Failure().find(c.fragment), std::string::npos) << run.Failure();
    }
}

}  // namespace qm::test
