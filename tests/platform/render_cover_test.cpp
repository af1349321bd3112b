// Where an opaque picture covers a region that is redrawn, or a block of it, what lies below
// it is not drawn again: the region must still show exactly what a full redraw shows, whether
// the picture covers it (opaque, tinted) or only seems to (a hole, a soft edge, faded, cut by
// its clip, drawn at another size).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/HeadlessRenderer.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderList.h"
#include "tests/platform/render_test_support.h"

namespace qm {
using test::ScreenList;
using test::PictureTexture;
namespace {

constexpr int kW = 64, kH = 48;

// An opaque 40 x 30 picture of many colours; `hole`: a transparent pixel at (20, 15); `soft`:
// a half-transparent left column.
std::shared_ptr<RenderBitmap> Cover(bool hole, bool soft) {
    auto p = RenderBitmap::Make(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            std::uint32_t a = 0xFF;
            if (hole && x == 20 && y == 15) a = 0;
            if (soft && x == 0) a = 0x80;
            p->pixels[static_cast<std::size_t>(y * 40 + x)] =
                a << 24 | (static_cast<std::uint32_t>(x) * 6u) << 16 | (static_cast<std::uint32_t>(y) * 8u) << 8 | 0x40u;
        }
    p->FindRows();
    return p;
}

using test::Difference;
using test::UprightQuad;

// The whole picture on a quad of 30 x 30 pixels times `scale`, turned by `angle` (radians)
// around its centre (cx, cy).
void Turned(RenderBatch& b, float cx, float cy, float angle, float scale) {
    const int base = static_cast<int>(b.vertices.size());
    const float c = std::cos(angle) * 15 * scale, s = std::sin(angle) * 15 * scale;
    auto at = [&](float x, float y) { return std::pair<float, float>{cx + x * c - y * s, cy + x * s + y * c}; };
    const float corner[4][4] = {{-1, 1, 0, 1}, {-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}};
    for (const auto& k : corner) {
        const auto [x, y] = at(k[0], k[1]);
        b.vertices.push_back({x, y, k[2], k[3], Color{1, 1, 1, 1}});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) b.indices.push_back(base + i);
}

// A square of colour `shade` below the picture drawn at (4, 4), `width` wide, in `color`.
RenderList Scene(const std::shared_ptr<RenderBitmap>& picture, float shade, const ClipRect& clip, float width, Color color) {
    RenderList list = ScreenList(kW, kH);
    UprightQuad(list.Batch(RenderTexture{}, ClipRect{}), 8, 6, 30, 22, Color{shade, 1 - shade, 0.5f, 1});
    RenderTexture t = PictureTexture(picture);
    UprightQuad(list.Batch(t, clip), 4, 4, width, 30, color);
    return list;
}

TEST(RenderCover, WhatAPictureCoversIsLeftAndWhatShowsThroughIsRedrawn) {
    struct Case {
        const char* name;
        bool hole, soft;
        Color color;
        ClipRect clip;
        float width;  // drawn width (40: its own)
    };
    const Case cases[] = {
        {"opaque", false, false, {1, 1, 1, 1}, {}, 40},
        {"tinted", false, false, {0.5f, 0.8f, 0.3f, 1}, {}, 40},
        {"a hole in the middle", true, false, {1, 1, 1, 1}, {}, 40},
        {"a soft edge", false, true, {1, 1, 1, 1}, {}, 40},
        {"faded", false, false, {1, 1, 1, 0.6f}, {}, 40},
        {"cut by its clip", false, false, {1, 1, 1, 1}, {10, 0, 30, 48, true}, 40},
        {"drawn wider", false, false, {1, 1, 1, 1}, {}, 44},
        {"drawn wider, a hole in the middle", true, false, {1, 1, 1, 1}, {}, 44},
        {"drawn narrower, tinted, a soft edge", false, true, {0.7f, 0.7f, 1, 1}, {}, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRenderer dirty(kW, kH), full(kW, kH);
        full.SetDirtyRegions(false);
        auto picture = Cover(c.hole, c.soft);
        // Below the picture a square changes colour every frame; the picture stays.
        for (int frame = 0; frame < 4; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            const RenderList list = Scene(picture, 0.2f * static_cast<float>(frame + 1), c.clip, c.width, c.color);
            dirty.Draw(list);
            full.Draw(list);
            ASSERT_EQ(Difference(dirty, full), "");
        }
    }
}

// A picture drawn in one tint frame after frame is kept tinted: every frame shows exactly what
// the first drawing of that tint shows (the tinted blend), faded or not, at its own size or
// another, over whatever lies below.
TEST(RenderCover, APictureKeptTintedShowsAsTheTintedBlend) {
    auto picture = Cover(true, true);
    const struct {
        const char* name;
        Color tint;
        float width;
    } cases[] = {
        {"tinted", {0.5f, 0.8f, 0.3f, 1}, 40},
        {"tinted and faded", {0.9f, 0.2f, 0.6f, 0.55f}, 40},
        {"tinted, drawn wider", {0.4f, 0.4f, 0.9f, 1}, 44},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRenderer kept(kW, kH);
        kept.SetDirtyRegions(false);
        for (int frame = 0; frame < 12; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            const RenderList l = Scene(picture, 0.07f * static_cast<float>(frame + 1), ClipRect{}, c.width, c.tint);
            kept.Draw(l);
            HeadlessRenderer first(kW, kH);  // meets the tint for the first time
            first.Draw(l);
            ASSERT_EQ(Difference(kept, first), "");
        }
    }
}

// The block of opaque pixels a picture is known to hide below it: inside its opaque pixels,
// and as large as the picture's shape allows.
TEST(RenderCover, APicturesOpaqueBlockHoldsOnlyOpaquePixels) {
    auto make = [](int w, int h, auto alpha) {
        auto p = RenderBitmap::Make(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) p->pixels[static_cast<std::size_t>(y * w + x)] = static_cast<std::uint32_t>(alpha(x, y)) << 24 | 0x336699u;
        p->FindRows();
        return p;
    };
    const struct {
        const char* name;
        std::shared_ptr<RenderBitmap> picture;
        PixelRect block;
    } cases[] = {
        {"opaque", make(20, 10, [](int, int) { return 255; }), {0, 0, 20, 10}},
        {"transparent", make(20, 10, [](int, int) { return 0; }), {}},
        {"a soft frame a pixel wide", make(20, 10, [](int x, int y) { return x == 0 || y == 0 || x == 19 || y == 9 ? 128 : 255; }),
         {1, 1, 19, 9}},
        // Corners cut by |dx| + |dy| > 12 around the middle: a diamond with flat sides.
        {"cut corners", make(20, 20, [](int x, int y) { return std::abs(2 * x - 19) + std::abs(2 * y - 19) > 30 ? 0 : 255; }),
         {2, 2, 18, 18}},
        {"opaque at the top only", make(8, 12, [](int, int y) { return y < 5 ? 255 : 40; }), {0, 0, 8, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RenderBitmap& p = *c.picture;
        const PixelRect block{p.core[0], p.core[1], p.core[2], p.core[3]};
        EXPECT_EQ(block.Empty(), c.block.Empty());
        if (!c.block.Empty()) {
            EXPECT_EQ(block, c.block);
        }
        for (int y = block.y0; y < block.y1; ++y)
            for (int x = block.x0; x < block.x1; ++x)
                ASSERT_EQ(p.pixels[static_cast<std::size_t>(y * p.width + x)] >> 24, 0xFFu) << x << ", " << y;
    }
}

// Tiles with holes, soft edges and cut corners over a picture that changes under them every
// other frame, one tile moving, one faded, one drawn larger, some turned or filtered: every
// frame shows what a full redraw shows, though most of the picture below hides under the
// tiles' opaque blocks.
TEST(RenderCover, WhatTilesHideOfAChangingPictureBelowIsLeftOut) {
    constexpr int kSize = 96;
    auto below = [](int frame) {
        auto p = RenderBitmap::Make(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                p->pixels[static_cast<std::size_t>(y * kSize + x)] =
                    0xFF000000u | static_cast<std::uint32_t>((x * 3 + frame * 40) & 0xFF) << 16 | static_cast<std::uint32_t>(y * 2) << 8 | 0x20u;
        p->FindRows();
        return p;
    };
    auto tile = [] {
        auto p = RenderBitmap::Make(30, 30);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                std::uint32_t a = 0xFF;
                if ((x < 3 || x > 26) && (y < 3 || y > 26)) a = 0;  // cut corners
                if (x == 12 && y == 17) a = 0;                      // a hole
                if (y == 29) a = 0x70;                              // a soft bottom edge
                p->pixels[static_cast<std::size_t>(y * 30 + x)] = a << 24 | static_cast<std::uint32_t>(x * 8) << 8 | 0xC0u;
            }
        p->FindRows();
        return p;
    }();
    HeadlessRenderer dirty(kSize, kSize), full(kSize, kSize);
    full.SetDirtyRegions(false);
    RenderTexture t = PictureTexture(tile);
    std::shared_ptr<RenderBitmap> kept;
    for (int frame = 0; frame < 8; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        if (frame % 2 == 0) kept = below(frame);
        RenderList list = ScreenList(kSize, kSize);
        RenderTexture b = PictureTexture(kept);
        UprightQuad(list.Batch(b, ClipRect{}), 0, 0, kSize, kSize, Color{1, 1, 1, 1});
        UprightQuad(list.Batch(t, ClipRect{}), 4.0f + static_cast<float>(frame) * 3, 6, 30, 30, Color{1, 1, 1, 1});
        UprightQuad(list.Batch(t, ClipRect{}), 50, 8, 30, 30, Color{1, 1, 1, 0.7f});
        UprightQuad(list.Batch(t, ClipRect{}), 20, 48, 36, 36, Color{0.8f, 1, 0.6f, 1});
        UprightQuad(list.Batch(t, ClipRect{}), 60, 50, 30, 30, Color{1, 1, 1, 1});
        // Turned a little, one more each frame, and filtered at a size of its own.
        RenderTexture smooth = t;
        smooth.smooth = true;
        Turned(list.Batch(t, ClipRect{}), 30, 30, 0.05f + 0.04f * static_cast<float>(frame), 1);
        Turned(list.Batch(smooth, ClipRect{}), 70, 28, -0.1f, 1.2f);
        UprightQuad(list.Batch(smooth, ClipRect{}), 8, 60, 33.5f, 31.25f, Color{1, 1, 1, 1});
        dirty.Draw(list);
        full.Draw(list);
        if (frame % 2 == 0) {
            ASSERT_EQ(dirty.PixelsRedrawn(), kSize * kSize) << "the picture below changes everywhere";
        } else {
            ASSERT_LT(dirty.PixelsRedrawn(), kSize * kSize / 2) << "only the moving tile's place changes";
        }
        ASSERT_EQ(Difference(dirty, full), "");
    }
}

// A heap of tiles, dozens over every pixel: opaque ones, tinted, faded, drawn larger, cut by
// a clip, with holes, soft edges and cut corners, some of them quads of one batch, between
// opaque and faded fills, moving frame after frame. Redrawn in regions that start and end
// anywhere (the screen's edge among them) over pixels left spoiled, each frame shows what a
// full redraw shows, though most of each tile hides under those above it.
TEST(RenderCover, AHeapOfTilesRedrawnInRegionsShowsWhatAFullRedrawShows) {
    constexpr int kWide = 101, kHigh = 77;
    auto tile = [](std::uint32_t shade, bool cut) {
        auto p = RenderBitmap::Make(22, 18);
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 22; ++x) {
                std::uint32_t a = 0xFF;
                if (cut && (x < 2 || x > 19) && (y < 2 || y > 15)) a = 0;  // cut corners
                if (cut && x == 9 && y == 7) a = 0;                         // a hole
                if (!cut && x == 21) a = 0x90;                              // a soft right edge
                p->pixels[static_cast<std::size_t>(y * 22 + x)] = a << 24 | shade | static_cast<std::uint32_t>(x * 11) << 8;
            }
        p->FindRows();
        return p;
    };
    const std::shared_ptr<RenderBitmap> tiles[] = {tile(0x700010u, true), tile(0x1000A0u, false), tile(0x30C040u, true)};
    auto heap = [&](int frame) {
        RenderList list = ScreenList(kWide, kHigh);
        std::uint32_t seed = 777;
        auto next = [&seed](int range) {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>((seed >> 8) % static_cast<std::uint32_t>(range));
        };
        for (int i = 0; i < 240; ++i) {
            const float x = next(kWide + 20) - 14 + static_cast<float>((frame * (i % 7)) % 9);
            const float y = next(kHigh + 16) - 12 + static_cast<float>((frame * (i % 5)) % 7);
            if (i % 41 == 0) {
                const float alpha = i % 82 == 0 ? 1.0f : 0.5f;
                test::UprightQuad(list.Batch(RenderTexture{}, ClipRect{}), x, y, 30, 24, Color{0.9f, 0.6f, 0.1f, alpha});
                continue;
            }
            RenderTexture t;
            t.kind = RenderTexture::Kind::Bitmap;
            t.bitmap = tiles[(i / 2) % 3];  // two quads a batch
            const ClipRect clip = i % 13 == 0 ? ClipRect{x + 5, y - 3, 12, 30, true} : ClipRect{};
            Color c{1, 1, 1, 1};
            if (i % 11 == 0) c = {0.6f, 0.9f, 0.7f, 1};
            if (i % 17 == 0) c.a = 0.6f;
            const float grow = i % 19 == 0 ? 6 : 0;
            test::UprightQuad(list.Batch(t, clip), x, y, 22 + grow, 18 + grow, c);
        }
        return list;
    };
    const struct {
        const char* name;
        std::vector<PixelRect> regions;
    } cases[] = {
        {"the whole screen", {{0, 0, kWide, kHigh}}},
        {"a region off the blocks' lines", {{3, 5, 70, 61}}},
        {"a region at the right and bottom edges", {{37, 29, kWide, kHigh}}},
        {"regions side by side and apart", {{0, 0, 50, 20}, {50, 0, 99, 20}, {11, 40, 90, 76}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::SoftwareCanvas parts(kWide, kHigh), whole(kWide, kHigh);
        ASSERT_NE(parts.renderer, nullptr);
        ASSERT_NE(whole.renderer, nullptr);
        RenderBackend partly(parts.renderer, parts.surface), fully(whole.renderer, whole.surface);
        for (int frame = 0; frame < 4; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            const RenderList list = heap(frame);
            std::vector<PixelRect> bounds;
            for (const RenderBatch& b : list.batches) bounds.push_back(RenderBackend::Bounds(b, kWide, kHigh));
            fully.Draw(list);
            SDL_RenderFlush(whole.renderer);
            // The full redraw's pixels, spoiled where the regions lie: those must be drawn again.
            std::memcpy(parts.surface->pixels, whole.surface->pixels, static_cast<std::size_t>(whole.surface->pitch) * kHigh);
            for (const PixelRect& r : c.regions) {
                SDL_Rect spoiled{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
                SDL_FillRect(parts.surface, &spoiled, 0xFFFF00FFu);
            }
            partly.Draw(list, c.regions, bounds);
            SDL_RenderFlush(parts.renderer);
            for (int y = 0; y < kHigh; ++y)
                for (int x = 0; x < kWide; ++x)
                    ASSERT_EQ(parts.At(x, y), whole.At(x, y)) << "pixel (" << x << ", " << y << ")";
        }
    }
}

// A veil fading over everything, frame after frame, above a backdrop that stays: each frame
// starts from the backdrop's pixels kept from the first, except where a moving tile's opaque
// block hides them, and shows what a full redraw shows.
TEST(RenderCover, AFadeStartsFromTheKeptBackdropWhereNoTileHidesIt) {
    constexpr int kSize = 64;
    auto backdrop = RenderBitmap::Make(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            backdrop->pixels[static_cast<std::size_t>(y * kSize + x)] =
                0xFF000000u | static_cast<std::uint32_t>(x * 4) << 16 | static_cast<std::uint32_t>(y * 4) << 8 | 0x80u;
    backdrop->FindRows();
    auto tile = Cover(true, true);  // 40 x 30, a hole and a soft edge
    HeadlessRenderer dirty(kSize, kSize), full(kSize, kSize);
    full.SetDirtyRegions(false);
    for (int frame = 0; frame < 8; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        RenderList list = ScreenList(kSize, kSize);
        RenderTexture b, t;
        b.kind = t.kind = RenderTexture::Kind::Bitmap;
        b.bitmap = backdrop;
        t.bitmap = tile;
        UprightQuad(list.Batch(b, ClipRect{}), 0, 0, kSize, kSize, Color{1, 1, 1, 1});
        UprightQuad(list.Batch(t, ClipRect{}), 2.0f + 3.0f * static_cast<float>(frame), 20, 40, 30, Color{1, 1, 1, 1});
        UprightQuad(list.Batch(RenderTexture{}, ClipRect{}), 0, 0, kSize, kSize, Color{0.1f, 0, 0.2f, 0.1f + 0.1f * static_cast<float>(frame)});
        dirty.Draw(list);
        full.Draw(list);
        ASSERT_EQ(Difference(dirty, full), "");
    }
}

}  // namespace
}  // namespace qm
