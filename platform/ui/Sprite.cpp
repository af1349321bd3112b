#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/core/Mathf.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderText.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/VectorPictures.h"
#include "platform/core/Time.h"
#include "platform/ui/FontLibrary.h"

namespace qm {

namespace {
std::string Lower(const std::string& s) {
    std::string o = s;
    for (char& c : o) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return o;
}

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A rounded rectangle as three upright bands and four small corner fans: upright quads take
// the renderer's fast paths, and no triangle spans the whole shape.
void FillRoundedRect(DrawContext& ctx, Vec2 mn, Vec2 mx, float r, Color bottom, Color top) {
    r = std::max(0.0f, std::min(r, std::min(mx.x - mn.x, mx.y - mn.y) * 0.5f));
    const float h = mx.y - mn.y;
    auto at = [&](float y) { return Color::Lerp(bottom, top, h > 0 ? (y - mn.y) / h : 0); };
    ctx.Quad({mn.x + r, mn.y}, {mx.x - r, mx.y}, bottom, top);
    if (r < 0.5f) {
        if (r > 0) {
            ctx.Quad({mn.x, mn.y}, {mn.x + r, mx.y}, bottom, top);
            ctx.Quad({mx.x - r, mn.y}, {mx.x, mx.y}, bottom, top);
        }
        return;
    }
    ctx.Quad({mn.x, mn.y + r}, {mn.x + r, mx.y - r}, at(mn.y + r), at(mx.y - r));
    ctx.Quad({mx.x - r, mn.y + r}, {mx.x, mx.y - r}, at(mn.y + r), at(mx.y - r));
    const int seg = 4;
    const Vec2 centres[4] = {{mn.x + r, mn.y + r}, {mn.x + r, mx.y - r}, {mx.x - r, mx.y - r}, {mx.x - r, mn.y + r}};
    const float starts[4] = {180, 90, 0, 270};
    for (int k = 0; k < 4; ++k) {
        std::vector<Vec2> pts{centres[k]};
        for (int i = 0; i <= seg; ++i) {
            float a = (starts[k] + 90.0f * i / seg) * Mathf::Deg2Rad;
            pts.push_back({centres[k].x + r * std::cos(a), centres[k].y + r * std::sin(a)});
        }
        std::vector<Color> cs;
        for (const Vec2& p : pts) cs.push_back(at(p.y));
        ctx.Polygon(pts, cs);
    }
}

std::vector<Color> VerticalColors(const std::vector<Vec2>& pts, float y0, float y1, Color bottom, Color top) {
    std::vector<Color> cs;
    cs.reserve(pts.size());
    float h = y1 - y0;
    for (const Vec2& p : pts) cs.push_back(Color::Lerp(bottom, top, h > 0 ? (p.y - y0) / h : 0));
    return cs;
}
}  // namespace

void Sprite::SetAtlas(std::string nameOrPath) {
    atlas_ = std::move(nameOrPath);
    lookup_ = {};
    atlasLookup_ = {};
}
SpriteAtlas* Sprite::Atlas() const {
    if (atlas_.empty()) return nullptr;
    if (atlasLookup_.generation != 0 && atlasLookup_.generation == SpriteAtlas::Generation()) return atlasLookup_.atlas;
    SpriteAtlas* a = SpriteAtlas::Get(atlas_);
    atlasLookup_ = {SpriteAtlas::Generation(), a};
    return a;
}
void Sprite::SetSpriteName(std::string_view name) {
    if (name == sprite_) return;  // the entry found for it still holds
    // Assigned into the name's own storage: the names a sprite takes are of similar lengths.
    sprite_.assign(name);
    lookup_ = {};
}
bool Sprite::HasSprite() const { return GetAtlasSprite() != nullptr; }
const SpriteData* Sprite::GetAtlasSprite() const {
    // Asked every frame the sprite is drawn: found again only after an atlas changed.
    if (lookup_.generation != 0 && lookup_.generation == SpriteAtlas::Generation()) return lookup_.data;
    SpriteAtlas* a = Atlas();
    lookup_.data = a ? a->GetSprite(sprite_) : nullptr;
    lookup_.generation = SpriteAtlas::Generation();
    return lookup_.data;
}
void Sprite::SetFillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }
int Sprite::NaturalWidth() const {
    const SpriteData* d = GetAtlasSprite();
    return d ? d->width : 0;
}
int Sprite::NaturalHeight() const {
    const SpriteData* d = GetAtlasSprite();
    return d ? d->height : 0;
}

void Sprite::MakePixelPerfect() {
    Widget::MakePixelPerfect();
    if (type_ == Type::Sliced || type_ == Type::Tiled) return;
    const SpriteData* d = GetAtlasSprite();
    if (d && d->width > 0 && d->height > 0) SetDimensions(d->width, d->height);
}

namespace {
// The look of a name, as PlaceholderColor promises.
Color ColorOfName(const std::string& name) {
    struct Entry { const char* word; Color c; };
    static const Entry table[] = {
        {"purple", {0.58f, 0.32f, 0.82f}}, {"violet", {0.58f, 0.32f, 0.82f}}, {"yellow", {0.96f, 0.82f, 0.18f}},
        {"orange", {0.96f, 0.56f, 0.16f}}, {"green", {0.27f, 0.72f, 0.30f}}, {"pink", {0.96f, 0.52f, 0.72f}},
        {"blue", {0.22f, 0.47f, 0.92f}}, {"gold", {0.92f, 0.74f, 0.22f}}, {"brown", {0.56f, 0.36f, 0.20f}},
        {"white", {0.93f, 0.93f, 0.93f}}, {"black", {0.14f, 0.14f, 0.16f}}, {"grey", {0.52f, 0.52f, 0.55f}},
        {"gray", {0.52f, 0.52f, 0.55f}}, {"red", {0.87f, 0.22f, 0.22f}},
    };
    std::string n = Lower(name);
    for (const Entry& e : table)
        if (n.find(e.word) != std::string::npos) {
            Color c = e.c;
            if (n.find("dark") != std::string::npos) c = c * 0.6f;
            c.a = 1;
            return c;
        }
    // Other names: a steady muted colour from the name.
    std::uint32_t h = 2166136261u;
    for (char ch : n) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
    float hue = (h % 360) / 60.0f;
    float x = 1 - std::fabs(std::fmod(hue, 2.0f) - 1);
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = 1; g = x; break;
        case 1: r = x; g = 1; break;
        case 2: g = 1; b = x; break;
        case 3: g = x; b = 1; break;
        case 4: r = x; b = 1; break;
        default: r = 1; b = x; break;
    }
    const float lo = 0.35f, span = 0.35f;
    Color c{lo + r * span, lo + g * span, lo + b * span, 1};
    if (n.find("dark") != std::string::npos) c = c * 0.6f, c.a = 1;
    return c;
}
}  // namespace

Color Sprite::PlaceholderColor(const std::string& name) {
    // Drawn sprites ask every frame: each name's colour is worked out once.
    static std::unordered_map<std::string, Color> known;
    if (auto it = known.find(name); it != known.end()) return it->second;
    if (known.size() >= 4096) known.clear();
    return known[name] = ColorOfName(name);
}

std::string Sprite::ShortName(const std::string& name) {
    std::string n = name;
    // Drop common size suffixes ("_1.5x") and path parts.
    if (auto slash = n.find_last_of('/'); slash != std::string::npos) n = n.substr(slash + 1);
    if (n.size() <= 12) return n;
    return n.substr(0, 11) + "~";
}

std::vector<Vec2> FillPolygon(Vec2 mn, Vec2 mx, Sprite::FillDirection dir, float amount, bool invert) {
    amount = Mathf::Clamp01(amount);
    switch (dir) {
        case Sprite::FillDirection::Horizontal: {
            float w = (mx.x - mn.x) * amount;
            float x0 = invert ? mx.x - w : mn.x, x1 = invert ? mx.x : mn.x + w;
            return {{x0, mn.y}, {x0, mx.y}, {x1, mx.y}, {x1, mn.y}};
        }
        case Sprite::FillDirection::Vertical: {
            float h = (mx.y - mn.y) * amount;
            float y0 = invert ? mx.y - h : mn.y, y1 = invert ? mx.y : mn.y + h;
            return {{mn.x, y0}, {mn.x, y1}, {mx.x, y1}, {mx.x, y0}};
        }
        default: {
            // A pie from the top, clockwise (counter-clockwise when inverted).
            float sweep = amount * (dir == Sprite::FillDirection::Radial90 ? 90.0f : dir == Sprite::FillDirection::Radial180 ? 180.0f : 360.0f);
            Vec2 c = (mn + mx) * 0.5f;
            Vec2 half = (mx - mn) * 0.5f;
            std::vector<Vec2> pts{c};
            int steps = std::max(2, static_cast<int>(sweep / 10));
            for (int i = 0; i <= steps; ++i) {
                float a = (90.0f + (invert ? 1 : -1) * sweep * i / steps) * Mathf::Deg2Rad;
                float dx = std::cos(a), dy = std::sin(a);
                // Project onto the rectangle's edge.
                float t = 1e9f;
                if (std::fabs(dx) > 1e-6f) t = std::min(t, half.x / std::fabs(dx));
                if (std::fabs(dy) > 1e-6f) t = std::min(t, half.y / std::fabs(dy));
                pts.push_back({c.x + dx * t, c.y + dy * t});
            }
            if (amount <= 0) return {};
            return pts;
        }
    }
}

// As shapes and glyph quads (art too large to keep as a picture).
// Colours and corner sizes of placeholder art of w x h units: a darker rim around the
// (optionally gradient) body.
struct PlaceholderLook {
    Color body, top, bottom, edgeTop, edgeBottom;
    float r, border;
};

static PlaceholderLook LookOf(Color base, Color tint, bool gradient, Color gradientTop, Color gradientBottom, float w,
                              float h) {
    PlaceholderLook l;
    l.body = Mul(base, tint);
    l.top = gradient ? Mul(l.body, gradientTop) : l.body;
    l.bottom = gradient ? Mul(l.body, gradientBottom) : l.body;
    float m = std::min(w, h);
    l.r = std::min(12.0f, m * 0.22f);
    l.border = std::min(3.0f, m * 0.08f);
    l.edgeTop = l.top * 0.6f;
    l.edgeBottom = l.bottom * 0.6f;
    l.edgeTop.a = l.top.a;
    l.edgeBottom.a = l.bottom.a;
    return l;
}

static void DrawPlaceholderShapes(DrawContext& ctx, Vec2 mn, Vec2 mx, const PlaceholderStyle& st) {
    float w = mx.x - mn.x, h = mx.y - mn.y;
    if (w <= 0 || h <= 0) return;
    const PlaceholderLook look = LookOf(st.base, st.tint, st.gradient, st.gradientTop, st.gradientBottom, w, h);
    const Color base = look.body, top = look.top, bottom = look.bottom, edgeTop = look.edgeTop, edgeBottom = look.edgeBottom;
    const float r = look.r, border = look.border;
    FillRoundedRect(ctx, mn, mx, r, edgeBottom, edgeTop);
    if (border >= 0.5f) {
        Vec2 imn{mn.x + border, mn.y + border}, imx{mx.x - border, mx.y - border};
        float hh = mx.y - mn.y;
        FillRoundedRect(ctx, imn, imx, std::max(0.0f, r - border), Color::Lerp(bottom, top, border / hh),
                        Color::Lerp(bottom, top, 1 - border / hh));
    }
    if (!st.label.empty() && h >= 12 && w >= 20) {
        // Small art shows its name in the middle; large art along its bottom edge, faintly,
        // so that what is drawn on top of it stays readable.
        bool large = h >= 60;
        float size = large ? std::min(16.0f, h * 0.2f) : std::clamp(h * 0.36f, 8.0f, 22.0f);
        float lum = 0.3f * base.r + 0.59f * base.g + 0.11f * base.b;
        float alpha = large ? 0.45f : 0.85f;
        Color text = lum > 0.55f ? Color{0.1f, 0.1f, 0.12f, alpha * top.a} : Color{1, 1, 1, alpha * top.a};
        float maxW = w - 2 * border - 4;
        Vec2 at = large ? Vec2{(mn.x + mx.x) * 0.5f, mn.y + border + size * 0.75f} : (mn + mx) * 0.5f;
        while (size >= 8 && !DrawTextLine(ctx, st.label, at, size, text, maxW)) size -= 2;
    }
}

namespace {
// The look of placeholder art, as one picture per look (shared by every sprite that shows it).
struct ArtKey {
    float w, h, scale;
    Color base, tint;
    bool gradient;
    Color gradientTop, gradientBottom;
    std::string label;
    unsigned fonts;
    bool operator==(const ArtKey&) const = default;
};
struct ArtHash {
    std::size_t operator()(const ArtKey& k) const {
        std::size_t h = std::hash<std::string>()(k.label);
        auto mix = [&h](float f) {
            std::uint32_t bits;
            std::memcpy(&bits, &f, sizeof bits);
            h = (h ^ bits) * 1099511628211ull;
        };
        for (float f : {k.w, k.h, k.scale, k.base.r, k.base.g, k.base.b, k.base.a, k.tint.r, k.tint.g, k.tint.b, k.tint.a})
            mix(f);
        if (k.gradient)
            for (float f : {k.gradientTop.r, k.gradientTop.g, k.gradientTop.b, k.gradientTop.a, k.gradientBottom.r,
                            k.gradientBottom.g, k.gradientBottom.b, k.gradientBottom.a})
                mix(f);
        return h ^ k.fonts;
    }
};
struct ArtEntry {
    std::shared_ptr<const RenderBitmap> picture;
    long long lastUsed = 0;
};
struct ArtCache {
    std::unordered_map<ArtKey, ArtEntry, ArtHash> entries;
    std::size_t limit = 512;
    std::size_t bytes = 0;  // pixels held
    static constexpr std::size_t kMaxBytes = 64u << 20;
};
std::size_t Bytes(const RenderBitmap& b) { return b.pixels.size() * sizeof(std::uint32_t); }
ArtCache& Art() {
    static ArtCache c;
    return c;
}

std::shared_ptr<const RenderBitmap> PaintArt(const ArtKey& k, int pw, int ph) {
    const float w = k.w, h = k.h, ps = k.scale;
    const PlaceholderLook look = LookOf(k.base, k.tint, k.gradient, k.gradientTop, k.gradientBottom, w, h);
    const Color base = look.body, top = look.top, bottom = look.bottom, edgeTop = look.edgeTop, edgeBottom = look.edgeBottom;
    const float r = look.r, border = look.border;
    PixelCanvas canvas(pw, ph);
    const float W = static_cast<float>(pw), H = static_cast<float>(ph);
    canvas.RoundedRect(0, 0, W, H, r * ps, edgeTop, edgeBottom);
    if (border >= 0.5f)
        canvas.RoundedRect(border * ps, border * ps, W - border * ps, H - border * ps, std::max(0.0f, r - border) * ps, top,
                           bottom);
    if (!k.label.empty() && h >= 12 && w >= 20) {
        // Small art shows its name in the middle; large art along its bottom edge, faintly,
        // so that what is drawn on top of it stays readable.
        bool large = h >= 60;
        float size = large ? std::min(16.0f, h * 0.2f) : std::clamp(h * 0.36f, 8.0f, 22.0f);
        float lum = 0.3f * base.r + 0.59f * base.g + 0.11f * base.b;
        float alpha = large ? 0.45f : 0.85f;
        Color text = lum > 0.55f ? Color{0.1f, 0.1f, 0.12f, alpha * top.a} : Color{1, 1, 1, alpha * top.a};
        float maxW = w - 2 * border - 4;
        for (; size >= 8; size -= 2) {
            if (MeasureTextLine(k.label, size) > maxW) continue;
            float cy = large ? border + size * 0.75f : h * 0.5f;  // up from the bottom edge
            canvas.TextLine(k.label, w * 0.5f * ps, H - cy * ps, size * ps, text);
            break;
        }
    }
    return canvas.Finish();
}
}  // namespace

void DrawPlaceholder(DrawContext& ctx, Vec2 mn, Vec2 mx, const PlaceholderStyle& st, float pictureScale) {
    float w = mx.x - mn.x, h = mx.y - mn.y;
    if (w <= 0 || h <= 0) return;
    if (ctx.PixelScale() <= 0) return;
    // The art is painted at its own scale and drawn at whatever size the context's gives it.
    const float ps = pictureScale > 0 && std::isfinite(pictureScale) ? pictureScale : ctx.PixelScale();
    const int pw = std::max(1, static_cast<int>(std::lround(w * ps))), ph = std::max(1, static_cast<int>(std::lround(h * ps)));
    if (static_cast<long long>(pw) * ph > 4LL * 1024 * 1024) {
        DrawPlaceholderShapes(ctx, mn, mx, st);
        return;
    }
    ArtCache& cache = Art();
    // The tint is the quad's colour, not part of the picture: a colour tween then draws the
    // same picture each frame instead of painting a new one.
    ArtKey key{w, h, ps, st.base, Color::White(), st.gradient, st.gradient ? st.gradientTop : Color{},
               st.gradient ? st.gradientBottom : Color{}, st.label, FontLibrary::Generation()};
    const long long frame = Time::FrameCount();
    auto it = cache.entries.find(key);
    if (it == cache.entries.end()) {
        auto picture = PaintArt(key, pw, ph);
        if (cache.entries.size() >= cache.limit || cache.bytes + Bytes(*picture) > ArtCache::kMaxBytes) {
            // Forget art that was not drawn lately (or before the frame count started again).
            for (auto e = cache.entries.begin(); e != cache.entries.end();) {
                if (e->second.lastUsed + 2 < frame || e->second.lastUsed > frame) {
                    cache.bytes -= Bytes(*e->second.picture);
                    e = cache.entries.erase(e);
                } else {
                    ++e;
                }
            }
            cache.limit = std::max<std::size_t>(512, cache.entries.size() * 2);
        }
        cache.bytes += Bytes(*picture);
        it = cache.entries.emplace(std::move(key), ArtEntry{std::move(picture), frame}).first;
    }
    it->second.lastUsed = frame;
    RenderTexture tex;
    tex.kind = RenderTexture::Kind::Bitmap;
    tex.bitmap = it->second.picture;
    tex.smooth = ps != ctx.PixelScale();
    // The context applies the widget's final alpha.
    const Color tint{st.tint.r, st.tint.g, st.tint.b, 1};
    ctx.Quad(mn, {mn.x + pw / ps, mn.y + ph / ps}, tint, tint, tex);
}

void Sprite::Fill(DrawContext& ctx) {
    Vec2 mn = LocalMin(), mx = LocalMax();
    if (mx.x - mn.x <= 0 || mx.y - mn.y <= 0) return;
    Color tint{color_.r, color_.g, color_.b, 1};
    const SpriteData* data = GetAtlasSprite();
    bool flipX = flip_ == Flip::Horizontally || flip_ == Flip::Both;
    bool flipY = flip_ == Flip::Vertically || flip_ == Flip::Both;
    RenderTexture tex;
    bool pictured = false;
    bool bakedGradient = false;
    const bool sliced = type_ == Type::Sliced && data && data->HasBorder() && data->width > 0 && data->height > 0;
    if (data && !data->imagePath.empty() && VectorPictures::IsVector(data->imagePath)) {
        // Rasterised at the size it is shown at in screen pixels (a sliced sprite at its own
        // size, its borders kept and its middle stretched), kept while that size holds.
        if (ctx.PixelScale() <= 0) return;
        float scale = artScale_.Choose(ctx.PixelScale());
        const float pw = sliced ? static_cast<float>(data->width) : mx.x - mn.x;
        const float ph = sliced ? static_cast<float>(data->height) : mx.y - mn.y;
        // A picture shown larger than any screen (a dimmer sized to cover every aspect) is
        // drawn from a copy of a quarter of a million pixels, stretched, rather than as placeholder
        // art or at a size that would take long to make.
        constexpr double kMaxShown = 4.0 * 1024 * 1024, kCopyPixels = 256.0 * 1024;
        const double shown = static_cast<double>(pw) * scale * static_cast<double>(ph) * scale;
        if (shown > kMaxShown) scale *= static_cast<float>(std::sqrt(kCopyPixels / shown));
        const int w = std::max(1, static_cast<int>(std::lround(pw * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(ph * scale)));
        if (static_cast<long long>(w) * h <= 4LL * 1024 * 1024) {
            // A gradient is kept in the picture, so the quad is drawn in one colour.
            const Color top = gradient_ ? gradientTop_ : Color::White();
            const Color bottom = gradient_ ? gradientBottom_ : Color::White();
            // Asked for now, drawn by the picture threads while the rest of the list is built.
            if (auto picture = VectorPictures::Request(data->imagePath, w, h, flipY ? bottom : top, flipY ? top : bottom)) {
                bakedGradient = gradient_;
                artScale_.Keep(scale);
                tex.kind = RenderTexture::Kind::Bitmap;
                tex.bitmap = std::move(picture);
                tex.smooth = sliced || scale != ctx.PixelScale();
                pictured = true;
                // Drawn at the picture's own whole-pixel size (as placeholder art is), so the
                // renderer copies it pixel for pixel instead of resampling it every frame.
                if (!sliced) mx = {mn.x + w / scale, mn.y + h / scale};
            }
        }
    } else if (data && !data->imagePath.empty()) {
        tex.kind = RenderTexture::Kind::Image;
        tex.path = data->imagePath;
        pictured = true;
    }
    if (pictured) {
        Color top = gradient_ && !bakedGradient ? Mul(tint, gradientTop_) : tint;
        Color bottom = gradient_ && !bakedGradient ? Mul(tint, gradientBottom_) : tint;
        auto u = [&](float f) { return flipX ? 1 - f : f; };
        auto v = [&](float f) { return flipY ? f : 1 - f; };  // f: 0 bottom ... 1 top
        if (sliced) {
            float xs[4] = {mn.x, mn.x + data->borderLeft, mx.x - data->borderRight, mx.x};
            float ys[4] = {mn.y, mn.y + data->borderBottom, mx.y - data->borderTop, mx.y};
            float us[4] = {0, static_cast<float>(data->borderLeft) / data->width, 1 - static_cast<float>(data->borderRight) / data->width, 1};
            float vs[4] = {0, static_cast<float>(data->borderBottom) / data->height, 1 - static_cast<float>(data->borderTop) / data->height, 1};
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) {
                    if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                    float h = mx.y - mn.y;
                    Color cb = Color::Lerp(bottom, top, (ys[j] - mn.y) / h), ct = Color::Lerp(bottom, top, (ys[j + 1] - mn.y) / h);
                    ctx.Quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, cb, ct, tex, {u(us[i]), v(vs[j])}, {u(us[i + 1]), v(vs[j + 1])});
                }
            return;
        }
        Vec2 a = mn, b = mx;
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        if (type_ == Type::Filled && fillDirection_ == FillDirection::Horizontal) {
            float w = (mx.x - mn.x) * fillAmount_;
            if (invert_) { a.x = mx.x - w; u0 = 1 - fillAmount_; } else { b.x = mn.x + w; u1 = fillAmount_; }
        } else if (type_ == Type::Filled && fillDirection_ == FillDirection::Vertical) {
            float hh = (mx.y - mn.y) * fillAmount_;
            if (invert_) { a.y = mx.y - hh; v0 = 1 - fillAmount_; } else { b.y = mn.y + hh; v1 = fillAmount_; }
        }
        if (b.x <= a.x || b.y <= a.y) return;
        ctx.Quad(a, b, bottom, top, tex, {u(u0), v(v0)}, {u(u1), v(v1)});
        return;
    }
    Color base = PlaceholderColor(sprite_.empty() ? (HasOwner() ? gameObject().Name() : std::string()) : sprite_);
    if (type_ == Type::Filled && fillAmount_ < 1) {
        auto poly = FillPolygon(mn, mx, fillDirection_, fillAmount_, invert_);
        Color c = Mul(base, tint);
        Color top = gradient_ ? Mul(c, gradientTop_) : c, bottom = gradient_ ? Mul(c, gradientBottom_) : c;
        if (poly.size() >= 3) ctx.Polygon(poly, VerticalColors(poly, mn.y, mx.y, bottom, top));
        return;
    }
    PlaceholderStyle st;
    st.base = base;
    st.tint = tint;
    st.gradient = gradient_;
    st.gradientTop = gradientTop_;
    st.gradientBottom = gradientBottom_;
    // A sprite that carries text of its own (a button face, a list cell) shows no name.
    bool hasText = false;
    if (HasOwner())
        for (const auto& ch : gameObject().Children())
            if (ch->ActiveInHierarchy() && ch->GetComponentInChildren<Label>()) hasText = true;
#if QM_DEBUG_TOOLS
    // Only the debug aids write a sprite's name on its placeholder: a release build shows
    // plain art where a picture is still missing.
    if (!hasText) st.label = ShortName(sprite_);
#else
    (void)hasText;
#endif
    if (ctx.PixelScale() <= 0) return;
    const float scale = artScale_.Choose(ctx.PixelScale());
    artScale_.Keep(scale);
    DrawPlaceholder(ctx, mn, mx, st, scale);
}

}  // namespace qm
