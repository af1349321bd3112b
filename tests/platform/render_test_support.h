#pragma once
#include <SDL2/SDL.h>

#include <cstdint>

#include "platform/render/RenderList.h"

namespace qm::test {

// The whole picture (or a flat colour) on an upright quad at (x, y), w x h pixels, in colour
// c, as widgets draw one: bottom-left, top-left, top-right, bottom-right.
inline void UprightQuad(RenderBatch& b, float x, float y, float w, float h, Color c) {
    const int base = static_cast<int>(b.vertices.size());
    b.vertices.push_back({x, y + h, 0, 1, c});
    b.vertices.push_back({x, y, 0, 0, c});
    b.vertices.push_back({x + w, y, 1, 0, c});
    b.vertices.push_back({x + w, y + h, 1, 1, c});
    for (int i : {0, 1, 2, 0, 2, 3}) b.indices.push_back(base + i);
}

// An ARGB8888 surface of w x h pixels with SDL's software renderer drawing into it, for tests
// that draw with a RenderBackend of their own.
struct SoftwareCanvas {
    SoftwareCanvas(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
    ~SoftwareCanvas() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;
    // Pixel (x, y) as ARGB.
    std::uint32_t At(int x, int y) const {
        return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

}  // namespace qm::test
