/*
 * Measures and draws a single line of text, glyph by glyph. Layout is in local units while glyphs
 * are requested in whole device pixels, so font metrics are divided by the pixel scale on the way
 * back. DrawTextLine calls MeasureTextLine first, both to refuse a line that is too wide and to
 * find its left edge.
 */
#include "platform/RenderText.h"

#include <cmath>

#include "platform/ColorTags.h"
#include "platform/FontLibrary.h"
#include "platform/RenderList.h"

namespace qm {

float MeasureTextLine(std::string_view utf8, float size) {
    // Advances exist for whole sizes only, so the sum is scaled back at the end: size 10.4 is
    // measured at 10 and multiplied by 1.04.
    int s = std::max(1, static_cast<int>(std::lround(size)));
    float w = 0;
    for (char32_t c : ColorTags::DecodeUtf8(utf8)) w += static_cast<float>(FontLibrary::Advance(FontLibrary::FaceFor("", c), s, c));
    return w * size / s;
}

bool DrawTextLine(DrawContext& ctx, std::string_view utf8, Vec2 center, float size, Color color, float maxWidth) {
    float width = MeasureTextLine(utf8, size);
    if (width > maxWidth) return false;
    const float ps = ctx.PixelScale();
    // The scale is a divisor below, so zero or less draws nothing.
    if (ps <= 0) return false;
    // Size 20 at a pixel scale of 1.5 asks for 30-pixel glyphs, which keeps them sharp on the
    // device.
    const int px = std::max(1, static_cast<int>(std::lround(size * ps)));
    float x = center.x - width * 0.5f;
    const float asc = static_cast<float>(FontLibrary::Ascent(FontLibrary::kLatin, px)) / ps;
    const float lh = static_cast<float>(FontLibrary::LineHeight(FontLibrary::kLatin, px)) / ps;
    // Taken from the Latin face alone, so glyphs from other faces stand on the same baseline.
    const float baseline = center.y + lh * 0.5f - asc + (lh - size) * 0.25f;
    for (char32_t c : ColorTags::DecodeUtf8(utf8)) {
        int face = FontLibrary::FaceFor("", c);
        float adv = static_cast<float>(FontLibrary::Advance(face, px, c)) / ps;
        // A space adds its advance but no quad.
        if (c != U' ') {
            int bw, bh;
            FontLibrary::GlyphBox(face, px, c, bw, bh);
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

}  // namespace qm
