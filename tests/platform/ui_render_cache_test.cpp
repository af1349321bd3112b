#include <SDL2/SDL.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/RectMask.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/ui_test_support.h"

namespace qm::test {

// Labels and placeholder art are drawn from pictures kept between frames: whatever changes
// what they show must show in the next frame, and nothing else may stick.
class UiRenderCache : public UiTest {
protected:
    struct Rgb {
        int r, g, b;
    };
    // Pixel at UI point (x, y) of the last frame (origin at the screen centre, y up).
    Rgb At(float x, float y) const {
        std::uint32_t p = renderer->PixelAt(static_cast<int>(360 + x), static_cast<int>(640 - y));
        return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF)};
    }
    // Pixels of the UI rectangle (x0, y0)-(x1, y1) that satisfy a test.
    int Count(float x0, float y0, float x1, float y1, const std::function<bool(Rgb)>& test) const {
        int n = 0;
        for (float y = y0; y < y1; ++y)
            for (float x = x0; x < x1; ++x) n += test(At(x, y));
        return n;
    }
    // Bounding box, in screen pixels, of what the last frame drew over the backdrop inside
    // the UI rectangle (x0, y0)-(x1, y1); width and height 0 when nothing.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int Width() const { return x1 - x0; }
        int Height() const { return y1 - y0; }
    };
    Box Drawn(float x0, float y0, float x1, float y1) const {
        Box b{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
        bool any = false;
        for (float y = y0; y < y1; ++y)
            for (float x = x0; x < x1; ++x) {
                Rgb c = At(x, y);
                if (std::abs(c.r - 20) + std::abs(c.g - 20) + std::abs(c.b - 26) < 12) continue;
                any = true;
                const int px = static_cast<int>(360 + x), py = static_cast<int>(640 - y);
                b.x0 = std::min(b.x0, px), b.y0 = std::min(b.y0, py);
                b.x1 = std::max(b.x1, px + 1), b.y1 = std::max(b.y1, py + 1);
            }
        return any ? b : Box{};
    }
    // The summed brightness above the backdrop of the UI rectangle (how much is drawn there).
    double Ink(float x0, float y0, float x1, float y1) const {
        double sum = 0;
        for (float y = y0; y < y1; ++y)
            for (float x = x0; x < x1; ++x) {
                Rgb c = At(x, y);
                sum += std::abs(c.r - 20) + std::abs(c.g - 20) + std::abs(c.b - 26);
            }
        return sum;
    }
    // The pixels of the UI rectangle, row by row.
    std::vector<std::uint32_t> Pixels(float x0, float y0, float x1, float y1) const {
        std::vector<std::uint32_t> out;
        for (float y = y0; y < y1; ++y)
            for (float x = x0; x < x1; ++x)
                out.push_back(renderer->PixelAt(static_cast<int>(360 + x), static_cast<int>(640 - y)));
        return out;
    }
    void SetUp() override {
        UiTest::SetUp();
        renderer = std::make_unique<HeadlessRenderer>(720, 1280);
        renderer->Attach();
    }
    void TearDown() override {
        renderer.reset();
        UiTest::TearDown();
    }
    std::unique_ptr<HeadlessRenderer> renderer;
};

TEST_F(UiRenderCache, LabelShowsEveryChangeOfItsLookInTheNextFrame) {
    auto red = [](Rgb c) { return c.r > 180 && c.g < 80 && c.b < 80; };
    auto green = [](Rgb c) { return c.g > 150 && c.r < 80 && c.b < 80; };
    auto bright = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    auto lit = [](Rgb c) { return c.r > 60 || c.g > 60 || c.b > 60; };
    auto black = [](Rgb c) { return c.r < 10 && c.g < 10 && c.b < 12; };  // darker than the backdrop
    struct Case {
        const char* name;
        std::function<void(Label&)> change;
        float x0, y0, x1, y1;  // where to look
        std::function<bool(Rgb)> test;
        bool before, after;    // is any such pixel there before and after the change?
    };
    const std::vector<Case> cases = {
        {"colour", [](Label& l) { l.SetColor({1, 0, 0, 1}); }, -150, -30, 150, 30, red, false, true},
        {"effect colour", [](Label& l) { l.SetEffectColor({0, 1, 0, 1}); }, -150, -30, 150, 30, green, false, true},
        {"effect off", [](Label& l) { l.SetEffect(Label::Effect::None); }, -150, -30, 150, 30, black, true, false},
        {"longer text", [](Label& l) { l.SetText("HELLO HELLO HELLO"); }, 110, -30, 300, 30, bright, false, true},
        {"markup", [](Label& l) { l.SetText("[FF0000]HELLO[-]"); }, -150, -30, 150, 30, red, false, true},
        {"nothing shown", [](Label& l) { l.SetVisibleCharacters(0); }, -150, -30, 150, 30, lit, true, false},
        {"half faded", [](Label& l) { l.SetAlpha(0.5f); }, -150, -30, 150, 30, bright, true, false},
        {"gradient", [](Label& l) {
             l.SetApplyGradient(true);
             l.SetGradientTop({1, 0, 0, 1});
             l.SetGradientBottom({1, 0, 0, 1});
         }, -150, -30, 150, 30, red, false, true},
    };
    for (const Case& c : cases) {
        GameObject* o = GameObject::Create("Text", root).Get();
        auto* l = o->AddComponent<Label>();
        l->SetOverflow(Label::Overflow::ResizeFreely);
        l->SetFontSize(40);
        l->SetText("HELLO");
        l->SetEffect(Label::Effect::Outline);
        l->SetEffectDistance({2, 2});
        Frames(1);
        EXPECT_EQ(Count(c.x0, c.y0, c.x1, c.y1, c.test) > 0, c.before) << c.name << " before";
        c.change(*l);
        Frames(1);
        EXPECT_EQ(Count(c.x0, c.y0, c.x1, c.y1, c.test) > 0, c.after) << c.name << " after";
        Destroy(o);
        Frames(1);
    }
}

// A label keeps the places of its glyphs between frames while nothing they are found from
// changes: one drawn and then changed draws as one made so from the start.
TEST_F(UiRenderCache, ALabelChangedAfterItWasDrawnDrawsAsOneMadeSo) {
    struct Case {
        const char* name;
        std::function<void(Label&)> change;
        int shownFirst = -1;  // the characters shown before the change
    };
    const std::vector<Case> cases = {
        {"alignment", [](Label& l) { l.SetAlignment(Label::Alignment::Right); }},
        {"some characters shown", [](Label& l) { l.SetVisibleCharacters(4); }},
        {"all shown again", [](Label& l) { l.SetVisibleCharacters(-1); }, 4},
        {"wider", [](Label& l) { l.SetDimensions(420, 200); }},
        {"pivot", [](Label& l) { l.SetRawPivot(Pivot::TopLeft); }},
        {"line spacing", [](Label& l) { l.SetSpacingY(12); }},
        {"text", [](Label& l) { l.SetText("HI THERE HELLO"); }},
    };
    auto make = [this](int shown) {
        GameObject* o = GameObject::Create("Text", root).Get();
        auto* l = o->AddComponent<Label>();
        l->SetOverflow(Label::Overflow::ClampContent);
        l->SetDimensions(200, 200);
        l->SetFontSize(36);
        l->SetAlignment(Label::Alignment::Left);
        l->SetText("HELLO THERE HI");
        l->SetVisibleCharacters(shown);
        return l;
    };
    for (const Case& c : cases) {
        Label* drawn = make(c.shownFirst);
        Frames(1);
        const auto before = Pixels(-250, -120, 250, 120);
        c.change(*drawn);
        Frames(1);
        const auto changed = Pixels(-250, -120, 250, 120);
        EXPECT_NE(changed, before) << c.name << ": the change shows";
        Destroy(&drawn->gameObject());
        Frames(1);
        Label* fresh = make(c.shownFirst);
        c.change(*fresh);
        Frames(1);
        EXPECT_EQ(Pixels(-250, -120, 250, 120), changed) << c.name;
        Destroy(&fresh->gameObject());
        Frames(1);
    }
}

TEST_F(UiRenderCache, FadedLabelBlendsItsWholeTextWithWhatIsBelow) {
    GameObject* o = GameObject::Create("Text", root).Get();
    auto* l = o->AddComponent<Label>();
    l->SetOverflow(Label::Overflow::ResizeFreely);
    l->SetFontSize(60);
    l->SetText("IIII");
    l->SetAlpha(0.5f);
    Frames(1);
    int brightest = 0;
    Count(-100, -40, 100, 40, [&](Rgb c) {
        brightest = std::max(brightest, c.g);
        return false;
    });
    // White at half strength over the dark backdrop.
    EXPECT_GT(brightest, 120);
    EXPECT_LT(brightest, 150);
}

TEST_F(UiRenderCache, PlaceholderArtFollowsSizeNameTintAndAlpha) {
    auto redish = [](Rgb c) { return c.r > 150 && c.g < 90 && c.b < 90; };
    auto blueish = [](Rgb c) { return c.b > 150 && c.r < 90 && c.g < 150; };
    struct Case {
        const char* name;
        std::function<void(Sprite&)> change;
        float x, y;  // the pixel to look at
        std::function<bool(Rgb)> before, after;
    };
    const std::vector<Case> cases = {
        {"grown", [](Sprite& s) { s.SetDimensions(200, 200); }, 60, 60,
         [](Rgb c) { return c.r < 40 && c.g < 40; }, redish},
        {"renamed", [](Sprite& s) { s.SetSpriteName("Tile_blue"); }, 20, 20, redish, blueish},
        {"tinted", [](Sprite& s) { s.SetColor({0.5f, 0.5f, 0.5f, 1}); }, 20, 20, [](Rgb c) { return c.r > 190; },
         [](Rgb c) { return c.r > 90 && c.r < 130; }},
        {"faded", [](Sprite& s) { s.SetAlpha(0.5f); }, 20, 20, [](Rgb c) { return c.r > 190; },
         [](Rgb c) { return c.r > 100 && c.r < 140; }},
        {"hidden", [](Sprite& s) { s.SetAlpha(0); }, 20, 20, redish, [](Rgb c) { return c.r < 40; }},
    };
    for (const Case& c : cases) {
        GameObject* o = GameObject::Create("Art", root).Get();
        auto* s = o->AddComponent<Sprite>();
        s->SetAtlas("Test");
        s->SetSpriteName("Tile_red");
        s->SetDimensions(100, 100);
        Frames(1);
        Rgb p = At(c.x, c.y);
        EXPECT_TRUE(c.before(p)) << c.name << " before: " << p.r << "," << p.g << "," << p.b;
        c.change(*s);
        Frames(1);
        p = At(c.x, c.y);
        EXPECT_TRUE(c.after(p)) << c.name << " after: " << p.r << "," << p.g << "," << p.b;
        Destroy(o);
        Frames(1);
    }
}

TEST_F(UiRenderCache, WidgetsPartlyOffScreenOrClippedDrawTheirVisiblePart) {
    auto redish = [](Rgb c) { return c.r > 150 && c.g < 90 && c.b < 90; };
    // Straddling the right, left and top edges of the screen, one of them fading.
    const Vec3 edges[3] = {{360, 0, 0}, {-360, 200, 0}, {0, 640, 0}};
    for (const Vec3& at : edges) {
        GameObject* edge = GameObject::Create("Edge", root).Get();
        edge->transform().SetLocalPosition(at);
        auto* s = edge->AddComponent<Sprite>();
        s->SetSpriteName("Tile_red");
        s->SetDimensions(100, 100);
        if (at.y > 600) s->SetAlpha(0.8f);
    }
    // In a panel that clips to 200 x 200 around the point (0, 300), straddling its top edge.
    GameObject* panel = PanelObject(root, "Clip", 1);
    auto* pn = panel->GetComponent<Panel>();
    pn->SetClipping(Panel::Clipping::SoftClip);
    pn->SetBaseClipRegion({0, 300, 200, 200});
    GameObject* inside = GameObject::Create("Inside", panel).Get();
    inside->transform().SetLocalPosition({0, 400, 0});
    auto* t = inside->AddComponent<Sprite>();
    t->SetSpriteName("Tile_red");
    t->SetDimensions(100, 100);
    // Wholly outside the clip area.
    GameObject* outside = GameObject::Create("Outside", panel).Get();
    outside->transform().SetLocalPosition({-250, 300, 0});
    auto* u = outside->AddComponent<Sprite>();
    u->SetSpriteName("Tile_red");
    u->SetDimensions(60, 60);
    Frames(1);
    EXPECT_TRUE(redish(At(340, 0))) << "the visible half at the right edge";
    EXPECT_TRUE(redish(At(-340, 200))) << "the visible half at the left edge";
    EXPECT_TRUE(redish(At(0, 620))) << "the visible half at the top edge";
    EXPECT_TRUE(redish(At(0, 380))) << "the part inside the clip area";
    EXPECT_FALSE(redish(At(0, 420))) << "the part above the clip area";
    EXPECT_FALSE(redish(At(-250, 300))) << "art outside the clip area";
}

// A mask cuts the widgets below it to its rectangle as a clipping panel would, but they keep
// their place in the depth order of the panel they are in: a widget of another branch deeper
// than them still draws over them, one shallower under them. A mask inside a mask shows only
// what both let through.
TEST_F(UiRenderCache, AMaskCutsItsWidgetsAndKeepsThemInTheirPanelsDepthOrder) {
    auto redish = [](Rgb c) { return c.r > 150 && c.g < 90 && c.b < 90; };
    auto blueish = [](Rgb c) { return c.b > 150 && c.r < 90; };
    auto art = [](GameObject* parent, const char* name, const char* sprite, Vec3 at, int size, int depth) {
        GameObject* o = GameObject::Create(name, parent).Get();
        o->transform().SetLocalPosition(at);
        auto* s = o->AddComponent<Sprite>();
        s->SetSpriteName(sprite);
        s->SetDimensions(size, size);
        s->SetDepth(depth);
        return o;
    };
    // The mask: 200 x 200 around (0, 300); its red tile straddles the mask's top edge.
    GameObject* masked = GameObject::Create("Masked", root).Get();
    masked->transform().SetLocalPosition({0, 100, 0});
    masked->AddComponent<RectMask>()->SetRegion({0, 200, 200, 200});
    art(masked, "Tile", "Tile_red", {0, 300, 0}, 100, 10);
    art(root, "Over", "Tile_blue", {30, 370, 0}, 20, 20);
    art(root, "Under", "Tile_blue", {-30, 370, 0}, 20, 1);
    // A mask inside it whose rectangle reaches past the outer one's right edge.
    GameObject* inner = GameObject::Create("Inner", masked).Get();
    inner->AddComponent<RectMask>()->SetRegion({150, 200, 200, 60});
    art(inner, "Wide", "Tile_red", {100, 200, 0}, 120, 10);
    Frames(1);
    EXPECT_TRUE(redish(At(0, 380))) << "the part inside the mask";
    EXPECT_FALSE(redish(At(0, 420))) << "the part above the mask";
    EXPECT_TRUE(blueish(At(30, 370))) << "a deeper widget of another branch draws over the masked one";
    EXPECT_TRUE(redish(At(-30, 370))) << "the masked widget draws over a shallower one";
    EXPECT_TRUE(redish(At(80, 300))) << "inside both masks";
    EXPECT_FALSE(redish(At(80, 340))) << "inside the outer mask, above the inner one";
    EXPECT_FALSE(redish(At(110, 300))) << "inside the inner mask, right of the outer one";
    masked->GetComponent<RectMask>()->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(redish(At(0, 420))) << "a disabled mask cuts nothing";
}

// A widget whose scale is animated keeps its picture and draws it scaled: the picture is made
// again only when what it shows changes or the scale goes beyond a factor of two from it, and
// once the scale rests the widget looks exactly as one that was never animated.
TEST_F(UiRenderCache, ScaleAnimatedWidgetsDrawTheirKeptPictureScaled) {
    auto makeLabel = [](GameObject& o) {
        auto* l = o.AddComponent<Label>();
        l->SetOverflow(Label::Overflow::ResizeFreely);
        l->SetFontSize(40);
        l->SetText("HELLO");
        l->SetEffect(Label::Effect::Shadow);
        l->SetEffectDistance({2, 2});
    };
    auto makeSprite = [](GameObject& o) {
        auto* s = o.AddComponent<Sprite>();
        s->SetSpriteName("Tile_red");
        s->SetDimensions(60, 60);
    };
    auto makeFadedSprite = [&](GameObject& o) {
        makeSprite(o);
        o.GetComponent<Sprite>()->SetAlpha(0.5f);
    };
    auto longerText = [](GameObject& o) { o.GetComponent<Label>()->SetText("HELLO HELLO"); };
    auto renamed = [](GameObject& o) { o.GetComponent<Sprite>()->SetSpriteName("Tile_blue"); };
    struct Case {
        const char* name;
        std::function<void(GameObject&)> make;
        float from, to;  // scale of the widget's object, animated linearly over `frames`
        int frames;
        std::function<void(GameObject&)> change;  // halfway through, if any
        int maxPictures;                          // pictures made while the scale moves
    };
    const std::vector<Case> cases = {
        {"label grows", makeLabel, 1, 1.5f, 30, nullptr, 1},
        {"label shrinks", makeLabel, 1, 0.6f, 30, nullptr, 1},
        {"label grows past double", makeLabel, 1, 3, 30, nullptr, 2},
        {"label pops in from nothing", makeLabel, 0, 1, 30, nullptr, 4},
        {"label text changes while growing", makeLabel, 1, 1.5f, 30, longerText, 2},
        {"sprite grows", makeSprite, 1, 1.5f, 30, nullptr, 1},
        {"sprite shrinks", makeSprite, 1, 0.6f, 30, nullptr, 1},
        {"sprite renamed while growing", makeSprite, 1, 1.5f, 30, renamed, 2},
        {"faded sprite grows", makeFadedSprite, 1, 1.5f, 30, nullptr, 1},
    };
    const float x0 = -300, y0 = -150, x1 = 300, y1 = 150;  // where the widgets show
    for (const Case& c : cases) {
        GameObject* o = GameObject::Create("Pulse", root).Get();
        c.make(*o);
        o->transform().SetLocalScale({c.from, c.from, 1});
        Frames(2);
        // The pictures each frame draws.
        std::vector<std::set<std::uint64_t>> drawn;
        Subscription watch = UIRuntime::AddRenderTarget([&](const RenderList& list) {
            drawn.emplace_back();
            for (const RenderBatch& b : list.batches)
                if (b.texture.kind == RenderTexture::Kind::Bitmap && b.texture.bitmap) drawn.back().insert(b.texture.bitmap->id);
        });
        Tweens::Scale(*o, c.to, static_cast<float>(c.frames) * static_cast<float>(kUiFrame))->SetEase(Ease::Linear);
        Frames(c.frames / 2);
        const std::set<std::uint64_t> beforeChange = drawn.back();
        if (c.change) {
            c.change(*o);
            Frames(1);
            EXPECT_NE(drawn.back(), beforeChange) << c.name << ": the change is drawn at once";
        }
        Frames(c.frames - c.frames / 2 - (c.change ? 1 : 0));
        ASSERT_NEAR(o->transform().LocalScale().x, c.to, 1e-4f) << c.name;
        std::set<std::uint64_t> made;
        for (const auto& frame : drawn) made.insert(frame.begin(), frame.end());
        EXPECT_GE(made.size(), 1u) << c.name;
        EXPECT_LE(made.size(), static_cast<std::size_t>(c.maxPictures)) << c.name << ": pictures made while moving";
        // The last moving frame drew the kept picture where, and as large as, the scale puts it.
        const Box moving = Drawn(x0, y0, x1, y1);
        const double movingInk = Ink(x0, y0, x1, y1);
        watch = {};
        Frames(2);
        const Box rested = Drawn(x0, y0, x1, y1);
        const double restedInk = Ink(x0, y0, x1, y1);
        const std::vector<std::uint32_t> restedPixels = Pixels(x0, y0, x1, y1);
        ASSERT_GT(rested.Width(), 0) << c.name;
        EXPECT_NEAR(moving.x0, rested.x0, 2) << c.name;
        EXPECT_NEAR(moving.x1, rested.x1, 2) << c.name;
        EXPECT_NEAR(moving.y0, rested.y0, 2) << c.name;
        EXPECT_NEAR(moving.y1, rested.y1, 2) << c.name;
        EXPECT_NEAR(movingInk, restedInk, 0.1 * restedInk) << c.name << ": as much drawn, scaled as made at the scale";
        // At rest, pixel for pixel the same as a widget that was never animated.
        Destroy(o);
        GameObject* still = GameObject::Create("Still", root).Get();
        c.make(*still);
        if (c.change) c.change(*still);
        still->transform().SetLocalScale({c.to, c.to, 1});
        Frames(1);
        EXPECT_TRUE(Pixels(x0, y0, x1, y1) == restedPixels) << c.name << ": at rest as if never animated";
        Destroy(still);
        Frames(1);
    }
}

// Dimming and flashing art (a colour tween) draws the one picture of its look tinted, not a
// new picture each frame, and shows the tint as a sprite made in that colour does.
TEST_F(UiRenderCache, ColourTweenedArtDrawsOnePictureTinted) {
    GameObject* o = GameObject::Create("Dimmed", root).Get();
    auto* s = o->AddComponent<Sprite>();
    s->SetSpriteName("Tile_red");
    s->SetDimensions(100, 100);
    Frames(1);
    std::set<std::uint64_t> made;
    Subscription watch = UIRuntime::AddRenderTarget([&](const RenderList& list) {
        for (const RenderBatch& b : list.batches)
            if (b.texture.kind == RenderTexture::Kind::Bitmap && b.texture.bitmap) made.insert(b.texture.bitmap->id);
    });
    const Color dim{0.4f, 0.55f, 0.7f, 1};
    Tweens::To([s] { return s->GetColor(); }, [s](Color c) { s->SetColor(c); }, dim, 20 * static_cast<float>(kUiFrame))
        ->SetEase(Ease::Linear);
    Frames(22);
    watch = {};
    EXPECT_EQ(made.size(), 1u) << "pictures drawn while the colour moved";
    const std::vector<std::uint32_t> tweened = Pixels(-60, -60, 60, 60);
    const Rgb middle = At(0, 0);
    Destroy(o);
    GameObject* still = GameObject::Create("Still", root).Get();
    auto* t = still->AddComponent<Sprite>();
    t->SetSpriteName("Tile_red");
    t->SetDimensions(100, 100);
    t->SetColor(dim);
    Frames(1);
    EXPECT_TRUE(Pixels(-60, -60, 60, 60) == tweened) << "as a sprite made in that colour";
    Frames(1);
    // The body's red scaled by the tint's red, its blue by the tint's blue.
    Destroy(still);
    Frames(1);
    GameObject* plain = GameObject::Create("Plain", root).Get();
    auto* u = plain->AddComponent<Sprite>();
    u->SetSpriteName("Tile_red");
    u->SetDimensions(100, 100);
    Frames(1);
    const Rgb full = At(0, 0);
    EXPECT_NEAR(middle.r, full.r * 0.4, 2);
    EXPECT_NEAR(middle.g, full.g * 0.55, 2);
    EXPECT_NEAR(middle.b, full.b * 0.7, 2);
}

// The alpha a widget is drawn with is worked out on the way down the tree: it must be the
// widget's own FinalAlpha exactly, through panels (enabled or not), objects without widgets
// and objects whose first widget is switched off.
TEST_F(UiRenderCache, CollectedAlphaIsEachWidgetsFinalAlpha) {
    root->GetComponent<Panel>()->SetAlpha(0.9f);
    auto sprite = [](GameObject* o, float alpha, bool enabled = true) {
        auto* s = o->AddComponent<Sprite>();
        s->SetSpriteName("Tile_red");
        s->SetDimensions(20, 20);
        s->SetAlpha(alpha);
        s->SetEnabled(enabled);
        return s;
    };
    GameObject* a = GameObject::Create("A", root).Get();
    sprite(a, 0.5f);
    GameObject* b = GameObject::Create("B", a).Get();  // no widget
    GameObject* c = GameObject::Create("C", b).Get();
    sprite(c, 0.8f);
    c->AddComponent<Panel>()->SetAlpha(0.6f);
    GameObject* d = GameObject::Create("D", c).Get();
    auto* label = d->AddComponent<Label>();
    label->SetText("D");
    label->SetAlpha(0.9f);
    GameObject* e = GameObject::Create("E", b).Get();
    auto* off = e->AddComponent<Panel>();
    off->SetAlpha(0.3f);
    off->SetEnabled(false);
    GameObject* f = GameObject::Create("F", e).Get();
    sprite(f, 0.25f, false);  // the first widget, switched off
    sprite(f, 0.7f);
    GameObject* g = GameObject::Create("G", f).Get();
    sprite(g, 0.95f);
    Frames(1);
    const UIScene scene = UIRuntime::Collect();
    int seen = 0;
    for (const UIWidgetEntry& w : scene.widgets) {
        EXPECT_EQ(w.alpha, w.widget->FinalAlpha()) << w.widget->gameObject().Name();
        seen += w.widget->gameObject().Name().size() == 1;
    }
    EXPECT_EQ(seen, 5) << "A, C, D, F (its enabled sprite) and G";
    // G takes F's first widget (off) and the panel of E.
    EXPECT_NEAR(g->GetComponent<Sprite>()->FinalAlpha(), 0.95f * 0.25f * 0.3f * 0.5f * 0.9f, 1e-6f);
}

// The roots drawn and hit-tested, in order, are found from the roots made: they must be what
// walking every loaded tree finds, whatever is made, nested, switched off, moved, copied or
// destroyed.
TEST_F(UiRenderCache, LiveRootsAreThoseEveryTreeHoldsInTheirOrder) {
    auto walked = [] {
        std::vector<UIRoot*> out;
        for (Scene* s : SceneManager::LoadedScenes())
            for (const auto& r : s->Roots()) {
                if (!r->ActiveInHierarchy()) continue;
                for (UIRoot* u : r->GetComponentsInChildren<UIRoot>())
                    if (u->Enabled()) out.push_back(u);
            }
        std::stable_sort(out.begin(), out.end(), [](UIRoot* a, UIRoot* b) { return a->SortingOrder() < b->SortingOrder(); });
        return out;
    };
    auto names = [](const std::vector<UIRoot*>& roots) {
        std::string out;
        for (UIRoot* r : roots) out += r->gameObject().Name() + " ";
        return out;
    };
    GameObject* a = UIRoot::Create("A", 1).Get();
    GameObject* b = UIRoot::Create("B", 0).Get();
    GameObject* holder = GameObject::Create("Holder", root).Get();
    GameObject* nested = UIRoot::Create("Nested", 0, holder).Get();
    GameObject* off = UIRoot::Create("Off", 0).Get();
    off->GetComponent<UIRoot>()->SetEnabled(false);
    GameObject* hidden = UIRoot::Create("Hidden", 2).Get();
    hidden->SetActive(false);
    GameObject* gone = UIRoot::Create("Gone", 0).Get();
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"made", [] {}},
        {"a root moved first", [&] { b->SetSiblingIndex(0); }},
        {"a nested root switched off", [&] { nested->GetComponent<UIRoot>()->SetEnabled(false); }},
        {"switched on again, its holder hidden", [&] {
             nested->GetComponent<UIRoot>()->SetEnabled(true);
             holder->SetActive(false);
         }},
        {"shown again", [&] {
             holder->SetActive(true);
             hidden->SetActive(true);
         }},
        {"copied", [&] { GameObject::Instantiate(*a); }},
        {"destroyed", [&] { Destroy(gone); }},
        {"a second root on one object", [&] { b->AddComponent<UIRoot>(); }},
    };
    for (const auto& [name, change] : steps) {
        change();
        Frames(1);
        EXPECT_EQ(names(UIRoot::All()), names(walked())) << name;
    }
    EXPECT_EQ(names(UIRoot::All()), "B B UI Root Nested A A(Clone) Hidden ");
}

// The way a window draws: pictures through renderer textures.
TEST_F(UiRenderCache, RendererTexturesShowPicturesAndLeaveWithTheirWidgets) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    {
        RenderBackend backend(sdl);
        RenderList list;
        std::vector<GameObject*> labels;
        for (int i = 0; i < 40; ++i) {
            GameObject* o = GameObject::Create("L" + std::to_string(i), root).Get();
            o->transform().SetLocalPosition({0, -600.0f + i * 30, 0});
            auto* l = o->AddComponent<Label>();
            l->SetOverflow(Label::Overflow::ResizeFreely);
            l->SetText("Line " + std::to_string(i));
            labels.push_back(o);
        }
        GameObject* art = GameObject::Create("Art", root).Get();
        art->transform().SetLocalPosition({200, 0, 0});
        auto* sprite = art->AddComponent<Sprite>();
        sprite->SetSpriteName("Tile_red");
        sprite->SetDimensions(100, 100);
        sprite->SetAlpha(0.5f);
        UIRuntime::BuildRenderList(list);
        const std::size_t triangles = list.TriangleCount();
        backend.Draw(list);
        const std::size_t withLabels = backend.CachedTextures();
        EXPECT_GE(withLabels, 40u);
        // The half-faded red art over the backdrop, at UI (200, 20).
        std::uint32_t argb = static_cast<const std::uint32_t*>(surface->pixels)[(640 - 20) * surface->pitch / 4 + 560];
        int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF;
        EXPECT_GT(r, 100);
        EXPECT_LT(r, 140);
        EXPECT_LT(g, 60);
        // The list drawn again from its kept storage holds the same, not more.
        UIRuntime::BuildRenderList(list);
        EXPECT_EQ(list.TriangleCount(), triangles);
        for (GameObject* o : labels) Destroy(o);
        for (int f = 0; f < 70; ++f) {
            Frames(1);
            UIRuntime::BuildRenderList(list);
            backend.Draw(list);
        }
        EXPECT_LT(backend.CachedTextures(), withLabels - 30);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

}  // namespace qm::test
