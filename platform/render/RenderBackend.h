#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/RenderList.h"
#include "platform/render/SoftRaster.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Vertex;

namespace qm {

// Draws a RenderList with an SDL renderer (software or a window's), caching the textures of
// glyphs and images it has met.
class RenderBackend {
public:
    // `target`: the ARGB8888 surface that a software renderer draws into, if any; pictures
    // and triangles of one colour are then drawn into it directly (SoftRaster), after what the
    // renderer has queued.
    explicit RenderBackend(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // Clears to the list's colour and draws every batch (no present).
    void Draw(const RenderList& list);
    // Redraws only the pixels of `regions` (disjoint): each is cleared to the list's colour,
    // then the batches whose `bounds` meet it are drawn clipped to it, in order. Without a
    // target surface, draws everything.
    // `base`, when given: the surface's pixels as the list's first `baseCount` batches alone
    // leave them (a full redraw of those, stopped there); each region then starts from them
    // instead of drawing those batches again.
    void Draw(const RenderList& list, const std::vector<PixelRect>& regions, const std::vector<PixelRect>& bounds,
              const std::vector<std::uint32_t>* base = nullptr, std::size_t baseCount = 0);
    // Draws batches [from, to) over the whole surface, clearing it first when from is 0 (a full
    // redraw in steps; no present).
    void DrawRange(const RenderList& list, std::size_t from, std::size_t to);
    // The screen pixels a batch may touch (inside its clip), empty when it draws nothing.
    static PixelRect Bounds(const RenderBatch& b, int width, int height);
    // The same for some vertices drawn under `clip`.
    static PixelRect Bounds(const RenderVertex* vertices, std::size_t count, const ClipRect& clip, int width, int height);
    // Where a batch of flat colour (no picture) drawn with the vertices `now` may leave other
    // pixels than with `was` (as many, the same indices and clip): the places of the quads and
    // triangles that moved or changed colour, added to `out`. One that covers all or none of
    // the clip's screen pixels both times in the same colour leaves them alike (a dimmer whose
    // corners lie off the screen and slide); when the two are not cut into the same quads and
    // triangles, both bounds are added.
    static void AddChangedFlat(const std::vector<RenderVertex>& was, const std::vector<RenderVertex>& now,
                               const std::vector<int>& indices, const ClipRect& clip, int width, int height,
                               std::vector<PixelRect>& out);
    // Whether the batch leaves the same pixels inside any clip rectangle that holds all of
    // its bounds' pixels inside that clip as without it: fills, pictures blended straight into
    // the surface and the triangles we draw ourselves (one colour, a picture or none) do for
    // every clip; the renderer's triangles and copies are only trusted when the clip does not
    // cut them.
    bool ClipExact(const RenderBatch& b) const;
    // Keeps the pictures this backend samples at another size, tints or premultiplies in
    // `owner`'s caches from now on (null: its own): backends drawing parts of one frame at once
    // share one copy of each. While any backend shares them, the owner's caches are used
    // under a lock; what one thread replaces there is kept until DropRetired. The owner must
    // outlive the backends that share its caches.
    void ShareCaches(RenderBackend* owner);
    // Frees the pictures replaced while others shared the caches; only when none of them draws.
    void DropRetired();
    SDL_Renderer* Renderer() const { return renderer_; }
    std::size_t CachedTextures() const { return glyphs_.size() + images_.size() + bitmaps_.size(); }
    void ClearCache();

private:
    struct BitmapTexture {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<const RenderBitmap> picture;
    };
    // A picture drawn pixel for pixel at another size than its own, sampled as the renderer
    // samples a scaled copy; the last size of each picture is kept while the picture lives.
    struct ScaledPicture {
        std::weak_ptr<const RenderBitmap> source;
        std::shared_ptr<RenderBitmap> scaled;
    };
    const RenderBitmap& Scaled(const std::shared_ptr<const RenderBitmap>& picture, int width, int height);
    // A picture drawn in the same tint frame after frame (a tinted background, a dimmed
    // board) is kept tinted: its pixels are those the tinted blend would take, so it is then
    // blended untinted, its opaque rows copied. Null for white and while the tint has been
    // drawn in fewer than kTintedAfter frames (a colour tween draws each tint in a frame or
    // two, and making the copy costs a pass over the whole picture). The picture itself when
    // the tint leaves its pixels as they are.
    const RenderBitmap* Tinted(const RenderBitmap& picture, std::uint32_t color);
    static constexpr int kTintedAfter = 8;
    // What is kept of a picture counts the frames it was drawn in, and goes when it was not
    // drawn lately (DropStaleBitmaps).
    struct DrawnFrames {
        long long lastDraw = 0;
        int frames = 0;
        // Counts the draw `draw` in; returns the frames counted.
        int Count(long long draw) {
            if (lastDraw != draw) ++frames;
            lastDraw = draw;
            return frames;
        }
    };
    struct TintedPicture : DrawnFrames {
        std::shared_ptr<RenderBitmap> tinted;
        bool unchanged = false;  // the tint leaves the picture's pixels as they are: no copy kept
    };
    struct TintKey {
        std::uint64_t id;
        std::uint32_t rgb;
        bool operator==(const TintKey&) const = default;
    };
    struct TintHash {
        std::size_t operator()(const TintKey& k) const { return std::hash<std::uint64_t>()(k.id * 0x9E3779B97F4A7C15ull ^ k.rgb); }
    };
    std::unordered_map<TintKey, TintedPicture, TintHash> tinted_;
    // A picture filtered at another size in a second frame keeps its premultiplied pixels
    // (SoftRaster::Premultiplied) while it is drawn; null before that.
    const std::vector<std::uint32_t>* Premultiplied(const RenderBitmap& picture);
    struct KeptPremultiplied : DrawnFrames {
        std::vector<std::uint32_t> pixels;
    };
    std::unordered_map<std::uint64_t, KeptPremultiplied> premultiplied_;
    SDL_Texture* Texture(const RenderTexture& t);
    // Whether the batch samples a picture that can be blended straight into the surface.
    bool Direct(const RenderBatch& b) const;
    // Where DrawBatch puts the pixels of the upright quad `v` of a picture batch drawn pixel
    // for pixel (at its own size, or sampled once for the size it is drawn at): the top-left
    // corner (px, py) and the picture shown there. Null when it lies too far away, or when it
    // is filtered at another size (`filtered`).
    const RenderBitmap* Shown(const RenderBatch& b, const SDL_Vertex* v, int& px, int& py, bool& filtered);
    // Whether the picture batch alone decides every pixel of r (see the source).
    bool Covers(const RenderBatch& b, const std::vector<SDL_Vertex>& verts, const PixelRect& r);
    // Whether a picture drawn at w x h pixels is sampled for that size (not too large).
    bool ScaledFits(float w, float h) const;
    // A block of screen pixels that batch `batch` draws opaque whatever lies below (a
    // picture's opaque block, drawn pixel for pixel and not faded), inside its clip.
    struct Occluder {
        std::size_t batch = 0;
        PixelRect rect;
    };
    // The screen pixels that sample only the opaque block of `pic` drawn over the quad `v`
    // (four corners: bottom-left, top-left, top-right, bottom-right, the whole picture),
    // filtered or nearest; empty when the quad is not a parallelogram turned less than a
    // right angle.
    static PixelRect SampledBlock(const SDL_Vertex* v, const RenderBitmap& pic);
    // Adds the occluders of batch `index` (a picture drawn straight into the surface).
    void AddOccluders(const RenderBatch& b, const std::vector<SDL_Vertex>& verts, std::size_t index, std::vector<Occluder>& out);
    // One batch, clipped by its own clip and `region` (if any). `above`: occluders of later
    // batches, inside the region: the pictures of this batch that are drawn pixel for pixel
    // leave the pixels under them alone (they are drawn over anyway).
    // `converted`: the batch's vertices as the renderer takes them, when already made.
    void DrawBatch(const RenderBatch& b, const PixelRect* region, const Occluder* above = nullptr, std::size_t aboveCount = 0,
                   const std::vector<SDL_Vertex>* converted = nullptr);
    // A picture blended pixel for pixel at (x, y) inside `area` (the surface when null), the
    // pixels under `above` left out.
    void BlendUncovered(const RenderBitmap& pic, int x, int y, std::uint32_t color, const PixelRect* area,
                        const Occluder* above, std::size_t aboveCount);
    // The parts of `at` that no occluder hides, into open_ (disjoint; `at` itself when none
    // hides any of it, nothing when it is empty).
    // `fewParts`: the blocks are not asked, `at` is cut around the largest occluders alone
    // (for the clear and the kept pixels, which cost little a pixel but more a part).
    void OpenParts(const PixelRect& at, const Occluder* above, std::size_t aboveCount, bool fewParts = false);
    std::vector<Occluder> occluders_, regionOccluders_;
    // With many occluders in a region, OpenParts asks a map of blocks over the region instead
    // of the occluders themselves: each block of kBlock x kBlock pixels keeps the last occluder
    // (by place in regionOccluders_) that hides all of it. A batch then reads the blocks under
    // it, whatever the number of pictures above it, so a crowded screen's frame costs each
    // batch as much as a sparse one's. The pixels of blocks that no one occluder hides whole
    // are drawn (and drawn over): leaving pixels out only spares work.
    void IndexRegionOccluders(const PixelRect& region);
    static constexpr std::size_t kMostHidden = 8;  // blocks OpenParts cuts around at most
    static constexpr std::size_t kMapFrom = 48;    // occluders in a region that are worth a map
    static constexpr int kBlock = 8;               // pixels a block's side
    bool mapOn_ = false;
    PixelRect mapArea_;
    int mapColumns_ = 0, mapRows_ = 0;
    // By block, rows from the top: 1 + the place of the last occluder hiding it whole, 0: none.
    std::vector<std::uint32_t> hiddenBy_;
    std::vector<std::size_t> rowOpen_, lastRowOpen_;  // places in open_ of a block row's parts
    // The batches whose bounds meet each band of kIndexRows screen rows (ascending), so that
    // each region asks only the batches near it: a frame redrawn in many regions costs each
    // region the batches that meet it, not all of them. Fills nearby_ from nearbyFrom_[k]
    // on with the batches whose bounds meet regions[k], for every region.
    void FindNearby(const std::vector<PixelRect>& regions, const std::vector<PixelRect>& bounds, std::size_t batches);
    static constexpr int kIndexRows = 64;
    static constexpr int kMostBandsAsked = 4;  // a taller region asks every batch
    std::vector<std::vector<std::uint32_t>> bandBatches_;
    std::vector<std::uint32_t> nearby_;
    std::vector<std::size_t> nearbyFrom_;
    std::vector<std::size_t> occluderFrom_;  // by batch: its first place in occluders_
    std::vector<char> nearRegion_;           // by batch: whether it meets any region
    std::vector<std::vector<SDL_Vertex>> converted_;
    std::vector<long long> convertedAt_;
    std::vector<PixelRect> hidden_, open_, cutParts_;
    std::vector<int> cuts_;
    std::vector<std::pair<int, int>> spansCovered_;
    // Before each draw: drops pictures nobody holds now and then.
    void Sweep();
    // Drops the textures of pictures that nobody holds any more.
    void DropStaleBitmaps();
    // Whose caches of scaled, tinted and premultiplied pictures this backend uses.
    RenderBackend* caches_ = this;
    int sharers_ = 0;  // backends using this one's caches besides itself
    std::mutex cacheLock_;
    // Scaled pictures replaced while others share the caches, which may still read them.
    std::vector<std::shared_ptr<RenderBitmap>> retired_;
    SDL_Renderer* renderer_;
    SDL_Surface* target_ = nullptr;
    std::map<std::tuple<int, int, char32_t>, SDL_Texture*> glyphs_;
    std::unordered_map<std::string, SDL_Texture*> images_;
    std::unordered_map<std::uint64_t, BitmapTexture> bitmaps_;
    std::unordered_map<std::uint64_t, ScaledPicture> scaled_;
    std::size_t bitmapsAtSweep_ = 0;
    long long draws_ = 0;
    std::vector<int> pending_;
    std::vector<SDL_Vertex> verts_;
    SoftRaster raster_;
};

}  // namespace qm
