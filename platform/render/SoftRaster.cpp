#include "platform/render/SoftRaster.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// AVX2 versions are built beside the others and chosen at run time.
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define QM_RASTER_AVX2 1
#include <immintrin.h>
#define QM_AVX2 __attribute__((target("avx2")))
#else
#define QM_RASTER_AVX2 0
#endif

#include "platform/render/RenderList.h"

namespace qm {

namespace {
// x / 255, the whole part, for x up to 255 * 255 (as the blends divide).
inline std::uint32_t Div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }
// The same for two 16-bit lanes of a word.
inline std::uint32_t Div255Pair(std::uint32_t x) { return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu; }

// The best vector level the processor has (SoftRaster::Simd as a number).
int BestLevel() {
#if QM_RASTER_AVX2
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return 2;
#endif
#if defined(__SSE2__)
    return 1;
#else
    return 0;
#endif
}
std::atomic<int>& LevelInUse() {
    static std::atomic<int> level{BestLevel()};
    return level;
}
inline int Level() { return LevelInUse().load(std::memory_order_relaxed); }

std::uint32_t* Line(SDL_Surface* dst, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(dst->pixels) + static_cast<std::ptrdiff_t>(y) * dst->pitch);
}

// The clip cut to the surface.
PixelRect Area(SDL_Surface* dst, const PixelRect* clip) {
    PixelRect r{0, 0, dst->w, dst->h};
    if (clip) r = r.Intersect(*clip);
    return r;
}

// What a premultiplied pixel is multiplied by (each 0 ... 255) for a colour: blue, green and
// red by the colour's times its alpha, alpha by its alpha.
struct Modulate {
    std::uint32_t b = 255, g = 255, r = 255, a = 255;
    explicit Modulate(std::uint32_t color) : a(color >> 24) {
        r = Div255(((color >> 16) & 0xFFu) * a), g = Div255(((color >> 8) & 0xFFu) * a), b = Div255((color & 0xFFu) * a);
    }
    bool Plain() const { return a == 255 && r == 255 && g == 255 && b == 255; }
    // A pixel's red-blue (or alpha-green) pair times the factors.
    std::uint32_t Rb(std::uint32_t rb) const { return Div255Pair(((rb & 0xFFFFu) * b) | (((rb >> 16) * r) << 16)); }
    std::uint32_t Ag(std::uint32_t ag) const { return Div255Pair(((ag & 0xFFFFu) * g) | (((ag >> 16) * a) << 16)); }
};

// One premultiplied pixel, modulated, over a surface pixel (colour = src + dst * (1 - a)).
inline void OverPremultiplied(std::uint32_t s, std::uint32_t& d, const Modulate& m, bool plain) {
    std::uint32_t rb = s & 0x00FF00FFu, ag = (s >> 8) & 0x00FF00FFu;
    if (!plain) rb = m.Rb(rb), ag = m.Ag(ag);
    const std::uint32_t keep = 255 - (ag >> 16);
    if (keep == 255) return;  // transparent here
    rb += Div255Pair((d & 0x00FF00FFu) * keep);
    ag += Div255Pair(((d >> 8) & 0x00FF00FFu) * keep);
    d = rb | (ag << 8);
}

// A straight-alpha pixel premultiplied by its alpha.
inline std::uint32_t Premultiply(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 255 || a == 0) return a ? p : 0;
    const std::uint32_t rb = Div255Pair((p & 0x00FF00FFu) * a);
    const std::uint32_t g = Div255(((p >> 8) & 0xFFu) * a);
    return (a << 24) | rb | (g << 8);
}
// A row of straight-alpha pixels premultiplied by their alpha.
void PremultiplyRow(const std::uint32_t* s, std::uint32_t* d, int n) {
    auto one = [&](int i) { d[i] = Premultiply(s[i]); };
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
// of `row` by its weights (`weight`, eight lanes per pixel), is modulated by `m` and goes over
// the surface's pixel. The vector versions below take as many pixels as they can in whole
// steps and return where they stopped; all of them compute the same sums. A transparent
// source leaves the surface's pixel and an opaque one replaces it, so steps that skip or copy
// those change nothing in the result.
#if defined(__SSE2__)
int MixAndBlendSse2(const std::uint32_t* row, const int* column, const std::uint16_t* weight, int i, int to,
                    std::uint32_t* line, const Modulate& m, bool plain) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i fade = _mm_setr_epi16(static_cast<short>(m.b), static_cast<short>(m.g), static_cast<short>(m.r),
                                        static_cast<short>(m.a), static_cast<short>(m.b), static_cast<short>(m.g),
                                        static_cast<short>(m.r), static_cast<short>(m.a));
    auto div255 = [&](__m128i v) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8); };
    auto pixel = [&](int at) {
        // Both neighbours in eight lanes, times their weights, the halves added.
        const __m128i p = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + column[at])), zero);
        const __m128i mul = _mm_mullo_epi16(p, _mm_loadu_si128(reinterpret_cast<const __m128i*>(weight + static_cast<std::ptrdiff_t>(at) * 8)));
        return _mm_add_epi16(mul, _mm_srli_si128(mul, 8));
    };
    for (; i + 2 <= to; i += 2) {
        __m128i src = _mm_srli_epi16(_mm_unpacklo_epi64(pixel(i), pixel(i + 1)), 8);
        if (!plain) src = div255(_mm_mullo_epi16(src, fade));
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
    return i;
}
#endif

#if QM_RASTER_AVX2
// Div255 in each 16-bit lane, x up to 255 * 255.
QM_AVX2 inline __m256i Div255Lanes(__m256i x) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}
// The 16-bit lanes of x (eight in each half) packed back into sixteen bytes, in order.
QM_AVX2 inline __m128i PackLanes(__m256i x) { return _mm_packus_epi16(_mm256_castsi256_si128(x), _mm256_extracti128_si256(x, 1)); }
// The alpha lane of each pixel in all four of its lanes.
QM_AVX2 inline __m256i AlphaLanes(__m256i x) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Four pixels a step.
QM_AVX2 int MixAndBlendAvx2(const std::uint32_t* row, const int* column, const std::uint16_t* weight, int i, int to,
                            std::uint32_t* line, const Modulate& m, bool plain) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i fade = _mm256_broadcastsi128_si256(_mm_setr_epi16(static_cast<short>(m.b), static_cast<short>(m.g),
                                                                    static_cast<short>(m.r), static_cast<short>(m.a), static_cast<short>(m.b),
                                                                    static_cast<short>(m.g), static_cast<short>(m.r), static_cast<short>(m.a)));
    for (; i + 4 <= to; i += 4) {
        // Pixels i and i + 2 in one register, i + 1 and i + 3 in the other: in each half both
        // neighbours of one pixel, times their weights, the halves of each half added.
        auto pair = [](const std::uint32_t* p, const std::uint32_t* q) {
            return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), _mm_loadl_epi64(reinterpret_cast<const __m128i*>(q)));
        };
        auto weights = [&](int at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(weight + static_cast<std::ptrdiff_t>(at) * 8)); };
        const __m256i even = _mm256_cvtepu8_epi16(pair(row + column[i], row + column[i + 2]));
        const __m256i odd = _mm256_cvtepu8_epi16(pair(row + column[i + 1], row + column[i + 3]));
        __m256i me = _mm256_mullo_epi16(even, _mm256_inserti128_si256(_mm256_castsi128_si256(weights(i)), weights(i + 2), 1));
        __m256i mo = _mm256_mullo_epi16(odd, _mm256_inserti128_si256(_mm256_castsi128_si256(weights(i + 1)), weights(i + 3), 1));
        me = _mm256_add_epi16(me, _mm256_srli_si256(me, 8));
        mo = _mm256_add_epi16(mo, _mm256_srli_si256(mo, 8));
        // Pixels i, i + 1 in the lower half, i + 2, i + 3 in the upper.
        __m256i src = _mm256_srli_epi16(_mm256_unpacklo_epi64(me, mo), 8);
        if (!plain) src = Div255Lanes(_mm256_mullo_epi16(src, fade));
        const __m256i a = AlphaLanes(src);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi16(a, zero)) == -1) continue;  // four transparent pixels
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi16(a, full)) == -1) {           // four opaque ones
            _mm_storeu_si128(reinterpret_cast<__m128i*>(line + i), PackLanes(src));
            continue;
        }
        const __m256i d = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(line + i)));
        const __m256i out = _mm256_add_epi16(src, Div255Lanes(_mm256_mullo_epi16(d, _mm256_sub_epi16(full, a))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(line + i), PackLanes(out));
    }
    return i;
}
#endif

void MixAndBlend(const std::uint32_t* row, const std::vector<int>& column, const std::vector<std::uint16_t>& weight, int from,
                 int to, std::uint32_t* line, const Modulate& m) {
    const bool plain = m.Plain();
    int i = from;
    [[maybe_unused]] const int level = Level();
#if QM_RASTER_AVX2
    if (level >= 2) i = MixAndBlendAvx2(row, column.data(), weight.data(), i, to, line, m, plain);
#endif
#if defined(__SSE2__)
    if (level >= 1) i = MixAndBlendSse2(row, column.data(), weight.data(), i, to, line, m, plain);
#endif
    for (; i < to; ++i) {
        const std::uint32_t* p = row + column[static_cast<std::size_t>(i)];
        const std::uint32_t w = weight[static_cast<std::size_t>(i) * 8 + 4];
        std::uint32_t rb = (((p[0] & 0x00FF00FFu) * (256 - w) + (p[1] & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
        std::uint32_t ag = ((((p[0] >> 8) & 0x00FF00FFu) * (256 - w) + ((p[1] >> 8) & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
        if (!plain) rb = m.Rb(rb), ag = m.Ag(ag);
        const std::uint32_t keep = 255 - (ag >> 16);
        if (keep == 255) continue;  // transparent here
        const std::uint32_t d = line[i];
        rb += Div255Pair((d & 0x00FF00FFu) * keep);
        ag += Div255Pair(((d >> 8) & 0x00FF00FFu) * keep);
        line[i] = rb | (ag << 8);
    }
}

// Straight-alpha pixels over surface ones: a = src alpha * alpha,
// colour = src * a + dst * (1 - a), alpha = a + dst alpha * (1 - a), each sum divided by 255
// (Div255). Tinted, the source's colour is first multiplied by the tint's (divided by 255).
// Red and blue (and alpha and green) go through in pairs, each in 16 bits of one word; the
// division by 255 is exact for every value that occurs. The vector versions compute the same
// sums a channel in each 16-bit lane, take as many pixels as they can in whole steps and
// return where they stopped. Transparent sources leave the surface's pixels and opaque ones
// at full alpha replace them, so skipping or copying a step of those changes nothing.
#if defined(__SSE2__)
template <bool kTinted>
int BlendSpanSse2(const std::uint32_t* s, std::uint32_t* d, int i, int n, std::uint32_t color) {
    const std::uint32_t mod = color >> 24, tr = (color >> 16) & 0xFFu, tg = (color >> 8) & 0xFFu, tb = color & 0xFFu;
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i modulate = _mm_set1_epi32(static_cast<int>(mod));
    const __m128i full32 = _mm_set1_epi32(255);
    const __m128i tint = _mm_setr_epi16(static_cast<short>(tb), static_cast<short>(tg), static_cast<short>(tr), 255,
                                        static_cast<short>(tb), static_cast<short>(tg), static_cast<short>(tr), 255);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    auto div255 = [&](__m128i x) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8); };
    // One 8-bit channel per 16-bit lane of two pixels, tinted when asked.
    auto channels = [&](__m128i x) {
        if constexpr (kTinted) return div255(_mm_mullo_epi16(x, tint));
        else return x;
    };
    for (; i + 4 <= n; i += 4) {
        __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(sp, 24), zero));
        if (clear == 0xFFFF) continue;  // four transparent pixels
        if (mod == 255 && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(sp, 24), full32)) == 0xFFFF) {
            // Four opaque pixels, not faded: their (tinted) colour itself (a = 255).
            if constexpr (kTinted)
                sp = _mm_packus_epi16(channels(_mm_unpacklo_epi8(sp, zero)), channels(_mm_unpackhi_epi8(sp, zero)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sp);
            continue;
        }
        __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i a = div255(_mm_mullo_epi16(_mm_srli_epi32(sp, 24), modulate));  // one per 32-bit lane
        a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        __m128i aLo = _mm_unpacklo_epi32(a, a), aHi = _mm_unpackhi_epi32(a, a);
        sp = _mm_or_si128(sp, opaque);  // the result's alpha: a + dst alpha * (1 - a)
        __m128i sLo = channels(_mm_unpacklo_epi8(sp, zero)), sHi = channels(_mm_unpackhi_epi8(sp, zero));
        __m128i dLo = _mm_unpacklo_epi8(dp, zero), dHi = _mm_unpackhi_epi8(dp, zero);
        __m128i lo = div255(_mm_add_epi16(_mm_mullo_epi16(sLo, aLo), _mm_mullo_epi16(dLo, _mm_sub_epi16(full, aLo))));
        __m128i hi = div255(_mm_add_epi16(_mm_mullo_epi16(sHi, aHi), _mm_mullo_epi16(dHi, _mm_sub_epi16(full, aHi))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
    return i;
}
#endif

#if QM_RASTER_AVX2
// Eight pixels a step: the steps above, each half of a register holding four pixels. The
// last one to seven pixels go as one more step that loads and stores only them.
template <bool kTinted>
QM_AVX2 int BlendSpanAvx2(const std::uint32_t* s, std::uint32_t* d, int i, int n, std::uint32_t color) {
    const std::uint32_t mod = color >> 24;
    const short tr = static_cast<short>((color >> 16) & 0xFFu), tg = static_cast<short>((color >> 8) & 0xFFu),
                tb = static_cast<short>(color & 0xFFu);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i modulate = _mm256_set1_epi32(static_cast<int>(mod));
    const __m256i full32 = _mm256_set1_epi32(255);
    const __m256i tint = _mm256_setr_epi16(tb, tg, tr, 255, tb, tg, tr, 255, tb, tg, tr, 255, tb, tg, tr, 255);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    auto blend = [&](__m256i sp, __m256i dp) QM_AVX2 {
        __m256i a = Div255Lanes(_mm256_mullo_epi16(_mm256_srli_epi32(sp, 24), modulate));
        a = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
        const __m256i aLo = _mm256_unpacklo_epi32(a, a), aHi = _mm256_unpackhi_epi32(a, a);
        sp = _mm256_or_si256(sp, opaque);
        __m256i sLo = _mm256_unpacklo_epi8(sp, zero), sHi = _mm256_unpackhi_epi8(sp, zero);
        if constexpr (kTinted) {
            sLo = Div255Lanes(_mm256_mullo_epi16(sLo, tint));
            sHi = Div255Lanes(_mm256_mullo_epi16(sHi, tint));
        }
        const __m256i dLo = _mm256_unpacklo_epi8(dp, zero), dHi = _mm256_unpackhi_epi8(dp, zero);
        const __m256i lo =
            Div255Lanes(_mm256_add_epi16(_mm256_mullo_epi16(sLo, aLo), _mm256_mullo_epi16(dLo, _mm256_sub_epi16(full, aLo))));
        const __m256i hi =
            Div255Lanes(_mm256_add_epi16(_mm256_mullo_epi16(sHi, aHi), _mm256_mullo_epi16(dHi, _mm256_sub_epi16(full, aHi))));
        return _mm256_packus_epi16(lo, hi);
    };
    for (; i + 8 <= n; i += 8) {
        __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i sa = _mm256_srli_epi32(sp, 24);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, zero)) == -1) continue;  // eight transparent pixels
        if (mod == 255 && _mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, full32)) == -1) {
            // Eight opaque pixels, not faded: their (tinted) colour itself.
            if constexpr (kTinted)
                sp = _mm256_packus_epi16(Div255Lanes(_mm256_mullo_epi16(_mm256_unpacklo_epi8(sp, zero), tint)),
                                         Div255Lanes(_mm256_mullo_epi16(_mm256_unpackhi_epi8(sp, zero), tint)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), sp);
            continue;
        }
        const __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), blend(sp, dp));
    }
    if (i < n) {
        const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        const __m256i sp = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), mask);
        const __m256i dp = _mm256_maskload_epi32(reinterpret_cast<const int*>(d + i), mask);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), mask, blend(sp, dp));
        i = n;
    }
    return i;
}
#endif

template <bool kTinted>
void BlendSpanOf(const std::uint32_t* s, std::uint32_t* d, int n, std::uint32_t color) {
    const std::uint32_t mod = color >> 24, tr = (color >> 16) & 0xFFu, tg = (color >> 8) & 0xFFu, tb = color & 0xFFu;
    int i = 0;
    [[maybe_unused]] const int level = Level();
#if QM_RASTER_AVX2
    if (level >= 2 && n > 0) i = BlendSpanAvx2<kTinted>(s, d, i, n, color);
#endif
#if defined(__SSE2__)
    if (level >= 1) i = BlendSpanSse2<kTinted>(s, d, i, n, color);
#endif
    for (; i < n; ++i) {
        const std::uint32_t sp = s[i], dp = d[i];
        const std::uint32_t a = Div255((sp >> 24) * mod);
        const std::uint32_t keep = 255 - a;
        std::uint32_t sr = (sp >> 16) & 0xFFu, sg = (sp >> 8) & 0xFFu, sb = sp & 0xFFu;
        if constexpr (kTinted) sr = Div255(sr * tr), sg = Div255(sg * tg), sb = Div255(sb * tb);
        const std::uint32_t rb = ((sr << 16) | sb) * a + (dp & 0x00FF00FFu) * keep;
        const std::uint32_t ag = (sg | 0x00FF0000u) * a + ((dp >> 8) & 0x00FF00FFu) * keep;
        d[i] = Div255Pair(rb) | (Div255Pair(ag) << 8);
    }
}

#if QM_RASTER_AVX2
QM_AVX2 int FillSpanAvx2(std::uint32_t* d, int i, int n, std::uint32_t add, std::uint32_t keep) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i rest = _mm256_set1_epi16(static_cast<short>(keep));
    const __m256i plus = _mm256_set1_epi32(static_cast<int>(add));
    for (; i + 8 <= n; i += 8) {
        const __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i lo = Div255Lanes(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dp, zero), rest));
        const __m256i hi = Div255Lanes(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dp, zero), rest));
        // No channel carries: the colour's part and the pixel's add up to at most 255.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_add_epi32(_mm256_packus_epi16(lo, hi), plus));
    }
    return i;
}
#endif
}  // namespace

void SoftRaster::FillSpan(std::uint32_t* d, int n, std::uint32_t color) {
    const std::uint32_t a = color >> 24, keep = 255 - a;
    const std::uint32_t add = a << 24 | Div255(((color >> 16) & 0xFFu) * a) << 16 | Div255(((color >> 8) & 0xFFu) * a) << 8 |
                              Div255((color & 0xFFu) * a);
    int i = 0;
    [[maybe_unused]] const int level = Level();
#if QM_RASTER_AVX2
    if (level >= 2) i = FillSpanAvx2(d, i, n, add, keep);
#endif
#if defined(__SSE2__)
    if (level >= 1) {
        const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
        const __m128i rest = _mm_set1_epi16(static_cast<short>(keep));
        const __m128i plus = _mm_set1_epi32(static_cast<int>(add));
        auto div255 = [&](__m128i v) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8); };
        for (; i + 4 <= n; i += 4) {
            const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            const __m128i lo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(dp, zero), rest));
            const __m128i hi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(dp, zero), rest));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_add_epi32(_mm_packus_epi16(lo, hi), plus));
        }
    }
#endif
    for (; i < n; ++i) {
        const std::uint32_t p = d[i];
        d[i] = add + (Div255((p >> 24) * keep) << 24 | Div255(((p >> 16) & 0xFFu) * keep) << 16 |
                      Div255(((p >> 8) & 0xFFu) * keep) << 8 | Div255((p & 0xFFu) * keep));
    }
}

SoftRaster::Simd SoftRaster::SetSimd(Simd most) {
    const int level = std::min(BestLevel(), static_cast<int>(most));
    LevelInUse().store(level, std::memory_order_relaxed);
    return static_cast<Simd>(level);
}

void SoftRaster::BlendSpan(const std::uint32_t* s, std::uint32_t* d, int n, std::uint32_t alpha) {
    BlendSpanOf<false>(s, d, n, alpha << 24 | 0x00FFFFFFu);
}

void SoftRaster::BlendSpanTinted(const std::uint32_t* s, std::uint32_t* d, int n, std::uint32_t color) {
    BlendSpanOf<true>(s, d, n, color);
}

std::shared_ptr<RenderBitmap> SoftRaster::Tint(const RenderBitmap& picture, std::uint32_t rgb) {
    auto out = RenderBitmap::Make(picture.width, picture.height);
    const std::uint32_t tr = (rgb >> 16) & 0xFFu, tg = (rgb >> 8) & 0xFFu, tb = rgb & 0xFFu;
    for (std::size_t i = 0; i < picture.pixels.size() && i < out->pixels.size(); ++i) {
        const std::uint32_t p = picture.pixels[i];
        out->pixels[i] = (p & 0xFF000000u) | Div255(((p >> 16) & 0xFFu) * tr) << 16 | Div255(((p >> 8) & 0xFFu) * tg) << 8 |
                         Div255((p & 0xFFu) * tb);
    }
    out->rows = picture.rows;  // the same alpha, so the same spans
    return out;
}

void SoftRaster::BlendPicture(SDL_Surface* dst, const RenderBitmap& pic, int x, int y, std::uint32_t color, const PixelRect* clip) {
    const PixelRect area = Area(dst, clip);
    const int x0 = std::max(x, area.x0), y0 = std::max(y, area.y0);
    const int x1 = static_cast<int>(std::min<long long>(static_cast<long long>(x) + pic.width, area.x1));
    const int y1 = static_cast<int>(std::min<long long>(static_cast<long long>(y) + pic.height, area.y1));
    const std::uint32_t alpha = color >> 24;
    if (x0 >= x1 || y0 >= y1 || alpha == 0) return;
    if (pic.pixels.size() != static_cast<std::size_t>(pic.width) * static_cast<std::size_t>(pic.height)) return;
    const bool white = (color | 0xFF000000u) == kWhite;
    const bool rows = pic.rows.size() == static_cast<std::size_t>(pic.height) * 4;
    for (int row = y0; row < y1; ++row) {
        const std::uint32_t* s = &pic.pixels[static_cast<std::size_t>(row - y) * static_cast<std::size_t>(pic.width)];
        // Screen column x + c for picture column c (x may be negative: index, never point, before the row).
        std::uint32_t* line = Line(dst, row);
        // Picture columns [from, to) of this row.
        int from = x0 - x, to = x1 - x;
        int opaqueFrom = 0, opaqueTo = 0;
        if (rows) {
            const std::int32_t* r = &pic.rows[static_cast<std::size_t>(row - y) * 4];
            from = std::max(from, r[0]);
            to = std::min(to, r[1]);
            if (color == kWhite) opaqueFrom = std::clamp(r[2], from, to), opaqueTo = std::clamp(r[3], from, to);
        }
        if (from >= to) continue;
        auto at = [&](int c) { return line + (x + c); };
        if (!white) {
            BlendSpanTinted(s + from, at(from), to - from, color);
        } else if (opaqueTo > opaqueFrom) {
            BlendSpan(s + from, at(from), opaqueFrom - from, alpha);
            std::copy(s + opaqueFrom, s + opaqueTo, at(opaqueFrom));
            BlendSpan(s + opaqueTo, at(opaqueTo), to - opaqueTo, alpha);
        } else {
            BlendSpan(s + from, at(from), to - from, alpha);
        }
    }
}

std::vector<std::uint32_t> SoftRaster::Premultiplied(const RenderBitmap& pic) {
    const std::size_t stride = static_cast<std::size_t>(std::max(pic.width, 0)) + 2;
    std::vector<std::uint32_t> out(stride * (static_cast<std::size_t>(std::max(pic.height, 0)) + 2), 0u);
    if (pic.pixels.size() != static_cast<std::size_t>(std::max(pic.width, 0)) * static_cast<std::size_t>(std::max(pic.height, 0)))
        return out;
    for (int j = 0; j < pic.height; ++j)
        PremultiplyRow(&pic.pixels[static_cast<std::size_t>(j) * static_cast<std::size_t>(pic.width)],
                       &out[(static_cast<std::size_t>(j) + 1) * stride + 1], pic.width);
    return out;
}

void SoftRaster::BlendPictureScaled(SDL_Surface* dst, const RenderBitmap& pic, float x, float y, float w, float h,
                                    std::uint32_t color, const PixelRect* clip, const std::vector<std::uint32_t>* premultiplied) {
    if (pic.width <= 0 || pic.height <= 0 || !(w > 0) || !(h > 0) || (color >> 24) == 0) return;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(x + w) || !std::isfinite(y + h)) return;
    if (pic.pixels.size() != static_cast<std::size_t>(pic.width) * static_cast<std::size_t>(pic.height)) return;
    // The first pixel whose centre lies at or after `at`, within the surface.
    auto edge = [](float at, int size) {
        return static_cast<int>(std::clamp(std::ceil(at - 0.5f), 0.0f, static_cast<float>(size)));
    };
    const PixelRect area = Area(dst, clip);
    const int x0 = std::max(edge(x, dst->w), area.x0), x1 = std::min(edge(x + w, dst->w), area.x1);
    const int y0 = std::max(edge(y, dst->h), area.y0), y1 = std::min(edge(y + h, dst->h), area.y1);
    if (x0 >= x1 || y0 >= y1) return;
    const int pw = pic.width, ph = pic.height, n = x1 - x0;
    // Rows are held with a transparent pixel at either end: picture column c at c + 1.
    // Per output column: its left neighbour there and the two weights, four lanes each.
    const float kx = static_cast<float>(pw) / w, ky = static_cast<float>(ph) / h;
    column_.resize(static_cast<std::size_t>(n));
    weight_.resize(static_cast<std::size_t>(n) * 8);
    for (int i = 0; i < n; ++i) {
        const float u = (static_cast<float>(x0 + i) + 0.5f - x) * kx - 0.5f;
        const float f = std::floor(u);
        int c = static_cast<int>(f) + 1;
        int right = static_cast<int>(std::lround((u - f) * 256));
        if (f < -1) c = 0, right = 0;
        if (f > static_cast<float>(pw - 1)) c = pw, right = 256;
        column_[static_cast<std::size_t>(i)] = c;
        std::uint16_t* wt = &weight_[static_cast<std::size_t>(i) * 8];
        std::fill(wt, wt + 4, static_cast<std::uint16_t>(256 - right));
        std::fill(wt + 4, wt + 8, static_cast<std::uint16_t>(right));
    }
    // Only the held columns [first, end) are ever read (the output columns' neighbours): only
    // those are premultiplied, and cleared to begin with (so the transparent ends are there).
    const auto [least, most] = std::minmax_element(column_.begin(), column_.end());
    const int first = *least, end = *most + 2;
    const int picFirst = std::max(first, 1) - 1, picEnd = std::min(end, pw + 1) - 1;
    const std::size_t stride = static_cast<std::size_t>(pw) + 2;
    if (premultiplied && premultiplied->size() != stride * (static_cast<std::size_t>(ph) + 2)) premultiplied = nullptr;
    rows_.resize(stride * 3);
    if (!premultiplied)
        for (std::size_t slot : {0u, 1u}) std::fill(&rows_[stride * slot] + first, &rows_[stride * slot] + end, 0u);
    std::uint32_t* mixed = &rows_[stride * 2];  // written where read
    int held[2] = {INT_MIN, INT_MIN};
    auto rowAt = [&](int j, int slot) -> const std::uint32_t* {
        if (premultiplied) return premultiplied->data() + static_cast<std::size_t>(std::clamp(j + 1, 0, ph + 1)) * stride;
        std::uint32_t* out = &rows_[stride * static_cast<std::size_t>(slot)];
        if (held[slot] != j) {
            held[slot] = j;
            if (j >= 0 && j < ph)
                PremultiplyRow(&pic.pixels[static_cast<std::size_t>(j) * static_cast<std::size_t>(pw) + static_cast<std::size_t>(picFirst)],
                               out + 1 + picFirst, picEnd - picFirst);
            else std::fill(out + first, out + end, 0u);
        }
        return out;
    };
    const bool spans = pic.rows.size() == static_cast<std::size_t>(ph) * 4;
    const Modulate m(color);
    for (int row = y0; row < y1; ++row) {
        const float v = (static_cast<float>(row) + 0.5f - y) * ky - 0.5f;
        const float fv = std::floor(v);
        const int j = static_cast<int>(fv);
        if (j < -1 || j >= ph) continue;
        const std::uint32_t wy = static_cast<std::uint32_t>(std::clamp(std::lround((v - fv) * 256), 0L, 256L));
        // The columns that are not transparent in either row, as held.
        int lo = 1, hi = pw + 1;
        if (spans) {
            lo = pw + 1, hi = 1;
            for (int r : {j, j + 1})
                if (r >= 0 && r < ph && pic.rows[static_cast<std::size_t>(r) * 4] < pic.rows[static_cast<std::size_t>(r) * 4 + 1]) {
                    lo = std::min(lo, pic.rows[static_cast<std::size_t>(r) * 4] + 1);
                    hi = std::max(hi, pic.rows[static_cast<std::size_t>(r) * 4 + 1] + 1);
                }
            if (lo >= hi) continue;
        }
        // Output columns whose neighbours reach them.
        int from = 0, to2 = n;
        while (from < to2 && column_[static_cast<std::size_t>(from)] + 1 < lo) ++from;
        while (to2 > from && column_[static_cast<std::size_t>(to2 - 1)] >= hi) --to2;
        if (from >= to2) continue;
        // The row j held in one slot, j + 1 in the other (a row held from the line above stays).
        const int top = held[0] == j ? 0 : held[1] == j ? 1 : held[0] == j + 1 ? 1 : 0;
        const std::uint32_t* r0 = rowAt(j, top);
        const std::uint32_t* r1 = rowAt(j + 1, 1 - top);
        const int c0 = column_[static_cast<std::size_t>(from)], c1 = column_[static_cast<std::size_t>(to2 - 1)] + 2;
        MixRows(r0 + c0, r1 + c0, mixed + c0, c1 - c0, wy);
        MixAndBlend(mixed, column_, weight_, from, to2, Line(dst, row) + x0, m);
    }
}

namespace {
#if defined(__SSE2__)
// The filtered picture pixel from p00, p01 (weighted 256 - wx and wx, in the lanes of `wx`)
// above p10, p11 (by `wy`), each premultiplied unless all are opaque (when premultiplying
// changes nothing): the scalar path's sums, a channel in each of the low four 16-bit lanes.
// Every product stays below 65536.
inline __m128i FilteredSse2(std::uint32_t p00, std::uint32_t p01, std::uint32_t p10, std::uint32_t p11, bool opaque, __m128i wx,
                            __m128i wy) {
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i colour = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0), alpha = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    auto lanes = [&](std::uint32_t p, std::uint32_t q) {
        return _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(p)), _mm_cvtsi32_si128(static_cast<int>(q))), zero);
    };
    // Colour times alpha, alpha times 255: divided by 255, the premultiplied pixel.
    auto premultiply = [&](__m128i p) {
        const __m128i a = _mm_or_si128(
            _mm_and_si128(_mm_shufflehi_epi16(_mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3)), colour), alpha);
        const __m128i x = _mm_mullo_epi16(p, a);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    __m128i top = lanes(p00, p01), bottom = lanes(p10, p11);
    if (!opaque) top = premultiply(top), bottom = premultiply(bottom);
    top = _mm_mullo_epi16(top, wx), bottom = _mm_mullo_epi16(bottom, wx);
    // Across each row, then down: the rows' mixes side by side.
    const __m128i rows =
        _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(top, bottom), _mm_unpackhi_epi64(top, bottom)), 8);
    const __m128i v = _mm_mullo_epi16(rows, wy);
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_si128(v, 8)), 8);
}

// A pixel from FilteredSse2, modulated by `fade` (unless plain), over a surface pixel.
inline void OverSse2(__m128i src, std::uint32_t& d, __m128i fade, bool plain) {
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    auto div255 = [&](__m128i x) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8); };
    if (!plain) src = div255(_mm_mullo_epi16(src, fade));
    const int a = _mm_extract_epi16(src, 3);
    if (a == 0) return;  // transparent here
    if (a != 255) {
        const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(d)), zero);
        src = _mm_add_epi16(src, div255(_mm_mullo_epi16(dst, _mm_set1_epi16(static_cast<short>(255 - a)))));
    }
    d = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(src, zero)));
}
#endif

// Corners are placed in 1/256 pixel; within this reach every edge sum below is exact in 64 bits.
constexpr float kReach = 1 << 19;
constexpr std::int64_t kOne = 256, kHalf = 128;

// a / b rounded down, b > 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

// Nearest samples of a span lying on the picture, in 1/65536 of a picture pixel: along one
// row from (f, row), or across rows from (fu, fv). Kept apart from Triangle so that their
// loops keep their values in registers. With AVX2, eight are gathered a step while the
// picture is narrow enough that every position on it fits in 31 bits: the positions are then
// the same in 32-bit lanes (wrapping on the way changes no sum that ends on the picture).
#if QM_RASTER_AVX2
QM_AVX2 int SampleAlongAvx2(const std::uint32_t* row, std::uint32_t* out, int n, std::int64_t f, std::int64_t step) {
    const __m256i lanes = _mm256_mullo_epi32(_mm256_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(step))),
                                             _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i at = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(f + step * i))), lanes);
        const __m256i p = _mm256_i32gather_epi32(reinterpret_cast<const int*>(row), _mm256_srli_epi32(at, 16), 4);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), p);
    }
    return i;
}
QM_AVX2 int SampleAcrossAvx2(const std::uint32_t* px, std::int64_t pw, std::uint32_t* out, int n, std::int64_t fu, std::int64_t fv,
                             std::int64_t su, std::int64_t sv) {
    const __m256i k = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), width = _mm256_set1_epi32(static_cast<int>(pw));
    const __m256i uLanes = _mm256_mullo_epi32(_mm256_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(su))), k);
    const __m256i vLanes = _mm256_mullo_epi32(_mm256_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(sv))), k);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i u = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(fu + su * i))), uLanes);
        const __m256i v = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(fv + sv * i))), vLanes);
        const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(v, 16), width), _mm256_srli_epi32(u, 16));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_i32gather_epi32(reinterpret_cast<const int*>(px), at, 4));
    }
    return i;
}
#endif

// Pictures up to this wide (and, across rows, this many pixels) have every position in 31 bits.
constexpr std::int64_t kGatherReach = 1 << 15;

[[gnu::noinline]] void SampleAlong(const std::uint32_t* row, std::int64_t pw, std::uint32_t* out, int n, std::int64_t f,
                                   std::int64_t step, [[maybe_unused]] int level) {
    int i = 0;
#if QM_RASTER_AVX2
    if (level >= 2 && pw < kGatherReach) i = SampleAlongAvx2(row, out, n, f, step);
#endif
    for (f += step * i; i < n; ++i, f += step) out[i] = row[f >> 16];
}
[[gnu::noinline]] void SampleAcross(const std::uint32_t* px, std::int64_t pw, std::int64_t ph, std::uint32_t* out, int n,
                                    std::int64_t fu, std::int64_t fv, std::int64_t su, std::int64_t sv, [[maybe_unused]] int level) {
    int i = 0;
#if QM_RASTER_AVX2
    if (level >= 2 && pw < kGatherReach && ph < kGatherReach && pw * ph < (std::int64_t{1} << 31))
        i = SampleAcrossAvx2(px, pw, out, n, fu, fv, su, sv);
#endif
    for (fu += su * i, fv += sv * i; i < n; ++i, fu += su, fv += sv) out[i] = px[(fv >> 16) * pw + (fu >> 16)];
}
}  // namespace

bool SoftRaster::Placeable(float x, float y) { return std::fabs(x) <= kReach && std::fabs(y) <= kReach; }

SoftRaster::Cover SoftRaster::Covers(const Vertex& a, const Vertex& b, const Vertex& c, const PixelRect& area) {
    if (!Placeable(a.x, a.y) || !Placeable(b.x, b.y) || !Placeable(c.x, c.y)) return Cover::Some;
    if (area.Empty()) return Cover::None;
    auto place = [](const Vertex& v) {
        return std::pair<std::int64_t, std::int64_t>{std::llround(static_cast<double>(v.x) * kOne), std::llround(static_cast<double>(v.y) * kOne)};
    };
    std::pair<std::int64_t, std::int64_t> p[3] = {place(a), place(b), place(c)};
    const std::int64_t area2 = (p[1].first - p[0].first) * (p[2].second - p[0].second) - (p[1].second - p[0].second) * (p[2].first - p[0].first);
    if (area2 == 0) return Cover::None;  // drawn as nothing
    if (area2 < 0) std::swap(p[1], p[2]);
    // The area's corners, in the same units. Every pixel centre lies strictly inside them, so
    // where an edge's sum is >= 0 at all four corners it is > 0 at every centre (covered
    // whatever the fill rule), and where it is <= 0 at all four, < 0 at every centre.
    const std::int64_t cx[4] = {area.x0 * kOne, area.x1 * kOne, area.x1 * kOne, area.x0 * kOne};
    const std::int64_t cy[4] = {area.y0 * kOne, area.y0 * kOne, area.y1 * kOne, area.y1 * kOne};
    bool all = true;
    for (int k = 0; k < 3; ++k) {
        const auto& from = p[k];
        const auto& to = p[(k + 1) % 3];
        const std::int64_t dx = to.first - from.first, dy = to.second - from.second;
        bool anyIn = false;
        for (int j = 0; j < 4; ++j) {
            const std::int64_t e = dx * (cy[j] - from.second) - dy * (cx[j] - from.first);
            if (e < 0) all = false;
            if (e > 0) anyIn = true;
        }
        if (!anyIn) return Cover::None;  // this edge keeps the whole area outside
    }
    if (all) return Cover::All;
    // Beside the area, along the screen's axes.
    const std::int64_t minX = std::min({p[0].first, p[1].first, p[2].first}), maxX = std::max({p[0].first, p[1].first, p[2].first});
    const std::int64_t minY = std::min({p[0].second, p[1].second, p[2].second}), maxY = std::max({p[0].second, p[1].second, p[2].second});
    if (maxX <= cx[0] || minX >= cx[1] || maxY <= cy[0] || minY >= cy[2]) return Cover::None;
    return Cover::Some;
}

void SoftRaster::Triangle(SDL_Surface* dst, const Vertex& a, const Vertex& b, const Vertex& c, std::uint32_t color,
                          const RenderBitmap* picture, bool smooth, const PixelRect& clip) {
    if (!Placeable(a.x, a.y) || !Placeable(b.x, b.y) || !Placeable(c.x, c.y) || (color >> 24) == 0) return;
    if (picture && (picture->width <= 0 || picture->height <= 0 ||
                    picture->pixels.size() != static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height)))
        return;
    const PixelRect area = Area(dst, &clip);
    if (area.Empty()) return;
    struct Corner {
        std::int64_t x, y;  // 1/256 pixel
        const Vertex* v;
    };
    auto place = [](const Vertex& v) {
        return Corner{std::llround(static_cast<double>(v.x) * kOne), std::llround(static_cast<double>(v.y) * kOne), &v};
    };
    Corner p[3] = {place(a), place(b), place(c)};
    const std::int64_t area2 = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
    if (area2 == 0) return;  // degenerate
    if (area2 < 0) std::swap(p[1], p[2]);  // one winding: every edge has the inside on its right (y down)
    // Edge k runs from corner k to the next: E(q) = dx * (q.y - from.y) - dy * (q.x - from.x) is
    // positive inside. Fill rule: a pixel centre on an edge (E == 0) is covered only when the
    // edge is a top edge (level, the inside below) or a left one (the inside to its right going
    // up): dy < 0, or dy == 0 and dx > 0. An edge shared by two triangles is top-left in one of
    // them only, and the sums are exact integers, so its pixels go to exactly one.
    struct Edge {
        std::int64_t dx, dy, x, y, bias;
    };
    Edge e[3];
    for (int k = 0; k < 3; ++k) {
        const Corner& from = p[k];
        const Corner& to = p[(k + 1) % 3];
        e[k] = {to.x - from.x, to.y - from.y, from.x, from.y, 0};
        e[k].bias = e[k].dy < 0 || (e[k].dy == 0 && e[k].dx > 0) ? 1 : 0;
    }
    const std::int64_t minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
    // Rows whose centres lie between the corners, within the clip.
    const int firstRow = static_cast<int>(std::max<std::int64_t>(area.y0, FloorDiv(minY - kHalf + kOne - 1, kOne)));
    const int lastRow = static_cast<int>(std::min<std::int64_t>(area.y1 - 1, FloorDiv(maxY - kHalf, kOne)));
    if (firstRow > lastRow) return;

    // The picture's coordinates, in its pixels, as planes over the screen.
    const int pw = picture ? picture->width : 0, ph = picture ? picture->height : 0;
    double ax = 0, ay = 0, u0 = 0, v0 = 0, dudx = 0, dudy = 0, dvdx = 0, dvdy = 0;
    if (picture) {
        ax = static_cast<double>(p[0].x) / kOne, ay = static_cast<double>(p[0].y) / kOne;
        const double bx = static_cast<double>(p[1].x) / kOne - ax, by = static_cast<double>(p[1].y) / kOne - ay;
        const double cx = static_cast<double>(p[2].x) / kOne - ax, cy = static_cast<double>(p[2].y) / kOne - ay;
        const double det = bx * cy - cx * by;
        u0 = static_cast<double>(p[0].v->u) * pw, v0 = static_cast<double>(p[0].v->v) * ph;
        const double ub = static_cast<double>(p[1].v->u) * pw - u0, uc = static_cast<double>(p[2].v->u) * pw - u0;
        const double vb = static_cast<double>(p[1].v->v) * ph - v0, vc = static_cast<double>(p[2].v->v) * ph - v0;
        dudx = (ub * cy - uc * by) / det, dudy = (uc * bx - ub * cx) / det;
        dvdx = (vb * cy - vc * by) / det, dvdy = (vc * bx - vb * cx) / det;
        for (double g : {u0, v0, dudx, dudy, dvdx, dvdy})
            if (!std::isfinite(g) || std::fabs(g) > 1e12) return;
    }
    const std::uint32_t alpha = color >> 24;
    const bool white = (color | 0xFF000000u) == kWhite;
    const Modulate m(color);
    span_.resize(static_cast<std::size_t>(area.x1 - area.x0));
    int filled = 0;  // flat: the first pixels of span_ hold the colour, opaque
    const double wMax = pw - 1, hMax = ph - 1;

    // Each edge bounds the columns X of a row: its sum at X's centre, w0 + s * X, is positive.
    // A sloped edge (s != 0) keeps X above floor(-w0 / s) (s > 0) or below -floor(-w0 / -s)
    // (s < 0); as w0 grows by dx * kOne a row, the quotient and remainder of -w0 / |s| are
    // stepped, which gives exactly the division's result each row. A level edge (s == 0)
    // admits a whole row while w0 > 0.
    struct Bound {
        int side;                  // 1: lower bound, -1: upper bound, 0: level
        std::int64_t q, r, den;    // level: q is w0
        std::int64_t dq, dr;       // the change a row
        void Next() {
            q += dq, r += dr;
            if (side != 0 && r >= den) r -= den, ++q;
        }
    };
    Bound bound[3];
    {
        const std::int64_t cy = static_cast<std::int64_t>(firstRow) * kOne + kHalf;
        for (int k = 0; k < 3; ++k) {
            const Edge& g = e[k];
            const std::int64_t w0 = g.dx * (cy - g.y) - g.dy * (kHalf - g.x) + g.bias, s = -kOne * g.dy, grow = g.dx * kOne;
            if (s == 0) {
                bound[k] = {0, w0, 0, 0, grow, 0};
                continue;
            }
            const std::int64_t den = s > 0 ? s : -s, q = FloorDiv(-w0, den), dq = FloorDiv(-grow, den);
            bound[k] = {s > 0 ? 1 : -1, q, -w0 - q * den, den, dq, -grow - dq * den};
        }
    }
    const std::int64_t su = std::llround(dudx * 65536.0), sv = std::llround(dvdx * 65536.0);
    const std::int64_t wLast = pw - 1, hLast = ph - 1;
    [[maybe_unused]] const int level = Level();

    for (int row = firstRow; row <= lastRow; ++row) {
        std::int64_t lo = area.x0, hi = area.x1;
        for (Bound& g : bound) {
            if (g.side > 0) lo = std::max(lo, g.q + 1);
            else if (g.side < 0) hi = std::min(hi, -g.q);
            else if (g.q <= 0) hi = lo;
            g.Next();
        }
        if (lo >= hi) continue;
        const int from = static_cast<int>(lo), n = static_cast<int>(hi - lo);
        std::uint32_t* line = Line(dst, row) + from;
        if (!picture) {
            if (alpha == 255) std::fill(line, line + n, color);
            else {
                if (n > filled) std::fill(span_.begin() + filled, span_.begin() + n, color | 0xFF000000u), filled = n;
                BlendSpan(span_.data(), line, n, alpha);
            }
            continue;
        }
        // The picture at the span's first centre, then a step a pixel.
        const double u = u0 + dudx * (from + 0.5 - ax) + dudy * (row + 0.5 - ay);
        const double v = v0 + dvdx * (from + 0.5 - ax) + dvdy * (row + 0.5 - ay);
        std::uint32_t* const work = span_.data();
        const std::uint32_t* out = work;  // the span's source pixels
        const std::uint32_t* px = picture->pixels.data();
        if (!smooth) {
            // Nearest: pixel floor(u), floor(v), clamped to the picture; stepped in 1/65536
            // of a picture pixel where the span's coordinates allow it.
            const double reach = std::max({std::fabs(u), std::fabs(v), std::fabs(u + dudx * n), std::fabs(v + dvdx * n)});
            if (reach < 1e9) {
                std::int64_t fu = static_cast<std::int64_t>(std::floor(u * 65536.0)), fv = static_cast<std::int64_t>(std::floor(v * 65536.0));
                // The steps are even: when both ends of the span lie on the picture, all of it does.
                const std::int64_t lastU = fu + su * (n - 1), lastV = fv + sv * (n - 1);
                if (std::min(fu, lastU) >= 0 && (std::max(fu, lastU) >> 16) <= wLast && std::min(fv, lastV) >= 0 &&
                    (std::max(fv, lastV) >> 16) <= hLast) {
                    if (sv == 0) {
                        // Along one picture row (an upright picture): pixel for pixel, those
                        // are the row's own pixels, blended from where they lie.
                        const std::uint32_t* source = px + (fv >> 16) * pw;
                        if (su == 65536) out = source + (fu >> 16);
                        else SampleAlong(source, pw, work, n, fu, su, level);
                    } else {
                        SampleAcross(px, pw, ph, work, n, fu, fv, su, sv, level);
                    }
                } else {
                    for (int i = 0; i < n; ++i, fu += su, fv += sv) {
                        const std::int64_t tx = std::clamp<std::int64_t>(fu >> 16, 0, wLast);
                        const std::int64_t ty = std::clamp<std::int64_t>(fv >> 16, 0, hLast);
                        work[i] = px[ty * pw + tx];
                    }
                }
            } else {
                for (int i = 0; i < n; ++i) {
                    const int tx = static_cast<int>(std::clamp(u + dudx * i, 0.0, wMax));
                    const int ty = static_cast<int>(std::clamp(v + dvdx * i, 0.0, hMax));
                    work[i] = px[static_cast<std::size_t>(ty) * static_cast<std::size_t>(pw) + static_cast<std::size_t>(tx)];
                }
            }
            if (white) BlendSpan(out, line, n, alpha);
            else BlendSpanTinted(out, line, n, color);
            continue;
        }
        // Bilinear around (u - 0.5, v - 0.5), the edges clamped, in premultiplied colour.
        const bool plain = m.Plain();
#if defined(__SSE2__)
        if (level >= 1) {
            const __m128i fade = _mm_setr_epi16(static_cast<short>(m.b), static_cast<short>(m.g), static_cast<short>(m.r),
                                                static_cast<short>(m.a), 0, 0, 0, 0);
            // u and v side by side: the same operations on each, in the same order.
            const __m128d start = _mm_setr_pd(u, v), step = _mm_setr_pd(dudx, dvdx), half = _mm_set1_pd(0.5);
            const __m128d least = _mm_setzero_pd(), most = _mm_setr_pd(wMax, hMax), parts = _mm_set1_pd(256);
            for (int i = 0; i < n; ++i) {
                // Clamped as std::clamp does (a zero of either sign is the same here).
                const __m128d at = _mm_min_pd(_mm_max_pd(_mm_sub_pd(_mm_add_pd(start, _mm_mul_pd(step, _mm_set1_pd(i))), half), least), most);
                const __m128i whole = _mm_cvttpd_epi32(at);
                const __m128i part = _mm_cvttpd_epi32(_mm_add_pd(_mm_mul_pd(_mm_sub_pd(at, _mm_cvtepi32_pd(whole)), parts), half));
                const int x0 = _mm_cvtsi128_si32(whole), y0 = _mm_cvtsi128_si32(_mm_srli_si128(whole, 4));
                const int wx = _mm_cvtsi128_si32(part), wy = _mm_cvtsi128_si32(_mm_srli_si128(part, 4));
                const int x1 = std::min(x0 + 1, pw - 1), y1 = std::min(y0 + 1, ph - 1);
                const __m128i wxs = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - wx)), _mm_set1_epi16(static_cast<short>(wx)));
                const __m128i wys = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - wy)), _mm_set1_epi16(static_cast<short>(wy)));
                const std::uint32_t* r0 = px + static_cast<std::size_t>(y0) * static_cast<std::size_t>(pw);
                const std::uint32_t* r1 = px + static_cast<std::size_t>(y1) * static_cast<std::size_t>(pw);
                const std::uint32_t p00 = r0[x0], p01 = r0[x1], p10 = r1[x0], p11 = r1[x1];
                if (((p00 | p01 | p10 | p11) >> 24) == 0) continue;  // all four transparent: nothing here
                const bool opaque = ((p00 & p01 & p10 & p11) >> 24) == 255;
                OverSse2(FilteredSse2(p00, p01, p10, p11, opaque, wxs, wys), line[i], fade, plain);
            }
            continue;
        }
#endif
        for (int i = 0; i < n; ++i) {
            const double su = std::clamp(u + dudx * i - 0.5, 0.0, wMax), sv = std::clamp(v + dvdx * i - 0.5, 0.0, hMax);
            const int x0 = static_cast<int>(su), y0 = static_cast<int>(sv);
            const int x1 = std::min(x0 + 1, pw - 1), y1 = std::min(y0 + 1, ph - 1);
            const std::uint32_t wx = static_cast<std::uint32_t>((su - x0) * 256 + 0.5), wy = static_cast<std::uint32_t>((sv - y0) * 256 + 0.5);
            const std::uint32_t* r0 = px + static_cast<std::size_t>(y0) * static_cast<std::size_t>(pw);
            const std::uint32_t* r1 = px + static_cast<std::size_t>(y1) * static_cast<std::size_t>(pw);
            auto mix = [](std::uint32_t p, std::uint32_t q, std::uint32_t w) {
                const std::uint32_t rb = (((p & 0x00FF00FFu) * (256 - w) + (q & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
                const std::uint32_t ag = ((((p >> 8) & 0x00FF00FFu) * (256 - w) + ((q >> 8) & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
                return rb | (ag << 8);
            };
            work[i] = mix(mix(Premultiply(r0[x0]), Premultiply(r0[x1]), wx), mix(Premultiply(r1[x0]), Premultiply(r1[x1]), wx), wy);
        }
        for (int i = 0; i < n; ++i) OverPremultiplied(work[i], line[i], m, plain);
    }
}

}  // namespace qm
