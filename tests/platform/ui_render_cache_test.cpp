#include <SDL2/SDL.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/render/RenderBackend.h"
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
