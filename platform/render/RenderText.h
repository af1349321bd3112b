#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec.h"

namespace qm {

class DrawContext;
struct RenderBitmap;

// One line of plain text drawn into a context at a size in local units, centred on a point
// (for placeholder art and debug overlays). Returns false, drawing nothing, when it is wider
// than maxWidth.
bool DrawTextLine(DrawContext& ctx, std::string_view utf8, Vec2 center, float size, Color color, float maxWidth);
// Width of such a line in local units.
float MeasureTextLine(std::string_view utf8, float size);

// A picture composited on the CPU, layer over layer as the renderer would blend them, then
// drawn with one texture copy per frame. Pixel coordinates from the top-left corner, y down.
class PixelCanvas {
public:
    PixelCanvas(int width, int height);
    // The pixels' storage goes back to its thread's spares, for the next canvas.
    ~PixelCanvas();
    PixelCanvas(const PixelCanvas&) = delete;
    PixelCanvas& operator=(const PixelCanvas&) = delete;
    int Width() const { return w_; }
    int Height() const { return h_; }

    // A character of a face at a pixel size with its box's top-left corner at (x, y), coloured
    // from `top` on its first row to `bottom` on its last (the colour's alpha scales coverage).
    void Glyph(int face, int pixelSize, char32_t code, int x, int y, Color top, Color bottom);
    // The pixels whose centres lie inside a rounded rectangle (x0, y0)-(x1, y1); each row takes
    // the colour between `top` at the canvas's first row and `bottom` at its last.
    void RoundedRect(float x0, float y0, float x1, float y1, float radius, Color top, Color bottom);
    // One line of plain text of `size` pixels centred on (cx, cy), as DrawTextLine lays it out.
    void TextLine(std::string_view utf8, float cx, float cy, float size, Color color);
    // The finished picture.
    std::shared_ptr<const RenderBitmap> Finish() const;

private:
    void Blend(std::size_t pixel, Color c, float coverage);
    int w_, h_;
    std::vector<float> rgba_;  // premultiplied, four floats a pixel
};

}  // namespace qm
