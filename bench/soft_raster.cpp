// Cost of the CPU rasterizer's hot routines on the shapes a battle frame draws: blended spans
// (plain and tinted), an opaque picture with soft edges, a large picture scaled and clipped to
// a small region, a nine-slice panel of sub-picture quads, and a turned picture filtered.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/RenderList.h"
#include "platform/render/SoftRaster.h"

namespace {

using namespace qm;

constexpr int kScreenW = 720, kScreenH = 400;

std::uint32_t Next(std::uint32_t& state) { return state = state * 1664525u + 1013904223u; }

// A screen-sized surface of the renderer's format, filled with an opaque backdrop.
struct Screen {
    SDL_Surface* surface = nullptr;
    Screen() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) SDL_FillRect(surface, nullptr, 0xFF14141Au);
    }
    ~Screen() { SDL_FreeSurface(surface); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
};

// Pixels of a picture as the game's panels and cards have them: opaque inside, alpha falling
// off over `edge` pixels at the border, a colour gradient across.
std::shared_ptr<RenderBitmap> SoftEdged(int w, int h, int edge) {
    auto p = RenderBitmap::Make(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int d = std::min({x, y, w - 1 - x, h - 1 - y});
            const std::uint32_t a = d >= edge ? 255u : static_cast<std::uint32_t>(255 * d / edge);
            p->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                a << 24 | static_cast<std::uint32_t>(40 + x * 200 / w) << 16 | static_cast<std::uint32_t>(60 + y * 150 / h) << 8 | 0x80u;
        }
    p->FindRows();
    return p;
}

// Source pixels of every alpha: runs of opaque, transparent and translucent ones.
std::vector<std::uint32_t> MixedSpan(int n) {
    std::vector<std::uint32_t> s(static_cast<std::size_t>(n));
    std::uint32_t state = 7;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t r = Next(state);
        const int run = (i / 16) % 4;  // opaque, translucent, transparent, translucent
        const std::uint32_t a = run == 0 ? 255u : run == 2 ? 0u : (r >> 24);
        s[static_cast<std::size_t>(i)] = a << 24 | (r & 0x00FFFFFFu);
    }
    return s;
}

void BM_BlendSpan(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<std::uint32_t> s = MixedSpan(n);
    std::vector<std::uint32_t> d(static_cast<std::size_t>(n), 0xFF304050u);
    for (auto _ : state) {
        SoftRaster::BlendSpan(s.data(), d.data(), n, 255);
        SoftRaster::BlendSpan(s.data(), d.data(), n, 200);
        benchmark::DoNotOptimize(d.data());
    }
    state.SetItemsProcessed(state.iterations() * 2 * n);
}
BENCHMARK(BM_BlendSpan)->Arg(720);

void BM_BlendSpanTinted(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<std::uint32_t> s = MixedSpan(n);
    std::vector<std::uint32_t> d(static_cast<std::size_t>(n), 0xFF304050u);
    for (auto _ : state) {
        SoftRaster::BlendSpanTinted(s.data(), d.data(), n, 0xFFC08040u);
        SoftRaster::BlendSpanTinted(s.data(), d.data(), n, 0xB0F0A0FFu);
        benchmark::DoNotOptimize(d.data());
    }
    state.SetItemsProcessed(state.iterations() * 2 * n);
}
BENCHMARK(BM_BlendSpanTinted)->Arg(720);

// An opaque 300 x 160 card with a 4-pixel soft border, drawn white and faded.
void BM_BlendPicture(benchmark::State& state) {
    Screen screen;
    auto card = SoftEdged(300, 160, 4);
    const std::uint32_t color = state.range(0) ? 0xFFFFFFFFu : 0xC0FFFFFFu;
    for (auto _ : state) {
        SoftRaster::BlendPicture(screen.surface, *card, 90, 60, color, nullptr);
        benchmark::DoNotOptimize(screen.surface->pixels);
    }
    state.SetItemsProcessed(state.iterations() * 300 * 160);
}
BENCHMARK(BM_BlendPicture)->Arg(1)->Arg(0);

// A screen-sized picture growing past the screen (a scale being animated), redrawn only in a
// 48 x 32 region that changed.
void BM_BlendPictureScaledClipped(benchmark::State& state) {
    Screen screen;
    SoftRaster raster;
    auto picture = SoftEdged(kScreenW, kScreenH, 6);
    const PixelRect clip{400, 200, 448, 232};
    for (auto _ : state) {
        raster.BlendPictureScaled(screen.surface, *picture, -18.5f, -10.25f, kScreenW * 1.05f, kScreenH * 1.05f, 0xFFFFFFFFu, &clip);
        benchmark::DoNotOptimize(screen.surface->pixels);
    }
    state.SetItemsProcessed(state.iterations() * 48 * 32);
}
BENCHMARK(BM_BlendPictureScaledClipped);

// A 200 x 60 panel from a 48 x 48 nine-slice picture (16-pixel corners): nine upright patches,
// two triangles each, every one sampling its part of the picture pixel for pixel.
void BM_TriangleNineSlice(benchmark::State& state) {
    Screen screen;
    SoftRaster raster;
    auto picture = SoftEdged(48, 48, 5);
    const float x = 100.25f, y = 80.5f, w = 200, h = 60, k = 16;
    const float xs[4] = {x, x + k, x + w - k, x + w}, ys[4] = {y, y + k, y + h - k, y + h};
    const float us[4] = {0, k / 48, 1 - k / 48, 1};
    const PixelRect all{0, 0, kScreenW, kScreenH};
    const std::uint32_t color = state.range(0) ? 0xFFFFFFFFu : 0xE0FFD0A0u;
    for (auto _ : state) {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const SoftRaster::Vertex bl{xs[c], ys[r + 1], us[c], us[r + 1]}, tl{xs[c], ys[r], us[c], us[r]};
                const SoftRaster::Vertex tr{xs[c + 1], ys[r], us[c + 1], us[r]}, br{xs[c + 1], ys[r + 1], us[c + 1], us[r + 1]};
                raster.Triangle(screen.surface, bl, tl, tr, color, picture.get(), false, all);
                raster.Triangle(screen.surface, bl, tr, br, color, picture.get(), false, all);
            }
        benchmark::DoNotOptimize(screen.surface->pixels);
    }
    state.SetItemsProcessed(state.iterations() * 200 * 60);
}
BENCHMARK(BM_TriangleNineSlice)->Arg(1)->Arg(0);

// A 120 x 80 picture turned by 15 degrees and enlarged a little, filtered.
void BM_TriangleSmoothTurned(benchmark::State& state) {
    Screen screen;
    SoftRaster raster;
    auto picture = SoftEdged(120, 80, 3);
    const double turn = 15 * 3.14159265358979 / 180, c = std::cos(turn), s = std::sin(turn);
    const double cx = 360.3, cy = 200.7, hw = 66, hh = 44;
    auto corner = [&](double px, double py, float u, float v) {
        return SoftRaster::Vertex{static_cast<float>(cx + px * c - py * s), static_cast<float>(cy + px * s + py * c), u, v};
    };
    const SoftRaster::Vertex bl = corner(-hw, hh, 0, 1), tl = corner(-hw, -hh, 0, 0), tr = corner(hw, -hh, 1, 0),
                             br = corner(hw, hh, 1, 1);
    const PixelRect all{0, 0, kScreenW, kScreenH};
    for (auto _ : state) {
        raster.Triangle(screen.surface, bl, tl, tr, 0xFFFFFFFFu, picture.get(), true, all);
        raster.Triangle(screen.surface, bl, tr, br, 0xFFFFFFFFu, picture.get(), true, all);
        benchmark::DoNotOptimize(screen.surface->pixels);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(4 * hw * hh));
}
BENCHMARK(BM_TriangleSmoothTurned);

}  // namespace

BENCHMARK_MAIN();
