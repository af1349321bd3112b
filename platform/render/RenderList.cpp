/*
 * Turns shapes given in local units into batches of screen-space triangles, and prepares the
 * CPU-made pictures that such batches may sample. A DrawContext maps each corner through its
 * affine transform, multiplies its own alpha into the colours and appends vertices and indices to
 * the batch that the RenderList hands back. The list compares only its newest batch, so draw order
 * survives merging. Clearing moves the batches to a spare pool from which later ones are taken, so
 * their vertex storage is reused from frame to frame.
 */
#include "platform/render/RenderList.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace qm {

// A disabled rectangle sets no limit, so the other one is returned as it is. Two that do not meet
// give an enabled rectangle of zero size, which still clips everything: x 0 to 10 with x 20 to 30
// gives x = 20 and w = max(0, 10 - 20) = 0.
ClipRect ClipRect::Intersect(const ClipRect& o) const {
    if (!enabled) return o;
    if (!o.enabled) return *this;
    ClipRect r;
    r.enabled = true;
    r.x = std::max(x, o.x);
    r.y = std::max(y, o.y);
    float x2 = std::min(x + w, o.x + o.w), y2 = std::min(y + h, o.y + o.h);
    r.w = std::max(0.0f, x2 - r.x);
    r.h = std::max(0.0f, y2 - r.y);
    return r;
}

std::shared_ptr<RenderBitmap> RenderBitmap::Make(int width, int height) {
    static std::atomic<std::uint64_t> next{1};
    auto b = std::make_shared<RenderBitmap>();
    b->width = std::max(0, width);
    b->height = std::max(0, height);
    b->pixels.assign(static_cast<std::size_t>(b->width) * static_cast<std::size_t>(b->height), 0u);
    // The counter is atomic, so pictures made on several threads still get different ids. It
    // starts at 1, which leaves 0 to a RenderBitmap not made here.
    b->id = next.fetch_add(1);
    return b;
}

// Nothing keeps the result in step with the pixels, so this must run after the last change to
// them.
void RenderBitmap::FindRows() {
    rows.assign(static_cast<std::size_t>(height) * 4, 0);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* p = &pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
        int first = 0, end = width;
        while (first < end && (p[first] >> 24) == 0) ++first;
        while (end > first && (p[end - 1] >> 24) == 0) --end;
        // The longest opaque run.
        int bestFrom = 0, bestTo = 0;
        // Each run is skipped in one go, so a pixel is looked at about once. Alphas 0, 80, 255,
        // 255, 40, 0 give first 1, end 5 and the run [2, 4). A wholly transparent row gives first
        // = end = width and an empty run.
        for (int x = first; x < end;) {
            if ((p[x] >> 24) != 0xFF) {
                ++x;
                continue;
            }
            int from = x;
            while (x < end && (p[x] >> 24) == 0xFF) ++x;
            if (x - from > bestTo - bestFrom) bestFrom = from, bestTo = x;
        }
        std::int32_t* r = &rows[static_cast<std::size_t>(y) * 4];
        r[0] = first;
        r[1] = end;
        r[2] = bestFrom;
        r[3] = bestTo;
    }
    // The block: from the widest opaque run, rows are added above or below, whichever keeps
    // the wider run in common, and the largest block met on the way is kept.
    core[0] = core[1] = core[2] = core[3] = 0;
    // The topmost of equally wide runs becomes the seed. With no opaque pixel at all the seed
    // stays -1 and the block stays empty.
    int seed = -1, widest = 0;
    for (int y = 0; y < height; ++y) {
        const std::int32_t* r = &rows[static_cast<std::size_t>(y) * 4];
        if (r[3] - r[2] > widest) widest = r[3] - r[2], seed = y;
    }
    if (seed < 0) return;
    auto run = [&](int y, int k) { return rows[static_cast<std::size_t>(y) * 4 + static_cast<std::size_t>(k)]; };
    int from = run(seed, 2), to = run(seed, 3), top = seed, bottom = seed + 1;
    long long best = 0;
    // The common run can only narrow as rows join, so the area may fall after a peak: runs [0,
    // 10), [0, 10), [4, 6) give areas 10, 20, 6, and the block of 20 is kept. The loop ends when
    // the rows share no column or the picture is used up.
    while (to > from) {
        const long long area = static_cast<long long>(to - from) * (bottom - top);
        if (area > best) best = area, core[0] = from, core[1] = top, core[2] = to, core[3] = bottom;
        const int upFrom = top > 0 ? std::max(from, run(top - 1, 2)) : 0, upTo = top > 0 ? std::min(to, run(top - 1, 3)) : 0;
        const int downFrom = bottom < height ? std::max(from, run(bottom, 2)) : 0;
        const int downTo = bottom < height ? std::min(to, run(bottom, 3)) : 0;
        if (top == 0 && bottom == height) break;
        if (top > 0 && (bottom == height || upTo - upFrom >= downTo - downFrom)) from = upFrom, to = upTo, --top;
        else from = downFrom, to = downTo, ++bottom;
    }
}

// Merging with an older batch would draw the new shape beneath whatever came between. The returned
// reference lasts only until the next call, which may grow the vector.
RenderBatch& RenderList::Batch(const RenderTexture& texture, const ClipRect& clip) {
    if (!batches.empty()) {
        RenderBatch& last = batches.back();
        // The size is tested before the caller appends, so a batch can end slightly above 60000
        // vertices.
        if (last.texture == texture && last.clip == clip && last.vertices.size() < 60000) return last;
    }
    if (spare_.empty()) {
        batches.push_back({texture, clip, {}, {}});
    } else {
        // Reuse the storage of an earlier frame's batch.
        batches.push_back(std::move(spare_.back()));
        spare_.pop_back();
        batches.back().texture = texture;
        batches.back().clip = clip;
    }
    return batches.back();
}

void RenderList::Clear() {
    for (RenderBatch& b : batches) {
        b.vertices.clear();
        b.indices.clear();
        // Resetting the texture lets go of its picture; otherwise a spare batch would keep that
        // picture alive.
        b.texture = {};
        spare_.push_back(std::move(b));
    }
    batches.clear();
    // Keep a bounded number of spare batches.
    if (spare_.size() > 4096) spare_.resize(4096);
}

std::size_t RenderList::TriangleCount() const {
    std::size_t n = 0;
    for (const auto& b : batches) n += b.indices.size() / 3;
    return n;
}

DrawContext::DrawContext(RenderList& list, const Transform::Affine& toScreen, const ClipRect& clip, float alpha)
    : list_(list), toScreen_(toScreen), clip_(clip), alpha_(alpha) {
    // The square root of the area scale: 2 by 8 gives 4. The absolute value allows for a transform
    // that flips y.
    pixelScale_ = std::sqrt(std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
}

bool DrawContext::Visible(float x0, float y0, float x1, float y1) const {
    // Wholly off the screen or outside the clip area: nothing of it would be drawn.
    if (list_.width > 0 && list_.height > 0 &&
        (x1 <= 0 || y1 <= 0 || x0 >= static_cast<float>(list_.width) || y0 >= static_cast<float>(list_.height)))
        return false;
    // (The renderer rounds the clip area outwards: a pixel of margin.)
    if (clip_.enabled &&
        (x1 <= clip_.x - 1 || y1 <= clip_.y - 1 || x0 >= clip_.x + clip_.w + 1 || y0 >= clip_.y + clip_.h + 1))
        return false;
    return true;
}

Vec2 DrawContext::Map(Vec2 p) const {
    return {toScreen_.a * p.x + toScreen_.c * p.y + toScreen_.tx, toScreen_.b * p.x + toScreen_.d * p.y + toScreen_.ty};
}

namespace {
Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }
}  // namespace

void DrawContext::Quad(Vec2 min, Vec2 max, Color bottom, Color top, const RenderTexture& texture, Vec2 uvMin,
                       Vec2 uvMax) {
    // Starts at the bottom-left and goes by the top-left, the order Quad4 expects for colours and
    // uvs too.
    const Vec2 corners[4] = {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
    const Color colors[4] = {bottom, top, top, bottom};
    const Vec2 uvs[4] = {{uvMin.x, uvMin.y}, {uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}};
    Quad4(corners, colors, texture, uvs);
}

void DrawContext::Quad4(const Vec2 corners[4], const Color colors[4], const RenderTexture& texture,
                        const Vec2 uvs[4]) {
    Vec2 s[4];
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        s[i] = Map(corners[i]);
        x0 = std::min(x0, s[i].x);
        x1 = std::max(x1, s[i].x);
        y0 = std::min(y0, s[i].y);
        y1 = std::max(y1, s[i].y);
    }
    // Tested before asking for a batch, so a hidden quad neither adds an empty batch nor splits a
    // run of matching ones. The box covers all four mapped corners because the transform may
    // rotate.
    if (!Visible(x0, y0, x1, y1)) return;
    RenderBatch& b = list_.Batch(texture, clip_);
    int base = static_cast<int>(b.vertices.size());
    for (int i = 0; i < 4; ++i) b.vertices.push_back({s[i].x, s[i].y, uvs[i].x, uvs[i].y, WithAlpha(colors[i], alpha_)});
    // Two triangles sharing the diagonal from corner 0 to 2; with base 8 the indices are 8, 9, 10
    // and 8, 10, 11.
    for (int i : {0, 1, 2, 0, 2, 3}) b.indices.push_back(base + i);
}

void DrawContext::Polygon(const std::vector<Vec2>& points, Color color) {
    Polygon(points, std::vector<Color>(points.size(), color));
}

void DrawContext::Polygon(const std::vector<Vec2>& points, const std::vector<Color>& colors) {
    // Fewer than three points, or colours that do not match them one to one, draw nothing.
    if (points.size() < 3 || colors.size() != points.size()) return;
    RenderBatch& b = list_.Batch({}, clip_);
    int base = static_cast<int>(b.vertices.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vec2 s = Map(points[i]);
        b.vertices.push_back({s.x, s.y, 0, 0, WithAlpha(colors[i], alpha_)});
    }
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4. The fan fills the outline correctly
    // only when it is convex.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        b.indices.push_back(base);
        b.indices.push_back(base + static_cast<int>(i));
        b.indices.push_back(base + static_cast<int>(i) + 1);
    }
}

}  // namespace qm
