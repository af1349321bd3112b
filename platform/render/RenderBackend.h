#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/RenderList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Vertex;

namespace qm {

// Working storage for pictures blended scaled into a surface, kept between draws.
struct PictureScratch {
    std::vector<int> column;
    std::vector<std::uint16_t> weight;
    std::vector<std::uint32_t> rows;
};

// Draws a RenderList with an SDL renderer (software or a window's), caching the textures of
// glyphs and images it has met.
class RenderBackend {
public:
    // `target`: the ARGB8888 surface that a software renderer draws into, if any; pictures
    // copied pixel for pixel are then blended into it directly.
    explicit RenderBackend(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // Clears to the list's colour and draws every batch (no present).
    void Draw(const RenderList& list);
    SDL_Renderer* Renderer() const { return renderer_; }
    std::size_t CachedTextures() const { return glyphs_.size() + images_.size() + bitmaps_.size(); }
    void ClearCache();

private:
    struct BitmapTexture {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<const RenderBitmap> picture;
    };
    // A picture drawn pixel for pixel at another size than its own, sampled as the renderer
    // samples a scaled copy; the last size of each picture is kept while the picture lives.
    struct ScaledPicture {
        std::weak_ptr<const RenderBitmap> source;
        std::shared_ptr<RenderBitmap> scaled;
    };
    const RenderBitmap& Scaled(const std::shared_ptr<const RenderBitmap>& picture, int width, int height);
    SDL_Texture* Texture(const RenderTexture& t);
    // Drops the textures of pictures that nobody holds any more.
    void DropStaleBitmaps();
    SDL_Renderer* renderer_;
    SDL_Surface* target_ = nullptr;
    std::map<std::tuple<int, int, char32_t>, SDL_Texture*> glyphs_;
    std::unordered_map<std::string, SDL_Texture*> images_;
    std::unordered_map<std::uint64_t, BitmapTexture> bitmaps_;
    std::unordered_map<std::uint64_t, ScaledPicture> scaled_;
    std::size_t bitmapsAtSweep_ = 0;
    long long draws_ = 0;
    std::vector<int> pending_;
    std::vector<SDL_Vertex> verts_;
    PictureScratch scratch_;
};

// Draws frames into an in-memory surface with SDL's software renderer: no display and no
// video driver needed. While attached it draws every frame's list.
class HeadlessRenderer {
public:
    HeadlessRenderer(int width, int height);
    ~HeadlessRenderer();
    HeadlessRenderer(const HeadlessRenderer&) = delete;
    HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

    bool Ok() const { return backend_ != nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Resizes the surface when the list's size differs, then draws.
    void Draw(const RenderList& list);
    // Draws each frame from now on.
    void Attach();
    void Detach();
    bool SavePng(const std::string& path) const;
    // Pixel at (x, y), origin top-left, as 0xRRGGBBAA.
    std::uint32_t PixelAt(int x, int y) const;
    long long FramesDrawn() const { return frames_; }

private:
    void Create(int width, int height);
    void Destroy();
    int width_ = 0, height_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    RenderBackend* backend_ = nullptr;
    long long frames_ = 0;
    struct Attachment;
    Attachment* attachment_ = nullptr;
};

}  // namespace qm
