// A picture drawn pixel for pixel at another size than its own: a software renderer with a
// surface of its own resamples it and blends it in directly, and must leave the pixels the
// renderer's texture copy leaves (the way a window draws): the same source pixel for every
// target pixel, up, down, partly off the screen, and again after the picture has changed.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/RenderList.h"
#include "tests/platform/render_test_support.h"

namespace qm {
using test::ScreenList;
using test::PictureTexture;
using test::UprightQuad;
namespace {

constexpr int kW = 64, kH = 48;
// The list's clear colour (0.08, 0.08, 0.1) as ARGB.
constexpr std::uint32_t kBackdrop = 0xFF14141Au;

// An opaque picture whose every pixel differs from its neighbours.
std::shared_ptr<RenderBitmap> Picture(int width, int height, std::uint32_t seed) {
    auto p = RenderBitmap::Make(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p->pixels[static_cast<std::size_t>(y * width + x)] =
                0xFF000000u | ((static_cast<std::uint32_t>(x) * 37u + seed) & 0xFFu) << 16 |
                ((static_cast<std::uint32_t>(y) * 53u + seed) & 0xFFu) << 8 | ((static_cast<std::uint32_t>(x * y) + seed) & 0xFFu);
    p->FindRows();
    return p;
}

// One upright white quad of the picture at (x, y), w x h screen pixels.
RenderList Frame(const std::shared_ptr<RenderBitmap>& picture, float x, float y, float w, float h) {
    RenderList list = ScreenList(kW, kH);
    RenderTexture texture = PictureTexture(picture);
    UprightQuad(list.Batch(texture, ClipRect{}), x, y, w, h, Color{1, 1, 1, 1});
    return list;
}

struct Canvas : test::SoftwareCanvas {
    Canvas() : SoftwareCanvas(kW, kH) {}
};

TEST(RenderScaledPicture, DirectBlendSamplesAsTheRendererCopies) {
    struct Case {
        const char* name;
        int pw, ph;
        float x, y, w, h;
    };
    const Case cases[] = {
        {"enlarged", 7, 5, 10, 6, 19, 13},
        {"shrunk", 30, 24, 3, 4, 11, 9},
        {"stretched one way, squeezed the other", 20, 10, 5, 5, 33, 7},
        {"partly off the top left", 16, 12, -6.5f, -3.25f, 27, 21},
        {"partly off the bottom right", 9, 9, 50, 40, 25, 17},
        {"at fractional size", 12, 8, 2.6f, 7.4f, 21.7f, 15.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas direct, copied;
        ASSERT_NE(direct.renderer, nullptr);
        ASSERT_NE(copied.renderer, nullptr);
        RenderBackend blending(direct.renderer, direct.surface);
        RenderBackend texturing(copied.renderer);
        auto picture = Picture(c.pw, c.ph, 11);
        for (int pass = 0; pass < 2; ++pass) {
            // The second pass draws a changed picture of the same size: nothing old shows.
            if (pass == 1) picture = Picture(c.pw, c.ph, 170);
            const RenderList list = Frame(picture, c.x, c.y, c.w, c.h);
            blending.Draw(list);
            SDL_RenderFlush(direct.renderer);
            texturing.Draw(list);
            SDL_RenderFlush(copied.renderer);
            int differing = 0, drawn = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    differing += direct.At(x, y) != copied.At(x, y);
                    drawn += copied.At(x, y) != kBackdrop;
                }
            EXPECT_EQ(differing, 0) << "pass " << pass;
            EXPECT_GT(drawn, 20) << "pass " << pass;
        }
    }
}


// A picture drawn in one tint frame after frame is blended from a tinted copy once it has been
// drawn so a few frames, or from itself when the tint leaves its pixels as they are (a black
// dimmer tinted black keeps no copy): every frame must leave the pixels the first one left,
// at the picture's own size and sampled for another.
TEST(RenderScaledPicture, ATintDrawnFrameAfterFrameLeavesThePixelsOfItsFirstFrame) {
    auto dimmer = RenderBitmap::Make(20, 16);
    for (std::uint32_t& p : dimmer->pixels) p = 0xB0000000u;  // black, partly transparent
    dimmer->FindRows();
    struct Case {
        const char* name;
        std::shared_ptr<RenderBitmap> picture;
        Color tint;
        float w, h;  // drawn size
    };
    const Case cases[] = {
        {"a black dimmer tinted black", dimmer, Color{0, 0, 0, 0.75f}, 20, 16},
        {"a black dimmer tinted black, stretched", dimmer, Color{0, 0, 0, 1}, 41, 29},
        {"a coloured picture tinted", Picture(20, 16, 40), Color{0.9f, 0.5f, 0.3f, 1}, 20, 16},
        {"a coloured picture tinted, stretched", Picture(20, 16, 90), Color{0.4f, 0.8f, 0.6f, 0.8f}, 37, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas;
        ASSERT_NE(canvas.renderer, nullptr);
        RenderBackend backend(canvas.renderer, canvas.surface);
        const RenderList list = [&] {
            RenderList l = ScreenList(kW, kH);
            UprightQuad(l.Batch(PictureTexture(c.picture), ClipRect{}), 6, 5, c.w, c.h, c.tint);
            return l;
        }();
        std::vector<std::uint32_t> first;
        for (int frame = 0; frame < 12; ++frame) {
            backend.Draw(list);
            SDL_RenderFlush(canvas.renderer);
            std::vector<std::uint32_t> now;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) now.push_back(canvas.At(x, y));
            if (frame == 0) first = now;
            EXPECT_TRUE(now == first) << "frame " << frame;
        }
        EXPECT_NE(first[static_cast<std::size_t>(10 * kW + 10)], kBackdrop) << "the picture is drawn";
    }
}

}  // namespace
}  // namespace qm
