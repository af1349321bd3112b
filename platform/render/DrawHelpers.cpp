#include "platform/render/DrawHelpers.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <exception>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/render/CoreWait.h"
#include "platform/render/HandOff.h"
#include "platform/render/RenderBackend.h"

namespace qm {

// The frame being drawn: set by the caller before `frame` moves on, read by the threads that
// take its parts until the last is drawn.
struct DrawHelpers::Shared {
    const RenderList* list = nullptr;
    const std::vector<std::vector<PixelRect>>* parts = nullptr;
    const std::vector<PixelRect>* bounds = nullptr;
    const std::vector<std::uint32_t>* base = nullptr;
    std::size_t baseCount = 0;
    std::atomic<long long> frame{0};
    // The next part to take and the frame it is of: (frame mod 2^32) << 32 | part. A thread
    // takes part k by moving it on from k, so a thread still looking at an earlier frame
    // takes nothing of a later one.
    std::atomic<std::uint64_t> next{0};
    std::atomic<std::uint32_t> count{0};  // parts of the frame
    std::atomic<std::size_t> left{0};     // parts not drawn yet
    std::atomic<bool> stop{false};
    HandOff handOff;  // what the others wait on changes only through it
};

struct DrawHelpers::Part {
    int index = 0;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<RenderBackend> backend;
    LogHold log;
    std::atomic<const CoreWait*> wait{nullptr};  // set by the helper's thread when it starts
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

void DrawHelpers::Bind(SDL_Surface* surface, RenderBackend* owner) {
    Unbind();
    if (!surface || !owner) return;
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
        part->backend->ShareCaches(owner);
    }
}

bool DrawHelpers::Bound() const {
    for (const auto& part : parts_)
        if (!part->backend) return false;
    return !parts_.empty();
}

bool DrawHelpers::Draw(const RenderList& list, const std::vector<std::vector<PixelRect>>& parts,
                       const std::vector<PixelRect>& bounds, const std::vector<std::uint32_t>* base, std::size_t baseCount,
                       RenderBackend& own, const std::function<double()>& clock) {
    Shared& s = *shared_;
    s.list = &list;
    s.parts = &parts;
    s.bounds = &bounds;
    s.base = base;
    s.baseCount = baseCount;
    const long long frame = s.frame.load() + 1;
    s.count.store(static_cast<std::uint32_t>(parts.size()));
    s.left.store(parts.size());
    s.next.store(static_cast<std::uint64_t>(frame) << 32);
    s.handOff.Change([&] { s.frame.store(frame); });
    const double start = clock();
    TakeParts(frame, &own);
    const double drawn = clock();
    s.handOff.Await([&] { return s.left.load() == 0; });
    for (auto& part : parts_) part->log.Release();
    return clock() - drawn > drawn - start;
}

void DrawHelpers::TakeParts(long long frame, RenderBackend* backend) {
    Shared& s = *shared_;
    const std::uint64_t tag = static_cast<std::uint64_t>(frame) << 32;
    for (;;) {
        std::uint64_t next = s.next.load();
        if ((next & ~0xFFFFFFFFull) != tag) return;  // the frame is over
        const std::uint32_t k = static_cast<std::uint32_t>(next);
        if (k >= s.count.load()) return;
        if (!s.next.compare_exchange_weak(next, next + 1)) continue;
        // Part k is this thread's: the frame cannot end before it is drawn.
        const std::vector<PixelRect>& regions = (*s.parts)[k];
        if (!regions.empty()) {
            try {
                backend->Draw(*s.list, regions, *s.bounds, s.base, s.baseCount);
            } catch (const std::exception& e) {
                Log::Error(std::string("HEADLESS FRAME PART NOT DRAWN: ") + e.what());
            }
        }
        if (s.left.fetch_sub(1) == 1) s.handOff.Change([] {});
    }
}

double DrawHelpers::Waited() const {
    double seconds = 0;
    for (const auto& part : parts_)
        if (const CoreWait* wait = part->wait.load(std::memory_order_acquire)) seconds += wait->Seconds();
    return seconds;
}

void DrawHelpers::Run(Part& part) {
    Shared& s = *shared_;
    part.log.Bind();
    const CoreWait wait;
    part.wait.store(&wait, std::memory_order_release);
    long long seen = 0;
    for (;;) {
        s.handOff.Await([&] { return s.frame.load(std::memory_order_acquire) != seen || s.stop.load(std::memory_order_acquire); });
        if (s.stop.load(std::memory_order_acquire)) break;
        seen = s.frame.load(std::memory_order_acquire);
        if (part.backend) TakeParts(seen, part.backend.get());
    }
    part.wait.store(nullptr, std::memory_order_release);
    part.log.Unbind();
}

}  // namespace qm
