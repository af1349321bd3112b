#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/HeadlessRenderer.h"
#include "platform/render/RenderList.h"

namespace qm::test {

// An empty list for a w x h screen.
inline RenderList ScreenList(int w, int h) {
    RenderList list;
    list.width = w;
    list.height = h;
    return list;
}

// The texture that draws a picture.
inline RenderTexture PictureTexture(std::shared_ptr<RenderBitmap> picture) {
    RenderTexture t;
    t.kind = RenderTexture::Kind::Bitmap;
    t.bitmap = std::move(picture);
    return t;
}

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

// The first pixel where two renderers of one size differ, as text ("" when none).
inline std::string Difference(const HeadlessRenderer& a, const HeadlessRenderer& b) {
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.PixelAt(x, y) != b.PixelAt(x, y))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(a.PixelAt(x, y)) +
                       " instead of " + std::to_string(b.PixelAt(x, y));
    return "";
}

}  // namespace qm::test
