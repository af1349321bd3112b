#include "platform/ui/VectorPictures.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace qm {

namespace {

// A parsed file (null handle: the file did not read, already logged).
struct Parsed {
    RsvgHandle* handle = nullptr;
    double width = 0, height = 0;  // its own size in pixels, 0 when it names none
};

struct Key {
    std::string path;
    int width, height;
    Color top, bottom;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    std::size_t operator()(const Key& k) const {
        return std::hash<std::string>()(k.path) ^ (static_cast<std::size_t>(k.width) * 1000003u) ^
               (static_cast<std::size_t>(k.height) * 998244353u);
    }
};
struct Kept {
    std::shared_ptr<const RenderBitmap> picture;
    long long lastUsed = 0;
};

struct Store {
    std::unordered_map<std::string, Parsed> files;
    std::unordered_map<Key, Kept, KeyHash> pictures;
    std::size_t bytes = 0;
    std::size_t rasterised = 0;
    // Past these, pictures not drawn in the last two frames are forgotten.
    static constexpr std::size_t kMaxPictures = 2048;
    static constexpr std::size_t kMaxBytes = 96u << 20;
    ~Store() { Clear(); }
    void Clear() {
        for (auto& [path, p] : files)
            if (p.handle) g_object_unref(p.handle);
        files.clear();
        pictures.clear();
        bytes = 0;
        rasterised = 0;
    }
};

Store& TheStore() {
    static Store s;
    return s;
}

std::size_t Bytes(const RenderBitmap& b) { return b.pixels.size() * sizeof(std::uint32_t); }

const Parsed& Parse(const std::string& path) {
    Store& s = TheStore();
    if (auto it = s.files.find(path); it != s.files.end()) return it->second;
    Parsed p;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        Log::Warning("PICTURE NOT READ: " + path + ": the file cannot be read");
    } else if (bytes.empty()) {
        Log::Warning("PICTURE NOT READ: " + path + ": the file is empty or missing");
    } else {
        GError* error = nullptr;
        RsvgHandle* h =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error);
        if (!h) {
            Log::Warning("PICTURE NOT READ: " + path + ": " + (error ? error->message : "not a vector picture"));
        } else {
            p.handle = h;
            gdouble w = 0, hh = 0;
            if (rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &hh)) {
                p.width = w;
                p.height = hh;
            } else {
                gboolean hasW, hasH, hasBox;
                RsvgLength lw, lh;
                RsvgRectangle box;
                rsvg_handle_get_intrinsic_dimensions(h, &hasW, &lw, &hasH, &lh, &hasBox, &box);
                if (hasBox) {
                    p.width = box.width;
                    p.height = box.height;
                }
            }
        }
        if (error) g_error_free(error);
    }
    return s.files.emplace(path, p).first->second;
}

// The file drawn into a width x height picture: cairo's premultiplied pixels turned into the
// straight-alpha pixels a RenderBitmap holds. Null when librsvg refuses to draw it.
std::shared_ptr<const RenderBitmap> Rasterise(const std::string& path, RsvgHandle* handle, int width, int height, Color top,
                                              Color bottom) {
    const bool shaded = !(top == Color::White() && bottom == Color::White());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    std::shared_ptr<RenderBitmap> out;
    if (!drawn) {
        Log::Warning("PICTURE NOT READ: " + path + ": " + (error ? error->message : "not drawn"));
    } else {
        cairo_surface_flush(surface);
        out = RenderBitmap::Make(width, height);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            std::uint32_t* dst = &out->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
            const Color shade = Color::Lerp(top, bottom, height > 1 ? static_cast<float>(y) / (height - 1) : 0);
            auto mul = [](std::uint32_t c, float k) {
                return static_cast<std::uint32_t>(std::clamp(c * k + 0.5f, 0.0f, 255.0f));
            };
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = row[x];
                std::uint32_t a = p >> 24;
                if (a == 0) continue;
                std::uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
                if (a != 255) {
                    auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
                    r = un(r), g = un(g), b = un(b);
                }
                if (shaded) r = mul(r, shade.r), g = mul(g, shade.g), b = mul(b, shade.b), a = mul(a, shade.a);
                dst[x] = a << 24 | r << 16 | g << 8 | b;
            }
        }
        out->FindRows();
    }
    if (error) g_error_free(error);
    cairo_surface_destroy(surface);
    return out;
}

}  // namespace

bool VectorPictures::IsVector(std::string_view path) {
    if (path.size() < 4) return false;
    std::string_view ext = path.substr(path.size() - 4);
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(ext[0]) == '.' && lower(ext[1]) == 's' && lower(ext[2]) == 'v' && lower(ext[3]) == 'g';
}

std::shared_ptr<const RenderBitmap> VectorPictures::Get(const std::string& path, int width, int height, Color top,
                                                        Color bottom) {
    if (width < 1 || height < 1) return nullptr;
    Store& s = TheStore();
    const long long frame = Time::FrameCount();
    Key key{path, width, height, top, bottom};
    if (auto it = s.pictures.find(key); it != s.pictures.end()) {
        it->second.lastUsed = frame;
        return it->second.picture;
    }
    const Parsed& parsed = Parse(path);
    if (!parsed.handle) return nullptr;
    auto picture = Rasterise(path, parsed.handle, width, height, top, bottom);
    if (!picture) {
        // Refused once, refused for good: the sprite draws as placeholder art without asking again.
        g_object_unref(s.files[path].handle);
        s.files[path].handle = nullptr;
        return nullptr;
    }
    ++s.rasterised;
    if (s.pictures.size() >= Store::kMaxPictures || s.bytes + Bytes(*picture) > Store::kMaxBytes) {
        // Forget pictures not drawn lately (or before the frame count started again).
        for (auto e = s.pictures.begin(); e != s.pictures.end();) {
            if (e->second.lastUsed + 2 < frame || e->second.lastUsed > frame) {
                s.bytes -= Bytes(*e->second.picture);
                e = s.pictures.erase(e);
            } else {
                ++e;
            }
        }
    }
    s.bytes += Bytes(*picture);
    s.pictures.emplace(std::move(key), Kept{picture, frame});
    return picture;
}

bool VectorPictures::NaturalSize(const std::string& path, int& width, int& height) {
    const Parsed& p = Parse(path);
    if (!p.handle || p.width <= 0 || p.height <= 0) return false;
    width = static_cast<int>(std::lround(p.width));
    height = static_cast<int>(std::lround(p.height));
    return width > 0 && height > 0;
}

std::size_t VectorPictures::Rasterised() { return TheStore().rasterised; }

void VectorPictures::Reset() { TheStore().Clear(); }

}  // namespace qm
