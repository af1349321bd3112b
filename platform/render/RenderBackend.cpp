#include "platform/render/RenderBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/ui/ColorTags.h"
#include "platform/ui/FontLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Signal.h"
#include "platform/render/UIRuntime.h"

namespace qm {

namespace {
Uint8 Byte(float v) {
    int b = static_cast<int>(std::lround(v * 255.0f));
    return static_cast<Uint8>(std::clamp(b, 0, 255));
}

// Blends pixels of a straight-alpha picture over ARGB8888 ones with an alpha factor, as the
// renderer blends a copy: colour = src * a + dst * (1 - a), alpha = a + dst alpha * (1 - a).
// Red and blue (and alpha and green) go through in pairs, each in 16 bits of one word; the
// division by 255 is exact for every value that occurs.
void BlendSpan(const std::uint32_t* s, std::uint32_t* d, int n, std::uint32_t mod) {
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time, a channel in each 16-bit lane (the same sums as below).
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i modulate = _mm_set1_epi32(static_cast<int>(mod));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    auto div255 = [&](__m128i x) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8); };
    for (; i + 4 <= n; i += 4) {
        __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(sp, 24), zero));
        if (clear == 0xFFFF) continue;  // four transparent pixels
        __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i a = div255(_mm_mullo_epi16(_mm_srli_epi32(sp, 24), modulate));  // one per 32-bit lane
        a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        __m128i aLo = _mm_unpacklo_epi32(a, a), aHi = _mm_unpackhi_epi32(a, a);
        sp = _mm_or_si128(sp, opaque);  // the result's alpha: a + dst alpha * (1 - a)
        __m128i sLo = _mm_unpacklo_epi8(sp, zero), sHi = _mm_unpackhi_epi8(sp, zero);
        __m128i dLo = _mm_unpacklo_epi8(dp, zero), dHi = _mm_unpackhi_epi8(dp, zero);
        __m128i lo = div255(_mm_add_epi16(_mm_mullo_epi16(sLo, aLo), _mm_mullo_epi16(dLo, _mm_sub_epi16(full, aLo))));
        __m128i hi = div255(_mm_add_epi16(_mm_mullo_epi16(sHi, aHi), _mm_mullo_epi16(dHi, _mm_sub_epi16(full, aHi))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) {
        const std::uint32_t sp = s[i], dp = d[i];
        const std::uint32_t a = ((sp >> 24) * mod + 1 + (((sp >> 24) * mod) >> 8)) >> 8;
        const std::uint32_t keep = 255 - a;
        std::uint32_t rb = (sp & 0x00FF00FFu) * a + (dp & 0x00FF00FFu) * keep;
        std::uint32_t ag = (((sp >> 8) & 0x000000FFu) | 0x00FF0000u) * a + ((dp >> 8) & 0x00FF00FFu) * keep;
        rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        ag = ((ag + 0x00010001u + ((ag >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        d[i] = rb | (ag << 8);
    }
}

// Sets how a texture is sampled when drawn at another size (only when that changes: the
// setting may cost the renderer work).
void Filter(SDL_Texture* t, SDL_ScaleMode mode) {
    SDL_ScaleMode now = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(t, &now) == 0 && now == mode) return;
    SDL_SetTextureScaleMode(t, mode);
}

[[gnu::noinline]] void BlendPicture(SDL_Surface* dst, const RenderBitmap& pic, int x, int y, Uint8 alphaMod,
                                    const SDL_Rect* clip) {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + pic.width, dst->w), y1 = std::min(y + pic.height, dst->h);
    if (clip) {
        x0 = std::max(x0, clip->x);
        y0 = std::max(y0, clip->y);
        x1 = std::min(x1, clip->x + clip->w);
        y1 = std::min(y1, clip->y + clip->h);
    }
    if (x0 >= x1 || y0 >= y1 || alphaMod == 0) return;
    const bool rows = pic.rows.size() == static_cast<std::size_t>(pic.height) * 4;
    for (int row = y0; row < y1; ++row) {
        const std::uint32_t* s = &pic.pixels[static_cast<std::size_t>(row - y) * static_cast<std::size_t>(pic.width)];
        // Screen column x + c for picture column c (x may be negative: index, never point, before the row).
        auto* line = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(dst->pixels) + row * dst->pitch);
        // Picture columns [from, to) of this row.
        int from = x0 - x, to = x1 - x;
        int opaqueFrom = 0, opaqueTo = 0;
        if (rows) {
            const std::int32_t* r = &pic.rows[static_cast<std::size_t>(row - y) * 4];
            from = std::max(from, r[0]);
            to = std::min(to, r[1]);
            if (alphaMod == 255) opaqueFrom = std::clamp(r[2], from, to), opaqueTo = std::clamp(r[3], from, to);
        }
        if (from >= to) continue;
        auto at = [&](int c) { return line + (x + c); };
        if (opaqueTo > opaqueFrom) {
            BlendSpan(s + from, at(from), opaqueFrom - from, alphaMod);
            std::copy(s + opaqueFrom, s + opaqueTo, at(opaqueFrom));
            BlendSpan(s + opaqueTo, at(opaqueTo), to - opaqueTo, alphaMod);
        } else {
            BlendSpan(s + from, at(from), to - from, alphaMod);
        }
    }
}

// x / 255, rounded, for x up to 255 * 255 (as BlendSpan divides).
inline std::uint32_t Div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }
// The same for two 16-bit lanes of a word.
inline std::uint32_t Div255Pair(std::uint32_t x) { return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu; }

// A row of straight-alpha pixels premultiplied by their alpha.
void PremultiplyRow(const std::uint32_t* s, std::uint32_t* d, int n) {
    auto one = [&](int i) {
        const std::uint32_t p = s[i], a = p >> 24;
        if (a == 255 || a == 0) {
            d[i] = a ? p : 0;
            return;
        }
        const std::uint32_t rb = Div255Pair((p & 0x00FF00FFu) * a);
        const std::uint32_t g = Div255(((p >> 8) & 0xFFu) * a);
        d[i] = (a << 24) | rb | (g << 8);
    };
    int i = 0;
#if defined(__SSE2__)
    // Four opaque or transparent pixels at a time (most of a picture).
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi32(255);
    for (; i + 4 <= n; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i a = _mm_srli_epi32(p, 24);
        const __m128i clear = _mm_cmpeq_epi32(a, zero);
        if (_mm_movemask_epi8(_mm_or_si128(clear, _mm_cmpeq_epi32(a, full))) != 0xFFFF) {
            for (int e = 0; e < 4; ++e) one(i + e);
            continue;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_andnot_si128(clear, p));
    }
#endif
    for (; i < n; ++i) one(i);
}

// Two rows of premultiplied pixels mixed, `w` (0 ... 256) parts of the second.
void MixRows(const std::uint32_t* x, const std::uint32_t* y, std::uint32_t* out, int n, std::uint32_t w) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i wx = _mm_set1_epi16(static_cast<short>(256 - w)), wy = _mm_set1_epi16(static_cast<short>(w));
    for (; i + 4 <= n; i += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + i));
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), wx),
                                                        _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), wy)), 8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), wx),
                                                        _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), wy)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) {
        const std::uint32_t rb = (((x[i] & 0x00FF00FFu) * (256 - w) + (y[i] & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
        const std::uint32_t ag = ((((x[i] >> 8) & 0x00FF00FFu) * (256 - w) + ((y[i] >> 8) & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
        out[i] = rb | (ag << 8);
    }
}

// Output pixels [from, to) of a line: each mixes premultiplied pixels column[i] and the next
// of `row` by its weights, fades by `mod` and goes over the surface's pixel.
void MixAndBlend(const std::uint32_t* row, const PictureScratch& k, int from, int to, std::uint32_t* line, std::uint32_t mod) {
    int i = from;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i fade = _mm_set1_epi16(static_cast<short>(mod));
    auto div255 = [&](__m128i v) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8); };
    auto pixel = [&](int at) {
        // Both neighbours in eight lanes, times their weights, the halves added.
        const __m128i p = _mm_unpacklo_epi8(
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + k.column[static_cast<std::size_t>(at)])), zero);
        const __m128i m = _mm_mullo_epi16(p, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&k.weight[static_cast<std::size_t>(at) * 8])));
        return _mm_add_epi16(m, _mm_srli_si128(m, 8));
    };
    for (; i + 2 <= to; i += 2) {
        __m128i src = _mm_srli_epi16(_mm_unpacklo_epi64(pixel(i), pixel(i + 1)), 8);
        if (mod != 255) src = div255(_mm_mullo_epi16(src, fade));
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(a, zero)) == 0xFFFF) continue;  // two transparent pixels
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(a, full)) == 0xFFFF) {           // two opaque ones
            _mm_storel_epi64(reinterpret_cast<__m128i*>(line + i), _mm_packus_epi16(src, zero));
            continue;
        }
        const __m128i d = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(line + i)), zero);
        const __m128i out = _mm_add_epi16(src, div255(_mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(line + i), _mm_packus_epi16(out, zero));
    }
#endif
    for (; i < to; ++i) {
        const std::uint32_t* p = row + k.column[static_cast<std::size_t>(i)];
        const std::uint32_t w = k.weight[static_cast<std::size_t>(i) * 8 + 4];
        std::uint32_t rb = (((p[0] & 0x00FF00FFu) * (256 - w) + (p[1] & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
        std::uint32_t ag = ((((p[0] >> 8) & 0x00FF00FFu) * (256 - w) + ((p[1] >> 8) & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
        if (mod != 255) rb = Div255Pair(rb * mod), ag = Div255Pair(ag * mod);
        const std::uint32_t keep = 255 - (ag >> 16);
        if (keep == 255) continue;  // transparent here
        const std::uint32_t d = line[i];
        rb += Div255Pair((d & 0x00FF00FFu) * keep);
        ag += Div255Pair(((d >> 8) & 0x00FF00FFu) * keep);
        line[i] = rb | (ag << 8);
    }
}

// Blends a picture stretched over the screen rectangle `to`: each pixel whose centre lies in
// it (as the renderer fills a quad) takes the picture at that point, mixed from the four
// picture pixels around it in premultiplied colour (no dark fringe where the picture turns
// transparent), and transparent beyond the picture's edges.
[[gnu::noinline]] void BlendPictureScaled(SDL_Surface* dst, const RenderBitmap& pic, const SDL_FRect& to, Uint8 alphaMod,
                                          const SDL_Rect* clip, PictureScratch& k) {
    if (pic.width <= 0 || pic.height <= 0 || !(to.w > 0) || !(to.h > 0) || alphaMod == 0) return;
    if (!std::isfinite(to.x) || !std::isfinite(to.y) || !std::isfinite(to.x + to.w) || !std::isfinite(to.y + to.h)) return;
    if (pic.pixels.size() != static_cast<std::size_t>(pic.width) * static_cast<std::size_t>(pic.height)) return;
    // The first pixel whose centre lies at or after `at`, within the surface.
    auto edge = [](float at, int size) {
        return static_cast<int>(std::clamp(std::ceil(at - 0.5f), 0.0f, static_cast<float>(size)));
    };
    int x0 = edge(to.x, dst->w), x1 = edge(to.x + to.w, dst->w);
    int y0 = edge(to.y, dst->h), y1 = edge(to.y + to.h, dst->h);
    if (clip) {
        x0 = std::max(x0, clip->x);
        y0 = std::max(y0, clip->y);
        x1 = std::min(x1, clip->x + clip->w);
        y1 = std::min(y1, clip->y + clip->h);
    }
    if (x0 >= x1 || y0 >= y1) return;
    const int w = pic.width, h = pic.height, n = x1 - x0;
    // Rows are held with a transparent pixel at either end: picture column c at c + 1.
    // Per output column: its left neighbour there and the two weights, four lanes each.
    const float kx = static_cast<float>(w) / to.w, ky = static_cast<float>(h) / to.h;
    k.column.resize(static_cast<std::size_t>(n));
    k.weight.resize(static_cast<std::size_t>(n) * 8);
    for (int i = 0; i < n; ++i) {
        const float u = (static_cast<float>(x0 + i) + 0.5f - to.x) * kx - 0.5f;
        const float f = std::floor(u);
        int c = static_cast<int>(f) + 1;
        int right = static_cast<int>(std::lround((u - f) * 256));
        if (f < -1) c = 0, right = 0;
        if (f > static_cast<float>(w - 1)) c = w, right = 256;
        k.column[static_cast<std::size_t>(i)] = c;
        std::uint16_t* wt = &k.weight[static_cast<std::size_t>(i) * 8];
        std::fill(wt, wt + 4, static_cast<std::uint16_t>(256 - right));
        std::fill(wt + 4, wt + 8, static_cast<std::uint16_t>(right));
    }
    const std::size_t stride = static_cast<std::size_t>(w) + 2;
    k.rows.assign(stride * 3, 0u);
    std::uint32_t* mixed = &k.rows[stride * 2];
    int held[2] = {INT_MIN, INT_MIN};
    auto rowAt = [&](int j, int slot) -> const std::uint32_t* {
        std::uint32_t* out = &k.rows[stride * static_cast<std::size_t>(slot)];
        if (held[slot] != j) {
            held[slot] = j;
            if (j >= 0 && j < h) PremultiplyRow(&pic.pixels[static_cast<std::size_t>(j) * static_cast<std::size_t>(w)], out + 1, w);
            else std::fill(out, out + stride, 0u);
        }
        return out;
    };
    const bool spans = pic.rows.size() == static_cast<std::size_t>(h) * 4;
    for (int y = y0; y < y1; ++y) {
        const float v = (static_cast<float>(y) + 0.5f - to.y) * ky - 0.5f;
        const float fv = std::floor(v);
        const int j = static_cast<int>(fv);
        if (j < -1 || j >= h) continue;
        const std::uint32_t wy = static_cast<std::uint32_t>(std::clamp(std::lround((v - fv) * 256), 0L, 256L));
        // The columns that are not transparent in either row, as held.
        int lo = 1, hi = w + 1;
        if (spans) {
            lo = w + 1, hi = 1;
            for (int r : {j, j + 1})
                if (r >= 0 && r < h && pic.rows[static_cast<std::size_t>(r) * 4] < pic.rows[static_cast<std::size_t>(r) * 4 + 1]) {
                    lo = std::min(lo, pic.rows[static_cast<std::size_t>(r) * 4] + 1);
                    hi = std::max(hi, pic.rows[static_cast<std::size_t>(r) * 4 + 1] + 1);
                }
            if (lo >= hi) continue;
        }
        // Output columns whose neighbours reach them.
        int from = 0, to2 = n;
        while (from < to2 && k.column[static_cast<std::size_t>(from)] + 1 < lo) ++from;
        while (to2 > from && k.column[static_cast<std::size_t>(to2 - 1)] >= hi) --to2;
        if (from >= to2) continue;
        // The row j held in one slot, j + 1 in the other (a row held from the line above stays).
        const int top = held[0] == j ? 0 : held[1] == j ? 1 : held[0] == j + 1 ? 1 : 0;
        const std::uint32_t* r0 = rowAt(j, top);
        const std::uint32_t* r1 = rowAt(j + 1, 1 - top);
        const int c0 = k.column[static_cast<std::size_t>(from)], c1 = k.column[static_cast<std::size_t>(to2 - 1)] + 2;
        MixRows(r0 + c0, r1 + c0, mixed + c0, c1 - c0, wy);
        auto* line = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch) + x0;
        MixAndBlend(mixed, k, from, to2, line, alphaMod);
    }
}
}  // namespace

RenderBackend::RenderBackend(SDL_Renderer* renderer, SDL_Surface* target) : renderer_(renderer) {
    if (target && target->format && target->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(target))
        target_ = target;
}

RenderBackend::~RenderBackend() { ClearCache(); }

void RenderBackend::ClearCache() {
    for (auto& [k, t] : glyphs_)
        if (t) SDL_DestroyTexture(t);
    for (auto& [k, t] : images_)
        if (t) SDL_DestroyTexture(t);
    for (auto& [k, b] : bitmaps_)
        if (b.texture) SDL_DestroyTexture(b.texture);
    glyphs_.clear();
    images_.clear();
    bitmaps_.clear();
    scaled_.clear();
    bitmapsAtSweep_ = 0;
}

void RenderBackend::DropStaleBitmaps() {
    for (auto it = bitmaps_.begin(); it != bitmaps_.end();) {
        if (it->second.picture.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = bitmaps_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (it->second.source.expired()) it = scaled_.erase(it);
        else ++it;
    }
    bitmapsAtSweep_ = bitmaps_.size() + scaled_.size();
}

const RenderBitmap& RenderBackend::Scaled(const std::shared_ptr<const RenderBitmap>& picture, int width, int height) {
    ScaledPicture& kept = scaled_[picture->id];
    if (kept.scaled && !kept.source.expired() && kept.scaled->width == width && kept.scaled->height == height)
        return *kept.scaled;
    // The renderer's nearest sampling of a scaled copy: in 16.16 fixed point, the source
    // pixel under the middle of each target pixel.
    auto out = RenderBitmap::Make(width, height);
    const std::uint32_t stepX = (static_cast<std::uint32_t>(picture->width) << 16) / static_cast<std::uint32_t>(width);
    const std::uint32_t stepY = (static_cast<std::uint32_t>(picture->height) << 16) / static_cast<std::uint32_t>(height);
    std::uint32_t posY = stepY / 2;
    for (int y = 0; y < height; ++y, posY += stepY) {
        const std::uint32_t* row = &picture->pixels[static_cast<std::size_t>(posY >> 16) * static_cast<std::size_t>(picture->width)];
        std::uint32_t* to = &out->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
        std::uint32_t posX = stepX / 2;
        for (int x = 0; x < width; ++x, posX += stepX) to[x] = row[posX >> 16];
    }
    out->FindRows();
    kept = {picture, out};
    return *kept.scaled;
}

SDL_Texture* RenderBackend::Texture(const RenderTexture& t) {
    if (t.kind == RenderTexture::Kind::Glyph) {
        auto key = std::make_tuple(t.face, t.pixelSize, t.codepoint);
        auto it = glyphs_.find(key);
        if (it != glyphs_.end()) return it->second;
        SDL_Texture* tex = nullptr;
        if (TTF_Font* font = FontLibrary::Font(t.face, t.pixelSize)) {
            std::string utf8 = ColorTags::EncodeUtf8(t.codepoint);
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
                tex = SDL_CreateTextureFromSurface(renderer_, s);
                SDL_FreeSurface(s);
                if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            }
        }
        glyphs_[key] = tex;
        return tex;
    }
    if (t.kind == RenderTexture::Kind::Bitmap) {
        if (!t.bitmap || t.bitmap->width <= 0 || t.bitmap->height <= 0) return nullptr;
        auto it = bitmaps_.find(t.bitmap->id);
        if (it != bitmaps_.end()) return it->second.texture;
        SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             t.bitmap->width, t.bitmap->height);
        if (tex) {
            SDL_UpdateTexture(tex, nullptr, t.bitmap->pixels.data(), t.bitmap->width * 4);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        } else {
            Log::Warning(std::string("PICTURE NOT MADE: ") + SDL_GetError());
        }
        bitmaps_[t.bitmap->id] = {tex, t.bitmap};
        return tex;
    }
    if (t.kind == RenderTexture::Kind::Image) {
        auto it = images_.find(t.path);
        if (it != images_.end()) return it->second;
        SDL_Texture* tex = IMG_LoadTexture(renderer_, t.path.c_str());
        if (!tex) Log::Warning("IMAGE NOT LOADED: " + t.path + ": " + IMG_GetError());
        else SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        images_[t.path] = tex;
        return tex;
    }
    return nullptr;
}

void RenderBackend::Sweep() {
    // Pictures come and go with the labels and art that made them.
    if (++draws_ % 60 == 0 || bitmaps_.size() + scaled_.size() > 2 * bitmapsAtSweep_ + 256) DropStaleBitmaps();
}

void RenderBackend::Draw(const RenderList& list) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Byte(list.clearColor.r), Byte(list.clearColor.g), Byte(list.clearColor.b), 255);
    SDL_RenderClear(renderer_);
    Sweep();
    for (const RenderBatch& b : list.batches) DrawBatch(b, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void RenderBackend::Draw(const RenderList& list, const std::vector<PixelRect>& regions, const std::vector<PixelRect>& bounds) {
    if (!target_) {
        Draw(list);  // only a surface of our own can be redrawn in parts
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, nullptr);
    Sweep();
    for (const PixelRect& r : regions) {
        if (r.Empty()) continue;
        // The clear as the renderer clears: the colour mapped into the surface, opaque. The
        // surface's own clip is whatever the renderer left there.
        SDL_RenderFlush(renderer_);
        SDL_Rect area{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
        SDL_SetClipRect(target_, nullptr);
        SDL_FillRect(target_, &area,
                     SDL_MapRGBA(target_->format, Byte(list.clearColor.r), Byte(list.clearColor.g), Byte(list.clearColor.b), 255));
        for (std::size_t i = 0; i < list.batches.size(); ++i)
            if (i < bounds.size() && bounds[i].Meets(r)) DrawBatch(list.batches[i], &r);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

PixelRect RenderBackend::Bounds(const RenderBatch& b, int width, int height) {
    PixelRect r;
    if (b.indices.empty() || b.vertices.empty()) return r;
    float minX = b.vertices[0].x, maxX = minX, minY = b.vertices[0].y, maxY = minY;
    for (const RenderVertex& v : b.vertices) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY)) {
        r = {0, 0, width, height};  // anywhere
    } else {
        // Two pixels of margin beyond the corners: every path rounds places to whole pixels
        // one way or another.
        auto lo = [](float v) { return static_cast<int>(std::clamp(std::floor(v) - 2.0f, -1e6f, 1e6f)); };
        auto hi = [](float v) { return static_cast<int>(std::clamp(std::ceil(v) + 2.0f, -1e6f, 1e6f)); };
        r = {lo(minX), lo(minY), hi(maxX), hi(maxY)};
    }
    r.x0 = std::max(r.x0, 0), r.y0 = std::max(r.y0, 0);
    r.x1 = std::min(r.x1, width), r.y1 = std::min(r.y1, height);
    if (b.clip.enabled) {
        const int cx = static_cast<int>(std::floor(b.clip.x)), cy = static_cast<int>(std::floor(b.clip.y));
        const int cw = static_cast<int>(std::ceil(b.clip.w)), ch = static_cast<int>(std::ceil(b.clip.h));
        if (cw <= 0 || ch <= 0) return PixelRect{};
        r.x0 = std::max(r.x0, cx), r.y0 = std::max(r.y0, cy);
        r.x1 = std::min(r.x1, cx + cw), r.y1 = std::min(r.y1, cy + ch);
    }
    if (r.Empty()) return PixelRect{};
    return r;
}

bool RenderBackend::ClipExact(const RenderBatch& b) const {
    const bool textured = b.texture.kind != RenderTexture::Kind::None;
    const bool direct = target_ && b.texture.kind == RenderTexture::Kind::Bitmap && b.texture.bitmap &&
                        b.texture.bitmap->width > 0 && b.texture.bitmap->height > 0;
    if (textured && !direct) return false;
    // Every quad must take a fill or a straight blend (as DrawBatch tells them apart).
    const std::vector<int>& ix = b.indices;
    if (ix.size() % 6 != 0) return false;
    for (std::size_t i = 0; i < ix.size(); i += 6) {
        const int q = ix[i];
        if (!(ix[i + 1] == q + 1 && ix[i + 2] == q + 2 && ix[i + 3] == q && ix[i + 4] == q + 2 && ix[i + 5] == q + 3 &&
              q >= 0 && q + 3 < static_cast<int>(b.vertices.size())))
            return false;
        const RenderVertex* v = &b.vertices[static_cast<std::size_t>(q)];
        auto bytes = [](const Color& c) {
            return std::array<Uint8, 4>{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
        };
        const auto c = bytes(v[0].color);
        if (bytes(v[1].color) != c || bytes(v[2].color) != c || bytes(v[3].color) != c) return false;
        if (!(v[0].x == v[1].x && v[2].x == v[3].x && v[1].y == v[2].y && v[0].y == v[3].y && v[2].x > v[0].x && v[0].y > v[1].y))
            return false;
        if (!textured) continue;
        if (!(v[0].u == v[1].u && v[2].u == v[3].u && v[1].v == v[2].v && v[0].v == v[3].v && v[0].u == 0 && v[2].u == 1 &&
              v[1].v == 0 && v[0].v == 1))
            return false;
        if (c[0] != 255 || c[1] != 255 || c[2] != 255) return false;
        const float w = v[2].x - v[1].x, h = v[0].y - v[1].y;
        const bool exact = std::fabs(w - static_cast<float>(b.texture.bitmap->width)) < 0.5f &&
                           std::fabs(h - static_cast<float>(b.texture.bitmap->height)) < 0.5f;
        if (!exact && !b.texture.smooth && !(w * h <= 4.0f * static_cast<float>(target_->w) * static_cast<float>(target_->h)))
            return false;
    }
    return true;
}

void RenderBackend::DrawBatch(const RenderBatch& b, const PixelRect* region) {
    std::vector<SDL_Vertex>& verts = verts_;
    std::vector<int>& pending = pending_;
    pending.clear();
    {
        if (b.indices.empty()) return;
        const bool textured = b.texture.kind != RenderTexture::Kind::None;
        // Pictures blended straight into the surface need no texture unless drawn otherwise.
        const bool direct = target_ && b.texture.kind == RenderTexture::Kind::Bitmap && b.texture.bitmap &&
                            b.texture.bitmap->width > 0 && b.texture.bitmap->height > 0;
        SDL_Texture* tex = nullptr;
        if (textured && !direct) {
            tex = Texture(b.texture);
            if (!tex) return;
        }
        auto texture = [&] {
            if (!tex && textured) tex = Texture(b.texture);
            return tex;
        };
        SDL_Rect clipRect{0, 0, 0, 0};
        bool clipped = false;
        if (b.clip.enabled) {
            SDL_Rect& r = clipRect;
            r = {static_cast<int>(std::floor(b.clip.x)), static_cast<int>(std::floor(b.clip.y)),
                 static_cast<int>(std::ceil(b.clip.w)), static_cast<int>(std::ceil(b.clip.h))};
            if (r.w <= 0 || r.h <= 0) return;
            clipped = true;
        }
        if (region) {
            PixelRect r = *region;
            if (clipped) {
                r.x0 = std::max(r.x0, clipRect.x), r.y0 = std::max(r.y0, clipRect.y);
                r.x1 = std::min(r.x1, clipRect.x + clipRect.w), r.y1 = std::min(r.y1, clipRect.y + clipRect.h);
            }
            if (r.Empty()) return;
            clipRect = {r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
            clipped = true;
        }
        SDL_RenderSetClipRect(renderer_, clipped ? &clipRect : nullptr);
        verts.resize(b.vertices.size());
        for (std::size_t i = 0; i < b.vertices.size(); ++i) {
            const RenderVertex& v = b.vertices[i];
            verts[i].position = {v.x, v.y};
            verts[i].tex_coord = {v.u, v.v};
            verts[i].color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
        }
        auto flush = [&] {
            if (pending.empty()) return;
            if (textured && !texture()) {
                pending.clear();
                return;
            }
            if (SDL_RenderGeometry(renderer_, tex, verts.data(), static_cast<int>(verts.size()), pending.data(),
                                   static_cast<int>(pending.size())) != 0)
                Log::Warning(std::string("DRAW FAILED: ") + SDL_GetError());
            pending.clear();
        };
        // Upright quads of one colour take the renderer's fast paths (a copy or a fill);
        // everything else goes through the triangle path, in order.
        const std::vector<int>& ix = b.indices;
        std::size_t i = 0;
        while (i < ix.size()) {
            if (i + 6 <= ix.size()) {
                int q = ix[i];
                if (ix[i + 1] == q + 1 && ix[i + 2] == q + 2 && ix[i + 3] == q && ix[i + 4] == q + 2 && ix[i + 5] == q + 3 &&
                    q + 3 < static_cast<int>(verts.size())) {
                    const SDL_Vertex* v = &verts[static_cast<std::size_t>(q)];
                    const SDL_Color c = v[0].color;
                    auto same = [&](const SDL_Color& o) { return o.r == c.r && o.g == c.g && o.b == c.b && o.a == c.a; };
                    bool upright = v[0].position.x == v[1].position.x && v[2].position.x == v[3].position.x &&
                                   v[1].position.y == v[2].position.y && v[0].position.y == v[3].position.y;
                    bool plainUv = !textured || (v[0].tex_coord.x == v[1].tex_coord.x && v[2].tex_coord.x == v[3].tex_coord.x &&
                                            v[1].tex_coord.y == v[2].tex_coord.y && v[0].tex_coord.y == v[3].tex_coord.y &&
                                            v[0].tex_coord.x == 0 && v[2].tex_coord.x == 1 && v[1].tex_coord.y == 0 &&
                                            v[0].tex_coord.y == 1);
                    if (upright && plainUv && same(v[1].color) && same(v[2].color) && same(v[3].color) &&
                        v[2].position.x > v[0].position.x && v[0].position.y > v[1].position.y) {
                        flush();
                        SDL_FRect dst{v[1].position.x, v[1].position.y, v[2].position.x - v[1].position.x,
                                      v[0].position.y - v[1].position.y};
                        if (textured) {
                            const bool exact = b.texture.kind == RenderTexture::Kind::Bitmap &&
                                               std::fabs(dst.w - static_cast<float>(b.texture.bitmap->width)) < 0.5f &&
                                               std::fabs(dst.h - static_cast<float>(b.texture.bitmap->height)) < 0.5f;
                            // A picture made at its screen size is copied pixel for pixel.
                            SDL_Rect r{static_cast<int>(std::floor(dst.x + 1e-3f)), static_cast<int>(std::floor(dst.y + 1e-3f)),
                                       exact ? b.texture.bitmap->width : 0, exact ? b.texture.bitmap->height : 0};
                            if (exact && direct && c.r == 255 && c.g == 255 && c.b == 255) {
                                // Straight into the surface, after what the renderer has queued.
                                SDL_RenderFlush(renderer_);
                                BlendPicture(target_, *b.texture.bitmap, r.x, r.y, c.a, clipped ? &clipRect : nullptr);
                            } else if (direct && b.texture.smooth && c.r == 255 && c.g == 255 && c.b == 255) {
                                // A kept picture drawn scaled, filtered straight into the surface.
                                SDL_RenderFlush(renderer_);
                                BlendPictureScaled(target_, *b.texture.bitmap, dst, c.a, clipped ? &clipRect : nullptr,
                                                   scratch_);
                            } else if (direct && c.r == 255 && c.g == 255 && c.b == 255 &&
                                       dst.w * dst.h <= 4.0f * static_cast<float>(target_->w) * static_cast<float>(target_->h)) {
                                // Drawn pixel for pixel at another size: the picture sampled
                                // once for that size, then blended as one made at it. The
                                // place and size are the renderer's (cut to whole pixels).
                                const int w = std::max(static_cast<int>(dst.w), 1), h = std::max(static_cast<int>(dst.h), 1);
                                SDL_RenderFlush(renderer_);
                                BlendPicture(target_, Scaled(b.texture.bitmap, w, h), static_cast<int>(dst.x),
                                             static_cast<int>(dst.y), c.a, clipped ? &clipRect : nullptr);
                            } else if (SDL_Texture* t = texture()) {
                                SDL_SetTextureColorMod(t, c.r, c.g, c.b);
                                SDL_SetTextureAlphaMod(t, c.a);
                                if (b.texture.kind == RenderTexture::Kind::Bitmap)
                                    Filter(t, !exact && b.texture.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
                                if (exact) SDL_RenderCopy(renderer_, t, nullptr, &r);
                                else SDL_RenderCopyF(renderer_, t, nullptr, &dst);
                            }
                        } else {
                            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                            SDL_RenderFillRectF(renderer_, &dst);
                        }
                        i += 6;
                        continue;
                    }
                }
            }
            pending.push_back(ix[i]);
            pending.push_back(ix[i + 1]);
            pending.push_back(ix[i + 2]);
            i += 3;
        }
        flush();
        if (tex) {
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
        }
    }
}

struct HeadlessRenderer::Attachment {
    Subscription sub;
};

HeadlessRenderer::HeadlessRenderer(int width, int height) { Create(width, height); }

HeadlessRenderer::~HeadlessRenderer() {
    Detach();
    Destroy();
}

void HeadlessRenderer::Create(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    // The textures' own format: copies blend without converting pixels.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::Error(std::string("HEADLESS SURFACE FAILED: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("SOFTWARE RENDERER FAILED: ") + SDL_GetError());
        return;
    }
    backend_ = new RenderBackend(renderer_, surface_);
}

void HeadlessRenderer::Destroy() {
    delete backend_;
    backend_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

bool HeadlessRenderer::DrawnBatch::Same(const RenderBatch& b) const {
    const RenderTexture& t = b.texture;
    // A picture is never changed once handed out, so its id tells it (pictures made without
    // an id are never taken as the same).
    const RenderBitmap* pic = t.bitmap.get();
    if (t.kind != kind || t.smooth != smooth || t.face != face || t.pixelSize != pixelSize || t.codepoint != codepoint ||
        pic != bitmap || (pic && (pic->id == 0 || pic->id != bitmapId)) || !(b.clip == clip) || t.path != path)
        return false;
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

std::vector<PixelRect> HeadlessRenderer::DirtyRegions(const RenderList& list) {
    const PixelRect screen{0, 0, width_, height_};
    bounds_.resize(list.batches.size());
    for (std::size_t i = 0; i < list.batches.size(); ++i) bounds_[i] = RenderBackend::Bounds(list.batches[i], width_, height_);
    std::vector<PixelRect> dirty;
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
                add(last_.batches[j].bounds), add(bounds_[i]);
                ++i, ++j;
            }
        }
        for (; j < m; ++j) add(last_.batches[j].bounds);
        for (; i < n; ++i) add(bounds_[i]);
    }
    // Disjoint rectangles, band by band of the screen: in each band the columns the dirty
    // boxes cover (gaps of a few pixels closed), bands alike joined.
    constexpr int kBand = 16, kGap = 8;
    std::vector<PixelRect> bands;
    std::vector<std::pair<int, int>> spans;
    for (int y = 0; y < height_; y += kBand) {
        const PixelRect band{0, y, width_, std::min(y + kBand, height_)};
        spans.clear();
        for (const PixelRect& r : dirty)
            if (r.Meets(band)) spans.emplace_back(r.x0, r.x1);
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
        for (const PixelRect& r : dirty)
            if (r.Meets(b)) top = std::min(top, std::max(r.y0, b.y0)), bottom = std::max(bottom, std::min(r.y1, b.y1));
        b.y0 = top, b.y1 = bottom;
    }
    dirty.swap(bands);
    // A rectangle that cuts a batch the renderer may draw otherwise under a clip takes the
    // whole batch in (and overlapping rectangles merge, too many become one).
    std::vector<char> exact(list.batches.size(), 2);  // 2: not asked yet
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
                if (exact[i] == 2) exact[i] = backend_->ClipExact(list.batches[i]) ? 1 : 0;
                if (exact[i] == 1) break;
                r = {std::min(r.x0, bb.x0), std::min(r.y0, bb.y0), std::max(r.x1, bb.x1), std::max(r.y1, bb.y1)};
                grown = true;
            }
        }
    }
    return dirty;
}

void HeadlessRenderer::Draw(const RenderList& list) {
    if (list.width > 0 && list.height > 0 && (list.width != width_ || list.height != height_)) {
        Destroy();
        Create(list.width, list.height);
        last_.valid = false;
    }
    if (!backend_) return;
    const std::vector<PixelRect> regions = DirtyRegions(list);
    if (regions.size() == 1 && regions[0] == PixelRect{0, 0, width_, height_}) backend_->Draw(list);
    else backend_->Draw(list, regions, bounds_);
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
    }
    std::swap(last_.batches, next);
    ++frames_;
}

void HeadlessRenderer::Attach() {
    if (attachment_) return;
    attachment_ = new Attachment{UIRuntime::AddRenderTarget([this](const RenderList& l) { Draw(l); })};
}

void HeadlessRenderer::Detach() {
    delete attachment_;
    attachment_ = nullptr;
}

bool HeadlessRenderer::SavePng(const std::string& path) const {
    if (!surface_) return false;
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        Log::Error("SCREENSHOT NOT WRITTEN: " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

std::uint32_t HeadlessRenderer::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const Uint8* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
    return (argb << 8) | (argb >> 24);
}

}  // namespace qm
