// The headless renderer redraws only where a frame's list differs from the last one drawn:
// every frame must leave exactly the pixels a full redraw of the same list leaves, whatever
// comes, goes, moves, fades or is clipped, drawn by the renderer's triangles and copies or
// blended straight into the surface, and a still frame redraws nothing.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/ImageLibrary.h"
#include "platform/render/RenderList.h"
#include "platform/ui/Label.h"
#include "tests/platform/render_test_support.h"
#include "tests/platform/ui_test_support.h"

namespace qm {
using test::ScreenList;
using test::PictureTexture;
namespace {

using test::Difference;
using test::UprightQuad;

constexpr int kW = 160, kH = 120;

// A picture with soft edges and every pixel its own colour.
std::shared_ptr<RenderBitmap> Picture(int width, int height, std::uint32_t seed) {
    auto p = RenderBitmap::Make(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            const std::uint32_t a = edge ? 0x60u : (x + y) % 7 == 0 ? 0xC0u : 0xFFu;
            p->pixels[static_cast<std::size_t>(y * width + x)] = a << 24 | ((static_cast<std::uint32_t>(x) * 37u + seed) & 0xFFu) << 16 |
                                                                ((static_cast<std::uint32_t>(y) * 53u + seed) & 0xFFu) << 8 |
                                                                ((static_cast<std::uint32_t>(x * y) + seed) & 0xFFu);
        }
    p->FindRows();
    return p;
}

// A small deterministic source of numbers.
struct Dice {
    std::uint32_t state = 12345;
    std::uint32_t Next() { return state = state * 1664525u + 1013904223u; }
    float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24); }
    bool Chance(int percent) { return static_cast<int>(Next() >> 16) % 100 < percent; }
};

// One thing on the screen; each frame some of them change.
struct Shape {
    enum class Kind {
        Fill, Triangles, Picture, ScaledPicture, SmoothPicture, Image, RotatedImage,
        Polygon, RotatedPicture, TintedPicture
    } kind;
    float x, y, w, h, alpha;
    ClipRect clip;
    bool smooth = false;
    bool shown = true;
    std::shared_ptr<RenderBitmap> picture;
};

void Add(RenderList& list, const Shape& s, const std::string& image) {
    if (!s.shown) return;
    RenderTexture t;
    const Color tint = s.kind == Shape::Kind::TintedPicture ? Color{0.9f, 0.5f, 0.3f, s.alpha} : Color{1, 1, 1, s.alpha};
    switch (s.kind) {
        case Shape::Kind::Fill:
        case Shape::Kind::Triangles:
        case Shape::Kind::Polygon: break;
        case Shape::Kind::Picture:
        case Shape::Kind::ScaledPicture:
        case Shape::Kind::SmoothPicture:
        case Shape::Kind::RotatedPicture:
        case Shape::Kind::TintedPicture:
            t.kind = RenderTexture::Kind::Bitmap;
            t.bitmap = s.picture;
            t.smooth = s.kind == Shape::Kind::SmoothPicture || s.smooth;
            break;
        case Shape::Kind::Image:
        case Shape::Kind::RotatedImage:
            t.kind = RenderTexture::Kind::Image;
            t.path = image;
            break;
    }
    RenderBatch& b = list.Batch(t, s.clip);
    const int base = static_cast<int>(b.vertices.size());
    float w = s.w, h = s.h;
    if (s.kind == Shape::Kind::Picture || s.kind == Shape::Kind::TintedPicture)
        w = static_cast<float>(s.picture->width), h = static_cast<float>(s.picture->height);
    const bool flat = s.kind == Shape::Kind::Fill || s.kind == Shape::Kind::Polygon;
    const Color c = flat ? Color{0.9f, 0.3f, 0.2f, s.alpha} : tint;
    if (s.kind == Shape::Kind::Triangles || s.kind == Shape::Kind::RotatedImage || s.kind == Shape::Kind::Polygon ||
        s.kind == Shape::Kind::RotatedPicture) {
        // A slanted quad: triangles (of one colour but for Triangles).
        const Color d = s.kind == Shape::Kind::Triangles ? Color{0.2f, 0.8f, 0.4f, s.alpha} : c;
        b.vertices.push_back({s.x, s.y + h, 0, 1, d});
        b.vertices.push_back({s.x + w * 0.3f, s.y, 0, 0, c});
        b.vertices.push_back({s.x + w, s.y + h * 0.2f, 1, 0, d});
        b.vertices.push_back({s.x + w * 0.8f, s.y + h, 1, 1, d});
    } else {
        b.vertices.push_back({s.x, s.y + h, 0, 1, c});
        b.vertices.push_back({s.x, s.y, 0, 0, c});
        b.vertices.push_back({s.x + w, s.y, 1, 0, c});
        b.vertices.push_back({s.x + w, s.y + h, 1, 1, c});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) b.indices.push_back(base + i);
}

struct Canvas {
    explicit Canvas(bool dirty) : renderer(kW, kH) { renderer.SetDirtyRegions(dirty); }
    HeadlessRenderer renderer;
};

// A screen of shapes of the given kinds where, frame after frame, most things stay and some
// move, fade, change their clip or picture, go or come back, and now and then one is put in
// or taken out of the middle of the list; once the clear colour changes.
class ChangingScreen {
public:
    ChangingScreen(std::vector<Shape::Kind> kinds, std::string image) : kinds_(std::move(kinds)), image_(std::move(image)) {
        for (std::size_t i = 0; i < 3 * kinds_.size(); ++i) shapes_.push_back(Make(kinds_[i % kinds_.size()]));
    }
    RenderList Next() {
        for (Shape& s : shapes_) {
            if (!dice_.Chance(12)) continue;
            switch (dice_.Next() % 6) {
                case 0: s.x += dice_.Range(-6, 6), s.y += dice_.Range(-0.7f, 0.7f); break;
                case 1: s.alpha = dice_.Range(0, 1); break;
                case 2: s.shown = !s.shown; break;
                case 3: s.clip.enabled = !s.clip.enabled; break;
                case 4:
                    if (s.picture) s.picture = Picture(s.picture->width, s.picture->height, dice_.Next());
                    break;
                default: s.w += dice_.Range(-2, 2); break;
            }
        }
        const auto n = static_cast<std::uint32_t>(kinds_.size());
        if (dice_.Chance(10))
            shapes_.insert(shapes_.begin() + static_cast<std::ptrdiff_t>(dice_.Next() % shapes_.size()), Make(kinds_[dice_.Next() % n]));
        if (dice_.Chance(10) && shapes_.size() > 4) shapes_.erase(shapes_.begin() + static_cast<std::ptrdiff_t>(dice_.Next() % shapes_.size()));
        RenderList list = ScreenList(kW, kH);
        if (frame_++ == 60) list.clearColor = {0.3f, 0.1f, 0.1f, 1};
        for (const Shape& s : shapes_) Add(list, s, image_);
        return list;
    }

private:
    Shape Make(Shape::Kind k) {
        Shape s{k, dice_.Range(-20, kW), dice_.Range(-20, kH), dice_.Range(4, 50), dice_.Range(4, 40), dice_.Range(0.2f, 1), {}, dice_.Chance(50), true, nullptr};
        if (dice_.Chance(40)) s.clip = {dice_.Range(0, kW / 2), dice_.Range(0, kH / 2), dice_.Range(10, kW), dice_.Range(10, kH), true};
        if (k == Shape::Kind::Picture || k == Shape::Kind::ScaledPicture || k == Shape::Kind::SmoothPicture ||
            k == Shape::Kind::RotatedPicture || k == Shape::Kind::TintedPicture)
            s.picture = Picture(static_cast<int>(dice_.Range(3, 30)), static_cast<int>(dice_.Range(3, 30)), dice_.Next());
        if (k == Shape::Kind::Picture && dice_.Chance(50)) s.alpha = 1;
        return s;
    }
    std::vector<Shape::Kind> kinds_;
    std::string image_;
    Dice dice_;
    std::vector<Shape> shapes_;
    int frame_ = 0;
};

// Every kind of shape there is, and one of each drawn without an image file.
const std::vector<Shape::Kind> kEveryKind = {Shape::Kind::Fill,           Shape::Kind::Triangles,     Shape::Kind::Picture,
                                             Shape::Kind::ScaledPicture,  Shape::Kind::SmoothPicture, Shape::Kind::Image,
                                             Shape::Kind::RotatedImage,   Shape::Kind::Polygon,       Shape::Kind::RotatedPicture,
                                             Shape::Kind::TintedPicture};
const std::vector<Shape::Kind> kWithoutFiles = {Shape::Kind::Fill,          Shape::Kind::Triangles, Shape::Kind::Picture,
                                                Shape::Kind::ScaledPicture, Shape::Kind::SmoothPicture, Shape::Kind::Polygon,
                                                Shape::Kind::RotatedPicture, Shape::Kind::TintedPicture};

// A small image file for the shapes that draw one (removed with the fixture).
struct ImageFile {
    ImageFile() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 9, 7, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return;
        auto* px = static_cast<std::uint32_t*>(s->pixels);
        for (int i = 0; i < 9 * 7; ++i) px[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x030507);
        ok = ImageLibrary::Get().Usable() && ImageLibrary::Get().savePNG(s, path.c_str()) == 0;
        SDL_FreeSurface(s);
    }
    ~ImageFile() { std::filesystem::remove(path); }
    std::string path = (std::filesystem::temp_directory_path() / "qm_dirty_region_image.png").string();
    bool ok = false;
};

TEST(RenderDirtyRegion, EveryFrameLeavesTheFullRedrawsPixels) {
    ImageFile image;
    ASSERT_TRUE(image.ok);
    ChangingScreen screen(kEveryKind, image.path);
    // Also drawn on a thread of its own, read back after every frame (lists with an image
    // file are drawn by the caller, the others on that thread), and in parts at once, cut in
    // bands where no batch minds its clip.
    Canvas dirty(true), full(false), threaded(true), parted(true);
    threaded.renderer.SetDrawThread(true);
    parted.renderer.SetHelpers(2, 0);
    parted.renderer.SetHelperTrials(false);
    ASSERT_TRUE(dirty.renderer.Ok());
    long long redrawn = 0;
    for (int frame = 0; frame < 120; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const RenderList list = screen.Next();
        dirty.renderer.Draw(list);
        full.renderer.Draw(list);
        threaded.renderer.Draw(list);
        parted.renderer.Draw(list);
        ASSERT_EQ(Difference(dirty.renderer, full.renderer), "");
        ASSERT_EQ(Difference(threaded.renderer, full.renderer), "");
        ASSERT_EQ(Difference(parted.renderer, full.renderer), "");
        if (frame > 0) redrawn += dirty.renderer.PixelsRedrawn();
        EXPECT_EQ(full.renderer.PixelsRedrawn(), kW * kH);
        EXPECT_EQ(threaded.renderer.FramesDrawn(), frame + 1);
    }
    // Only part of the screen changes from frame to frame.
    EXPECT_LT(redrawn, 119LL * kW * kH * 3 / 4);
}

// Frames handed to the drawing thread one after another, none read back in between (each
// list gone as soon as it is handed over), and drawn there in parts, leave the pixels of the
// same frames drawn at once.
TEST(RenderDirtyRegion, FramesDrawnOnTheirOwnThreadLeaveTheSamePixels) {
    ChangingScreen screen(kWithoutFiles, "");
    Canvas direct(true), threaded(true);
    threaded.renderer.SetDrawThread(true);
    threaded.renderer.SetHelpers(3, 0);
    threaded.renderer.SetHelperTrials(false);
    for (int frame = 1; frame <= 90; ++frame) {
        {
            const RenderList list = screen.Next();
            direct.renderer.Draw(list);
            threaded.renderer.Draw(list);
        }
        if (frame % 30 == 0) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            ASSERT_EQ(Difference(threaded.renderer, direct.renderer), "");
            EXPECT_EQ(threaded.renderer.FramesDrawn(), frame);
        }
    }
    // Back on the caller's thread, in one part, it goes on from the same pixels.
    threaded.renderer.SetDrawThread(false);
    threaded.renderer.SetHelpers(0);
    const RenderList list = screen.Next();
    direct.renderer.Draw(list);
    threaded.renderer.Draw(list);
    EXPECT_EQ(Difference(threaded.renderer, direct.renderer), "");
}

// Helpers keep the pictures they sample at another size or tint in the caller's caches: one
// picture drawn at two sizes that change every frame, and tinted, in bands that every thread
// draws at once (the copy one thread replaces may still be read by another) leaves the pixels
// of the frames drawn at once.
TEST(RenderDirtyRegion, APictureResizedEveryFrameInPartsOnEveryThreadLeavesTheSamePixels) {
    auto picture = Picture(24, 18, 9);
    Canvas direct(true), threaded(true);
    threaded.renderer.SetDrawThread(true);
    threaded.renderer.SetHelpers(3, 0);
    threaded.renderer.SetHelperTrials(false);
    for (int frame = 0; frame < 40; ++frame) {
        RenderList list = ScreenList(kW, kH);
        RenderTexture t = PictureTexture(picture);
        RenderBatch& b = list.Batch(t, ClipRect{});
        // At one size over the top half and another over the bottom half: the bands of each
        // half ask for their own size.
        const float w = static_cast<float>(kW - frame % 7), h = static_cast<float>(kH / 2 - frame % 5), w2 = w - 30;
        const Color c = frame % 2 ? Color{0.8f, 0.6f, 0.4f, 1} : Color{1, 1, 1, 1};
        const float y2 = kH / 2.0f;
        b.vertices = {{0, h, 0, 1, c}, {0, 0, 0, 0, c}, {w, 0, 1, 0, c}, {w, h, 1, 1, c},
                      {0, y2 + h, 0, 1, c}, {0, y2, 0, 0, c}, {w2, y2, 1, 0, c}, {w2, y2 + h, 1, 1, c}};
        b.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
        direct.renderer.Draw(list);
        threaded.renderer.Draw(list);
        if (frame % 8 == 7) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            ASSERT_EQ(Difference(threaded.renderer, direct.renderer), "");
        }
    }
}

// What the drawing thread logs is written out, in order, when the caller next waits for it.
TEST(RenderDirtyRegion, LinesLoggedWhileDrawingOnTheThreadAreWrittenOut) {
    LogCapture log;
    HeadlessRenderer renderer(kW, kH);
    renderer.SetDrawThread(true);
    RenderList list = ScreenList(kW, kH);
    RenderBatch& b = list.Batch({}, {});
    const float nowhere = std::numeric_limits<float>::quiet_NaN();
    b.vertices = {{10, 10, 0, 0, Color::White()}, {nowhere, 20, 0, 0, Color::White()}, {30, 40, 0, 0, Color::White()}};
    b.indices = {0, 1, 2};
    renderer.Draw(list);
    renderer.Finish();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "TRIANGLES NOT DRAWN"));
}

// Pieces of one picture drawn as one batch (a board of alike tiles): when one piece moves or
// fades, only its old and new places are redrawn, not the box around all the pieces.
TEST(RenderDirtyRegion, OnePieceOfABatchThatChangesRedrawsOnlyThatPiece) {
    auto picture = Picture(12, 12, 77);
    auto draw = [&](HeadlessRenderer& r, float moverX, float fade) {
        RenderList list = ScreenList(kW, kH);
        RenderTexture t = PictureTexture(picture);
        RenderBatch& b = list.Batch(t, ClipRect{});
        // Corners of the screen and one piece that moves between them.
        const float places[][2] = {{2, 2}, {kW - 14.0f, 2}, {2, kH - 14.0f}, {kW - 14.0f, kH - 14.0f}, {moverX, 50}};
        for (int k = 0; k < 5; ++k) {
            const float x = places[k][0], y = places[k][1];
            const Color c{1, 1, 1, k == 3 ? fade : 1.0f};
            const int base = static_cast<int>(b.vertices.size());
            b.vertices.push_back({x, y + 12, 0, 1, c});
            b.vertices.push_back({x, y, 0, 0, c});
            b.vertices.push_back({x + 12, y, 1, 0, c});
            b.vertices.push_back({x + 12, y + 12, 1, 1, c});
            for (int i : {0, 1, 2, 0, 2, 3}) b.indices.push_back(base + i);
        }
        r.Draw(list);
    };
    Canvas dirty(true), full(false);
    ASSERT_TRUE(dirty.renderer.Ok());
    const struct {
        float moverX, fade;
    } frames[] = {{40, 1}, {43, 1}, {43.5f, 1}, {43.5f, 0.5f}, {90, 0.25f}, {90, 0.25f}};
    for (std::size_t f = 0; f < std::size(frames); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        draw(dirty.renderer, frames[f].moverX, frames[f].fade);
        draw(full.renderer, frames[f].moverX, frames[f].fade);
        ASSERT_EQ(Difference(dirty.renderer, full.renderer), "");
        // A piece with its margins, twice (where it was and where it is), against the box
        // of the whole batch that is the screen.
        if (f > 0) {
            EXPECT_LE(dirty.renderer.PixelsRedrawn(), 2LL * (16 + 8) * (16 + 8)) << "only the piece that changed";
        }
    }
    EXPECT_EQ(dirty.renderer.PixelsRedrawn(), 0) << "the last frame is the one before";
}


// A dimmer of one colour that reaches past the screen and slides (a rounded box whose corners,
// edges and inner box lie off the screen, one of its triangles over the whole screen): frames
// where only it slides redraw only what changes below it; when its edge comes onto the screen,
// or its colour changes, what it covers is redrawn; every frame shows what a full redraw shows.
TEST(RenderDirtyRegion, ADimmerSlidingPastTheScreenRedrawsOnlyWhatChangesBelowIt) {
    auto picture = Picture(10, 10, 5);
    auto draw = [&](HeadlessRenderer& r, float slide, float alpha, float pictureX) {
        RenderList list = ScreenList(kW, kH);
        RenderTexture t = PictureTexture(picture);
        UprightQuad(list.Batch(t, ClipRect{}), pictureX, 50, 10, 10, Color{1, 1, 1, 1});
        RenderBatch& d = list.Batch(RenderTexture{}, ClipRect{});
        const Color dim{0.1f, 0.05f, 0.2f, alpha};
        const float x0 = -300 + slide, y0 = -200, x1 = kW + 300 + slide, y1 = kH + 200, round = 12;
        auto v = [&](float x, float y) {
            d.vertices.push_back({x, y, 0, 0, dim});
            return static_cast<int>(d.vertices.size()) - 1;
        };
        // The inner box, upright, then the band above it and a fan at its top-left corner,
        // then one turned triangle that holds the screen.
        const int a = v(x0, y1), b = v(x0, y0), c = v(x1, y0), e = v(x1, y1);
        d.indices.insert(d.indices.end(), {a, b, c, a, c, e});
        const int t0 = v(x0, y0 - round), t1 = v(x1, y0 - round);
        d.indices.insert(d.indices.end(), {b, t0, t1, b, t1, c});
        for (int k = 0; k < 3; ++k) {
            const float a0 = 1.5708f * static_cast<float>(k) / 3, a1 = 1.5708f * static_cast<float>(k + 1) / 3;
            d.indices.insert(d.indices.end(), {b, v(x0 - round * std::cos(a0), y0 - round * std::sin(a0)), v(x0 - round * std::cos(a1), y0 - round * std::sin(a1))});
        }
        d.indices.insert(d.indices.end(), {v(-140 + slide, -50), v(kW / 2.0f, kH + 900), v(kW + 900 + slide, -80)});
        r.Draw(list);
    };
    Canvas dirty(true), full(false);
    ASSERT_TRUE(dirty.renderer.Ok());
    const struct {
        float slide, alpha, pictureX;
        long long mostRedrawn;  // -1: anything
    } frames[] = {
        {0, 0.85f, 20, -1},
        {0.3f, 0.85f, 20, 0},         // only the dimmer slides
        {0.6f, 0.85f, 23, 2 * 14 * 14},  // ... and the picture below it moves
        {0.9f, 0.85f, 23, 0},
        {0.9f, 0.5f, 23, -1},         // its colour changes: all it covers
        {290, 0.5f, 23, -1},          // its left edge comes onto the screen
        {290.5f, 0.5f, 23, -1},
        {0, 0.5f, 23, -1},
        {0.25f, 0.5f, 23, 0},
    };
    for (std::size_t f = 0; f < std::size(frames); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        draw(dirty.renderer, frames[f].slide, frames[f].alpha, frames[f].pictureX);
        draw(full.renderer, frames[f].slide, frames[f].alpha, frames[f].pictureX);
        ASSERT_EQ(Difference(dirty.renderer, full.renderer), "");
        if (frames[f].mostRedrawn >= 0) {
            EXPECT_LE(dirty.renderer.PixelsRedrawn(), frames[f].mostRedrawn);
        }
    }
}

// A fade over the whole screen: only the top batch changes, frame after frame, so the frames
// start from what the batches below leave; whenever one of those changes too, or the fade
// stops, every frame still shows what a full redraw shows.
TEST(RenderDirtyRegion, AFadeOverEverythingShowsAsAFullRedraw) {
    Dice dice;
    std::vector<Shape> below;
    const Shape::Kind kinds[] = {Shape::Kind::Fill, Shape::Kind::Triangles, Shape::Kind::Picture, Shape::Kind::SmoothPicture,
                                 Shape::Kind::RotatedPicture, Shape::Kind::TintedPicture};
    for (int i = 0; i < 12; ++i) {
        const Shape::Kind k = kinds[i % 6];
        Shape s{k, dice.Range(-10, kW), dice.Range(-10, kH), dice.Range(6, 50), dice.Range(6, 40), dice.Range(0.3f, 1), {}, k == Shape::Kind::SmoothPicture, true, nullptr};
        if (k != Shape::Kind::Fill && k != Shape::Kind::Triangles)
            s.picture = Picture(static_cast<int>(dice.Range(4, 30)), static_cast<int>(dice.Range(4, 30)), dice.Next());
        below.push_back(s);
    }
    Canvas dirty(true), full(false);
    ASSERT_TRUE(dirty.renderer.Ok());
    for (int frame = 0; frame < 30; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        if (frame == 12) below[3].x += 5;               // a batch below the fade moves
        if (frame == 18) below[7].alpha = 0.5f;         // ... and another fades
        const bool fading = frame < 24;                 // then the fade rests
        RenderList list = ScreenList(kW, kH);
        for (const Shape& s : below) Add(list, s, "");
        Shape veil{Shape::Kind::Fill, -1, -1, kW + 2.0f, kH + 2.0f, fading ? 0.03f * static_cast<float>(frame + 1) : 0.5f, {}, false, true, nullptr};
        Add(list, veil, "");
        dirty.renderer.Draw(list);
        full.renderer.Draw(list);
        ASSERT_EQ(Difference(dirty.renderer, full.renderer), "");
    }
}

}  // namespace

namespace test {

// The real widgets through the frame loop: a renderer that redraws only what changed and one
// that redraws everything watch the same frames.
class RenderDirtyRegionUi : public UiTest {};

TEST_F(RenderDirtyRegionUi, WidgetsThatMoveFadeComeAndGoShowAsInAFullRedraw) {
    HeadlessRenderer dirty(720, 1280), full(720, 1280);
    full.SetDirtyRegions(false);
    dirty.Attach();
    full.Attach();
    auto sprite = [&](const char* name, GameObject* parent, Vec3 at, float size) {
        GameObject* o = GameObject::Create(name, parent).Get();
        o->transform().SetLocalPosition(at);
        auto* s = o->AddComponent<Sprite>();
        s->SetSpriteName(name);
        s->SetDimensions(size, size);
        return s;
    };
    Sprite* mover = sprite("Tile_red", root, {-200, 0, 0}, 80);
    Sprite* fader = sprite("Tile_blue", root, {100, 200, 0}, 120);
    Sprite* blinker = sprite("Tile_green", root, {0, -300, 0}, 60);
    GameObject* panel = PanelObject(root, "Clip", 1);
    auto* pn = panel->GetComponent<Panel>();
    pn->SetClipping(Panel::Clipping::SoftClip);
    pn->SetBaseClipRegion({0, 400, 200, 200});
    Sprite* clipped = sprite("Tile_yellow", panel, {-120, 400, 0}, 100);
    GameObject* text = GameObject::Create("Text", root).Get();
    text->transform().SetLocalPosition({0, -500, 0});
    auto* label = text->AddComponent<Label>();
    label->SetOverflow(Label::Overflow::ResizeFreely);
    label->SetFontSize(32);
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        mover->gameObject().transform().SetLocalPosition({-200.0f + 7.5f * static_cast<float>(frame), 0.3f * static_cast<float>(frame), 0});
        fader->SetAlpha(0.5f + 0.5f * static_cast<float>(frame % 9) / 8.0f);
        blinker->gameObject().SetActive(frame % 5 < 3);
        clipped->gameObject().transform().SetLocalPosition({-180.0f + 10.0f * static_cast<float>(frame), 400, 0});
        if (frame % 4 == 0) label->SetText("ROUND " + std::to_string(frame / 4));
        if (frame == 20) mover->gameObject().transform().SetLocalScale({1.3f, 1.3f, 1});
        Frames(1);
        ASSERT_EQ(Difference(dirty, full), "");
        if (frame > 0) {
            EXPECT_LT(dirty.PixelsRedrawn(), 720LL * 1280 / 2) << "the changing widgets cover a small part";
        }
    }
    // Nothing changes: nothing is redrawn, and the pixels stay.
    Frames(1);
    Frames(1);
    EXPECT_EQ(dirty.PixelsRedrawn(), 0);
    EXPECT_EQ(Difference(dirty, full), "");
}

}  // namespace test
}  // namespace qm
