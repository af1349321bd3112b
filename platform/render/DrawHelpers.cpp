#include "platform/render/DrawHelpers.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <exception>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/render/HandOff.h"
#include "platform/render/RenderBackend.h"

namespace qm {

// The frame being drawn: set by the caller before `frame` moves on, read by the helpers until
// each has counted itself off in `left`.
struct DrawHelpers::Shared {
    const RenderList* list = nullptr;
    const std::vector<std::vector<PixelRect>>* regions = nullptr;
    const std::vector<PixelRect>* bounds = nullptr;
    const std::vector<std::uint32_t>* base = nullptr;
    std::size_t baseCount = 0;
    std::atomic<long long> frame{0};
    std::atomic<int> left{0};
    std::atomic<bool> stop{false};
    HandOff handOff;  // what the others wait on changes only through it
};

struct DrawHelpers::Part {
    int index = 0;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<RenderBackend> backend;
    LogHold log;
    std::thread thread;
};

DrawHelpers::DrawHelpers(int count) : shared_(std::make_unique<Shared>()) {
    for (int k = 0; k < count; ++k) {
        auto part = std::make_unique<Part>();
        part->index = k;
        parts_.push_back(std::move(part));
    }
    for (auto& part : parts_) part->thread = std::thread([this, p = part.get()] { Run(*p); });
}

DrawHelpers::~DrawHelpers() {
    shared_->handOff.Change([&] { shared_->stop = true; });
    for (auto& part : parts_) part->thread.join();
    for (auto& part : parts_) part->log.Release();
    Unbind();
}

void DrawHelpers::Unbind() {
    for (auto& part : parts_) {
        part->backend.reset();
        if (part->renderer) SDL_DestroyRenderer(part->renderer);
        if (part->surface) SDL_FreeSurface(part->surface);
        part->renderer = nullptr;
        part->surface = nullptr;
    }
}

void DrawHelpers::Bind(SDL_Surface* surface) {
    Unbind();
    if (!surface) return;
    for (auto& part : parts_) {
        part->surface = SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32, surface->pitch,
                                                           SDL_PIXELFORMAT_ARGB8888);
        if (part->surface) part->renderer = SDL_CreateSoftwareRenderer(part->surface);
        if (!part->renderer) {
            Log::Error(std::string("DRAW HELPER FAILED: ") + SDL_GetError());
            Unbind();
            return;
        }
        part->backend = std::make_unique<RenderBackend>(part->renderer, part->surface);
    }
}

bool DrawHelpers::Bound() const {
    for (const auto& part : parts_)
        if (!part->backend) return false;
    return !parts_.empty();
}

void DrawHelpers::Start(const RenderList& list, const std::vector<std::vector<PixelRect>>& regions,
                        const std::vector<PixelRect>& bounds, const std::vector<std::uint32_t>* base, std::size_t baseCount) {
    Shared& s = *shared_;
    s.list = &list;
    s.regions = &regions;
    s.bounds = &bounds;
    s.base = base;
    s.baseCount = baseCount;
    s.handOff.Change([&] {
        s.left.store(Count(), std::memory_order_release);
        s.frame.fetch_add(1, std::memory_order_acq_rel);
    });
}

void DrawHelpers::Wait() {
    Shared& s = *shared_;
    s.handOff.Await([&] { return s.left.load(std::memory_order_acquire) == 0; });
    for (auto& part : parts_) part->log.Release();
}

void DrawHelpers::Run(Part& part) {
    Shared& s = *shared_;
    part.log.Bind();
    long long seen = 0;
    for (;;) {
        s.handOff.Await([&] { return s.frame.load(std::memory_order_acquire) != seen || s.stop.load(std::memory_order_acquire); });
        if (s.stop.load(std::memory_order_acquire)) break;
        seen = s.frame.load(std::memory_order_acquire);
        const auto k = static_cast<std::size_t>(part.index);
        if (part.backend && k < s.regions->size() && !(*s.regions)[k].empty()) {
            try {
                part.backend->Draw(*s.list, (*s.regions)[k], *s.bounds, s.base, s.baseCount);
            } catch (const std::exception& e) {
                Log::Error(std::string("HEADLESS FRAME PART NOT DRAWN: ") + e.what());
            }
        }
        s.handOff.Change([&] { s.left.fetch_sub(1, std::memory_order_acq_rel); });
    }
    part.log.Unbind();
}

}  // namespace qm
