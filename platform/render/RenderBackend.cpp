#include "platform/render/RenderBackend.h"

#include <SDL2/SDL.h>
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
#include "platform/render/ImageLibrary.h"
#include "platform/render/SoftRaster.h"
#include "platform/render/UIRuntime.h"

namespace qm {

namespace {
// A colour channel 0 ... 1 as a byte, rounded half away from zero (as lround), nothing below
// 0 or above 255 (not a number: 0). Done in double, where x + 0.5 is exact for every float x
// below 256.
Uint8 Byte(float v) {
    const float x = v * 255.0f;
    if (!(x > 0.0f)) return 0;
    if (x >= 255.0f) return 255;
    return static_cast<Uint8>(static_cast<int>(static_cast<double>(x) + 0.5));
}

// The whole screen pixels a clip rectangle lets through, as the renderer clips (its corner
// rounded down, its size up); empty when it lets nothing through.
PixelRect ClipPixels(const ClipRect& c) {
    const int x = static_cast<int>(std::floor(c.x)), y = static_cast<int>(std::floor(c.y));
    return {x, y, x + static_cast<int>(std::ceil(c.w)), y + static_cast<int>(std::ceil(c.h))};
}

// The batch's vertices as the renderer takes them, and its quads drawn the fast ways (below).
void ToVertices(const RenderBatch& b, std::vector<SDL_Vertex>& verts);
const SDL_Vertex* QuadAt(const std::vector<int>& ix, std::size_t i, const std::vector<SDL_Vertex>& verts);
const SDL_Vertex* UprightQuad(const std::vector<int>& ix, std::size_t i, const std::vector<SDL_Vertex>& verts, bool textured);
bool FillPixels(const SDL_FRect& r, PixelRect& out);

// Sets how a texture is sampled when drawn at another size (only when that changes: the
// setting may cost the renderer work).
void Filter(SDL_Texture* t, SDL_ScaleMode mode) {
    SDL_ScaleMode now = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(t, &now) == 0 && now == mode) return;
    SDL_SetTextureScaleMode(t, mode);
}
}  // namespace

RenderBackend::RenderBackend(SDL_Renderer* renderer, SDL_Surface* target) : renderer_(renderer) {
    if (target && target->format && target->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(target))
        target_ = target;
}

RenderBackend::~RenderBackend() {
    ShareCaches(nullptr);
    ClearCache();
}

void RenderBackend::DropRetired() { retired_.clear(); }

void RenderBackend::ShareCaches(RenderBackend* owner) {
    if (!owner) owner = this;
    if (owner == caches_) return;
    if (caches_ != this) --caches_->sharers_;
    caches_ = owner;
    if (caches_ != this) ++caches_->sharers_;
}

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
    tinted_.clear();
    premultiplied_.clear();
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
    // Tinted and premultiplied pictures not drawn lately (their pictures may be gone: ids are
    // never reused).
    std::erase_if(tinted_, [&](const auto& e) { return e.second.lastDraw + 60 < draws_; });
    std::erase_if(premultiplied_, [&](const auto& e) { return e.second.lastDraw + 60 < draws_; });
    bitmapsAtSweep_ = bitmaps_.size() + scaled_.size();
}

namespace {
// The owner's cache lock, taken only while others share its caches.
struct CacheLock {
    CacheLock(std::mutex& m, bool shared) : lock(m, std::defer_lock) {
        if (shared) lock.lock();
    }
    std::unique_lock<std::mutex> lock;
};
}  // namespace

const RenderBitmap* RenderBackend::Tinted(const RenderBitmap& picture, std::uint32_t color) {
    if (caches_ != this) return caches_->Tinted(picture, color);
    const std::uint32_t rgb = color & 0x00FFFFFFu;
    if (rgb == 0x00FFFFFFu || picture.id == 0) return nullptr;
    CacheLock lock(cacheLock_, sharers_ > 0);
    TintedPicture& kept = tinted_[TintKey{picture.id, rgb}];
    const int frames = kept.Count(draws_);
    if (kept.tinted) return kept.tinted.get();
    if (kept.unchanged) return &picture;
    if (frames < kTintedAfter) return nullptr;
    kept.tinted = SoftRaster::Tint(picture, rgb);
    // A tint that leaves every pixel as it is (a black dimmer tinted black) keeps no copy: the
    // picture itself is what the tinted copy would be.
    if (kept.tinted->pixels == picture.pixels) {
        kept.tinted.reset();
        kept.unchanged = true;
        return &picture;
    }
    return kept.tinted.get();
}

const std::vector<std::uint32_t>* RenderBackend::Premultiplied(const RenderBitmap& picture) {
    if (caches_ != this) return caches_->Premultiplied(picture);
    if (picture.id == 0) return nullptr;
    CacheLock lock(cacheLock_, sharers_ > 0);
    KeptPremultiplied& kept = premultiplied_[picture.id];
    if (kept.Count(draws_) < 2) return nullptr;
    if (kept.pixels.empty()) kept.pixels = SoftRaster::Premultiplied(picture);
    return &kept.pixels;
}

const RenderBitmap& RenderBackend::Scaled(const std::shared_ptr<const RenderBitmap>& picture, int width, int height) {
    if (caches_ != this) return caches_->Scaled(picture, width, height);
    CacheLock lock(cacheLock_, sharers_ > 0);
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
    // Another part of this frame may still blend the one replaced.
    if (sharers_ > 0 && kept.scaled) retired_.push_back(std::move(kept.scaled));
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
        const ImageLibrary& images = ImageLibrary::Get();
        SDL_Texture* tex = images.Usable() ? images.loadTexture(renderer_, t.path.c_str()) : nullptr;
        if (!tex) Log::Warning("IMAGE NOT LOADED: " + t.path + ": " + (images.Usable() ? SDL_GetError() : images.Failure()));
        else SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        images_[t.path] = tex;
        return tex;
    }
    return nullptr;
}

void RenderBackend::Sweep() {
    CacheLock lock(cacheLock_, sharers_ > 0);
    // Pictures come and go with the labels and art that made them.
    if (++draws_ % 60 == 0 || bitmaps_.size() + scaled_.size() > 2 * bitmapsAtSweep_ + 256) DropStaleBitmaps();
}

void RenderBackend::Draw(const RenderList& list) { DrawRange(list, 0, list.batches.size()); }

const RenderBitmap* RenderBackend::Shown(const RenderBatch& b, const SDL_Vertex* v, int& px, int& py, bool& filtered) {
    const RenderBitmap& pic = *b.texture.bitmap;
    filtered = false;
    const float w = v[2].position.x - v[1].position.x, h = v[0].position.y - v[1].position.y;
    const float x = v[1].position.x, y = v[1].position.y;
    if (!(std::fabs(x) < 1e6f && std::fabs(y) < 1e6f)) return nullptr;
    if (std::fabs(w - static_cast<float>(pic.width)) < 0.5f && std::fabs(h - static_cast<float>(pic.height)) < 0.5f) {
        px = static_cast<int>(std::floor(x + 1e-3f)), py = static_cast<int>(std::floor(y + 1e-3f));
        return &pic;
    }
    if (!b.texture.smooth && ScaledFits(w, h)) {
        px = static_cast<int>(x), py = static_cast<int>(y);
        return &Scaled(b.texture.bitmap, std::max(static_cast<int>(w), 1), std::max(static_cast<int>(h), 1));
    }
    filtered = true;
    return nullptr;
}

// Whether a picture batch alone decides every pixel of `r`: one of its quads draws the
// picture pixel for pixel (at its own size, or sampled once for the size it is drawn at), not
// faded (its colour's alpha full; a tint keeps pixels opaque), over every pixel of `r` with
// opaque pixels, and its clip leaves all of `r`. Such pixels come out the same whatever lay
// below them (as DrawBatch draws them).
bool RenderBackend::Covers(const RenderBatch& b, const std::vector<SDL_Vertex>& verts, const PixelRect& r) {
    if (b.clip.enabled && !ClipPixels(b.clip).Holds(r)) return false;
    // The quads as DrawBatch takes them: upright, one colour, the whole picture.
    const std::vector<int>& ix = b.indices;
    for (std::size_t i = 0; i + 6 <= ix.size(); i += 6) {
        const SDL_Vertex* v = UprightQuad(ix, i, verts, true);
        if (!v || v[0].color.a != 255) continue;
        int px = 0, py = 0;
        bool filtered = false;
        const RenderBitmap* shown = Shown(b, v, px, py, filtered);
        if (!shown || shown->rows.size() != static_cast<std::size_t>(shown->height) * 4) continue;
        if (r.y0 < py || r.y1 > py + shown->height || r.x0 < px || r.x1 > px + shown->width) continue;
        bool opaque = true;
        for (int y = r.y0; y < r.y1 && opaque; ++y) {
            const std::int32_t* row = &shown->rows[static_cast<std::size_t>(y - py) * 4];
            opaque = row[2] <= r.x0 - px && r.x1 - px <= row[3];
        }
        if (opaque) return true;
    }
    return false;
}

void RenderBackend::DrawRange(const RenderList& list, std::size_t from, std::size_t to) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (from == 0) {
        SDL_SetRenderDrawColor(renderer_, Byte(list.clearColor.r), Byte(list.clearColor.g), Byte(list.clearColor.b), 255);
        SDL_RenderClear(renderer_);
        Sweep();
    }
    for (std::size_t i = from; i < to && i < list.batches.size(); ++i) DrawBatch(list.batches[i], nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void RenderBackend::Draw(const RenderList& list, const std::vector<PixelRect>& regions, const std::vector<PixelRect>& bounds,
                         const std::vector<std::uint32_t>* base, std::size_t baseCount) {
    if (!target_) {
        Draw(list);  // only a surface of our own can be redrawn in parts
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, nullptr);
    Sweep();
    // Each batch's vertices as the renderer takes them, made once for all regions.
    const std::size_t batches = std::min(list.batches.size(), bounds.size());
    if (converted_.size() < batches) converted_.resize(batches);
    convertedAt_.assign(batches, -1);
    auto vertices = [&](std::size_t i) -> const std::vector<SDL_Vertex>& {
        if (convertedAt_[i] != draws_) ToVertices(list.batches[i], converted_[i]), convertedAt_[i] = draws_;
        return converted_[i];
    };
    FindNearby(regions, bounds, batches);
    occluders_.clear();
    occluderFrom_.assign(batches + 1, 0);
    for (std::size_t i = 0; i < batches; ++i) {
        occluderFrom_[i] = occluders_.size();
        const bool flat = list.batches[i].texture.kind == RenderTexture::Kind::None;
        if (!nearRegion_[i] || !(flat || Direct(list.batches[i]))) continue;
        AddOccluders(list.batches[i], vertices(i), i, occluders_);
    }
    occluderFrom_[batches] = occluders_.size();
    for (std::size_t k = 0; k < regions.size(); ++k) {
        const PixelRect& r = regions[k];
        if (r.Empty()) continue;
        // The batches that meet the region, ascending.
        const std::uint32_t* near = nearby_.data() + nearbyFrom_[k];
        const std::size_t nearCount = nearbyFrom_[k + 1] - nearbyFrom_[k];
        // What lies under the last picture that covers the region opaquely never shows.
        std::size_t first = 0;
        for (std::size_t n = nearCount; n-- > 0;) {
            const std::size_t i = near[n];
            if (bounds[i].Holds(r) && Direct(list.batches[i]) && Covers(list.batches[i], vertices(i), r)) {
                first = i + 1;
                break;
            }
        }
        const bool fromBase = base && base->size() == static_cast<std::size_t>(target_->w) * static_cast<std::size_t>(target_->h) &&
                              baseCount > 0 && (first == 0 || first - 1 < baseCount);
        const std::size_t start = fromBase ? baseCount : first == 0 ? 0 : first - 1;
        // The occluders inside the region, in batch order: each batch is drawn with those of
        // the batches above it. (An occluder lies inside its batch's bounds.)
        regionOccluders_.clear();
        for (std::size_t n = 0; n < nearCount; ++n) {
            const std::size_t i = near[n];
            if (i < start) continue;
            for (std::size_t o = occluderFrom_[i]; o < occluderFrom_[i + 1]; ++o)
                if (occluders_[o].rect.Meets(r)) regionOccluders_.push_back({i, occluders_[o].rect.Intersect(r)});
        }
        IndexRegionOccluders(r);
        if (fromBase || first == 0) {
            // The kept pixels or the clear, but for what the batches drawn from `start` on hide.
            SDL_RenderFlush(renderer_);
            // Each row of a part costs about as much as kRowCost pixels: of the blocks' parts
            // and the cut around the largest occluders, the cheaper is taken.
            OpenParts(r, regionOccluders_.data(), regionOccluders_.size(), true);
            if (mapOn_) {
                constexpr long long kRowCost = 32;
                auto cost = [](const std::vector<PixelRect>& parts) {
                    long long c = 0;
                    for (const PixelRect& q : parts) c += static_cast<long long>(q.x1 - q.x0 + kRowCost) * (q.y1 - q.y0);
                    return c;
                };
                cutParts_.swap(open_);
                OpenParts(r, regionOccluders_.data(), regionOccluders_.size());
                if (cost(cutParts_) < cost(open_)) open_.swap(cutParts_);
            }
            if (fromBase) {
                // The pixels the first batches leave, kept from a full redraw.
                for (const PixelRect& q : open_)
                    for (int y = q.y0; y < q.y1; ++y)
                        std::memcpy(static_cast<Uint8*>(target_->pixels) + y * target_->pitch + q.x0 * 4,
                                    base->data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(target_->w) + q.x0,
                                    static_cast<std::size_t>(q.x1 - q.x0) * 4);
            } else {
                // The clear as the renderer clears: the colour mapped into the surface, opaque.
                // The surface's own clip is whatever the renderer left there.
                SDL_SetClipRect(target_, nullptr);
                const Uint32 clear =
                    SDL_MapRGBA(target_->format, Byte(list.clearColor.r), Byte(list.clearColor.g), Byte(list.clearColor.b), 255);
                for (const PixelRect& q : open_) {
                    SDL_Rect area{q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0};
                    SDL_FillRect(target_, &area, clear);
                }
            }
        }
        std::size_t above = 0;
        for (std::size_t n = 0; n < nearCount; ++n) {
            const std::size_t i = near[n];
            if (i < start) continue;
            while (above < regionOccluders_.size() && regionOccluders_[above].batch <= i) ++above;
            DrawBatch(list.batches[i], &r, regionOccluders_.data() + above, regionOccluders_.size() - above, &vertices(i));
        }
    }
    mapOn_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void RenderBackend::FindNearby(const std::vector<PixelRect>& regions, const std::vector<PixelRect>& bounds, std::size_t batches) {
    const int bands = std::max((target_->h + kIndexRows - 1) / kIndexRows, 1);
    // Places off the surface count in its first or last band: a batch and a region that meet
    // always share a band.
    auto band = [&](int y) { return std::clamp(y / kIndexRows, 0, bands - 1); };
    if (bandBatches_.size() < static_cast<std::size_t>(bands)) bandBatches_.resize(static_cast<std::size_t>(bands));
    for (int b = 0; b < bands; ++b) bandBatches_[static_cast<std::size_t>(b)].clear();
    for (std::size_t i = 0; i < batches; ++i) {
        if (bounds[i].Empty()) continue;
        for (int b = band(bounds[i].y0), last = band(bounds[i].y1 - 1); b <= last; ++b)
            bandBatches_[static_cast<std::size_t>(b)].push_back(static_cast<std::uint32_t>(i));
    }
    nearby_.clear();
    nearbyFrom_.assign(1, 0);
    nearRegion_.assign(batches, 0);
    for (const PixelRect& r : regions) {
        const std::size_t from = nearby_.size();
        if (!r.Empty()) {
            const int b0 = band(r.y0), b1 = band(r.y1 - 1);
            if (b1 - b0 >= kMostBandsAsked) {
                for (std::size_t i = 0; i < batches; ++i)
                    if (bounds[i].Meets(r)) nearby_.push_back(static_cast<std::uint32_t>(i));
            } else {
                for (int b = b0; b <= b1; ++b)
                    for (std::uint32_t i : bandBatches_[static_cast<std::size_t>(b)])
                        if (bounds[i].Meets(r)) nearby_.push_back(i);
                // A batch in several of the bands is met once, in batch order.
                if (b1 > b0) {
                    std::sort(nearby_.begin() + static_cast<std::ptrdiff_t>(from), nearby_.end());
                    nearby_.erase(std::unique(nearby_.begin() + static_cast<std::ptrdiff_t>(from), nearby_.end()), nearby_.end());
                }
            }
        }
        for (std::size_t n = from; n < nearby_.size(); ++n) nearRegion_[nearby_[n]] = 1;
        nearbyFrom_.push_back(nearby_.size());
    }
}

void RenderBackend::IndexRegionOccluders(const PixelRect& region) {
    mapOn_ = regionOccluders_.size() >= kMapFrom;
    if (!mapOn_) return;
    mapArea_ = region;
    mapColumns_ = (region.x1 - region.x0 + kBlock - 1) / kBlock;
    mapRows_ = (region.y1 - region.y0 + kBlock - 1) / kBlock;
    hiddenBy_.assign(static_cast<std::size_t>(mapColumns_) * static_cast<std::size_t>(mapRows_), 0);
    // Every occluder lies inside the region (cut down to it); in batch order, so the last
    // that hides a block is written last. A block at the region's right or bottom edge is
    // narrower, hidden by an occluder that reaches the edge.
    for (std::size_t k = 0; k < regionOccluders_.size(); ++k) {
        const PixelRect& o = regionOccluders_[k].rect;
        const int bx0 = (o.x0 - region.x0 + kBlock - 1) / kBlock, by0 = (o.y0 - region.y0 + kBlock - 1) / kBlock;
        const int bx1 = o.x1 == region.x1 ? mapColumns_ : (o.x1 - region.x0) / kBlock;
        const int by1 = o.y1 == region.y1 ? mapRows_ : (o.y1 - region.y0) / kBlock;
        const auto mark = static_cast<std::uint32_t>(k + 1);
        for (int by = by0; by < by1; ++by) {
            std::uint32_t* row = &hiddenBy_[static_cast<std::size_t>(by) * static_cast<std::size_t>(mapColumns_)];
            for (int bx = bx0; bx < bx1; ++bx) row[bx] = mark;
        }
    }
}

void RenderBackend::AddOccluders(const RenderBatch& b, const std::vector<SDL_Vertex>& verts, std::size_t index,
                                 std::vector<Occluder>& out) {
    PixelRect clip{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
    if (b.clip.enabled) clip = ClipPixels(b.clip);
    // The quads as DrawBatch takes them, as Covers does.
    const std::vector<int>& ix = b.indices;
    auto add = [&](const PixelRect& r) {
        const PixelRect rect = r.Intersect(clip);
        // Blocks too small to spare any work are left out.
        if (!rect.Empty() && (rect.x1 - rect.x0) * (rect.y1 - rect.y0) >= 256) out.push_back({index, rect});
    };
    if (b.texture.kind == RenderTexture::Kind::None) {
        // Opaque rectangles of one colour, filled as DrawBatch fills them.
        for (std::size_t i = 0; i + 6 <= ix.size(); i += 6) {
            const SDL_Vertex* v = UprightQuad(ix, i, verts, false);
            PixelRect px;
            if (v && v[0].color.a == 255 &&
                FillPixels({v[1].position.x, v[1].position.y, v[2].position.x - v[1].position.x, v[0].position.y - v[1].position.y}, px))
                add(px);
        }
        return;
    }
    const RenderBitmap& pic = *b.texture.bitmap;
    const bool withRows = pic.rows.size() == static_cast<std::size_t>(pic.height) * 4;
    for (std::size_t i = 0; i + 6 <= ix.size(); i += 6) {
        if (const SDL_Vertex* v = UprightQuad(ix, i, verts, true)) {
            if (v[0].color.a != 255) continue;
            int px = 0, py = 0;
            bool filtered = false;
            const RenderBitmap* shown = Shown(b, v, px, py, filtered);
            // Filtered at another size: as a turned picture, below.
            if (filtered && withRows) add(SampledBlock(v, pic));
            if (!shown || shown->rows.size() != static_cast<std::size_t>(shown->height) * 4) continue;
            const std::int32_t* c = shown->core;
            add({px + c[0], py + c[1], px + c[2], py + c[3]});
            continue;
        }
        // A whole picture on a quad turned a little (drawn by our own triangles).
        if (!withRows) continue;
        const SDL_Vertex* v = QuadAt(ix, i, verts);
        if (!v) continue;
        bool plain = true;
        const float uv[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        for (int k = 0; k < 4 && plain; ++k) {
            const SDL_Vertex& c = v[k];
            plain = c.tex_coord.x == uv[k][0] && c.tex_coord.y == uv[k][1] && c.color.r == v[0].color.r && c.color.g == v[0].color.g &&
                    c.color.b == v[0].color.b && c.color.a == 255 && SoftRaster::Placeable(c.position.x, c.position.y);
        }
        if (plain) add(SampledBlock(v, pic));
    }
}

PixelRect RenderBackend::SampledBlock(const SDL_Vertex* v, const RenderBitmap& pic) {
    // The picture's point (u, v), in its pixels, on the screen: the quad is a parallelogram
    // from its top-left corner v[1] (else its two triangles map the picture differently).
    const float ax = v[1].position.x, ay = v[1].position.y;
    const float ux = (v[2].position.x - ax) / static_cast<float>(pic.width), uy = (v[2].position.y - ay) / static_cast<float>(pic.width);
    const float vx = (v[0].position.x - ax) / static_cast<float>(pic.height), vy = (v[0].position.y - ay) / static_cast<float>(pic.height);
    if (std::fabs(v[0].position.x + v[2].position.x - ax - v[3].position.x) > 0.01f ||
        std::fabs(v[0].position.y + v[2].position.y - ay - v[3].position.y) > 0.01f)
        return {};
    auto at = [&](float u, float w) { return std::pair<float, float>{ax + ux * u + vx * w, ay + uy * u + vy * w}; };
    // The opaque block a picture pixel in from each side: every pixel whose centre maps into
    // it samples opaque pixels alone, nearest or filtered.
    const std::int32_t* c = pic.core;
    if (c[2] - c[0] < 3 || c[3] - c[1] < 3) return {};
    const float u0 = static_cast<float>(c[0] + 1), u1 = static_cast<float>(c[2] - 1);
    const float w0 = static_cast<float>(c[1] + 1), w1 = static_cast<float>(c[3] - 1);
    const auto [tlx, tly] = at(u0, w0);
    const auto [trx, try_] = at(u1, w0);
    const auto [brx, bry] = at(u1, w1);
    const auto [blx, bly] = at(u0, w1);
    // Not mirrored and turned less than a right angle each way: the upright box between the
    // inner corners lies inside the block.
    if (!(tlx < trx && blx < brx && tly < bly && try_ < bry)) return {};
    const float x0 = std::max(tlx, blx), x1 = std::min(trx, brx), y0 = std::max(tly, try_), y1 = std::min(bry, bly);
    if (!(x1 > x0 && y1 > y0) || std::fabs(x0) > 1e6f || std::fabs(x1) > 1e6f || std::fabs(y0) > 1e6f || std::fabs(y1) > 1e6f)
        return {};
    // Pixels whose centres lie inside, a pixel in from each side for the rounding of corners.
    return {static_cast<int>(std::floor(x0 - 0.5f)) + 2, static_cast<int>(std::floor(y0 - 0.5f)) + 2,
            static_cast<int>(std::ceil(x1 - 0.5f)) - 1, static_cast<int>(std::ceil(y1 - 0.5f)) - 1};
}

void RenderBackend::BlendUncovered(const RenderBitmap& pic, int x, int y, std::uint32_t color, const PixelRect* area,
                                   const Occluder* above, std::size_t aboveCount) {
    // Where the picture lands inside the area.
    PixelRect at{x, y, x + pic.width, y + pic.height};
    if (area) at = at.Intersect(*area);
    OpenParts(at, above, aboveCount);
    for (const PixelRect& part : open_) SoftRaster::BlendPicture(target_, pic, x, y, color, &part);
}

void RenderBackend::OpenParts(const PixelRect& at, const Occluder* above, std::size_t aboveCount, bool fewParts) {
    hidden_.clear();
    open_.clear();
    if (at.Empty()) return;
    const Occluder* all = regionOccluders_.data();
    if (mapOn_ && !fewParts && aboveCount > 0 && !std::less<const Occluder*>()(above, all) &&
        above + aboveCount == all + regionOccluders_.size() && mapArea_.Holds(at)) {
        // The occluders above are the region's from `first` on: what is open is the blocks
        // under `at` that none of them hides, row by row, a part continuing the one above it
        // when both span the same columns.
        const auto first = static_cast<std::uint32_t>(above - all);
        const int x0 = mapArea_.x0, y0 = mapArea_.y0;
        const int cx0 = (at.x0 - x0) / kBlock, cx1 = (at.x1 - 1 - x0) / kBlock;
        const int cy0 = (at.y0 - y0) / kBlock, cy1 = (at.y1 - 1 - y0) / kBlock;
        lastRowOpen_.clear();
        for (int cy = cy0; cy <= cy1; ++cy) {
            const std::uint32_t* row = &hiddenBy_[static_cast<std::size_t>(cy) * static_cast<std::size_t>(mapColumns_)];
            const int top = std::max(at.y0, y0 + cy * kBlock), bottom = std::min(at.y1, y0 + (cy + 1) * kBlock);
            rowOpen_.clear();
            std::size_t up = 0;
            for (int cx = cx0; cx <= cx1;) {
                if (row[cx] > first) {
                    ++cx;
                    continue;
                }
                const int from = cx;
                while (cx <= cx1 && row[cx] <= first) ++cx;
                const int left = std::max(at.x0, x0 + from * kBlock), right = std::min(at.x1, x0 + cx * kBlock);
                while (up < lastRowOpen_.size() && open_[lastRowOpen_[up]].x0 < left) ++up;
                if (up < lastRowOpen_.size() && open_[lastRowOpen_[up]].x0 == left && open_[lastRowOpen_[up]].x1 == right) {
                    open_[lastRowOpen_[up]].y1 = bottom;
                    rowOpen_.push_back(lastRowOpen_[up]);
                } else {
                    open_.push_back({left, top, right, bottom});
                    rowOpen_.push_back(open_.size() - 1);
                }
            }
            std::swap(rowOpen_, lastRowOpen_);
        }
        return;
    }
    for (std::size_t k = 0; k < aboveCount; ++k) {
        const PixelRect& o = above[k].rect;
        if (o.Meets(at)) hidden_.push_back(o.Intersect(at));
    }
    if (hidden_.empty()) {
        open_.push_back(at);
        return;
    }
    // One block hiding all of `at` leaves nothing to draw.
    for (const PixelRect& h : hidden_)
        if (h.Holds(at)) return;
    // Leaving pixels out only spares work (they are drawn over anyway), and cutting `at`
    // around many blocks costs the square of their number: only the largest are used.
    if (hidden_.size() > kMostHidden) {
        auto area = [](const PixelRect& r) { return static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0); };
        std::nth_element(hidden_.begin(), hidden_.begin() + kMostHidden - 1, hidden_.end(),
                         [&](const PixelRect& a, const PixelRect& b) { return area(a) > area(b); });
        hidden_.resize(kMostHidden);
    }
    // What is left open: bands between the hidden blocks' top and bottom edges, and in each
    // band the columns no block of the band hides.
    cuts_.clear();
    cuts_.push_back(at.y0), cuts_.push_back(at.y1);
    for (const PixelRect& h : hidden_) cuts_.push_back(h.y0), cuts_.push_back(h.y1);
    std::sort(cuts_.begin(), cuts_.end());
    cuts_.erase(std::unique(cuts_.begin(), cuts_.end()), cuts_.end());
    for (std::size_t k = 0; k + 1 < cuts_.size(); ++k) {
        const int y0 = cuts_[k], y1 = cuts_[k + 1];
        spansCovered_.clear();
        for (const PixelRect& h : hidden_)
            if (h.y0 <= y0 && h.y1 >= y1) spansCovered_.emplace_back(h.x0, h.x1);
        std::sort(spansCovered_.begin(), spansCovered_.end());
        int open = at.x0;
        for (const auto& [from, to] : spansCovered_) {
            if (from > open) open_.push_back({open, y0, from, y1});
            open = std::max(open, to);
        }
        if (open < at.x1) open_.push_back({open, y0, at.x1, y1});
    }
}

PixelRect RenderBackend::Bounds(const RenderBatch& b, int width, int height) {
    if (b.indices.empty() || b.vertices.empty()) return PixelRect{};
    return Bounds(b.vertices.data(), b.vertices.size(), b.clip, width, height);
}

PixelRect RenderBackend::Bounds(const RenderVertex* vertices, std::size_t count, const ClipRect& clip, int width,
                                int height) {
    PixelRect r;
    if (count == 0) return r;
    float minX = vertices[0].x, maxX = minX, minY = vertices[0].y, maxY = minY;
    for (std::size_t i = 0; i < count; ++i) {
        const RenderVertex& v = vertices[i];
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
    if (clip.enabled) {
        const PixelRect c = ClipPixels(clip);
        if (c.Empty()) return PixelRect{};
        r.x0 = std::max(r.x0, c.x0), r.y0 = std::max(r.y0, c.y0);
        r.x1 = std::min(r.x1, c.x1), r.y1 = std::min(r.y1, c.y1);
    }
    if (r.Empty()) return PixelRect{};
    return r;
}

namespace {
// The four corners that indices i ... i + 5 draw as one quad, the triangles (q, q + 1, q + 2)
// and (q, q + 2, q + 3), or null when they draw something else.
const SDL_Vertex* QuadAt(const std::vector<int>& ix, std::size_t i, const std::vector<SDL_Vertex>& verts) {
    if (i + 6 > ix.size()) return nullptr;
    const int q = ix[i];
    if (!(ix[i + 1] == q + 1 && ix[i + 2] == q + 2 && ix[i + 3] == q && ix[i + 4] == q + 2 && ix[i + 5] == q + 3 && q >= 0 &&
          q + 3 < static_cast<int>(verts.size())))
        return nullptr;
    return &verts[static_cast<std::size_t>(q)];
}

// The corners of the upright quad of one colour that indices i ... i + 5 draw (bottom-left,
// top-left, top-right, bottom-right), or null: such a quad is copied or filled in one go.
const SDL_Vertex* UprightQuad(const std::vector<int>& ix, std::size_t i, const std::vector<SDL_Vertex>& verts, bool textured) {
    const SDL_Vertex* v = QuadAt(ix, i, verts);
    if (!v) return nullptr;
    const SDL_Color c = v[0].color;
    auto same = [&](const SDL_Color& o) { return o.r == c.r && o.g == c.g && o.b == c.b && o.a == c.a; };
    const bool upright = v[0].position.x == v[1].position.x && v[2].position.x == v[3].position.x &&
                         v[1].position.y == v[2].position.y && v[0].position.y == v[3].position.y;
    const bool plainUv = !textured || (v[0].tex_coord.x == v[1].tex_coord.x && v[2].tex_coord.x == v[3].tex_coord.x &&
                                       v[1].tex_coord.y == v[2].tex_coord.y && v[0].tex_coord.y == v[3].tex_coord.y &&
                                       v[0].tex_coord.x == 0 && v[2].tex_coord.x == 1 && v[1].tex_coord.y == 0 &&
                                       v[0].tex_coord.y == 1);
    if (upright && plainUv && same(v[1].color) && same(v[2].color) && same(v[3].color) && v[2].position.x > v[0].position.x &&
        v[0].position.y > v[1].position.y)
        return v;
    return nullptr;
}

// The pixels the renderer fills for a rectangle: its corner and its size cut toward zero, at
// least a pixel each way. False when it lies too far away to tell.
bool FillPixels(const SDL_FRect& r, PixelRect& out) {
    if (!(std::fabs(r.x) < 1e6f && std::fabs(r.y) < 1e6f && r.w < 1e6f && r.h < 1e6f)) return false;
    const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
    out = {x, y, x + std::max(static_cast<int>(r.w), 1), y + std::max(static_cast<int>(r.h), 1)};
    return true;
}

// How a triangle is drawn.
enum class Way { Skip, Own, Renderer };

// Triangle i ... i + 2: skipped (no such corners, or a corner nowhere), drawn by SoftRaster
// when we may (one colour, corners in its reach), else by the renderer.
Way TriangleWay(const std::vector<int>& ix, std::size_t i, const std::vector<SDL_Vertex>& verts, bool own) {
    const SDL_Vertex* v[3];
    for (int k = 0; k < 3; ++k) {
        const int at = ix[i + static_cast<std::size_t>(k)];
        if (at < 0 || at >= static_cast<int>(verts.size())) return Way::Skip;
        v[k] = &verts[static_cast<std::size_t>(at)];
        if (!std::isfinite(v[k]->position.x) || !std::isfinite(v[k]->position.y)) return Way::Skip;
    }
    if (!own) return Way::Renderer;
    auto same = [](const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    for (const SDL_Vertex* p : v)
        if (!SoftRaster::Placeable(p->position.x, p->position.y) || !same(p->color, v[0]->color)) return Way::Renderer;
    return Way::Own;
}

void ToVertices(const RenderBatch& b, std::vector<SDL_Vertex>& verts) {
    verts.resize(b.vertices.size());
    for (std::size_t i = 0; i < b.vertices.size(); ++i) {
        const RenderVertex& v = b.vertices[i];
        verts[i].position = {v.x, v.y};
        verts[i].tex_coord = {v.u, v.v};
        verts[i].color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
    }
}

std::uint32_t Argb(const SDL_Color& c) {
    return static_cast<std::uint32_t>(c.a) << 24 | static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
}
}  // namespace

bool RenderBackend::Direct(const RenderBatch& b) const {
    return target_ && b.texture.kind == RenderTexture::Kind::Bitmap && b.texture.bitmap && b.texture.bitmap->width > 0 &&
           b.texture.bitmap->height > 0;
}

bool RenderBackend::ScaledFits(float w, float h) const {
    return w * h <= 4.0f * static_cast<float>(target_->w) * static_cast<float>(target_->h);
}

bool RenderBackend::ClipExact(const RenderBatch& b) const {
    const bool textured = b.texture.kind != RenderTexture::Kind::None;
    const bool direct = Direct(b);
    if (!target_ || (textured && !direct)) return false;
    // Every quad must take a fill or a straight blend, every triangle our own rasterizer (as
    // DrawBatch tells them apart).
    std::vector<SDL_Vertex> verts;
    ToVertices(b, verts);
    const std::vector<int>& ix = b.indices;
    for (std::size_t i = 0; i < ix.size();) {
        if (const SDL_Vertex* v = UprightQuad(ix, i, verts, textured)) {
            if (textured) {
                const float w = v[2].position.x - v[1].position.x, h = v[0].position.y - v[1].position.y;
                const bool exact = std::fabs(w - static_cast<float>(b.texture.bitmap->width)) < 0.5f &&
                                   std::fabs(h - static_cast<float>(b.texture.bitmap->height)) < 0.5f;
                if (!exact && !b.texture.smooth && !ScaledFits(w, h)) return false;
            }
            i += 6;
            continue;
        }
        if (i + 3 > ix.size()) break;  // a lone index or two draw nothing
        if (TriangleWay(ix, i, verts, true) == Way::Renderer) return false;
        i += 3;
    }
    return true;
}

void RenderBackend::AddChangedFlat(const std::vector<RenderVertex>& was, const std::vector<RenderVertex>& now,
                                   const std::vector<int>& ix, const ClipRect& clip, int width, int height,
                                   std::vector<PixelRect>& out) {
    // Walks the indices as DrawBatch does for a batch without a picture: upright quads are
    // filled, other triangles rasterized by SoftRaster when one colour and in reach.
    PixelRect area{0, 0, width, height};
    if (clip.enabled) area = area.Intersect(ClipPixels(clip));
    auto add = [&](const std::vector<RenderVertex>& v) {
        const PixelRect r = Bounds(v.data(), v.size(), clip, width, height);
        if (!r.Empty()) out.push_back(r);
    };
    if (was.size() != now.size()) {
        add(was), add(now);
        return;
    }
    std::vector<SDL_Vertex> a, b;
    auto convert = [](const std::vector<RenderVertex>& from, std::vector<SDL_Vertex>& to) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            const RenderVertex& v = from[i];
            to[i].position = {v.x, v.y};
            to[i].tex_coord = {v.u, v.v};
            to[i].color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
        }
    };
    convert(was, a), convert(now, b);
    auto sameColor = [](const SDL_Color& p, const SDL_Color& q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; };
    auto valid = [&](std::size_t i, std::size_t n) {
        for (std::size_t k = i; k < i + n; ++k)
            if (ix[k] < 0 || ix[k] >= static_cast<int>(was.size())) return false;
        return true;
    };
    auto unchanged = [&](std::size_t i, std::size_t n) {
        for (std::size_t k = i; k < i + n; ++k)
            if (std::memcmp(&was[static_cast<std::size_t>(ix[k])], &now[static_cast<std::size_t>(ix[k])], sizeof(RenderVertex)) != 0)
                return false;
        return true;
    };
    // The bounds of a quad or triangle, before and after.
    std::vector<RenderVertex> corners;
    auto addBoth = [&](std::size_t i, std::size_t n) {
        for (const std::vector<RenderVertex>* v : {&was, &now}) {
            corners.clear();
            for (std::size_t k = i; k < i + n; ++k) corners.push_back((*v)[static_cast<std::size_t>(ix[k])]);
            add(corners);
        }
    };
    for (std::size_t i = 0; i < ix.size();) {
        const SDL_Vertex* qa = UprightQuad(ix, i, a, false);
        const SDL_Vertex* qb = UprightQuad(ix, i, b, false);
        if (!qa != !qb) {
            // Cut otherwise from here on.
            add(was), add(now);
            return;
        }
        if (qa) {
            if (!unchanged(i, 6)) {
                auto fill = [&](const SDL_Vertex* v, PixelRect& px) {
                    const SDL_FRect dst{v[1].position.x, v[1].position.y, v[2].position.x - v[1].position.x,
                                        v[0].position.y - v[1].position.y};
                    if (!FillPixels(dst, px)) return false;
                    px = px.Intersect(area);
                    if (px.Empty()) px = PixelRect{};
                    return true;
                };
                PixelRect pa, pb;
                if (!(sameColor(qa[0].color, qb[0].color) && fill(qa, pa) && fill(qb, pb) && pa == pb)) addBoth(i, 6);
            }
            i += 6;
            continue;
        }
        if (i + 3 > ix.size()) break;
        if (valid(i, 3) && !unchanged(i, 3)) {
            // Drawn by SoftRaster both times, in one colour, covering all or none of the area.
            auto cover = [&](const std::vector<SDL_Vertex>& v, std::vector<SDL_Vertex>::const_pointer& first) {
                const SDL_Vertex* p[3];
                for (int k = 0; k < 3; ++k) {
                    p[k] = &v[static_cast<std::size_t>(ix[i + static_cast<std::size_t>(k)])];
                    if (!std::isfinite(p[k]->position.x) || !std::isfinite(p[k]->position.y) || !sameColor(p[k]->color, p[0]->color))
                        return SoftRaster::Cover::Some;
                }
                first = p[0];
                return SoftRaster::Covers({p[0]->position.x, p[0]->position.y}, {p[1]->position.x, p[1]->position.y},
                                          {p[2]->position.x, p[2]->position.y}, area);
            };
            const SDL_Vertex *fa = nullptr, *fb = nullptr;
            const SoftRaster::Cover ca = cover(a, fa), cb = cover(b, fb);
            if (!(ca != SoftRaster::Cover::Some && ca == cb && sameColor(fa->color, fb->color))) addBoth(i, 3);
        }
        i += 3;
    }
}

void RenderBackend::DrawBatch(const RenderBatch& b, const PixelRect* region, const Occluder* above, std::size_t aboveCount,
                              const std::vector<SDL_Vertex>* converted) {
    std::vector<int>& pending = pending_;
    pending.clear();
    if (b.indices.empty()) return;
    const bool textured = b.texture.kind != RenderTexture::Kind::None;
    // Pictures blended straight into the surface need no texture unless drawn otherwise.
    const bool direct = Direct(b);
    // Triangles we may rasterize ourselves, straight into the surface.
    const bool own = target_ && (!textured || direct);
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
        const PixelRect c = ClipPixels(b.clip);
        if (c.Empty()) return;
        clipRect = {c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0};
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
    // The same clip for what goes straight into the surface (the whole surface when none).
    const PixelRect area = clipped ? PixelRect{clipRect.x, clipRect.y, clipRect.x + clipRect.w, clipRect.y + clipRect.h}
                                   : PixelRect{0, 0, target_ ? target_->w : 0, target_ ? target_->h : 0};
    const PixelRect* areaClip = clipped ? &area : nullptr;
    if (!converted) ToVertices(b, verts_);
    const std::vector<SDL_Vertex>& verts = converted ? *converted : verts_;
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
    // Before anything goes straight into the surface: what the renderer holds is drawn first.
    auto straight = [&] {
        flush();
        SDL_RenderFlush(renderer_);
    };
    const RenderBitmap* picture = direct ? b.texture.bitmap.get() : nullptr;
    // Upright quads of one colour take the fast paths (a copy or a fill); everything else
    // goes through the triangle paths, in order.
    const std::vector<int>& ix = b.indices;
    bool skipped = false;
    for (std::size_t i = 0; i < ix.size();) {
        if (const SDL_Vertex* v = UprightQuad(ix, i, verts, textured)) {
            const SDL_Color c = v[0].color;
            const std::uint32_t color = Argb(c);
            SDL_FRect dst{v[1].position.x, v[1].position.y, v[2].position.x - v[1].position.x, v[0].position.y - v[1].position.y};
            if (textured) {
                const bool exact = b.texture.kind == RenderTexture::Kind::Bitmap &&
                                   std::fabs(dst.w - static_cast<float>(b.texture.bitmap->width)) < 0.5f &&
                                   std::fabs(dst.h - static_cast<float>(b.texture.bitmap->height)) < 0.5f;
                // A picture made at its screen size is copied pixel for pixel.
                SDL_Rect r{static_cast<int>(std::floor(dst.x + 1e-3f)), static_cast<int>(std::floor(dst.y + 1e-3f)),
                           exact ? b.texture.bitmap->width : 0, exact ? b.texture.bitmap->height : 0};
                if (exact && direct) {
                    // Straight into the surface, after what the renderer has queued.
                    straight();
                    if (const RenderBitmap* tinted = Tinted(*picture, color))
                        BlendUncovered(*tinted, r.x, r.y, color | 0x00FFFFFFu, areaClip, above, aboveCount);
                    else
                        BlendUncovered(*picture, r.x, r.y, color, areaClip, above, aboveCount);
                } else if (direct && b.texture.smooth) {
                    // A kept picture drawn scaled, filtered straight into the surface.
                    straight();
                    raster_.BlendPictureScaled(target_, *picture, dst.x, dst.y, dst.w, dst.h, color, areaClip, Premultiplied(*picture));
                } else if (direct && ScaledFits(dst.w, dst.h)) {
                    // Drawn pixel for pixel at another size: the picture sampled once for
                    // that size, then blended as one made at it. The place and size are the
                    // renderer's (cut to whole pixels).
                    const int w = std::max(static_cast<int>(dst.w), 1), h = std::max(static_cast<int>(dst.h), 1);
                    straight();
                    const RenderBitmap& scaled = Scaled(b.texture.bitmap, w, h);
                    const RenderBitmap* tinted = Tinted(scaled, color);
                    BlendUncovered(tinted ? *tinted : scaled, static_cast<int>(dst.x), static_cast<int>(dst.y),
                                   tinted ? color | 0x00FFFFFFu : color, areaClip, above, aboveCount);
                } else if (SDL_Texture* t = texture()) {
                    flush();
                    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
                    SDL_SetTextureAlphaMod(t, c.a);
                    if (b.texture.kind == RenderTexture::Kind::Bitmap)
                        Filter(t, !exact && b.texture.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
                    if (exact) SDL_RenderCopy(renderer_, t, nullptr, &r);
                    else SDL_RenderCopyF(renderer_, t, nullptr, &dst);
                }
            } else if (PixelRect px; target_ && FillPixels(dst, px)) {
                // Over the pixels the renderer would fill, as it blends: the colour times its
                // alpha plus what lies below times the rest, each product divided by 255 and
                // cut to a whole number (opaque: the colour itself).
                straight();
                px = px.Intersect(area);
                if (px.Empty()) {
                    i += 6;
                    continue;
                }
                auto line = [&](int y) { return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target_->pixels) + y * target_->pitch); };
                if (c.a == 255) {
                    for (int y = px.y0; y < px.y1; ++y) std::fill(line(y) + px.x0, line(y) + px.x1, color);
                    i += 6;
                    continue;
                }
                for (int y = px.y0; y < px.y1; ++y) SoftRaster::FillSpan(line(y) + px.x0, px.x1 - px.x0, color);
            } else {
                flush();
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                SDL_RenderFillRectF(renderer_, &dst);
            }
            i += 6;
            continue;
        }
        if (i + 3 > ix.size()) break;
        switch (TriangleWay(ix, i, verts, own)) {
            case Way::Skip: skipped = true; break;
            case Way::Renderer:
                pending.insert(pending.end(), ix.begin() + static_cast<std::ptrdiff_t>(i), ix.begin() + static_cast<std::ptrdiff_t>(i + 3));
                break;
            case Way::Own: {
                straight();
                SoftRaster::Vertex corner[3];
                for (int k = 0; k < 3; ++k) {
                    const SDL_Vertex& v = verts[static_cast<std::size_t>(ix[i + static_cast<std::size_t>(k)])];
                    corner[k] = {v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y};
                }
                const SDL_Color c = verts[static_cast<std::size_t>(ix[i])].color;
                raster_.Triangle(target_, corner[0], corner[1], corner[2], Argb(c), picture, b.texture.smooth, area);
                break;
            }
        }
        i += 3;
    }
    flush();
    if (skipped) Log::Warning("TRIANGLES NOT DRAWN: corners missing or not finite");
    if (tex) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
}

}  // namespace qm
