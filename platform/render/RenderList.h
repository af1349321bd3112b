#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/core/Vec.h"

namespace qm {

// A picture made on the CPU (a label's whole text, a placeholder's art): straight-alpha
// ARGB8888 pixels, rows from the top. Never changed once handed out; `id` tells pictures
// apart (the renderers keep one texture per picture while the picture lives).
struct RenderBitmap {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint64_t id = 0;
    // Optional, four columns a row: the row's pixels that are not transparent lie in
    // [first, end), and [opaqueFirst, opaqueEnd) is a run of opaque ones (maybe empty).
    std::vector<std::int32_t> rows;
    // With `rows`: a block of opaque pixels, columns [core[0], core[2]) of rows
    // [core[1], core[3]) (empty when none), the largest found around the widest opaque run
    // (what an opaque picture hides of what lies below it).
    std::int32_t core[4] = {0, 0, 0, 0};
    // Fills `rows` and `core` from the pixels.
    void FindRows();
    // A transparent picture with a new id.
    static std::shared_ptr<RenderBitmap> Make(int width, int height);
};

// What a batch of triangles samples: nothing (flat colour), one glyph of a font face at a
// pixel size, an image file, or a picture made on the CPU. A picture kept while its widget's
// scale is animated is `smooth`: drawn at another size than its own, it is filtered rather
// than sampled pixel by pixel.
struct RenderTexture {
    enum class Kind : std::uint8_t { None, Glyph, Image, Bitmap };
    Kind kind = Kind::None;
    bool smooth = false;
    int face = 0;
    int pixelSize = 0;
    char32_t codepoint = 0;
    std::string path;
    std::shared_ptr<const RenderBitmap> bitmap;
    bool operator==(const RenderTexture&) const = default;
};

// A vertex in screen pixels (origin top-left, y down) with texture coordinates 0 ... 1.
struct RenderVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Color color;
};

// A clip rectangle in screen pixels (origin top-left).
struct ClipRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool enabled = false;
    bool operator==(const ClipRect&) const = default;
    bool Contains(float px, float py) const { return !enabled || (px >= x && px < x + w && py >= y && py < y + h); }
    ClipRect Intersect(const ClipRect& o) const;
};

struct RenderBatch {
    RenderTexture texture;
    ClipRect clip;
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
};

// One frame's drawing, in draw order, built from the widget trees.
class RenderList {
public:
    int width = 0, height = 0;
    Color clearColor{0.08f, 0.08f, 0.1f, 1};
    std::vector<RenderBatch> batches;

    // A batch for the texture and clip, merged with the last one when they match.
    RenderBatch& Batch(const RenderTexture& texture, const ClipRect& clip);
    std::size_t TriangleCount() const;
    // Empties the list; the batches' storage is kept for the next frame.
    void Clear();

private:
    std::vector<RenderBatch> spare_;
};

// What a widget draws through: its local space (UI units) mapped to screen pixels.
class DrawContext {
public:
    DrawContext(RenderList& list, const Transform::Affine& toScreen, const ClipRect& clip, float alpha);

    RenderList& List() { return list_; }
    const Transform::Affine& ToScreen() const { return toScreen_; }
    const ClipRect& Clip() const { return clip_; }
    // The widget's final alpha (its own times its ancestors').
    float Alpha() const { return alpha_; }
    // Screen pixels per local unit.
    float PixelScale() const { return pixelScale_; }
    Vec2 Map(Vec2 local) const;

    // A quad from corners in local units; colours are bottom and top (gradients), uv of the
    // bottom-left and top-right corners.
    void Quad(Vec2 min, Vec2 max, Color bottom, Color top, const RenderTexture& texture = {},
              Vec2 uvMin = {0, 1}, Vec2 uvMax = {1, 0});
    // A quad with four explicit local corners (bottom-left, top-left, top-right, bottom-right).
    void Quad4(const Vec2 corners[4], const Color colors[4], const RenderTexture& texture, const Vec2 uvs[4]);
    // A convex polygon filled with one colour (fan from the first point).
    void Polygon(const std::vector<Vec2>& points, Color color);
    void Polygon(const std::vector<Vec2>& points, const std::vector<Color>& colors);

private:
    // Could a shape with this screen bounding box leave any pixel?
    bool Visible(float x0, float y0, float x1, float y1) const;
    RenderList& list_;
    Transform::Affine toScreen_;
    ClipRect clip_;
    float alpha_;
    float pixelScale_;
};

}  // namespace qm
