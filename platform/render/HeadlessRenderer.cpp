#include "platform/render/HeadlessRenderer.h"

#include <SDL2/SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Signal.h"
#include "platform/render/HandOff.h"
#include "platform/render/ImageLibrary.h"
#include "platform/render/UIRuntime.h"

namespace qm {

struct HeadlessRenderer::Attachment {
    Subscription sub;
};

// The thread that draws the lists handed over, in the order given: a ring of kSlots lists,
// `queued` of them from `next` on waiting or being drawn. A slot is only written by the
// caller while it is not queued; `queued` and `stop` change through `handOff`.
struct HeadlessRenderer::DrawThread {
    static constexpr int kSlots = 3;
    std::array<RenderList, kSlots> lists;
    int next = 0;  // the slot drawn next (the drawing thread's)
    int free = 0;  // the slot filled next (the caller's)
    std::atomic<int> queued{0};
    std::atomic<bool> stop{false};
    HandOff handOff;
    LogHold log;
    std::thread thread;

    void Change(int by) {
        handOff.Change([&] { queued.fetch_add(by, std::memory_order_acq_rel); });
    }
};

namespace {
// A copy of a list into one kept from frame to frame (its storage reused).
void CopyList(const RenderList& from, RenderList& to) {
    to.width = from.width;
    to.height = from.height;
    to.clearColor = from.clearColor;
    to.batches.resize(from.batches.size());
    for (std::size_t i = 0; i < from.batches.size(); ++i) {
        const RenderBatch& b = from.batches[i];
        RenderBatch& c = to.batches[i];
        c.texture = b.texture;
        c.clip = b.clip;
        c.vertices.assign(b.vertices.begin(), b.vertices.end());
        c.indices.assign(b.indices.begin(), b.indices.end());
    }
}

// Whether drawing the list needs nothing but its pictures and colours.
bool SelfContained(const RenderList& list) {
    for (const RenderBatch& b : list.batches)
        if (b.texture.kind != RenderTexture::Kind::None && b.texture.kind != RenderTexture::Kind::Bitmap) return false;
    return true;
}
}  // namespace

HeadlessRenderer::HeadlessRenderer(int width, int height) { Create(width, height); }

HeadlessRenderer::~HeadlessRenderer() {
    SetDrawThread(false);
    Detach();
    Destroy();
    delete helpers_;
}

void HeadlessRenderer::SetHelpers(int count, long long fromPixels) {
    Finish();
    partedFrom_ = fromPixels;
    count = std::max(count, 0);
    if ((helpers_ ? helpers_->Count() : 0) == count) return;
    trial_ = HelperTrial();
    delete helpers_;
    helpers_ = count > 0 ? new DrawHelpers(count) : nullptr;
    if (helpers_ && backend_) helpers_->Bind(surface_, backend_);
}

bool HeadlessRenderer::Exact(const RenderList& list, std::size_t i) {
    if (exact_[i] == 2) exact_[i] = backend_->ClipExact(list.batches[i]) ? 1 : 0;
    return exact_[i] == 1;
}

void HeadlessRenderer::DrawRegions(const RenderList& list, const std::vector<PixelRect>& regions,
                                   const std::vector<std::uint32_t>* base, std::size_t baseCount) {
    auto area = [](const PixelRect& r) { return static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0); };
    long long total = 0;
    for (const PixelRect& r : regions) total += area(r);
    constexpr int kBandRows = 32;
    // Glyphs and image files are made from the fonts and files of one thread: a list with any
    // is drawn in one part.
    // Pictures replaced in the caches the helpers share are kept until no helper draws from
    // them: freed after every frame, whichever way it was drawn (frames alone may run long).
    if (!helpers_ || !helpers_->Bound() || total < partedFrom_ || !SelfContained(list)) {
        backend_->Draw(list, regions, bounds_, base, baseCount);
        backend_->DropRetired();
        return;
    }
    ++framesParted_;
    const bool with = !trials_ || trial_.WithHelpers();
    if (with) ++framesHelped_;
    const double start = Now();
    if (!with) {
        backend_->Draw(list, regions, bounds_, base, baseCount);
        backend_->DropRetired();
        const double end = Now();
        trial_.Drawn({end - start, total, false, 0, end, Waited(false)});
        return;
    }
    // Each band or whole region to the part with the fewest pixels so far: a few parts a
    // thread, taken by whichever thread comes first, so that a thread slow to start leaves
    // its share to the others.
    constexpr std::size_t kPartsAThread = 2;
    parts_.resize((static_cast<std::size_t>(helpers_->Count()) + 1) * kPartsAThread);
    for (auto& p : parts_) p.clear();
    std::vector<long long> load(parts_.size(), 0);
    auto give = [&](const PixelRect& r) {
        std::size_t k = 0;
        for (std::size_t j = 1; j < parts_.size(); ++j)
            if (load[j] < load[k]) k = j;
        load[k] += area(r);
        parts_[k].push_back(r);
    };
    for (const PixelRect& r : regions) {
        if (r.Empty()) continue;
        bool cut = r.y1 - r.y0 > kBandRows;
        for (std::size_t i = 0; cut && i < list.batches.size() && i < bounds_.size(); ++i)
            if (bounds_[i].Meets(r) && !Exact(list, i)) cut = false;
        if (!cut) {
            give(r);
            continue;
        }
        for (int y = r.y0; y < r.y1; y += kBandRows) give({r.x0, y, r.x1, std::min(y + kBandRows, r.y1)});
    }
    const double helpersWaited = trials_ ? Waited(true) : 0;
    const bool late = helpers_->Draw(list, parts_, bounds_, base, baseCount, *backend_, [this] { return Now(); });
    backend_->DropRetired();
    if (!trials_) return;
    const double end = Now();
    trial_.Drawn({end - start, total, late, Waited(true) - helpersWaited, end, Waited(false)});
}

double HeadlessRenderer::Waited(bool helpers) {
    if (coreWait_) return coreWait_(helpers);
    if (helpers) return helpers_ ? helpers_->Waited() : 0;
    // The thread that draws may change (SetDrawThread): the count is that thread's own.
    if (!drawerWait_ || drawerWaitOf_ != std::this_thread::get_id()) {
        drawerWait_ = std::make_unique<CoreWait>();
        drawerWaitOf_ = std::this_thread::get_id();
    }
    return drawerWait_->Seconds();
}

double HeadlessRenderer::Now() const {
    if (clock_) return clock_();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void HeadlessRenderer::SetHelperTrials(bool on) {
    Finish();
    trials_ = on;
    trial_ = HelperTrial();
}

void HeadlessRenderer::SetClock(std::function<double()> clock) {
    Finish();
    clock_ = std::move(clock);
}

void HeadlessRenderer::SetCoreWait(std::function<double(bool helpers)> waited) {
    Finish();
    coreWait_ = std::move(waited);
}

long long HeadlessRenderer::FramesParted() const {
    Finish();
    return framesParted_;
}

long long HeadlessRenderer::FramesHelped() const {
    Finish();
    return framesHelped_;
}

void HeadlessRenderer::SetDrawThread(bool on) {
    if (on == (thread_ != nullptr)) return;
    if (on) {
        drawerWait_.reset();  // the drawing thread's count is of the new thread
        thread_ = new DrawThread;
        thread_->thread = std::thread([this] { RunDrawThread(); });
        return;
    }
    Finish();
    thread_->handOff.Change([&] { thread_->stop = true; });
    thread_->thread.join();
    thread_->log.Release();
    delete thread_;
    thread_ = nullptr;
    drawerWait_.reset();
}

void HeadlessRenderer::RunDrawThread() {
    DrawThread& t = *thread_;
    t.log.Bind();
    for (;;) {
        t.handOff.Await([&] { return t.queued.load(std::memory_order_acquire) > 0 || t.stop; });
        if (t.queued.load(std::memory_order_acquire) == 0) break;  // stopped
        try {
            DrawNow(t.lists[static_cast<std::size_t>(t.next)]);
        } catch (const std::exception& e) {
            Log::Error(std::string("HEADLESS FRAME NOT DRAWN: ") + e.what());
        }
        t.next = (t.next + 1) % DrawThread::kSlots;
        t.Change(-1);
    }
    t.log.Unbind();
}

void HeadlessRenderer::Finish() const {
    if (!thread_) return;
    thread_->handOff.Await([&] { return thread_->queued.load(std::memory_order_acquire) == 0; });
    thread_->log.Release();
}

bool HeadlessRenderer::Ok() const {
    Finish();
    return backend_ != nullptr;
}

int HeadlessRenderer::Width() const {
    Finish();
    return width_;
}

int HeadlessRenderer::Height() const {
    Finish();
    return height_;
}

long long HeadlessRenderer::FramesDrawn() const {
    Finish();
    return frames_;
}

long long HeadlessRenderer::PixelsRedrawn() const {
    Finish();
    return pixelsRedrawn_;
}

void HeadlessRenderer::SetDirtyRegions(bool on) {
    Finish();
    dirtyRegions_ = on;
    last_.valid = false;
}

void HeadlessRenderer::Create(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    // The textures' own format: copies blend without converting pixels. The pixels are a
    // mapping of their own: page-aligned, zeroed by the system and mapped in as they are first
    // drawn (by the drawing thread when there is one), not cleared here on the caller's thread.
    const std::size_t pitch = static_cast<std::size_t>(width_) * 4;
    pixelBytes_ = pitch * static_cast<std::size_t>(height_);
    void* pixels = mmap(nullptr, pixelBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    pixels_ = pixels == MAP_FAILED ? nullptr : pixels;
    surface_ = pixels_ ? SDL_CreateRGBSurfaceWithFormatFrom(pixels_, width_, height_, 32, static_cast<int>(pitch),
                                                            SDL_PIXELFORMAT_ARGB8888)
                       : nullptr;
    if (!surface_) {
        Log::Error(std::string("HEADLESS SURFACE FAILED: ") + (pixels_ ? SDL_GetError() : std::strerror(errno)));
        if (pixels_) munmap(pixels_, pixelBytes_);
        pixels_ = nullptr;
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("SOFTWARE RENDERER FAILED: ") + SDL_GetError());
        return;
    }
    backend_ = new RenderBackend(renderer_, surface_);
    if (helpers_) helpers_->Bind(surface_, backend_);
}

void HeadlessRenderer::Destroy() {
    if (helpers_) helpers_->Bind(nullptr, nullptr);
    delete backend_;
    backend_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    if (pixels_) munmap(pixels_, pixelBytes_);  // the surface only borrowed them
    pixels_ = nullptr;
}

bool HeadlessRenderer::DrawnBatch::SameTexture(const RenderBatch& b) const {
    // A picture is never changed once handed out, so its id tells it (pictures made without
    // an id are never taken as the same).
    const RenderTexture& t = b.texture;
    const RenderBitmap* pic = t.bitmap.get();
    return t.kind == kind && t.smooth == smooth && t.face == face && t.pixelSize == pixelSize && t.codepoint == codepoint &&
           pic == bitmap && (!pic || (pic->id != 0 && pic->id == bitmapId)) && b.clip == clip && t.path == path;
}

bool HeadlessRenderer::DrawnBatch::Same(const RenderBatch& b) const {
    if (!SameTexture(b)) return false;
    if (b.vertices.size() != vertices.size() || b.indices.size() != indices.size()) return false;
    // Bit for bit: a vertex that reads the same draws the same.
    return std::memcmp(b.vertices.data(), vertices.data(), vertices.size() * sizeof(RenderVertex)) == 0 &&
           std::memcmp(b.indices.data(), indices.data(), indices.size() * sizeof(int)) == 0;
}

void HeadlessRenderer::DrawnBatch::Take(const RenderBatch& b, const PixelRect& r) {
    kind = b.texture.kind;
    smooth = b.texture.smooth;
    face = b.texture.face;
    pixelSize = b.texture.pixelSize;
    codepoint = b.texture.codepoint;
    path = b.texture.path;
    bitmap = b.texture.bitmap.get();
    bitmapId = bitmap ? bitmap->id : 0;
    clip = b.clip;
    vertices.assign(b.vertices.begin(), b.vertices.end());
    indices.assign(b.indices.begin(), b.indices.end());
    bounds = r;
}

void HeadlessRenderer::AddChangedQuads(const DrawnBatch& was, const RenderBatch& now, const PixelRect& nowBounds,
                                       std::vector<PixelRect>& dirty) const {
    auto add = [&](const PixelRect& r) {
        if (!r.Empty()) dirty.push_back(r);
    };
    // The same picture drawn as the same quads, some of them moved or recoloured: only those
    // quads' old and new places change. Quads of one batch are drawn in order like batches,
    // so a pixel outside them meets the same quads in the same order as before.
    const std::size_t nv = now.vertices.size();
    bool quads = was.SameTexture(now) && nv == was.vertices.size() && nv % 4 == 0 && now.indices.size() == nv / 4 * 6 &&
                 std::memcmp(now.indices.data(), was.indices.data(), now.indices.size() * sizeof(int)) == 0;
    for (std::size_t k = 0; quads && k < now.indices.size(); k += 6) {
        const int q = static_cast<int>(k / 6 * 4);
        const int* ix = &now.indices[k];
        quads = ix[0] == q && ix[1] == q + 1 && ix[2] == q + 2 && ix[3] == q && ix[4] == q + 2 && ix[5] == q + 3;
    }
    if (!quads && now.texture.kind == RenderTexture::Kind::None && was.SameTexture(now) && now.indices.size() == was.indices.size() &&
        std::memcmp(now.indices.data(), was.indices.data(), now.indices.size() * sizeof(int)) == 0) {
        RenderBackend::AddChangedFlat(was.vertices, now.vertices, now.indices, now.clip, width_, height_, dirty);
        return;
    }
    if (!quads) {
        add(was.bounds), add(nowBounds);
        return;
    }
    for (std::size_t q = 0; q < nv; q += 4) {
        if (std::memcmp(&now.vertices[q], &was.vertices[q], 4 * sizeof(RenderVertex)) == 0) continue;
        add(RenderBackend::Bounds(&was.vertices[q], 4, was.clip, width_, height_));
        add(RenderBackend::Bounds(&now.vertices[q], 4, now.clip, width_, height_));
    }
}

std::vector<PixelRect> HeadlessRenderer::DirtyRegions(const RenderList& list) {
    const PixelRect screen{0, 0, width_, height_};
    bounds_.resize(list.batches.size());
    for (std::size_t i = 0; i < list.batches.size(); ++i) bounds_[i] = RenderBackend::Bounds(list.batches[i], width_, height_);
    std::vector<PixelRect> dirty;
    exact_.assign(list.batches.size(), 2);
    const bool full = !dirtyRegions_ || !last_.valid || last_.width != width_ || last_.height != height_ ||
                      !(last_.clearColor == list.clearColor);
    changed_.assign(list.batches.size(), 1);
    matched_.assign(list.batches.size(), 0);
    if (full) {
        dirty.push_back(screen);
        return dirty;
    } else {
        auto add = [&](const PixelRect& r) {
            if (!r.Empty()) dirty.push_back(r);
        };
        // The batches matched in order with the ones shown (a few may have come or gone in
        // between); the bounds of every batch not matched, old or new, are dirty. A pixel
        // outside them meets the same batches in the same order as before.
        const std::size_t n = list.batches.size(), m = last_.batches.size();
        constexpr std::size_t kLookAhead = 16;
        std::size_t i = 0, j = 0;
        while (i < n && j < m) {
            if (last_.batches[j].Same(list.batches[i])) {
                changed_[i] = 0;
                matched_[i] = j;
                exact_[i] = last_.batches[j].exact;  // the same batch: the same answer
                ++i, ++j;
                continue;
            }
            std::size_t skipOld = 0, skipNew = 0;
            for (std::size_t k = 1; k <= kLookAhead && !skipOld && !skipNew; ++k) {
                if (j + k < m && last_.batches[j + k].Same(list.batches[i])) skipOld = k;
                else if (i + k < n && last_.batches[j].Same(list.batches[i + k])) skipNew = k;
            }
            if (skipOld) {
                for (std::size_t k = 0; k < skipOld; ++k) add(last_.batches[j + k].bounds);
                j += skipOld;
            } else if (skipNew) {
                for (std::size_t k = 0; k < skipNew; ++k) add(bounds_[i + k]);
                i += skipNew;
            } else {
                AddChangedQuads(last_.batches[j], list.batches[i], bounds_[i], dirty);
                ++i, ++j;
            }
        }
        for (; j < m; ++j) add(last_.batches[j].bounds);
        for (; i < n; ++i) add(bounds_[i]);
    }
    // Disjoint rectangles, band by band of the screen: in each band the columns the dirty
    // boxes cover (gaps of a few pixels closed), bands alike joined.
    constexpr int kBand = 16, kGap = 8;
    // The dirty boxes that meet each band, found once.
    const int bandCount = (height_ + kBand - 1) / kBand;
    if (inBand_.size() < static_cast<std::size_t>(bandCount)) inBand_.resize(static_cast<std::size_t>(bandCount));
    for (int b = 0; b < bandCount; ++b) inBand_[static_cast<std::size_t>(b)].clear();
    for (std::size_t k = 0; k < dirty.size(); ++k) {
        const PixelRect& r = dirty[k];
        const int first = std::max(r.y0, 0) / kBand, last = std::min(r.y1 - 1, height_ - 1) / kBand;
        for (int b = first; b <= last; ++b) inBand_[static_cast<std::size_t>(b)].push_back(static_cast<int>(k));
    }
    std::vector<PixelRect> bands;
    std::vector<std::pair<int, int>> spans;
    for (int y = 0, bi = 0; y < height_; y += kBand, ++bi) {
        const PixelRect band{0, y, width_, std::min(y + kBand, height_)};
        spans.clear();
        for (int k : inBand_[static_cast<std::size_t>(bi)]) spans.emplace_back(dirty[static_cast<std::size_t>(k)].x0, dirty[static_cast<std::size_t>(k)].x1);
        std::sort(spans.begin(), spans.end());
        std::size_t firstOfBand = bands.size();
        for (std::size_t k = 0; k < spans.size();) {
            int x0 = spans[k].first, x1 = spans[k].second;
            for (++k; k < spans.size() && spans[k].first <= x1 + kGap; ++k) x1 = std::max(x1, spans[k].second);
            bands.push_back({x0, band.y0, x1, band.y1});
        }
        // A band whose spans are those of the band above continues its rectangles.
        std::size_t count = bands.size() - firstOfBand;
        if (count > 0 && firstOfBand >= count) {
            bool alike = true;
            for (std::size_t k = 0; k < count && alike; ++k) {
                const PixelRect& up = bands[firstOfBand - count + k];
                const PixelRect& now = bands[firstOfBand + k];
                alike = up.x0 == now.x0 && up.x1 == now.x1 && up.y1 == now.y0;
            }
            if (alike) {
                for (std::size_t k = 0; k < count; ++k) bands[firstOfBand - count + k].y1 = bands[firstOfBand + k].y1;
                bands.resize(firstOfBand);
            }
        }
    }
    // Each rectangle cut down to the dirty boxes' rows.
    for (PixelRect& b : bands) {
        int top = b.y1, bottom = b.y0;
        for (int bi = b.y0 / kBand; bi <= (b.y1 - 1) / kBand; ++bi)
            for (int k : inBand_[static_cast<std::size_t>(bi)]) {
                const PixelRect& r = dirty[static_cast<std::size_t>(k)];
                if (r.Meets(b)) top = std::min(top, std::max(r.y0, b.y0)), bottom = std::max(bottom, std::min(r.y1, b.y1));
            }
        b.y0 = top, b.y1 = bottom;
    }
    dirty.swap(bands);
    // A rectangle that cuts a batch the renderer may draw otherwise under a clip takes the
    // whole batch in (and overlapping rectangles merge, too many become one).
    for (bool grown = true; grown && !dirty.empty();) {
        grown = false;
        if (dirty.size() > 64) {
            PixelRect all = dirty[0];
            for (const PixelRect& r : dirty)
                all = {std::min(all.x0, r.x0), std::min(all.y0, r.y0), std::max(all.x1, r.x1), std::max(all.y1, r.y1)};
            dirty.assign(1, all);
        }
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t a = 0; a < dirty.size() && !merged; ++a)
                for (std::size_t b = a + 1; b < dirty.size() && !merged; ++b)
                    if (dirty[a].Meets(dirty[b])) {
                        const PixelRect& o = dirty[b];
                        dirty[a] = {std::min(dirty[a].x0, o.x0), std::min(dirty[a].y0, o.y0), std::max(dirty[a].x1, o.x1),
                                    std::max(dirty[a].y1, o.y1)};
                        dirty.erase(dirty.begin() + static_cast<std::ptrdiff_t>(b));
                        merged = true;
                    }
        }
        for (std::size_t i = 0; i < list.batches.size(); ++i) {
            const PixelRect& bb = bounds_[i];
            if (bb.Empty()) continue;
            for (PixelRect& r : dirty) {
                if (!r.Meets(bb) || r.Holds(bb)) continue;
                if (Exact(list, i)) break;
                r = {std::min(r.x0, bb.x0), std::min(r.y0, bb.y0), std::max(r.x1, bb.x1), std::max(r.y1, bb.y1)};
                grown = true;
            }
        }
    }
    return dirty;
}

void HeadlessRenderer::Draw(const RenderList& list) {
    if (!thread_) {
        DrawNow(list);
        return;
    }
    DrawThread& t = *thread_;
    if (!SelfContained(list)) {
        Finish();
        DrawNow(list);
        return;
    }
    t.handOff.Await([&] { return t.queued.load(std::memory_order_acquire) < DrawThread::kSlots; });
    CopyList(list, t.lists[static_cast<std::size_t>(t.free)]);
    t.free = (t.free + 1) % DrawThread::kSlots;
    t.Change(1);
}

void HeadlessRenderer::DrawNow(const RenderList& list) {
    if (list.width > 0 && list.height > 0 && (list.width != width_ || list.height != height_)) {
        Destroy();
        Create(list.width, list.height);
        last_.valid = false;
    }
    if (!backend_) return;
    const std::vector<PixelRect> regions = DirtyRegions(list);
    const bool whole = regions.size() == 1 && regions[0] == PixelRect{0, 0, width_, height_};
    // The bottom batches that are the last frame's, unchanged and in place.
    std::size_t prefix = 0;
    while (prefix < list.batches.size() && !changed_[prefix] && matched_[prefix] == prefix) ++prefix;
    if (prefix < baseCount_) {
        // Something under the kept pixels changed: they go, a screen's worth of memory given
        // back until the next fade.
        baseCount_ = 0;
        std::vector<std::uint32_t>().swap(base_);
    }
    if (baseCount_ > 0) {
        DrawRegions(list, regions, &base_, baseCount_);
    } else if (whole && prefix > 0 && prefix == lastPrefix_) {
        // The whole screen changes above the same unchanged batches a second frame running:
        // keep what those leave, then draw the rest.
        backend_->DrawRange(list, 0, prefix);
        SDL_RenderFlush(renderer_);
        base_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
        for (int y = 0; y < height_; ++y)
            std::memcpy(base_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_),
                        static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch, static_cast<std::size_t>(width_) * 4);
        baseCount_ = prefix;
        backend_->DrawRange(list, prefix, list.batches.size());
    } else if (whole && !dirtyRegions_) {
        backend_->Draw(list);
    } else {
        DrawRegions(list, regions, nullptr, 0);
    }
    lastPrefix_ = prefix;
    SDL_RenderFlush(renderer_);
    pixelsRedrawn_ = 0;
    for (const PixelRect& r : regions) pixelsRedrawn_ += static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0);
    // Keep what the surface now shows; batches that did not change are already kept.
    last_.valid = true;
    last_.width = width_;
    last_.height = height_;
    last_.clearColor = list.clearColor;
    std::vector<DrawnBatch>& next = spare_;
    next.resize(list.batches.size());
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        if (changed_[i]) next[i].Take(list.batches[i], bounds_[i]);
        else std::swap(next[i], last_.batches[matched_[i]]), next[i].bounds = bounds_[i];
        next[i].exact = exact_[i];
    }
    std::swap(last_.batches, next);
    ++frames_;
}

namespace {
HeadlessRenderer* attached = nullptr;
}  // namespace

void HeadlessRenderer::Attach() {
    if (attachment_) return;
    attachment_ = new Attachment{UIRuntime::AddRenderTarget([this](const RenderList& l) { Draw(l); })};
    attached = this;
}

void HeadlessRenderer::Detach() {
    delete attachment_;
    attachment_ = nullptr;
    if (attached == this) attached = nullptr;
}

HeadlessRenderer* HeadlessRenderer::Attached() { return attached; }

bool HeadlessRenderer::SavePng(const std::string& path) const {
    Finish();
    if (!surface_) return false;
    const ImageLibrary& images = ImageLibrary::Get();
    if (!images.Usable()) {
        Log::Error("SCREENSHOT NOT WRITTEN: " + path + ": " + images.Failure());
        return false;
    }
    if (images.savePNG(surface_, path.c_str()) != 0) {
        Log::Error("SCREENSHOT NOT WRITTEN: " + path + ": " + SDL_GetError());
        return false;
    }
    return true;
}

std::uint32_t HeadlessRenderer::PixelAt(int x, int y) const {
    Finish();
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const Uint8* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
    return (argb << 8) | (argb >> 24);
}

}  // namespace qm
