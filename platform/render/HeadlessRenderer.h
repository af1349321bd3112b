#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/CoreWait.h"
#include "platform/render/DrawHelpers.h"
#include "platform/render/HelperTrial.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderList.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace qm {

// Draws frames into an in-memory surface with SDL's software renderer: no display and no
// video driver needed. While attached it draws every frame's list.
class HeadlessRenderer {
public:
    HeadlessRenderer(int width, int height);
    ~HeadlessRenderer();
    HeadlessRenderer(const HeadlessRenderer&) = delete;
    HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

    bool Ok() const;
    int Width() const;
    int Height() const;
    // Resizes the surface when the list's size differs, then draws.
    void Draw(const RenderList& list);
    // Draws on a thread of its own from now on (off, the default: on the caller's). Draw then
    // keeps a copy of the list and returns while that thread draws it, so that the caller
    // makes its next frame meanwhile; the next Draw, and everything below that reads the
    // surface, first waits for it. Only lists of pictures and flat colours go there: glyphs
    // and image files need the fonts and files of the caller's thread, so a list with any is
    // drawn by the caller, after the frame before. Nothing but drawing runs on that thread;
    // the lines it logs are written out in order when the caller next waits.
    void SetDrawThread(bool on);
    // Waits until every list handed over is drawn.
    void Finish() const;
    // Draws the regions of a change of at least `fromPixels` pixels in parts at once from now
    // on: `count` threads of their own draw parts beside the drawing thread (0, the default:
    // it draws all). Regions are cut into bands of rows where every batch in them leaves the
    // same pixels under any clip; each part is drawn by whichever thread takes it first. Lists
    // with glyphs or image files are drawn in one part. The pixels are those of drawing it all
    // at once. While trials are on (the default), such a frame is drawn with the helpers only
    // while they draw faster than the drawing thread alone (HelperTrial, the frames timed
    // by the clock); off, every one is.
    void SetHelpers(int count, long long fromPixels = kPartedFrom);
    void SetHelperTrials(bool on);
    // The clock, in seconds, that frames drawn in parts are timed by, for the trials and for
    // helpers that come late (the steady clock unless set; null sets it back). Read on the
    // drawing thread, from the moment such a frame is counted (FramesParted, FramesHelped).
    void SetClock(std::function<double()> clock);
    // What the trials read of how long the threads drawing waited for a core, in seconds all
    // told: the drawing thread's (`helpers` false) and its helpers' together (true): the
    // kernel's count (CoreWait) unless set; null sets it back. Read as the clock is.
    void SetCoreWait(std::function<double(bool helpers)> waited);
    // Frames that were large enough to be drawn in parts, and those of them drawn with the
    // helpers.
    long long FramesParted() const;
    long long FramesHelped() const;
    // Below this many pixels a frame is drawn in one part: handing parts over would cost about
    // what it spares.
    static constexpr long long kPartedFrom = 24000;
    // Draws each frame from now on.
    void Attach();
    void Detach();
    // The renderer attached last that still draws the frames, null when none.
    static HeadlessRenderer* Attached();
    bool SavePng(const std::string& path) const;
    // Pixel at (x, y), origin top-left, as 0xRRGGBBAA.
    std::uint32_t PixelAt(int x, int y) const;
    long long FramesDrawn() const;
    // Redraws only where the list differs from the last one drawn (on by default): the pixels
    // are the same as a full redraw's.
    void SetDirtyRegions(bool on);
    // Pixels redrawn by the last Draw.
    long long PixelsRedrawn() const;

private:
    void DrawNow(const RenderList& list);
    // The regions of a frame, in parts when there are helpers and enough to draw.
    void DrawRegions(const RenderList& list, const std::vector<PixelRect>& regions, const std::vector<std::uint32_t>* base,
                     std::size_t baseCount);
    // Whether batch i of the list leaves the same pixels under any clip (DirtyRegions sizes
    // the answers for the list; each is asked once, or kept from the batch it matches).
    bool Exact(const RenderList& list, std::size_t i);
    void Create(int width, int height);
    void Destroy();
    int width_ = 0, height_ = 0;
    SDL_Surface* surface_ = nullptr;
    void* pixels_ = nullptr;  // the surface's pixels, which it does not own
    std::size_t pixelBytes_ = 0;
    SDL_Renderer* renderer_ = nullptr;
    RenderBackend* backend_ = nullptr;
    long long frames_ = 0;
    // What the surface shows: the last list drawn, batch by batch, with each one's bounds.
    struct DrawnBatch {
        RenderTexture::Kind kind = RenderTexture::Kind::None;
        bool smooth = false;
        int face = 0, pixelSize = 0;
        char32_t codepoint = 0;
        std::string path;
        const RenderBitmap* bitmap = nullptr;
        std::uint64_t bitmapId = 0;
        ClipRect clip;
        std::vector<RenderVertex> vertices;
        std::vector<int> indices;
        PixelRect bounds;
        char exact = 2;  // Exact's answer when asked, else 2
        bool Same(const RenderBatch& b) const;
        // The same picture (or none) under the same clip; the vertices may differ.
        bool SameTexture(const RenderBatch& b) const;
        void Take(const RenderBatch& b, const PixelRect& r);
    };
    struct Drawn {
        bool valid = false;
        int width = 0, height = 0;
        Color clearColor;
        std::vector<DrawnBatch> batches;
    };
    // The regions where `list` differs from what the surface shows.
    std::vector<PixelRect> DirtyRegions(const RenderList& list);
    // Adds where a batch drawn in place of `was` changes the picture: the quads that differ
    // when both draw the same picture as the same quads, the quads and triangles that draw
    // other pixels when both are of one flat colour with the same indices, else both
    // batches' bounds.
    void AddChangedQuads(const DrawnBatch& was, const RenderBatch& now, const PixelRect& nowBounds,
                         std::vector<PixelRect>& dirty) const;
    bool dirtyRegions_ = true;
    Drawn last_;
    std::vector<PixelRect> bounds_;
    std::vector<char> changed_;  // by batch: differs from the one the surface shows
    std::vector<char> exact_;    // by batch: Exact's answer, 2 when not asked yet
    std::vector<std::size_t> matched_;  // by batch not changed: the one shown it matches
    std::vector<DrawnBatch> spare_;
    std::vector<std::vector<int>> inBand_;  // by band of rows: the dirty boxes that meet it
    long long pixelsRedrawn_ = 0;
    // The pixels the first baseCount_ batches leave (a full redraw stopped there), kept while
    // those batches stay as they were: when only the batches above them change over the whole
    // screen frame after frame (a fade), each frame starts from these instead of drawing
    // everything below again.
    std::vector<std::uint32_t> base_;
    std::size_t baseCount_ = 0;
    std::size_t lastPrefix_ = 0;  // batches at the bottom of the last frame that did not change
    struct Attachment;
    Attachment* attachment_ = nullptr;
    struct DrawThread;
    DrawThread* thread_ = nullptr;
    DrawHelpers* helpers_ = nullptr;
    long long partedFrom_ = kPartedFrom;
    std::vector<std::vector<PixelRect>> parts_;  // the regions of each part of a frame
    bool trials_ = true;
    HelperTrial trial_;
    std::function<double()> clock_;
    std::function<double(bool)> coreWait_;
    // The drawing thread's wait for a core as the kernel counts it, of the thread it was made on.
    std::unique_ptr<CoreWait> drawerWait_;
    std::thread::id drawerWaitOf_;
    long long framesParted_ = 0, framesHelped_ = 0;
    void RunDrawThread();
    double Now() const;
    double Waited(bool helpers);
};

}  // namespace qm
