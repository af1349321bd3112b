#pragma once
#include <SDL2/SDL.h>

#include <cstdint>

namespace qm::test {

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
