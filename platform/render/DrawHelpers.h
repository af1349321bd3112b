#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/RenderList.h"
#include "platform/render/SoftRaster.h"

struct SDL_Surface;

namespace qm {

class RenderBackend;

// Threads that each draw a part of a frame while the caller draws another: every helper has a
// software renderer and a RenderBackend of its own over the pixels of one surface (the pixels
// shared, the surface's clip its own), and draws only the regions given to it. The regions of
// a frame are disjoint, so no pixel is written by two threads; each helper keeps its own
// textures and kept pictures, which leave the same pixels as drawing without them. The
// helpers draw nothing but the lists they are given and wait, spinning a little first, in
// between; what they log is written out by the caller, helper by helper, once all are done.
class DrawHelpers {
public:
    explicit DrawHelpers(int count);
    ~DrawHelpers();
    DrawHelpers(const DrawHelpers&) = delete;
    DrawHelpers& operator=(const DrawHelpers&) = delete;

    int Count() const { return static_cast<int>(parts_.size()); }
    // Draws over the pixels of `surface` (ARGB8888) from now on; null: none.
    void Bind(SDL_Surface* surface);
    // Whether every helper has a renderer over a surface (else none draws anything).
    bool Bound() const;
    // Helper k draws `regions[k]` of the list (RenderBackend::Draw with `bounds`, `base` and
    // `baseCount`) while the caller runs `own`; returns when all are done.
    template <typename Own>
    void Draw(const RenderList& list, const std::vector<std::vector<PixelRect>>& regions, const std::vector<PixelRect>& bounds,
              const std::vector<std::uint32_t>* base, std::size_t baseCount, Own own) {
        Start(list, regions, bounds, base, baseCount);
        own();
        Wait();
    }

private:
    struct Part;
    void Start(const RenderList& list, const std::vector<std::vector<PixelRect>>& regions, const std::vector<PixelRect>& bounds,
               const std::vector<std::uint32_t>* base, std::size_t baseCount);
    void Wait();
    void Run(Part& part);
    void Unbind();
    std::vector<std::unique_ptr<Part>> parts_;
    struct Shared;
    std::unique_ptr<Shared> shared_;
};

}  // namespace qm
