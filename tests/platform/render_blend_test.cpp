// The software raster's blends leave the same pixels whichever vector instructions it uses:
// spans (and flat fills, as the renderer fills) follow "colour = src * a + dst * (1 - a), alpha = a + dst alpha * (1 - a)" (each sum
// divided by 255, the whole part) at every level and touch nothing beside them; scaled
// pictures and triangles come out the same at every level; and a scaled picture drawn under a
// clip is exactly the unclipped one cut to it.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/render/RenderList.h"
#include "platform/render/SoftRaster.h"
#include "tests/platform/render_test_support.h"

namespace qm {
namespace {

using Simd = SoftRaster::Simd;
// None stays first: the triangle test takes the picture drawn at that level as the one the other
// levels must match.
constexpr Simd kLevels[] = {Simd::None, Simd::Sse2, Simd::Avx2};

// Sets the vector level for a test and puts the best one back after it.
struct LevelScope {
    // The level is set through a static call and outlasts a test, so it is put back in a
    // destructor, which also runs when a failed ASSERT leaves the test early.
    ~LevelScope() { SoftRaster::SetSimd(Simd::Avx2); }
    void Use(Simd level) { SoftRaster::SetSimd(level); }
};

// Pixels hold alpha in the top byte, so shift 24 reads alpha and 16, 8 and 0 read the three colour
// channels.
std::uint32_t Ch(std::uint32_t p, int shift) { return (p >> shift) & 0xFFu; }

// Straight-alpha `s` over `d`, its alpha times the colour's, its colour times the colour's
// when tinted, one channel at a time.
std::uint32_t Over(std::uint32_t s, std::uint32_t d, std::uint32_t color, bool tinted) {
    // The two alphas are multiplied and cut to a whole number before anything else uses them: 128
    // and 128 give 16384 / 255 = 64.
    const std::uint32_t a = Ch(s, 24) * Ch(color, 24) / 255;
    // Both products are summed before the one division, so an opaque destination stays opaque:
    // with a = 64, (255 * 64 + 255 * 191) / 255 = 255. Division binds tighter than the shift, so
    // the quotient is cut first and then moved into place.
    std::uint32_t out = (255 * a + Ch(d, 24) * (255 - a)) / 255 << 24;
    for (int shift : {16, 8, 0}) {
        // A tint is multiplied in and cut on its own, before the blend cuts again; joining the two
        // divisions would change some results by one. Untinted, a channel of 200 over 100 with a =
        // 64 gives (12800 + 19100) / 255 = 125.
        const std::uint32_t c = tinted ? Ch(s, shift) * Ch(color, shift) / 255 : Ch(s, shift);
        out |= (c * a + Ch(d, shift) * (255 - a)) / 255 << shift;
    }
    return out;
}

// Source pixels of one sort.
enum class Source { Mixed, Runs, Opaque, Clear, NearlyEither };

// Takes exactly one number from the generator for each pixel, whatever the kind. `run` is used by
// Runs alone and must not be zero there.
std::uint32_t Pixel(std::mt19937& rng, Source kind, std::size_t i, int run) {
    const std::uint32_t p = static_cast<std::uint32_t>(rng());
    switch (kind) {
        case Source::Mixed: return p;
        case Source::Runs: {
            // With a run of 4, pixels 0 to 3 are opaque, 4 to 7 clear, 8 to 11 left as drawn, and
            // then it starts over, so a span crosses from one sort to another at varying places.
            const std::size_t k = (i / static_cast<std::size_t>(run)) % 3;
            return k == 0 ? p | 0xFF000000u : k == 1 ? p & 0x00FFFFFFu : p;
        }
        case Source::Opaque: return p | 0xFF000000u;
        case Source::Clear: return p & 0x00FFFFFFu;
        // The drawn top bit picks alpha 254 or 1, the neighbours of opaque and clear, where
        // treating a pixel as fully one or the other would give a wrong result.
        case Source::NearlyEither: return (p & 0x00FFFFFFu) | ((p >> 31) ? 0xFE000000u : 0x01000000u);
    }
    return p;
}

TEST(RenderBlend, SpansFollowTheFormulaAtEveryVectorLevel) {
    struct Case {
        const char* name;
        Source source;
    };
    const Case cases[] = {
        {"mixed alpha", Source::Mixed},
        {"runs of opaque, clear and mixed", Source::Runs},
        {"all opaque", Source::Opaque},
        {"all clear", Source::Clear},
        {"alpha 1 and 254", Source::NearlyEither},
    };
    LevelScope scope;
    // The fixed seed repeats the same rounds on every run with the same standard library, so a
    // failing round can be met again.
    std::mt19937 rng(20261226);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    constexpr int kGuard = 9;  // pixels either side that no blend may touch
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int round = 0; round < 400; ++round) {
            // Mostly short spans (every length of a vector step's tail), some long ones.
            const int n = round % 4 == 0 ? pick(18, 150) : pick(0, 17);
            const int sOff = pick(0, 7), dOff = pick(0, 7), run = pick(1, 12);
            // Eight spare source pixels leave room for the largest offset: sOff + n is at most n +
            // 7.
            std::vector<std::uint32_t> src(static_cast<std::size_t>(n + 8)), dst(static_cast<std::size_t>(n + 2 * kGuard));
            for (std::size_t i = 0; i < src.size(); ++i) src[i] = Pixel(rng, c.source, i, run);
            for (std::uint32_t& p : dst) p = static_cast<std::uint32_t>(rng());
            // Alpha 0 and 255 get a quarter of the rounds each, since a random pick would seldom
            // meet them; the other half take any value.
            const int alphaKind = pick(0, 3);
            const std::uint32_t alpha = alphaKind == 0 ? 0 : alphaKind == 1 ? 255 : static_cast<std::uint32_t>(pick(0, 255));
            const int tintKind = pick(0, 2);
            std::uint32_t tint = static_cast<std::uint32_t>(rng());
            // One kind of tint is opaque, one shares the plain span's alpha (and so is often 0 or
            // 255), and the third keeps its random alpha.
            if (tintKind == 0) tint |= 0xFF000000u;
            if (tintKind == 1) tint = alpha << 24 | (tint & 0x00FFFFFFu);
            // Starts at 6 to 9, which leaves at least six guard pixels before the span and nine
            // after it, and tries four neighbouring pixel positions against the vector steps.
            const int at = kGuard - (dOff % 4);  // where the span starts in dst
            // Both expectations begin as copies of the destination, so the guard pixels are
            // expected unchanged.
            std::vector<std::uint32_t> plainWant = dst, tintedWant = dst;
            for (int i = 0; i < n; ++i) {
                const std::uint32_t s = src[static_cast<std::size_t>(sOff + i)];
                const std::size_t k = static_cast<std::size_t>(at + i);
                // The colour bits passed here are zero, which is harmless because an untinted
                // blend reads only the alpha.
                plainWant[k] = Over(s, dst[k], alpha << 24, false);
                tintedWant[k] = Over(s, dst[k], tint, true);
            }
            for (Simd level : kLevels) {
                scope.Use(level);
                // The blends write in place, so every level needs fresh copies; otherwise it would
                // blend over the previous level's result.
                std::vector<std::uint32_t> plain = dst, tinted = dst;
                SoftRaster::BlendSpan(src.data() + sOff, plain.data() + at, n, alpha);
                SoftRaster::BlendSpanTinted(src.data() + sOff, tinted.data() + at, n, tint);
                // Compares the whole buffer, guards included, so a write beside the span fails as
                // well as a wrong pixel in it. When n is 0 nothing at all may change.
                ASSERT_EQ(plain, plainWant) << "level " << static_cast<int>(level) << ", " << n << " pixels, alpha " << alpha;
                ASSERT_EQ(tinted, tintedWant) << "level " << static_cast<int>(level) << ", " << n << " pixels, tint " << tint;
            }
        }
    }
}

// Flat fills, one channel at a time as the renderer blends them: the colour times its alpha
// plus the pixel times the rest, each product divided by 255 and cut.
TEST(RenderBlend, FlatFillsFollowTheRendererAtEveryVectorLevel) {
    LevelScope scope;
    std::mt19937 rng(20261227);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    constexpr int kGuard = 9;
    for (int round = 0; round < 300; ++round) {
        const int n = round % 4 == 0 ? pick(18, 150) : pick(0, 17);
        const int alphaKind = pick(0, 3);
        // Alphas 1 and 254 are forced in half the rounds; 0 and 255 can still come from the random
        // pick.
        const std::uint32_t alpha = alphaKind == 0 ? 1u : alphaKind == 1 ? 254u : static_cast<std::uint32_t>(pick(0, 255));
        const std::uint32_t color = alpha << 24 | (static_cast<std::uint32_t>(rng()) & 0x00FFFFFFu);
        std::vector<std::uint32_t> dst(static_cast<std::size_t>(n + 2 * kGuard));
        for (std::uint32_t& p : dst) p = static_cast<std::uint32_t>(rng());
        const int at = kGuard - pick(0, 3);
        std::vector<std::uint32_t> want = dst;
        for (int i = 0; i < n; ++i) {
            std::uint32_t& p = want[static_cast<std::size_t>(at + i)];
            // The sum cannot pass 255, because the second part is at most 255 - alpha, so nothing
            // is lost in the shift. Alpha 128 over 200 gives 128 + 25400 / 255 = 128 + 99 = 227.
            std::uint32_t out = (alpha + Ch(p, 24) * (255 - alpha) / 255) << 24;
            // Each product is cut separately here, unlike in Over, and the two formulas must not
            // be swapped: 100 over 100 at alpha 128 gives 50 + 49 = 99, where one division of the
            // sum would give 100.
            for (int shift : {16, 8, 0}) out |= (Ch(color, shift) * alpha / 255 + Ch(p, shift) * (255 - alpha) / 255) << shift;
            p = out;
        }
        for (Simd level : kLevels) {
            scope.Use(level);
            std::vector<std::uint32_t> got = dst;
            SoftRaster::FillSpan(got.data() + at, n, color);
            ASSERT_EQ(got, want) << "level " << static_cast<int>(level) << ", " << n << " pixels, colour " << std::hex << color;
        }
    }
}

// A picture with pixels of every alpha, transparent margins of varying width at either end of
// its rows, and (mostly) its rows' spans found.
std::shared_ptr<RenderBitmap> Picture(std::mt19937& rng, int w, int h) {
    auto p = RenderBitmap::Make(w, h);
    // The left margin is up to a third of the width and the right one half of that: at width 30
    // and margin 10, columns 0 to 9 and 25 to 29 are clear. Pictures under three pixels wide get
    // none.
    const int margin = std::uniform_int_distribution<int>(0, std::max(0, w / 3))(rng);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t v = static_cast<std::uint32_t>(rng());
            // The top three bits make eight equal sorts: 0 to 3 become opaque, 4 becomes clear,
            // and 5 to 7 keep the alpha they came with.
            const int sort = static_cast<int>(v >> 29);
            if (sort < 4) v |= 0xFF000000u;
            if (sort == 4) v &= 0x00FFFFFFu;
            // Only the alpha is cleared; the random colour stays, so a drawing that lets the
            // colour of clear pixels through would show.
            if (x < margin || x >= w - margin / 2) v &= 0x00FFFFFFu;
            p->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = v;
        }
    // About one picture in four goes without its row spans, so drawing is also tried on pictures
    // that lack them.
    if (rng() % 4 != 0) p->FindRows();
    return p;
}

constexpr int kW = 80, kH = 60;

struct Surface : test::SoftwareCanvas {
    // Copies row by row because the surface's pitch is in bytes and may be longer than a row of
    // pixels; dividing by 4 turns it into pixels.
    explicit Surface(const std::vector<std::uint32_t>& pixels) : SoftwareCanvas(kW, kH) {
        for (int y = 0; y < kH; ++y)
            std::copy_n(&pixels[static_cast<std::size_t>(y * kW)], kW, static_cast<std::uint32_t*>(surface->pixels) + y * surface->pitch / 4);
    }
    // Returns rows without padding, in the same layout as the backdrop, so the vectors can be
    // compared directly.
    std::vector<std::uint32_t> Pixels() const {
        std::vector<std::uint32_t> out;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) out.push_back(At(x, y));
        return out;
    }
};

std::vector<std::uint32_t> Backdrop(std::mt19937& rng) {
    std::vector<std::uint32_t> p(static_cast<std::size_t>(kW * kH));
    // About two pixels in three share one opaque colour and the rest are random, alpha included,
    // so flat stretches and abrupt changes both lie under the drawing.
    for (std::uint32_t& v : p) v = rng() % 3 == 0 ? static_cast<std::uint32_t>(rng()) : 0xFF14141Au;
    return p;
}

// Four sorts of equal weight: plain white, white with a random alpha (fades only), an opaque tint,
// and a tint with a random alpha.
std::uint32_t Tint(std::mt19937& rng) {
    switch (rng() % 4) {
        case 0: return 0xFFFFFFFFu;
        case 1: return static_cast<std::uint32_t>(rng()) | 0x00FFFFFFu;
        case 2: return static_cast<std::uint32_t>(rng()) | 0xFF000000u;
        default: return static_cast<std::uint32_t>(rng());
    }
}

// The unclipped drawing cut to `clip`: the drawing inside it, the backdrop outside.
std::vector<std::uint32_t> Cut(const std::vector<std::uint32_t>& whole, const std::vector<std::uint32_t>& backdrop, const PixelRect& clip) {
    std::vector<std::uint32_t> out = backdrop;
    // The clip may begin at negative coordinates or end past the surface, so it is cut to the
    // surface before indexing. An empty clip leaves the plain backdrop.
    for (int y = std::max(clip.y0, 0); y < std::min(clip.y1, kH); ++y)
        for (int x = std::max(clip.x0, 0); x < std::min(clip.x1, kW); ++x)
            out[static_cast<std::size_t>(y * kW + x)] = whole[static_cast<std::size_t>(y * kW + x)];
    return out;
}

TEST(RenderBlend, ScaledPicturesAreTheSameAtEveryLevelUnderAnyClipAndFromKeptPremultipliedPixels) {
    LevelScope scope;
    std::mt19937 rng(77);
    auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int drawn = 0;
    // One raster serves every round and level, so anything it may hold from an earlier call must
    // not alter a later drawing.
    SoftRaster raster;
    for (int round = 0; round < 300; ++round) {
        auto picture = Picture(rng, pick(1, 90), pick(1, 50));
        const std::vector<std::uint32_t> backdrop = Backdrop(rng);
        // Shrunk, enlarged and near its own size, partly off the surface at times.
        const float scale = round % 3 == 0 ? real(0.9f, 1.15f) : real(0.3f, 3.0f);
        // The height gets a factor of its own, so the two directions are scaled differently, and
        // the drawn size is seldom a whole number of pixels.
        const float w = static_cast<float>(picture->width) * scale, h = static_cast<float>(picture->height) * real(0.8f, 1.25f) * scale;
        const float x = real(-20, 60), y = real(-15, 45);
        const std::uint32_t color = Tint(rng);
        // The clip can start left of or above the surface, start at its far edge, or have no width
        // or height; in the last two cases the expected result is the untouched backdrop.
        const int cx = pick(-4, kW), cy = pick(-4, kH);
        const PixelRect clip{cx, cy, cx + pick(0, 30), cy + pick(0, 20)};
        std::vector<std::uint32_t> whole;
        {
            // The reference is drawn without vector instructions, clip or kept pixels; every other
            // way of drawing is measured against it.
            scope.Use(Simd::None);
            Surface s(backdrop);
            raster.BlendPictureScaled(s.surface, *picture, x, y, w, h, color, nullptr);
            whole = s.Pixels();
        }
        drawn += whole != backdrop;
        const std::vector<std::uint32_t> cut = Cut(whole, backdrop, clip);
        const std::vector<std::uint32_t> premultiplied = SoftRaster::Premultiplied(*picture);
        // None is run again as well, since its clipped and premultiplied drawings have not been
        // compared with the reference yet.
        for (Simd level : kLevels) {
            SCOPED_TRACE("round " + std::to_string(round) + ", level " + std::to_string(static_cast<int>(level)));
            scope.Use(level);
            Surface full(backdrop), clipped(backdrop);
            raster.BlendPictureScaled(full.surface, *picture, x, y, w, h, color, nullptr);
            raster.BlendPictureScaled(clipped.surface, *picture, x, y, w, h, color, &clip);
            ASSERT_EQ(full.Pixels(), whole);
            ASSERT_EQ(clipped.Pixels(), cut);
            // From the picture premultiplied beforehand: the same pixels.
            Surface kept(backdrop), keptClipped(backdrop);
            raster.BlendPictureScaled(kept.surface, *picture, x, y, w, h, color, nullptr, &premultiplied);
            raster.BlendPictureScaled(keptClipped.surface, *picture, x, y, w, h, color, &clip, &premultiplied);
            ASSERT_EQ(kept.Pixels(), whole);
            ASSERT_EQ(keptClipped.Pixels(), cut);
        }
    }
    // Guards against passing on nothing: if most pictures missed the surface or were invisible,
    // all the comparisons would hold without testing a blend.
    EXPECT_GT(drawn, 200);
}

// Checks agreement between the levels, not a formula: a mistake shared by all three would pass
// here.
TEST(RenderBlend, TrianglesAreTheSameAtEveryLevel) {
    struct Case {
        const char* name;
        bool textured, smooth;
    };
    const Case cases[] = {{"flat", false, false}, {"nearest", true, false}, {"filtered", true, true}};
    LevelScope scope;
    std::mt19937 rng(5);
    auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    SoftRaster raster;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int drawn = 0;
        for (int round = 0; round < 150; ++round) {
            auto picture = Picture(rng, static_cast<int>(rng() % 40) + 1, static_cast<int>(rng() % 30) + 1);
            const std::vector<std::uint32_t> backdrop = Backdrop(rng);
            SoftRaster::Vertex v[3];
            // Corners may lie up to 20 pixels off the surface and the last two values run past 0
            // to 1 on both sides. Random corners also give triangles of either winding.
            for (SoftRaster::Vertex& p : v) p = {real(-20, 100), real(-20, 80), real(-0.3f, 1.3f), real(-0.3f, 1.3f)};
            const std::uint32_t color = Tint(rng);
            const PixelRect clip{0, 0, kW, kH};
            std::vector<std::uint32_t> first;
            for (Simd level : kLevels) {
                scope.Use(level);
                Surface s(backdrop);
                raster.Triangle(s.surface, v[0], v[1], v[2], color, c.textured ? picture.get() : nullptr, c.smooth, clip);
                // Relies on None coming first in kLevels: it fills `first` before the other levels
                // compare with it, and counts the round if anything was drawn.
                if (level == Simd::None) first = s.Pixels(), drawn += first != backdrop;
                else ASSERT_EQ(s.Pixels(), first) << "round " << round << ", level " << static_cast<int>(level);
            }
        }
        // The count starts afresh for each case, so each must visibly draw in more than 100 of its
        // 150 rounds.
        EXPECT_GT(drawn, 100);
    }
}

}  // namespace
}  // namespace qm
