#pragma once
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace qm {

struct RenderBitmap;

// A rectangle of whole screen pixels [x0, x1) x [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    bool Meets(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Holds(const PixelRect& o) const { return o.x0 >= x0 && o.x1 <= x1 && o.y0 >= y0 && o.y1 <= y1; }
    // The pixels both hold (empty when none).
    PixelRect Intersect(const PixelRect& o) const {
        return {x0 > o.x0 ? x0 : o.x0, y0 > o.y0 ? y0 : o.y0, x1 < o.x1 ? x1 : o.x1, y1 < o.y1 ? y1 : o.y1};
    }
    bool operator==(const PixelRect&) const = default;
};

// Draws straight into an ARGB8888 surface of our own, on the CPU: pictures blended upright
// (pixel for pixel, resampled or filtered) and triangles of one colour, flat or sampling a
// picture. Every drawing changes only the pixels inside the clip it is given (and the
// surface), and the same input always leaves the same pixels. Colours are ARGB bytes
// (0xAARRGGBB) that modulate the picture: its colour times the colour's, its alpha times
// the colour's alpha; pictures are straight alpha. Everything is blended as
// colour = src * a + dst * (1 - a), alpha = a + dst alpha * (1 - a).
class SoftRaster {
public:
    static constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

    struct Vertex {
        float x = 0, y = 0;  // screen pixels
        float u = 0, v = 0;  // picture coordinates 0 ... 1
    };

    // Whether a vertex lies where Triangle draws it exactly: finite, and within a million
    // pixels or so of the screen (farther ones are left to the caller).
    static bool Placeable(float x, float y);
    // Triangle abc (either winding) in `color`, sampling `picture` when given (nearest, or
    // bilinear in premultiplied colour when `smooth`), inside `clip`. A pixel is covered when
    // its centre lies inside; a centre on an edge belongs to the triangle when the edge is a
    // top or a left one, so triangles that share an edge never both cover a pixel. Vertices
    // that are not placeable, degenerate triangles and pictures without pixels draw nothing.
    void Triangle(SDL_Surface* dst, const Vertex& a, const Vertex& b, const Vertex& c, std::uint32_t color,
                  const RenderBitmap* picture, bool smooth, const PixelRect& clip);
    // Which pixel centres of `area` Triangle covers for abc: none, all, or some (also when it
    // cannot tell: corners out of reach). Decided on the corners as Triangle places them, so
    // a triangle that covers all or none of an area leaves every pixel of it as any other
    // such triangle in the same colour does.
    enum class Cover { None, All, Some };
    static Cover Covers(const Vertex& a, const Vertex& b, const Vertex& c, const PixelRect& area);
    // `pic` pixel for pixel with its top-left corner at (x, y).
    static void BlendPicture(SDL_Surface* dst, const RenderBitmap& pic, int x, int y, std::uint32_t color, const PixelRect* clip);
    // `pic` stretched over the screen rectangle (x, y, w, h): each pixel whose centre lies in
    // it takes the picture at that point, mixed from the four picture pixels around it in
    // premultiplied colour, transparent beyond the picture's edges.
    // `premultiplied`, when given: the picture as Premultiplied makes it, read instead of
    // premultiplying its rows on every draw (the same pixels come out).
    void BlendPictureScaled(SDL_Surface* dst, const RenderBitmap& pic, float x, float y, float w, float h,
                            std::uint32_t color, const PixelRect* clip, const std::vector<std::uint32_t>* premultiplied = nullptr);
    // The picture's pixels premultiplied by their alpha, each row with a transparent pixel at
    // either end, and a transparent row above and below: (width + 2) x (height + 2).
    static std::vector<std::uint32_t> Premultiplied(const RenderBitmap& pic);
    // n straight-alpha pixels over surface ones, their alpha times `alpha` (0 ... 255).
    static void BlendSpan(const std::uint32_t* s, std::uint32_t* d, int n, std::uint32_t alpha);
    // n surface pixels under the flat colour `color` (0xAARRGGBB) as the renderer fills with
    // it: each channel the colour's times its alpha plus the pixel's times the rest, each
    // product divided by 255 and cut to a whole number (alpha: the colour's alpha plus the
    // pixel's times the rest).
    static void FillSpan(std::uint32_t* d, int n, std::uint32_t color);
    // The same, modulated by `color`; for white the same as BlendSpan with its alpha.
    static void BlendSpanTinted(const std::uint32_t* s, std::uint32_t* d, int n, std::uint32_t color);
    // The picture with each pixel's colour multiplied by the tint's (`rgb`, 0xRRGGBB) as
    // BlendSpanTinted multiplies it, alpha kept: blended untinted, it leaves the pixels that
    // the picture blended in that tint leaves.
    static std::shared_ptr<RenderBitmap> Tint(const RenderBitmap& picture, std::uint32_t rgb);

    // The vector instructions the blends may use: none (one pixel at a time), SSE2, AVX2.
    // Every level leaves exactly the same pixels; the best the processor has is used unless
    // SetSimd limits it (for tests and measurements).
    enum class Simd { None, Sse2, Avx2 };
    // Uses at most `most` from now on, and no more than the processor has; returns the level
    // now in use.
    static Simd SetSimd(Simd most);

private:
    // Working storage, kept between draws.
    std::vector<int> column_;
    std::vector<std::uint16_t> weight_;
    std::vector<std::uint32_t> rows_;
    std::vector<std::uint32_t> span_;
};

}  // namespace qm
