// Rectangles of one colour are filled straight into the surface, as the software renderer
// fills them: the same pixels (the corner and the size cut toward zero, at least a pixel), the
// same blend (opaque: the colour itself), inside the clip. What opaque ones hide below is left
// out of redrawn regions.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/render/HeadlessRenderer.h"
#include "platform/render/RenderList.h"
#include "tests/platform/render_test_support.h"

namespace qm {
using test::ScreenList;
using test::PictureTexture;
namespace {

constexpr int kW = 40, kH = 30;

using test::UprightQuad;

std::uint32_t Argb(const Color& c) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(v * 255.0f + 0.5f); };
    return byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

TEST(RenderFill, RectanglesFillThePixelsTheRendererFillsAsItBlends) {
    const struct {
        const char* name;
        float x, y, w, h;
        ClipRect clip;
    } cases[] = {
        {"whole pixels", 3, 4, 10, 6, {}},
        {"fractions", 2.6f, 3.4f, 9.7f, 5.2f, {}},
        {"less than a pixel", 7.2f, 8.9f, 0.4f, 0.3f, {}},
        {"past the top-left edge", -3.7f, -2.2f, 10.5f, 8.8f, {}},
        {"past the bottom-right edge", 30.5f, 25.5f, 20, 20, {}},
        {"far larger than the screen", -900.3f, -1200.8f, 1750, 2653, {}},
        {"cut by a clip", 1.5f, 1.5f, 30, 20, {5.5f, 4.25f, 12.5f, 9.75f, true}},
        {"outside its clip", 1, 1, 5, 5, {20, 20, 5, 5, true}},
        {"beside its clip, on the same rows", 1, 6, 5, 5, {20, 4, 5, 10, true}},
        {"below its clip, in the same columns", 21, 15, 3, 5, {20, 4, 5, 6, true}},
    };
    const Color below{0.2f, 0.3f, 0.4f, 1};
    // Over a picture of every colour and alpha, so that the blend meets every value below.
    auto picture = RenderBitmap::Make(kW, kH);
    for (std::size_t i = 0; i < picture->pixels.size(); ++i)
        picture->pixels[i] = static_cast<std::uint32_t>(i * 2654435761u) | (i % 3 == 0 ? 0xFF000000u : 0u);
    picture->FindRows();
    for (const auto& c : cases)
      for (const int alpha : {255, 254, 128, 1}) {
        SCOPED_TRACE(std::string(c.name) + ", alpha " + std::to_string(alpha));
        const Color fill{0.9f, 0.5f, 0.1f, static_cast<float>(alpha) / 255.0f};
        RenderList list = ScreenList(kW, kH);
        list.clearColor = below;
        RenderTexture t = PictureTexture(picture);
        UprightQuad(list.Batch(t, ClipRect{}), 0, 0, kW, kH, Color{1, 1, 1, 1});
        UprightQuad(list.Batch(RenderTexture{}, c.clip), c.x, c.y, c.w, c.h, fill);
        HeadlessRenderer ours(kW, kH);
        ours.Draw(list);
        // The renderer's own fill of the same rectangle.
        test::SoftwareCanvas theirs(kW, kH);
        SDL_SetRenderDrawBlendMode(theirs.renderer, SDL_BLENDMODE_BLEND);
        // The picture below as ours leaves it, then the renderer's own fill.
        {
            RenderList under = ScreenList(kW, kH);
            under.clearColor = below;
            UprightQuad(under.Batch(t, ClipRect{}), 0, 0, kW, kH, Color{1, 1, 1, 1});
            HeadlessRenderer first(kW, kH);
            first.Draw(under);
            auto* px = static_cast<std::uint32_t*>(theirs.surface->pixels);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const std::uint32_t p = first.PixelAt(x, y);
                    px[y * theirs.surface->pitch / 4 + x] = (p >> 8) | (p << 24);
                }
        }
        if (c.clip.enabled) {
            const SDL_Rect clip{static_cast<int>(c.clip.x), static_cast<int>(c.clip.y), static_cast<int>(c.clip.w + 0.99f),
                                static_cast<int>(c.clip.h + 0.99f)};
            SDL_RenderSetClipRect(theirs.renderer, &clip);
        }
        SDL_SetRenderDrawColor(theirs.renderer, 230, 128, 26, static_cast<Uint8>(alpha));
        const SDL_FRect r{c.x, c.y, c.w, c.h};
        SDL_RenderFillRectF(theirs.renderer, &r);
        SDL_RenderFlush(theirs.renderer);
        int filled = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const std::uint32_t want = theirs.At(x, y), got = ours.PixelAt(x, y);
                ASSERT_EQ((got >> 8) | (got << 24), want) << x << ", " << y;
                filled += alpha == 255 && want == Argb(fill);
            }
        if (alpha == 255 && c.clip.enabled && c.x < c.clip.x + c.clip.w && c.clip.x < c.x + c.w && c.y < c.clip.y + c.clip.h &&
            c.clip.y < c.y + c.h) {
            EXPECT_GT(filled, 0);
        }
      }
}

// A veil that covers everything, opaque, over pictures that change below it: nothing below
// shows, and redrawing only the changes leaves what a full redraw does.
TEST(RenderFill, WhatAnOpaqueVeilHidesIsLeftOut) {
    auto picture = [](int frame) {
        auto p = RenderBitmap::Make(20, 20);
        for (std::size_t i = 0; i < p->pixels.size(); ++i) p->pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(frame * 0x203040 + i);
        p->FindRows();
        return p;
    };
    HeadlessRenderer dirty(kW, kH), full(kW, kH);
    full.SetDirtyRegions(false);
    for (int frame = 0; frame < 5; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        RenderList list = ScreenList(kW, kH);
        RenderTexture t = PictureTexture(picture(frame));
        UprightQuad(list.Batch(t, ClipRect{}), 2.0f + 4.0f * static_cast<float>(frame), 3, 20, 20, Color{1, 1, 1, 1});
        // The veil leaves a strip at the right open, where the picture comes out.
        UprightQuad(list.Batch(RenderTexture{}, ClipRect{}), -5, -5, 40, 60, Color{0, 0, 0, 1});
        dirty.Draw(list);
        full.Draw(list);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) ASSERT_EQ(dirty.PixelAt(x, y), full.PixelAt(x, y)) << x << ", " << y;
        EXPECT_EQ(full.PixelAt(10, 10), 0x000000FFu);
    }
}

}  // namespace
}  // namespace qm
