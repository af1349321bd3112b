#include "platform/render/RenderBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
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
    bitmapsAtSweep_ = bitmaps_.size();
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

void RenderBackend::Draw(const RenderList& list) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Byte(list.clearColor.r), Byte(list.clearColor.g), Byte(list.clearColor.b), 255);
    SDL_RenderClear(renderer_);
    // Pictures come and go with the labels and art that made them.
    if (++draws_ % 60 == 0 || bitmaps_.size() > 2 * bitmapsAtSweep_ + 256) DropStaleBitmaps();
    std::vector<SDL_Vertex>& verts = verts_;
    std::vector<int>& pending = pending_;
    pending.clear();
    for (const RenderBatch& b : list.batches) {
        if (b.indices.empty()) continue;
        const bool textured = b.texture.kind != RenderTexture::Kind::None;
        // Pictures blended straight into the surface need no texture unless drawn otherwise.
        const bool direct = target_ && b.texture.kind == RenderTexture::Kind::Bitmap && b.texture.bitmap &&
                            b.texture.bitmap->width > 0 && b.texture.bitmap->height > 0;
        SDL_Texture* tex = nullptr;
        if (textured && !direct) {
            tex = Texture(b.texture);
            if (!tex) continue;
        }
        auto texture = [&] {
            if (!tex && textured) tex = Texture(b.texture);
            return tex;
        };
        SDL_Rect clipRect{0, 0, 0, 0};
        if (b.clip.enabled) {
            SDL_Rect& r = clipRect;
            r = {static_cast<int>(std::floor(b.clip.x)), static_cast<int>(std::floor(b.clip.y)),
                 static_cast<int>(std::ceil(b.clip.w)), static_cast<int>(std::ceil(b.clip.h))};
            if (r.w <= 0 || r.h <= 0) continue;
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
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
                                BlendPicture(target_, *b.texture.bitmap, r.x, r.y, c.a, b.clip.enabled ? &clipRect : nullptr);
                            } else if (SDL_Texture* t = texture()) {
                                SDL_SetTextureColorMod(t, c.r, c.g, c.b);
                                SDL_SetTextureAlphaMod(t, c.a);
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
    SDL_RenderSetClipRect(renderer_, nullptr);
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

void HeadlessRenderer::Draw(const RenderList& list) {
    if (list.width > 0 && list.height > 0 && (list.width != width_ || list.height != height_)) {
        Destroy();
        Create(list.width, list.height);
    }
    if (!backend_) return;
    backend_->Draw(list);
    SDL_RenderFlush(renderer_);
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
