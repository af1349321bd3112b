/*
 * Breaks a text into lines of placed glyphs, then draws them as one cached picture. Changes to the
 * text, font, limits or spacing end in Relayout, which runs WrapText, shrinks or clamps the result
 * and stores the lines, the printed size and a new layout version; a hidden label may put this off
 * until EnsureLayout. Fill turns the lines into pixel placements, reuses them while version and
 * geometry stay the same, and calls MakePicture when the look differs from the one last drawn.
 * Text too large for a picture goes to FillGlyphs, which uses the same glyph walk.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/ui/ColorTags.h"
#include "platform/ui/FontLibrary.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderText.h"
#include "platform/render/UIRuntime.h"

namespace qm {

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();

bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x3000 && c <= 0x303F) || (c >= 0xAC00 && c <= 0xD7AF);
}

// Greedy wrap: glyphs go on the current line until one would pass maxWidth, then what follows the
// last break moves down. With glyphs 10 wide, no spacing and maxWidth 50, "abc def" overflows at e
// (50 + 10 > 50); d moves from x 40 to 0 on a new line, e follows at 10, and the first line ends
// 30 wide once its blank is dropped.
std::vector<Label::Line> WrapText(const std::vector<ColorTags::Char>& chars, const std::string& font, int size,
                                  int spacingX, float maxWidth) {
    std::vector<Label::Line> lines(1);
    // Most texts are one line: its glyphs take one block.
    lines[0].glyphs.reserve(chars.size());
    int index = 0;
    // Index in the current line after which it may break (-1 none), and where the next
    // line would start in `chars`.
    auto finish = [&](Label::Line& l) {
        // Trailing blanks take no room.
        while (!l.glyphs.empty() && l.glyphs.back().code == U' ') l.glyphs.pop_back();
        l.width = l.glyphs.empty() ? 0 : l.glyphs.back().x + l.glyphs.back().advance - spacingX;  // no gap after the last
        if (l.width < 0) l.width = 0;
    };
    int lastBreak = -1;  // glyph count of the current line at the last break opportunity
    for (std::size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i].code;
        if (c == U'\r') continue;
        Label::Line& line = lines.back();
        if (c == U'\n') {
            finish(line);
            lines.emplace_back();
            lastBreak = -1;
            continue;
        }
        // Also drops blanks right after a newline when the width is limited; with an infinite
        // maxWidth they stay as an indent.
        if (line.glyphs.empty() && c == U' ' && lines.size() > 1 && maxWidth < kInf) continue;  // wrapped blank
        int face = FontLibrary::FaceFor(font, c);
        float adv = static_cast<float>(FontLibrary::Advance(face, size, c) + spacingX);
        float x = line.glyphs.empty() ? 0 : line.glyphs.back().x + line.glyphs.back().advance;
        if (BreaksAnywhere(c) && !line.glyphs.empty()) lastBreak = static_cast<int>(line.glyphs.size());
        // A blank does not trigger a wrap; it may hang past the edge until finish trims it. The
        // first glyph of a line is placed even when too wide, so no empty lines pile up.
        if (c != U' ' && x + adv - spacingX > maxWidth + 0.01f && !line.glyphs.empty()) {
            // Move the last word (or just this character) to a new line.
            Label::Line next;
            // A break at the very end of the line leaves nothing to carry, so only the current
            // character moves down; the same happens inside a word with no break in it.
            if (lastBreak > 0 && lastBreak < static_cast<int>(line.glyphs.size())) {
                next.glyphs.assign(line.glyphs.begin() + lastBreak, line.glyphs.end());
                line.glyphs.resize(static_cast<std::size_t>(lastBreak));
                while (!next.glyphs.empty() && next.glyphs.front().code == U' ') next.glyphs.erase(next.glyphs.begin());
                float shift = next.glyphs.empty() ? 0 : next.glyphs.front().x;
                for (auto& g : next.glyphs) g.x -= shift;
            }
            finish(line);
            lines.push_back(std::move(next));
            lastBreak = -1;
            x = lines.back().glyphs.empty() ? 0 : lines.back().glyphs.back().x + lines.back().glyphs.back().advance;
        }
        lines.back().glyphs.push_back({c, face, x, adv, chars[i].color, index++});
        if (c == U' ') lastBreak = static_cast<int>(lines.back().glyphs.size());
        if (BreaksAnywhere(c)) lastBreak = static_cast<int>(lines.back().glyphs.size());
    }
    finish(lines.back());
    // Text with no glyph left on its single line gives zero lines, hence zero height; a lone
    // newline still gives two empty lines.
    if (lines.size() == 1 && lines[0].glyphs.empty()) lines.clear();
    return lines;
}

// Spacing lies between lines only: 3 lines at size 20 with spacing 4 take 3 * 20 + 2 * 4 = 68.
float BlockHeight(std::size_t n, int size, int spacingY) {
    return n == 0 ? 0 : static_cast<float>(n) * size + static_cast<float>(n - 1) * spacingY;
}
}  // namespace

Label::Label() {
    width_ = 200;
    height_ = 30;
}

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // Laid out when read or shown, when asked to (see the class comment).
    if (layoutWhenShown_ && !inLayout_ && HasOwner() && !gameObject().ActiveInHierarchy()) {
        layoutPending_ = true;
        return;
    }
    Relayout();
}

std::string Label::PlainText() const { return encoding_ ? ColorTags::Strip(text_) : text_; }

void Label::SetFontName(std::string font) {
    font_ = std::move(font);
    Relayout();
}
void Label::SetFontSize(int size) {
    fontSize_ = std::max(1, size);
    Relayout();
}
void Label::SetOverflow(Overflow o) {
    overflow_ = o;
    Relayout();
}
void Label::SetMaxLineCount(int n) {
    maxLines_ = std::max(0, n);
    Relayout();
}
void Label::SetSpacingX(int s) {
    spacingX_ = s;
    Relayout();
}
void Label::SetSpacingY(int s) {
    spacingY_ = s;
    Relayout();
}
void Label::SetSupportEncoding(bool on) {
    encoding_ = on;
    Relayout();
}

// Wraps at the wanted size, retries smaller in ShrinkContent, then cuts what still does not fit
// and stores the lines, sizes and version together. inLayout_ stays set through
// OnDimensionsChanged, so a Relayout reached from there returns at once instead of recursing.
void Label::Relayout() {
    if (inLayout_) return;
    inLayout_ = true;
    layoutPending_ = false;
    std::vector<ColorTags::Char> chars = ColorTags::Parse(text_, encoding_);
    const bool freeWidth = overflow_ == Overflow::ResizeFreely;
    const bool freeHeight = freeWidth || overflow_ == Overflow::ResizeHeight;
    const float maxW = freeWidth ? kInf : static_cast<float>(width_);
    const float maxH = freeHeight ? kInf : static_cast<float>(height_);
    int size = fontSize_;
    std::vector<Line> lines;
    // Only ShrinkContent goes round again, rewrapping at each smaller size because the line breaks
    // move. Two lines without spacing in a box 30 high need 40 at size 20 and fit at 15 if they
    // stay two; spacing does not shrink with the size.
    for (;;) {
        lines = WrapText(chars, font_, size, spacingX_, maxW);
        bool tooMany = maxLines_ > 0 && static_cast<int>(lines.size()) > maxLines_;
        bool tooHigh = BlockHeight(lines.size(), size, spacingY_) > maxH + 0.01f;
        bool tooWide = false;
        // Wrapping cannot narrow a single glyph wider than the box, so the width is checked here
        // too.
        for (const auto& l : lines) tooWide = tooWide || l.width > maxW + 0.01f;
        // Taken before the clamping below, so Fits() stays false for text that gets cut.
        fits_ = !(tooMany || tooHigh || tooWide);
        if (overflow_ != Overflow::ShrinkContent || fits_ || size <= 1) break;
        --size;
    }
    finalFontSize_ = size;
    // Clamp what does not fit: the line limit, then the height.
    if (maxLines_ > 0 && static_cast<int>(lines.size()) > maxLines_) lines.resize(static_cast<std::size_t>(maxLines_));
    // Whole lines go from the end; a line that is too wide is kept as it is. If even one line is
    // too high, nothing is left to draw.
    if (!freeHeight)
        while (!lines.empty() && BlockHeight(lines.size(), size, spacingY_) > maxH + 0.01f) lines.pop_back();
    float w = 0;
    for (const auto& l : lines) w = std::max(w, l.width);
    printed_ = {w, BlockHeight(lines.size(), size, spacingY_)};
    characterCount_ = 0;
    for (const auto& l : lines) characterCount_ += static_cast<int>(l.glyphs.size());
    lines_ = std::move(lines);
    // Makes the placements Fill kept under walkedFrom_ stale, so the next draw walks the new
    // lines.
    ++layoutVersion_;
    if (freeWidth || freeHeight) {
        int nw = freeWidth ? static_cast<int>(std::ceil(printed_.x)) : width_;
        int nh = static_cast<int>(std::ceil(printed_.y));
        if (freeWidth && (nw & 1)) ++nw;  // even sizes keep centred text on whole pixels
        if (nh & 1) ++nh;
        if (nw != width_ || nh != height_) {
            width_ = std::max(0, nw);
            height_ = std::max(0, nh);
            OnDimensionsChanged();
        }
    }
    inLayout_ = false;
    if (Started()) RenderGlyphsAhead();
}

void Label::Start() {
    EnsureLayout();  // before the anchors see the widget's size
    Widget::Start();
    RenderGlyphsAhead();
}

void Label::OnEnable() {
    EnsureLayout();
    Widget::OnEnable();
    // An enable before the first start is left to Start, which prepares the glyphs itself.
    if (Started()) RenderGlyphsAhead();
}

void Label::RenderGlyphsAhead() const {
    // Nothing draws the frame without a render target (a run that only plays the logic): the
    // glyphs would be rendered for no one. Drawn later, they are rendered when first drawn.
    if (lines_.empty() || !UIRuntime::HasRenderTargets()) return;
    // The pixel size the text would be drawn at now (as Fill finds it from the widget's place
    // on the screen); a label not on a screen yet, or drawn at another size in the end, only
    // leaves some glyphs rendered that it does not use.
    Transform::Affine toScreen;
    if (!UIRuntime::ToScreenAffine(gameObject(), toScreen)) return;
    // Square root of the area scale, so uneven scaling gives one mean value: 2 by 2 has
    // determinant 4 and gives 2, and size 20 is prepared at 40 pixels.
    const float ps = std::sqrt(std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
    if (!(ps > 0)) return;
    const int px = std::max(1, static_cast<int>(std::lround(finalFontSize_ * ps)));
    for (const Line& line : lines_)
        for (const Glyph& g : line.glyphs) {
            // Indexes rise in reading order, so the first hidden glyph ends the whole walk, not
            // just its line.
            if (visible_ >= 0 && g.index >= visible_) return;
            if (g.code != U' ' && g.code != U'\t') FontLibrary::PrepareMaskAhead(g.face, px, g.code);
        }
}

void Label::MakePixelPerfect() {
    EnsureLayout();
    Widget::MakePixelPerfect();
    if (overflow_ == Overflow::ClampContent || overflow_ == Overflow::ShrinkContent) {
        // Both sizes are read before either setter runs, so a relayout caused by the first could
        // not change the second. The widget only grows here; the resizing modes already size
        // themselves in Relayout.
        int nw = static_cast<int>(std::ceil(printed_.x)), nh = static_cast<int>(std::ceil(printed_.y));
        if (nw > width_) SetWidth(nw);
        if (nh > height_) SetHeight(nh);
    }
}

namespace {
// Effect copies drawn under the text, as offsets in effect distances (x right, y up).
int EffectLayers(Label::Effect e, int (&out)[8][2]) {
    switch (e) {
        case Label::Effect::None: return 0;
        case Label::Effect::Shadow: out[0][0] = 1; out[0][1] = -1; return 1;
        case Label::Effect::Outline8: {
            const int l[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
            for (int i = 0; i < 8; ++i) out[i][0] = l[i][0], out[i][1] = l[i][1];
            return 8;
        }
        case Label::Effect::Outline: {
            const int l[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
            for (int i = 0; i < 4; ++i) out[i][0] = l[i][0], out[i][1] = l[i][1];
            return 4;
        }
    }
    return 0;
}
}  // namespace

// Works from look_ alone, whose glyphs must not be empty. Sizes a canvas to the glyphs and all
// their effect copies: a single 10 by 12 glyph outlined at offset 2 spans -2..12 by -2..14, so the
// canvas is 14 by 16, the glyph lands at (2, 2) and the picture's corner is kept as (-2, -2).
void Label::MakePicture() {
    int layers[8][2];
    const int n = EffectLayers(look_.effect, layers);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool first = true;
    auto extend = [&](int ox, int oy) {
        for (const PlacedGlyph& g : look_.glyphs) {
            int a = g.x + ox, b = g.y + oy;
            if (first) x0 = a, y0 = b, x1 = a + g.w, y1 = b + g.h, first = false;
            x0 = std::min(x0, a), y0 = std::min(y0, b);
            x1 = std::max(x1, a + g.w), y1 = std::max(y1, b + g.h);
        }
    };
    for (int i = 0; i < n; ++i) extend(layers[i][0] * look_.offsetX, -layers[i][1] * look_.offsetY);
    extend(0, 0);
    PixelCanvas canvas(x1 - x0, y1 - y0);
    // Effect copies of every glyph come before any of the text, so one character's outline cannot
    // cover its neighbour.
    for (int i = 0; i < n; ++i)
        for (const PlacedGlyph& g : look_.glyphs) {
            Color c = look_.effectColor;
            // Markup alpha fades the effect along with its character; markup hue does not reach
            // it.
            c.a *= g.color.a;
            canvas.Glyph(g.face, look_.pixelSize, g.code, g.x + layers[i][0] * look_.offsetX - x0,
                         g.y - layers[i][1] * look_.offsetY - y0, c, c);
        }
    for (const PlacedGlyph& g : look_.glyphs) {
        Color tint = look_.tint * g.color;
        Color top = look_.gradient ? tint * look_.gradientTop : tint;
        Color bottom = look_.gradient ? tint * look_.gradientBottom : tint;
        canvas.Glyph(g.face, look_.pixelSize, g.code, g.x - x0, g.y - y0, top, bottom);
    }
    picture_ = canvas.Finish();
    pictureLeft_ = x0;
    pictureTop_ = y0;
}

// Walks the glyphs that show, in reading order, with the top-left corner of each glyph's
// box in local units; lines are placed by the alignment and the pivot (top, middle or
// bottom of the rectangle), each baseline centring the face's line box on it.
void Label::WalkVisibleGlyphs(float ps, int px, const std::function<void(const Glyph&, Vec2, int, int)>& visit) const {
    const int size = finalFontSize_;
    Vec2 mn = LocalMin(), mx = LocalMax();
    Vec2 po = PivotOffset(pivot_);
    Alignment align = alignment_;
    if (align == Alignment::Automatic) align = po.x == 0 ? Alignment::Left : po.x == 1 ? Alignment::Right : Alignment::Center;
    float blockTop = mx.y;
    // Spare height between the rectangle and the printed block: a rectangle 30 high with 20 of
    // text leaves 10, so a middle pivot starts the block 5 below the top.
    float free = (mx.y - mn.y) - printed_.y;
    if (po.y == 0.5f) blockTop = mx.y - free * 0.5f;
    else if (po.y == 0) blockTop = mn.y + printed_.y;
    const float latinAsc = static_cast<float>(FontLibrary::Ascent(FontLibrary::kLatin, px)) / ps;
    const float latinH = static_cast<float>(FontLibrary::LineHeight(FontLibrary::kLatin, px)) / ps;
    // The Latin face sets the drop for every line, so the pitch stays even whatever faces a line
    // mixes. With an ascent of 18, a line height of 24 and size 20, the surplus of 4 is split and
    // the baseline lies 18 - 2 = 16 below the line's top.
    const float baselineDrop = latinAsc - (latinH - size) * 0.5f;
    float lineTop = blockTop;
    for (const Line& line : lines_) {
        float x0 = mn.x;
        float span = mx.x - mn.x;
        if (align == Alignment::Center) x0 += (span - line.width) * 0.5f;
        else if (align == Alignment::Right) x0 += span - line.width;
        float baseline = lineTop - baselineDrop;
        for (const Glyph& g : line.glyphs) {
            if (visible_ >= 0 && g.index >= visible_) return;
            if (g.code == U' ' || g.code == U'\t') continue;
            int bw, bh;
            FontLibrary::GlyphBox(g.face, px, g.code, bw, bh);
            float top = baseline + static_cast<float>(FontLibrary::Ascent(g.face, px)) / ps;
            visit(g, Vec2{x0 + g.x, top}, bw, bh);
        }
        lineTop -= static_cast<float>(size + spacingY_);
    }
}

void Label::Fill(DrawContext& ctx) {
    EnsureLayout();
    if (lines_.empty()) return;
    const float now = ctx.PixelScale();
    if (now <= 0) return;
    // The picture is made at its own scale (the drawn one unless the scale is animated) and
    // drawn at whatever size the context's scale gives it.
    const float ps = pictureScale_.Choose(now);
    const int px = std::max(1, static_cast<int>(std::lround(finalFontSize_ * ps)));

    // Where each glyph's box sits, in pixels from the first one's; the first one's in local units.
    TextLook& look = look_;
    look.pixelSize = px;
    look.fonts = FontLibrary::Generation();
    look.tint = Color{color_.r, color_.g, color_.b, 1};
    look.gradient = gradient_;
    // Settings that are off are stored as defaults, so changing the colour of a disabled gradient
    // or effect does not make the picture again.
    look.gradientTop = gradient_ ? gradientTop_ : Color{};
    look.gradientBottom = gradient_ ? gradientBottom_ : Color{};
    look.effect = effect_;
    look.effectColor = effect_ == Effect::None ? Color{} : effectColor_;
    look.offsetX = effect_ == Effect::None ? 0 : static_cast<int>(std::lround(effectDistance_.x * ps));
    look.offsetY = effect_ == Effect::None ? 0 : static_cast<int>(std::lround(effectDistance_.y * ps));
    // Everything the walk's result depends on; a new input to WalkVisibleGlyphs must be added here
    // too, or Fill keeps drawing the old places.
    const WalkedFrom from{layoutVersion_, look.fonts, ps, px, LocalMin(), LocalMax(), PivotOffset(pivot_), alignment_, visible_};
    Vec2 origin{0, 0};
    if (from == walkedFrom_) {
        origin = walkedOrigin_;
    } else {
        look.glyphs.clear();
        WalkVisibleGlyphs(ps, px, [&](const Glyph& g, Vec2 at, int bw, int bh) {
            if (look.glyphs.empty()) origin = at;
            look.glyphs.push_back({g.code, g.face, static_cast<int>(std::lround((at.x - origin.x) * ps)),
                                   static_cast<int>(std::lround((origin.y - at.y) * ps)), bw, bh, g.color});
        });
        walkedFrom_ = from;
        walkedOrigin_ = origin;
    }
    // Reached when visible_ stops before the first non-blank character; walkedFrom_ is already
    // kept, so later frames skip the walk.
    if (look.glyphs.empty()) return;
    if (!picture_ || !(look == drawnLook_)) {
        // Text too large for one picture is drawn glyph by glyph.
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        for (const PlacedGlyph& g : look.glyphs) {
            minX = std::min(minX, g.x), maxX = std::max(maxX, g.x + g.w);
            minY = std::min(minY, g.y), maxY = std::max(maxY, g.y + g.h);
        }
        const int pad = look.effect == Effect::None ? 0 : std::abs(look.offsetX) + std::abs(look.offsetY);
        // The first factor is widened before multiplying, so huge text does not overflow int. A
        // picture of exactly 4096 by 2048 pixels, the limit, is still made.
        if (static_cast<long long>(maxX - minX + 2 * pad) * (maxY - minY + 2 * pad) > 8LL * 1024 * 1024) {
            // With no picture held, the next frame comes through this size check again even if the
            // look is unchanged.
            picture_.reset();
            pictureScale_.Keep(0);
            FillGlyphs(ctx);
            return;
        }
        MakePicture();
        drawnLook_ = look;
    }
    pictureScale_.Keep(ps);
    const float w = static_cast<float>(picture_->width) / ps, h = static_cast<float>(picture_->height) / ps;
    const Vec2 corner{origin.x + pictureLeft_ / ps, origin.y - pictureTop_ / ps};
    RenderTexture tex;
    tex.kind = RenderTexture::Kind::Bitmap;
    tex.bitmap = picture_;
    tex.smooth = ps != now;
    // The context applies the widget's final alpha.
    ctx.Quad({corner.x, corner.y - h}, {corner.x + w, corner.y}, Color::White(), Color::White(), tex);
}

void Label::FillGlyphs(DrawContext& ctx) {
    EnsureLayout();
    if (lines_.empty()) return;
    const float ps = ctx.PixelScale();
    if (ps <= 0) return;
    const int px = std::max(1, static_cast<int>(std::lround(finalFontSize_ * ps)));

    auto emit = [&](Vec2 offset, bool effectPass, Color effect) {
        WalkVisibleGlyphs(ps, px, [&](const Glyph& g, Vec2 at, int bw, int bh) {
            // The walk gives the top-left corner, but Quad takes bottom-left and top-right, so the
            // pixel height is turned into units and subtracted.
            Vec2 a{at.x + offset.x, at.y - bh / ps + offset.y};
            Vec2 b{a.x + bw / ps, at.y + offset.y};
            RenderTexture tex;
            tex.kind = RenderTexture::Kind::Glyph;
            tex.face = g.face;
            tex.pixelSize = px;
            tex.codepoint = g.code;
            if (effectPass) {
                Color c = effect;
                c.a *= g.color.a;
                ctx.Quad(a, b, c, c, tex);
            } else {
                // The context applies the widget's final alpha.
                Color tint = Color{color_.r, color_.g, color_.b, 1} * g.color;
                Color top = gradient_ ? tint * gradientTop_ : tint;
                Color bottom = gradient_ ? tint * gradientBottom_ : tint;
                // Quad takes the bottom colour first, the reverse of the canvas's Glyph call in
                // MakePicture.
                ctx.Quad(a, b, bottom, top, tex);
            }
        });
    };
    const float dx = effectDistance_.x, dy = effectDistance_.y;
    switch (effect_) {
        case Effect::None:
            break;
        case Effect::Shadow:
            emit({dx, -dy}, true, effectColor_);
            break;
        case Effect::Outline8:
            // These four straight copies fall through to the four diagonal ones, making eight.
            emit({dx, 0}, true, effectColor_);
            emit({-dx, 0}, true, effectColor_);
            emit({0, dy}, true, effectColor_);
            emit({0, -dy}, true, effectColor_);
            [[fallthrough]];
        case Effect::Outline:
            emit({dx, dy}, true, effectColor_);
            emit({-dx, dy}, true, effectColor_);
            emit({dx, -dy}, true, effectColor_);
            emit({-dx, -dy}, true, effectColor_);
            break;
    }
    emit({0, 0}, false, {});
}

}  // namespace qm
