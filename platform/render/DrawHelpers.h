#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/render/RenderList.h"
#include "platform/render/SoftRaster.h"

struct SDL_Surface;

namespace qm {

class RenderBackend;

// Threads that draw parts of a frame beside the caller: every helper has a software renderer
// and a RenderBackend of its own over the pixels of one surface (the pixels shared, the
// surface's clip its own). The parts of a frame are disjoint, so no pixel is written by two
// threads. Each part is taken by whichever thread comes for it first, the caller among them:
// a helper that is slow to wake (the machine's cores busy) leaves its parts to the others, and
// the caller waits only for parts already begun. Each helper keeps its own textures; the
// pictures it samples at another size, tints or premultiplies are kept once, in the caller's
// backend (they leave the same pixels as drawing without them). The helpers draw nothing but
// the lists they are given and wait, spinning a little first, in between; what they log is
// written out by the caller, helper by helper, once all are done.
class DrawHelpers {
public:
    explicit DrawHelpers(int count);
    ~DrawHelpers();
    DrawHelpers(const DrawHelpers&) = delete;
    DrawHelpers& operator=(const DrawHelpers&) = delete;

    int Count() const { return static_cast<int>(parts_.size()); }
    // Draws over the pixels of `surface` (ARGB8888) from now on, keeping pictures in the caches
    // of `owner` (the caller's backend, which must outlive the binding); null: none.
    void Bind(SDL_Surface* surface, RenderBackend* owner);
    // Whether every helper has a renderer over a surface (else none draws anything).
    bool Bound() const;
    // Seconds the helpers have waited for a core since they started, all together (CoreWait;
    // a helper counts from when it first runs).
    double Waited() const;
    // Draws the parts of the list (each with RenderBackend::Draw, `bounds`, `base` and
    // `baseCount`) on the helpers and, with `own`, on the caller's thread; returns when all are
    // drawn: whether the caller then waited longer for the helpers than it drew itself (they
    // were late: not scheduled, or taken from their parts), timed by `clock` (seconds).
    bool Draw(const RenderList& list, const std::vector<std::vector<PixelRect>>& parts, const std::vector<PixelRect>& bounds,
              const std::vector<std::uint32_t>* base, std::size_t baseCount, RenderBackend& own,
              const std::function<double()>& clock);

private:
    struct Part;
    // Takes and draws parts of frame `frame` with `backend` until none is left.
    void TakeParts(long long frame, RenderBackend* backend);
    void Run(Part& part);
    void Unbind();
    std::vector<std::unique_ptr<Part>> parts_;
    struct Shared;
    std::unique_ptr<Shared> shared_;
};

}  // namespace qm
