/*
 * Lays out single lines of text from font advances, then either appends one textured quad per
 * glyph to a render list or composites glyph masks into a float canvas. The canvas holds
 * premultiplied colour, so shapes are laid over one another in call order, and finishing divides
 * the alpha back out to make a straight-alpha picture. Quads are placed with y up in local units,
 * while canvas rows run downwards. Canvas buffers come from a per-thread pool and go back to it on
 * destruction.
 */
#include "platform/render/RenderText.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/ui/ColorTags.h"
#include "platform/ui/FontLibrary.h"
#include "platform/render/RenderList.h"

namespace qm {

// Advances are taken at a whole pixel size and the sum is scaled back: size 12.4 measures at 12
// and multiplies by 12.4 / 12. The size used is at least 1.
float MeasureTextLine(std::string_view utf8, float size) {
    int s = std::max(1, static_cast<int>(std::lround(size)));
    float w = 0;
    for (char32_t c : ColorTags::DecodeUtf8(utf8)) w += static_cast<float>(FontLibrary::Advance(FontLibrary::FaceFor("", c), s, c));
    return w * size / s;
}

bool DrawTextLine(DrawContext& ctx, std::string_view utf8, Vec2 center, float size, Color color, float maxWidth) {
    // Measured at the local size, so whether the line fits does not depend on the screen scale. On
    // false nothing has been drawn.
    float width = MeasureTextLine(utf8, size);
    if (width > maxWidth) return false;
    const float ps = ctx.PixelScale();
    if (ps <= 0) return false;
    // Glyphs are picked at their size on screen, 15 for size 10 at scale 1.5, and their metrics
    // are divided by the scale to return to local units.
    const int px = std::max(1, static_cast<int>(std::lround(size * ps)));
    float x = center.x - width * 0.5f;
    const float asc = static_cast<float>(FontLibrary::Ascent(FontLibrary::kLatin, px)) / ps;
    const float lh = static_cast<float>(FontLibrary::LineHeight(FontLibrary::kLatin, px)) / ps;
    // With y up: half a line above the centre, down by the ascent, then a small lift. Size 16,
    // line height 20 and ascent 15 give 10 - 15 + 1 = -4, a baseline 4 below the centre.
    const float baseline = center.y + lh * 0.5f - asc + (lh - size) * 0.25f;
    for (char32_t c : ColorTags::DecodeUtf8(utf8)) {
        int face = FontLibrary::FaceFor("", c);
        float adv = static_cast<float>(FontLibrary::Advance(face, px, c)) / ps;
        if (c != U' ') {
            int bw, bh;
            FontLibrary::GlyphBox(face, px, c, bw, bh);
            // Uses the ascent of the glyph's own face, so characters from different faces stand on
            // the same baseline.
            float top = baseline + static_cast<float>(FontLibrary::Ascent(face, px)) / ps;
            RenderTexture tex;
            tex.kind = RenderTexture::Kind::Glyph;
            tex.face = face;
            tex.pixelSize = px;
            tex.codepoint = c;
            ctx.Quad({x, top - bh / ps}, {x + bw / ps, top}, color, color, tex);
        }
        x += adv;
    }
    return true;
}

// ---- PixelCanvas ----

namespace {
// Storage of finished canvases, kept on the thread that made them: a screen's first frame
// composites a picture for each of its labels, and a fresh large buffer for each costs the
// system's page set-up every time. At most kSpares buffers of kSpareFloats in all are kept.
constexpr std::size_t kSpares = 8;
constexpr std::size_t kSpareFloats = 1u << 20;  // 4 MB
// The count sums the capacities of the buffers, not their sizes, and must change with every buffer
// added or removed.
struct Spares {
    std::vector<std::vector<float>> buffers;
    std::size_t floats = 0;
};
// Being per thread it needs no lock; a canvas destroyed on another thread leaves its buffer in
// that thread's pool.
thread_local Spares t_spares;
}  // namespace

PixelCanvas::PixelCanvas(int width, int height) : w_(std::max(0, width)), h_(std::max(0, height)) {
    const std::size_t n = static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_) * 4;
    std::vector<std::vector<float>>& spares = t_spares.buffers;
    // The smallest spare that holds the canvas, else the largest (which then grows).
    auto pick = spares.end();
    // For 100 floats and spares of 80, 400 and 150, the pick moves from 80 to 400 and then to 150.
    for (auto it = spares.begin(); it != spares.end(); ++it) {
        const bool holds = it->capacity() >= n;
        if (pick == spares.end() || (holds && (pick->capacity() < n || it->capacity() < pick->capacity())) ||
            (!holds && pick->capacity() < n && it->capacity() > pick->capacity()))
            pick = it;
    }
    if (pick != spares.end()) {
        // Subtracted before the move, which takes the capacity away from the spare.
        t_spares.floats -= pick->capacity();
        rgba_ = std::move(*pick);
        spares.erase(pick);
    }
    // Zeroes every channel, so nothing of the buffer's earlier canvas shows through.
    rgba_.assign(n, 0.0f);
}

PixelCanvas::~PixelCanvas() {
    Spares& spares = t_spares;
    const std::size_t cap = rgba_.capacity();
    // A 512 x 512 canvas needs exactly kSpareFloats floats; a larger buffer is simply freed. Since
    // the buffer alone fits the limit, the loop below ends at the latest with an empty pool.
    if (cap == 0 || cap > kSpareFloats) return;
    // Room made by dropping the smallest spares first.
    while (!spares.buffers.empty() && (spares.floats + cap > kSpareFloats || spares.buffers.size() >= kSpares)) {
        auto smallest = std::min_element(spares.buffers.begin(), spares.buffers.end(),
                                         [](const auto& x, const auto& y) { return x.capacity() < y.capacity(); });
        spares.floats -= smallest->capacity();
        spares.buffers.erase(smallest);
    }
    spares.floats += cap;
    spares.buffers.push_back(std::move(rgba_));
}

// Premultiplied source-over; the caller must keep the index inside the canvas. Red at alpha 0.5 on
// an empty pixel stores red 0.5 and alpha 0.5, and a second coat makes both 0.75.
void PixelCanvas::Blend(std::size_t pixel, Color c, float coverage) {
    const float a = std::clamp(c.a, 0.0f, 1.0f) * coverage;
    if (a <= 0) return;
    float* d = &rgba_[pixel * 4];
    const float keep = 1 - a;
    d[0] = c.r * a + d[0] * keep;
    d[1] = c.g * a + d[1] * keep;
    d[2] = c.b * a + d[2] * keep;
    d[3] = a + d[3] * keep;
}

// The position is the mask's top-left pixel and may lie outside the canvas, as rows and columns
// are clipped. A glyph without a mask draws nothing.
void PixelCanvas::Glyph(int face, int pixelSize, char32_t code, int x, int y, Color top, Color bottom) {
    const FontLibrary::GlyphMask* m = FontLibrary::Mask(face, pixelSize, code);
    if (!m) return;
    const bool flat = top == bottom;
    for (int gy = 0; gy < m->height; ++gy) {
        const int py = y + gy;
        if (py < 0 || py >= h_) continue;
        // As the renderer shades a quad with two vertex colours: by the row's centre.
        Color c = flat ? top : Color::Lerp(bottom, top, 1 - (gy + 0.5f) / static_cast<float>(m->height));
        // Dividing by 255 here lets the loop multiply by the raw mask byte: 128 at full alpha
        // covers about 0.502.
        const float ca = std::clamp(c.a, 0.0f, 1.0f) / 255.0f;
        const std::uint8_t* row = &m->alpha[static_cast<std::size_t>(gy) * static_cast<std::size_t>(m->width)];
        float* line = &rgba_[static_cast<std::size_t>(py) * static_cast<std::size_t>(w_) * 4];
        // With x = -3, a mask 10 wide and a canvas 5 wide, mask columns 3 to 7 land on canvas
        // columns 0 to 4.
        const int from = std::max(0, -x), to = std::min(m->width, w_ - x);
        for (int gx = from; gx < to; ++gx) {
            if (row[gx] == 0) continue;
            const float a = ca * row[gx], keep = 1 - a;
            float* d = line + static_cast<std::size_t>(x + gx) * 4;
            d[0] = c.r * a + d[0] * keep;
            d[1] = c.g * a + d[1] * keep;
            d[2] = c.b * a + d[2] * keep;
            d[3] = a + d[3] * keep;
        }
    }
}

void PixelCanvas::RoundedRect(float x0, float y0, float x1, float y1, float radius, Color top, Color bottom) {
    if (x1 <= x0 || y1 <= y0) return;
    // At most half the shorter side, so opposite corner arcs cannot overlap.
    const float r = std::max(0.0f, std::min(radius, std::min(x1 - x0, y1 - y0) * 0.5f));
    const bool round = r >= 0.5f;
    // A pixel belongs to the shape when its centre does: edges 2.3 and 5.5 take pixels 2, 3 and 4.
    // Rectangles that share an edge therefore neither overlap nor leave a gap.
    const int ya = std::max(0, static_cast<int>(std::ceil(y0 - 0.5f))), yb = std::min(h_, static_cast<int>(std::ceil(y1 - 0.5f)));
    const int xa = std::max(0, static_cast<int>(std::ceil(x0 - 0.5f))), xb = std::min(w_, static_cast<int>(std::ceil(x1 - 0.5f)));
    for (int y = ya; y < yb; ++y) {
        const float cy = y + 0.5f;
        // The gradient runs over the canvas height, not the rectangle's, so a smaller rectangle
        // shows only its part of it.
        Color c = Color::Lerp(bottom, top, h_ > 0 ? 1 - cy / static_cast<float>(h_) : 0);
        // The row's span: narrower inside the corner arcs.
        float inset = 0;
        if (round) {
            float dy = 0;
            if (cy < y0 + r) dy = y0 + r - cy;
            else if (cy > y1 - r) dy = cy - (y1 - r);
            // With radius 10 the first row's centre is 9.5 from the arc's centre line, so the
            // inset is 10 - sqrt(9.75), about 6.9. The clamp guards the root against a slightly
            // negative rounding result.
            if (dy > 0) inset = r - std::sqrt(std::max(0.0f, r * r - dy * dy));
        }
        const float sx0 = x0 + inset, sx1 = x1 - inset;
        const int from = std::max(xa, static_cast<int>(std::ceil(sx0 - 0.5f)));
        const int to = std::min(xb, static_cast<int>(std::ceil(sx1 - 0.5f)));
        if (!(c.a >= 1)) {
            for (int x = from; x < to; ++x) Blend(static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x), c, 1);
            continue;
        }
        // Opaque: the blend leaves the colour itself.
        float* d = &rgba_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(std::max(from, 0))) * 4];
        for (int x = from; x < to; ++x, d += 4) d[0] = c.r, d[1] = c.g, d[2] = c.b, d[3] = 1;
    }
}

void PixelCanvas::TextLine(std::string_view utf8, float cx, float cy, float size, Color color) {
    const int px = std::max(1, static_cast<int>(std::lround(size)));
    const std::u32string chars = ColorTags::DecodeUtf8(utf8);
    float width = 0;
    for (char32_t c : chars) width += static_cast<float>(FontLibrary::Advance(FontLibrary::FaceFor("", c), px, c));
    const float asc = static_cast<float>(FontLibrary::Ascent(FontLibrary::kLatin, px));
    const float lh = static_cast<float>(FontLibrary::LineHeight(FontLibrary::kLatin, px));
    // Baseline below the centre, as DrawTextLine places it (there with y up).
    const float baseline = cy - (lh * 0.5f - asc + (lh - size) * 0.25f);
    float x = cx - width * 0.5f;
    for (char32_t c : chars) {
        int face = FontLibrary::FaceFor("", c);
        if (c != U' ') {
            float top = baseline - static_cast<float>(FontLibrary::Ascent(face, px));
            // Only the drawn position is floored; x keeps its fraction, so rounding does not add
            // up along the line.
            Glyph(face, px, c, static_cast<int>(std::floor(x)), static_cast<int>(std::floor(top)), color, color);
        }
        x += static_cast<float>(FontLibrary::Advance(face, px, c));
    }
}

std::shared_ptr<const RenderBitmap> PixelCanvas::Finish() const {
    auto b = RenderBitmap::Make(w_, h_);
    // Rounds to the nearest byte by adding a half and truncating: 0.75 becomes 191.75, then 191.
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f)); };
    std::size_t i = 0;
#if defined(__SSE2__)
    // A pixel's four channels at once, with the same float operations in the same order.
    const __m128 scale = _mm_set1_ps(255.0f), half = _mm_set1_ps(0.5f), zero = _mm_setzero_ps();
    for (; i < b->pixels.size(); ++i) {
        const float* s = &rgba_[i * 4];
        // Leaves the pixel as the zero that Make stored and avoids dividing by a zero alpha.
        if (s[3] <= 0) continue;
        const __m128 p = _mm_loadu_ps(s);
        // The arguments go from the highest lane down, so the 1.0 falls on alpha, which must not
        // be divided by itself.
        const __m128 inv = _mm_set_ps(1.0f, 1 / s[3], 1 / s[3], 1 / s[3]);
        const __m128 v = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(p, inv), scale), half);
        const __m128i c = _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(v, zero), scale));  // r, g, b, a
        alignas(16) std::uint32_t out[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(out), c);
        b->pixels[i] = out[3] << 24 | out[0] << 16 | out[1] << 8 | out[2];
    }
#endif
    // Continues from i, so it does all the work without SSE2 and finds nothing left with it.
    for (; i < b->pixels.size(); ++i) {
        const float* s = &rgba_[i * 4];
        if (s[3] <= 0) continue;
        const float inv = 1 / s[3];
        b->pixels[i] = (byte(s[3]) << 24) | (byte(s[0] * inv) << 16) | (byte(s[1] * inv) << 8) | byte(s[2] * inv);
    }
    // Must come last, since it reads the final alpha bytes.
    b->FindRows();
    return b;
}

}  // namespace qm
