// A software renderer with a surface of its own draws triangles of one colour (flat or
// sampling a picture) and tinted upright pictures straight into the surface. Every pixel whose
// centre lies inside a shape is blended exactly once (two triangles sharing an edge leave no
// seam and no hole), the colour follows "colour = src * a + dst * (1 - a)" with the picture
// modulated by the vertex colour, pictures look as the renderer's own triangles showed them,
// and a clip changes nothing but what lies outside it.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/RenderList.h"
#include "platform/render/SoftRaster.h"
#include "tests/platform/render_test_support.h"

namespace qm {
using test::ScreenList;
using test::PictureTexture;
namespace {

constexpr int kW = 96, kH = 72;
// The list's clear colour (0.08, 0.08, 0.1) as ARGB.
constexpr std::uint32_t kBackdrop = 0xFF14141Au;

struct Canvas : test::SoftwareCanvas {
    Canvas() : SoftwareCanvas(kW, kH) {}
};

// Draws the list with a backend that blends into the canvas's surface.
void DrawOwn(Canvas& c, const RenderList& list) {
    RenderBackend backend(c.renderer, c.surface);
    backend.Draw(list);
    SDL_RenderFlush(c.renderer);
}

RenderList EmptyList() { return ScreenList(kW, kH); }

Color ColorOf(std::uint32_t argb) {
    auto ch = [&](int shift) { return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f; };
    return {ch(16), ch(8), ch(0), ch(24)};
}

// x / 255, the whole part.
std::uint32_t Div(std::uint32_t x) { return x / 255; }
std::uint32_t Ch(std::uint32_t p, int shift) { return (p >> shift) & 0xFFu; }

// A straight-alpha pixel `s` tinted by `tint` over `d`, by the formula.
std::uint32_t Over(std::uint32_t s, std::uint32_t tint, std::uint32_t d) {
    const std::uint32_t a = Div(Ch(s, 24) * Ch(tint, 24));
    std::uint32_t out = Div(255 * a + Ch(d, 24) * (255 - a)) << 24;
    for (int shift : {16, 8, 0}) out |= Div(Div(Ch(s, shift) * Ch(tint, shift)) * a + Ch(d, shift) * (255 - a)) << shift;
    return out;
}

int ChannelDifference(std::uint32_t p, std::uint32_t q) {
    int most = 0;
    for (int shift : {24, 16, 8, 0}) most = std::max(most, std::abs(static_cast<int>(Ch(p, shift)) - static_cast<int>(Ch(q, shift))));
    return most;
}

struct Point {
    double x, y;
};

// Whether the centre of pixel (px, py) lies inside the convex polygon: on the inner side of
// every edge, or on an edge that is a top edge (level, the inside below) or a left edge (the
// inside to its right).
bool Covers(const std::vector<Point>& poly, int px, int py) {
    const double x = px + 0.5, y = py + 0.5;
    Point mid{0, 0};
    for (const Point& p : poly) mid.x += p.x / static_cast<double>(poly.size()), mid.y += p.y / static_cast<double>(poly.size());
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Point& a = poly[i];
        const Point& b = poly[(i + 1) % poly.size()];
        // The edge's normal, turned to the inside.
        double nx = -(b.y - a.y), ny = b.x - a.x;
        if (nx * (mid.x - a.x) + ny * (mid.y - a.y) < 0) nx = -nx, ny = -ny;
        const double side = nx * (x - a.x) + ny * (y - a.y);
        if (side < 0) return false;
        if (side == 0 && !((a.y == b.y && ny > 0) || nx > 0)) return false;
    }
    return true;
}

// A quad rotated by `degrees` about (cx, cy), corners on a grid of 1/16 pixel (bottom-left,
// top-left, top-right, bottom-right before turning).
std::vector<Point> TurnedQuad(double cx, double cy, double hw, double hh, double degrees) {
    const double r = degrees * 3.14159265358979 / 180.0, c = std::cos(r), s = std::sin(r);
    std::vector<Point> q;
    for (const Point& p : {Point{-hw, hh}, Point{-hw, -hh}, Point{hw, -hh}, Point{hw, hh}})
        q.push_back({std::round((cx + p.x * c - p.y * s) * 16) / 16, std::round((cy + p.x * s + p.y * c) * 16) / 16});
    return q;
}

// The quad as two triangles (sharing the diagonal from its first to its third corner), its
// picture's corners at the quad's.
void AddQuad(RenderBatch& b, const std::vector<Point>& q, const Color& color) {
    const float uv[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    const int base = static_cast<int>(b.vertices.size());
    for (int k = 0; k < 4; ++k)
        b.vertices.push_back({static_cast<float>(q[static_cast<std::size_t>(k)].x), static_cast<float>(q[static_cast<std::size_t>(k)].y),
                              uv[k][0], uv[k][1], color});
    for (int i : {0, 1, 2, 0, 2, 3}) b.indices.push_back(base + i);
}

std::shared_ptr<RenderBitmap> Uniform(int w, int h, std::uint32_t argb) {
    auto p = RenderBitmap::Make(w, h);
    std::fill(p->pixels.begin(), p->pixels.end(), argb);
    p->FindRows();
    return p;
}

// A smooth opaque gradient: neighbours differ by a few steps.
std::shared_ptr<RenderBitmap> Gradient(int w, int h) {
    auto p = RenderBitmap::Make(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p->pixels[static_cast<std::size_t>(y * w + x)] = 0xFF000000u | static_cast<std::uint32_t>(30 + 4 * x) << 16 |
                                                            static_cast<std::uint32_t>(20 + 6 * y) << 8 |
                                                            static_cast<std::uint32_t>(100 + 2 * x + 2 * y);
    p->FindRows();
    return p;
}

// Pixels of every sort of alpha and colour.
std::shared_ptr<RenderBitmap> Speckled(int w, int h, std::uint32_t seed) {
    auto p = RenderBitmap::Make(w, h);
    std::uint32_t state = seed;
    for (std::uint32_t& px : p->pixels) {
        state = state * 1664525u + 1013904223u;
        px = state;
        if ((state >> 8) % 5 == 0) px |= 0xFF000000u;
        if ((state >> 8) % 7 == 0) px &= 0x00FFFFFFu;
    }
    p->FindRows();
    return p;
}

TEST(RenderTriangle, RotatedQuadBlendsEachPixelInsideExactlyOnce) {
    struct Case {
        const char* name;
        double degrees;
        enum { Flat, Picture, Smooth } fill;
        std::uint32_t color;  // the vertices' colour, ARGB
    };
    const Case cases[] = {
        {"flat, slightly turned", 3, Case::Flat, 0x80E04020u},
        {"flat, diagonal level", 45, Case::Flat, 0x90208040u},
        {"flat, steep", 77, Case::Flat, 0x6040A0F0u},
        {"picture, tinted", 12, Case::Picture, 0xA0FF8040u},
        {"picture, white, diagonal upright", 135, Case::Picture, 0x80FFFFFFu},
        {"smooth picture", 200, Case::Smooth, 0x70FFFFFFu},
    };
    const std::uint32_t texel = 0xC0306090u;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Point> quad = TurnedQuad(40.3, 30.7, 21, 13, c.degrees);
        RenderList list = EmptyList();
        RenderTexture t;
        if (c.fill != Case::Flat) {
            t.kind = RenderTexture::Kind::Bitmap;
            t.bitmap = Uniform(9, 7, texel);
            t.smooth = c.fill == Case::Smooth;
        }
        AddQuad(list.Batch(t, ClipRect{}), quad, ColorOf(c.color));
        Canvas canvas;
        ASSERT_NE(canvas.renderer, nullptr);
        DrawOwn(canvas, list);
        const std::uint32_t source = c.fill == Case::Flat ? (c.color | 0xFF000000u) : texel;
        const std::uint32_t tint = c.fill == Case::Flat ? (c.color >> 24 << 24 | 0x00FFFFFFu) : c.color;
        const std::uint32_t once = Over(source, tint, kBackdrop);
        // Filtering goes through premultiplied colour: a step of rounding apart.
        const int tolerance = c.fill == Case::Smooth ? 1 : 0;
        int wrong = 0, inside = 0;
        std::string first;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool in = Covers(quad, x, y);
                inside += in;
                const std::uint32_t want = in ? once : kBackdrop;
                if (ChannelDifference(canvas.At(x, y), want) > tolerance && wrong++ == 0)
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") " + std::to_string(canvas.At(x, y)) +
                            " instead of " + std::to_string(want);
            }
        EXPECT_EQ(wrong, 0) << "first at " << first;
        EXPECT_GT(inside, 500);
    }
}

TEST(RenderTriangle, FlatPolygonFillsExactlyThePixelsWhoseCentresAreInside) {
    struct Case {
        const char* name;
        int corners;
        double cx, cy, radius, turn;
        std::uint32_t color;
    };
    const Case cases[] = {
        {"opaque, many sides", 11, 47.37, 35.9, 30.2, 0.3, 0xFF30C060u},
        {"translucent, few sides", 5, 20.5, 20.5, 16, 0.0, 0x66F0F020u},
        {"partly off the screen", 9, 88.1, 4.6, 25.7, 1.1, 0xFFA02080u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Point> poly;
        for (int k = 0; k < c.corners; ++k) {
            const double a = c.turn + 2 * 3.14159265358979 * k / c.corners;
            poly.push_back({std::round((c.cx + c.radius * std::cos(a)) * 16) / 16, std::round((c.cy + c.radius * std::sin(a)) * 16) / 16});
        }
        RenderList list = EmptyList();
        RenderBatch& b = list.Batch(RenderTexture{}, ClipRect{});
        for (const Point& p : poly) b.vertices.push_back({static_cast<float>(p.x), static_cast<float>(p.y), 0, 0, ColorOf(c.color)});
        for (int k = 1; k + 1 < c.corners; ++k) b.indices.insert(b.indices.end(), {0, k, k + 1});
        Canvas canvas;
        ASSERT_NE(canvas.renderer, nullptr);
        DrawOwn(canvas, list);
        const std::uint32_t once = Over(c.color | 0xFF000000u, c.color >> 24 << 24 | 0x00FFFFFFu, kBackdrop);
        int wrong = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) wrong += canvas.At(x, y) != (Covers(poly, x, y) ? once : kBackdrop);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(RenderTriangle, RandomTrianglesCoverExactlyThePixelsWhoseCentresAreInsideTheClip) {
    struct Case {
        const char* name;
        enum { Any, UprightHalf, Sliver, Huge } shape;
        int covers;  // pixels covered over all rounds, at least
    };
    const Case cases[] = {
        {"any corners", Case::Any, 1000},
        {"halves of upright quads (level and vertical edges)", Case::UprightHalf, 1000},
        {"thin slivers", Case::Sliver, 100},
        {"reaching far beyond the screen", Case::Huge, 1000},
    };
    std::mt19937 rng(4242);
    // Corners on a grid of 1/16 pixel, so the test below is exact.
    auto at = [&](double lo, double hi) { return std::round(std::uniform_real_distribution<double>(lo, hi)(rng) * 16) / 16; };
    SoftRaster raster;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int covered = 0;
        for (int round = 0; round < 120; ++round) {
            std::vector<Point> t;
            switch (c.shape) {
                case Case::Any:
                    for (int k = 0; k < 3; ++k) t.push_back({at(-10, kW + 10), at(-10, kH + 10)});
                    break;
                case Case::UprightHalf: {
                    const double x0 = at(-5, kW), y0 = at(-5, kH), x1 = x0 + at(0.5, 40), y1 = y0 + at(0.5, 30);
                    const Point q[4] = {{x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}};
                    const int skip = static_cast<int>(rng() % 4);
                    for (int k = 0; k < 4; ++k)
                        if (k != skip) t.push_back(q[k]);
                    break;
                }
                case Case::Sliver: {
                    const Point a{at(0, kW), at(0, kH)}, b{at(0, kW), at(0, kH)};
                    t = {a, b, {b.x + at(-0.4, 0.4), b.y + at(-0.4, 0.4)}};
                    break;
                }
                case Case::Huge:
                    for (int k = 0; k < 3; ++k) t.push_back({at(-3000, 3000), at(-3000, 3000)});
                    break;
            }
            if (rng() % 2) std::swap(t[1], t[2]);  // either winding
            const double twice = (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x);
            if (twice == 0) continue;
            const int cx = static_cast<int>(rng() % kW), cy = static_cast<int>(rng() % kH);
            const PixelRect clip = round % 3 == 0 ? PixelRect{0, 0, kW, kH}
                                                  : PixelRect{cx - 20, cy - 15, cx + static_cast<int>(rng() % 40), cy + static_cast<int>(rng() % 30)};
            Canvas canvas;
            ASSERT_NE(canvas.surface, nullptr);
            SDL_FillRect(canvas.surface, nullptr, kBackdrop);
            auto vertex = [](const Point& p) { return SoftRaster::Vertex{static_cast<float>(p.x), static_cast<float>(p.y), 0, 0}; };
            raster.Triangle(canvas.surface, vertex(t[0]), vertex(t[1]), vertex(t[2]), 0xFF30C060u, nullptr, false, clip);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const bool in = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1 && Covers(t, x, y);
                    covered += in;
                    ASSERT_EQ(canvas.At(x, y), in ? 0xFF30C060u : kBackdrop)
                        << "round " << round << ", pixel (" << x << ", " << y << ")";
                }
        }
        EXPECT_GT(covered, c.covers);
    }
}

TEST(RenderTriangle, UprightPatchesSampleTheirPartOfThePicturePixelForPixel) {
    // A nine-slice panel from a 32 x 16 picture: corners and edges of 8 x 4 picture pixels
    // drawn at their size, the middle stretched twice over, two triangles a patch.
    struct Case {
        const char* name;
        std::uint32_t color;
    };
    const Case cases[] = {{"white", 0xFFFFFFFFu}, {"faded", 0x90FFFFFFu}, {"tinted", 0xE0C08040u}};
    auto picture = Speckled(32, 16, 11);
    const int src[2][4] = {{0, 8, 24, 32}, {0, 4, 12, 16}};   // picture columns, rows
    const int size[2][4] = {{0, 8, 40, 48}, {0, 4, 20, 24}};  // their place in the panel
    const int left = 13, top = 9;
    SoftRaster raster;
    // Every vector level, the best the processor has put back at the end.
    struct Best {
        ~Best() { SoftRaster::SetSimd(SoftRaster::Simd::Avx2); }
    } best;
    using Simd = SoftRaster::Simd;
    for (const Case& c : cases) {
        for (Simd level : {Simd::None, Simd::Sse2, Simd::Avx2}) {
            SCOPED_TRACE(std::string(c.name) + ", vector level " + std::to_string(static_cast<int>(level)));
            SoftRaster::SetSimd(level);
            Canvas canvas;
            ASSERT_NE(canvas.surface, nullptr);
            SDL_FillRect(canvas.surface, nullptr, kBackdrop);
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 3; ++k) {
                    auto corner = [&](int col, int row) {
                        return SoftRaster::Vertex{static_cast<float>(left + size[0][col]), static_cast<float>(top + size[1][row]),
                                                  static_cast<float>(src[0][col]) / 32, static_cast<float>(src[1][row]) / 16};
                    };
                    const PixelRect all{0, 0, kW, kH};
                    raster.Triangle(canvas.surface, corner(k, r + 1), corner(k, r), corner(k + 1, r), c.color, picture.get(), false, all);
                    raster.Triangle(canvas.surface, corner(k, r + 1), corner(k + 1, r), corner(k + 1, r + 1), c.color, picture.get(), false, all);
                }
            // The picture pixel a panel offset shows along one axis.
            auto source = [](const int (&from)[4], const int (&to)[4], int d) {
                int part = 0;
                while (d >= to[part + 1]) ++part;
                const int scale = (to[part + 1] - to[part]) / (from[part + 1] - from[part]);
                return from[part] + (d - to[part]) / scale;
            };
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const int dx = x - left, dy = y - top;
                    std::uint32_t want = kBackdrop;
                    if (dx >= 0 && dx < 48 && dy >= 0 && dy < 24)
                        want = Over(picture->pixels[static_cast<std::size_t>(source(src[1], size[1], dy) * 32 + source(src[0], size[0], dx))],
                                    c.color, kBackdrop);
                    ASSERT_EQ(canvas.At(x, y), want) << "pixel (" << x << ", " << y << ")";
                }
        }
    }
}

TEST(RenderTriangle, CornersNowhereDegenerateOrFarAwayDrawSafely) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Color red{1, 0, 0, 1};
    struct Case {
        const char* name;
        RenderVertex v[3];
        bool coversAll;
    };
    const Case cases[] = {
        {"a corner not a number", {{nan, 5, 0, 0, red}, {50, 5, 0, 0, red}, {20, 60, 0, 0, red}}, false},
        {"a corner at infinity", {{10, 5, 0, 0, red}, {inf, 5, 0, 0, red}, {20, 60, 0, 0, red}}, false},
        {"all corners on a line", {{10, 10, 0, 0, red}, {30, 30, 0, 0, red}, {50, 50, 0, 0, red}}, false},
        {"corners far beyond the screen", {{-4e5f, -4e5f, 0, 0, red}, {4e5f, -3e5f, 0, 0, red}, {1e3f, 5e5f, 0, 0, red}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool textured : {false, true}) {
            RenderList list = EmptyList();
            RenderTexture t;
            if (textured) t.kind = RenderTexture::Kind::Bitmap, t.bitmap = Uniform(4, 4, 0xFFFFFFFFu);
            RenderBatch& b = list.Batch(t, ClipRect{});
            b.vertices.assign(std::begin(c.v), std::end(c.v));
            b.indices = {0, 1, 2};
            Canvas canvas;
            ASSERT_NE(canvas.renderer, nullptr);
            DrawOwn(canvas, list);
            int red = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) red += canvas.At(x, y) == 0xFFFF0000u;
            EXPECT_EQ(red, c.coversAll ? kW * kH : 0) << (textured ? "textured" : "flat");
        }
    }
}

TEST(RenderTriangle, RotatedPictureLooksAsTheRenderersTriangles) {
    auto picture = Gradient(40, 28);
    const std::vector<Point> quad = TurnedQuad(47.5, 36.2, 30, 21, 20);
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth ? "smooth" : "nearest");
        RenderList list = EmptyList();
        RenderTexture t = PictureTexture(picture);
        t.smooth = smooth;
        AddQuad(list.Batch(t, ClipRect{}), quad, Color{1, 1, 1, 1});
        Canvas own, sdl;
        ASSERT_NE(own.renderer, nullptr);
        ASSERT_NE(sdl.renderer, nullptr);
        DrawOwn(own, list);
        // The renderer's own triangles, from the same picture.
        SDL_Texture* tex = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 40, 28);
        ASSERT_NE(tex, nullptr);
        SDL_UpdateTexture(tex, nullptr, picture->pixels.data(), 40 * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        std::vector<SDL_Vertex> verts;
        for (const RenderVertex& v : list.batches[0].vertices) verts.push_back({{v.x, v.y}, {255, 255, 255, 255}, {v.u, v.v}});
        SDL_SetRenderDrawColor(sdl.renderer, 0x14, 0x14, 0x1A, 255);
        SDL_RenderClear(sdl.renderer);
        ASSERT_EQ(SDL_RenderGeometry(sdl.renderer, tex, verts.data(), 4, list.batches[0].indices.data(), 6), 0);
        SDL_RenderFlush(sdl.renderer);
        SDL_DestroyTexture(tex);
        // Inside pixels, two pixels or more from the edges.
        std::vector<Point> inner = TurnedQuad(47.5, 36.2, 28, 19, 20);
        int compared = 0, worst = 0;
        long long total = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                if (!Covers(inner, x, y)) continue;
                ++compared;
                const int d = ChannelDifference(own.At(x, y), sdl.At(x, y));
                worst = std::max(worst, d);
                total += d;
            }
        EXPECT_GT(compared, 1500);
        // The renderer spreads the picture's first to last pixel over the quad (its far corner
        // samples the last pixel) and samples nearest; we sample at u times the width, and
        // filter when smooth. So the two part by one picture pixel at most: a step of 6 at
        // most (one more for the filter's rounding), and far less on the whole.
        EXPECT_LE(worst, 7);
        EXPECT_LT(static_cast<double>(total) / compared, 3.0);
    }
}

TEST(RenderTint, TintedSpansFollowTheFormulaAndWhiteIsThePlainBlend) {
    std::vector<std::uint32_t> src(37), dst(37);
    std::uint32_t state = 99;
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (std::uint32_t tint : {0xFFFFFFFFu, 0x80FFFFFFu, 0x00FFFFFFu, 0xFF804020u, 0x3390F0A0u, 0xC0000000u, 0xFF00FF00u}) {
        SCOPED_TRACE(std::to_string(tint));
        for (int round = 0; round < 20; ++round) {
            for (std::size_t i = 0; i < src.size(); ++i) src[i] = next(), dst[i] = next();
            // Some opaque pixels, or every one (runs of them go another way).
            for (std::size_t i = 0; i < src.size(); i += round % 3 == 0 ? 1 : 5) src[i] |= 0xFF000000u;
            std::vector<std::uint32_t> tinted = dst, plain = dst;
            SoftRaster::BlendSpanTinted(src.data(), tinted.data(), static_cast<int>(src.size()), tint);
            for (std::size_t i = 0; i < src.size(); ++i) ASSERT_EQ(tinted[i], Over(src[i], tint, dst[i])) << "pixel " << i;
            if ((tint & 0x00FFFFFFu) == 0x00FFFFFFu) {
                SoftRaster::BlendSpan(src.data(), plain.data(), static_cast<int>(src.size()), tint >> 24);
                EXPECT_EQ(tinted, plain);
            }
        }
    }
}

TEST(RenderTint, UprightTintedPictureBlendsByTheFormula) {
    struct Case {
        const char* name;
        std::uint32_t tint;
        float w, h;  // 0: the picture's own size
    };
    const Case cases[] = {
        {"white", 0xFFFFFFFFu, 0, 0},
        {"white, faded", 0x99FFFFFFu, 0, 0},
        {"tinted", 0xFFC06030u, 0, 0},
        {"tinted and faded", 0x7030E0A0u, 0, 0},
        {"tinted, enlarged", 0xE0FF9040u, 29, 17},
        {"tinted, shrunk", 0xFF4080FFu, 8, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool scaled = c.w > 0;
        // Scaled pictures are opaque: drawn white they show the very pixels sampled.
        auto picture = Speckled(13, 11, 7);
        if (scaled)
            for (std::uint32_t& p : picture->pixels) p |= 0xFF000000u;
        picture->FindRows();
        const float w = scaled ? c.w : 13, h = scaled ? c.h : 11, x = 21, y = 17;
        auto frame = [&](std::uint32_t tint) {
            RenderList list = EmptyList();
            // Something to blend over: a flat band across the picture's place.
            RenderBatch& under = list.Batch(RenderTexture{}, ClipRect{});
            under.vertices = {{0, 30, 0, 0, Color{0.2f, 0.7f, 0.9f, 1}}, {0, 22, 0, 0, Color{0.2f, 0.7f, 0.9f, 1}},
                              {kW, 22, 0, 0, Color{0.2f, 0.7f, 0.9f, 1}}, {kW, 30, 0, 0, Color{0.2f, 0.7f, 0.9f, 1}}};
            under.indices = {0, 1, 2, 0, 2, 3};
            RenderTexture t = PictureTexture(picture);
            RenderBatch& b = list.Batch(t, ClipRect{});
            const Color k = ColorOf(tint);
            b.vertices = {{x, y + h, 0, 1, k}, {x, y, 0, 0, k}, {x + w, y, 1, 0, k}, {x + w, y + h, 1, 1, k}};
            b.indices = {0, 1, 2, 0, 2, 3};
            return list;
        };
        Canvas base, seen, tinted;
        ASSERT_NE(tinted.renderer, nullptr);
        RenderList below = frame(0);
        DrawOwn(base, below);  // the band alone (the picture's alpha 0)
        DrawOwn(seen, frame(0xFFFFFFFFu));
        DrawOwn(tinted, frame(c.tint));
        int changed = 0;
        for (int py = 0; py < kH; ++py)
            for (int px = 0; px < kW; ++px) {
                const bool in = px >= x && px < x + w && py >= y && py < y + h;
                std::uint32_t want = base.At(px, py);
                if (in) want = Over(scaled ? seen.At(px, py) : picture->pixels[static_cast<std::size_t>((py - 17) * 13 + (px - 21))], c.tint, want);
                ASSERT_EQ(tinted.At(px, py), want) << "pixel (" << px << ", " << py << ")";
                changed += tinted.At(px, py) != base.At(px, py);
            }
        EXPECT_GT(changed, 20);
    }
}

TEST(RenderTriangle, AClipChangesNothingButWhatLiesOutsideIt) {
    auto picture = Speckled(17, 12, 3);
    RenderList whole = EmptyList();
    auto add = [&](RenderList& list, const ClipRect& clip) {
        RenderTexture nearest = PictureTexture(picture);
        RenderTexture smooth = nearest;
        smooth.smooth = true;
        AddQuad(list.Batch(nearest, clip), TurnedQuad(30.2, 28.9, 20, 14, 8), Color{1, 1, 1, 0.8f});
        AddQuad(list.Batch(smooth, clip), TurnedQuad(60.7, 40.1, 18, 12, -30), Color{0.9f, 0.6f, 0.3f, 1});
        AddQuad(list.Batch(RenderTexture{}, clip), TurnedQuad(50.1, 20.3, 26, 6, 60), Color{0.3f, 0.3f, 0.9f, 0.6f});
        RenderBatch& upright = list.Batch(nearest, clip);
        const Color k{0.7f, 0.9f, 0.4f, 0.9f};
        upright.vertices = {{40, 52, 0, 1, k}, {40, 40, 0, 0, k}, {57, 40, 1, 0, k}, {57, 52, 1, 1, k}};
        upright.indices = {0, 1, 2, 0, 2, 3};
        RenderBatch& stretched = list.Batch(smooth, clip);
        stretched.vertices = {{10, 70, 0, 1, k}, {10, 45, 0, 0, k}, {44.5f, 45, 1, 0, k}, {44.5f, 70, 1, 1, k}};
        stretched.indices = {0, 1, 2, 0, 2, 3};
    };
    add(whole, ClipRect{});
    const ClipRect clip{23, 19, 41, 31, true};
    RenderList cut = EmptyList();
    add(cut, clip);
    Canvas a, b;
    ASSERT_NE(a.renderer, nullptr);
    ASSERT_NE(b.renderer, nullptr);
    DrawOwn(a, whole);
    DrawOwn(b, cut);
    int outsideChanged = 0, insideDiffers = 0, insideDrawn = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool in = x >= 23 && x < 64 && y >= 19 && y < 50;
            if (!in) outsideChanged += b.At(x, y) != kBackdrop;
            else insideDiffers += b.At(x, y) != a.At(x, y), insideDrawn += a.At(x, y) != kBackdrop;
        }
    EXPECT_EQ(outsideChanged, 0);
    EXPECT_EQ(insideDiffers, 0);
    EXPECT_GT(insideDrawn, 400);
    // So the renderer may redraw any part of them alone; a triangle whose corners differ in
    // colour is the renderer's and is not trusted under a cut.
    RenderBackend backend(a.renderer, a.surface);
    for (const RenderBatch& batch : cut.batches) EXPECT_TRUE(backend.ClipExact(batch));
    RenderBatch shaded = cut.batches[2];
    shaded.vertices[1].color = Color{1, 0, 0, 1};
    EXPECT_FALSE(backend.ClipExact(shaded));
}

}  // namespace
}  // namespace qm
