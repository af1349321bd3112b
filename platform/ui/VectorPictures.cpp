#include "platform/ui/VectorPictures.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <filesystem>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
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

// A file's own size as its opening tag states it (0 x 0: it states none that is read here).
struct Size {
    int width = 0, height = 0;
};

struct Store {
    std::unordered_map<std::string, Parsed> files;
    std::unordered_map<std::string, std::uint64_t> digests;  // by path: the file's bytes, hashed (0: unread)
    std::string cacheFolder;  // where rasterised pictures are kept between runs; empty: nowhere
    double cacheFromMs = 0;   // only pictures that took at least this long to rasterise are kept
    std::uintmax_t cacheBytes = 0;  // what the folder holds (as found, and written since)
    bool cacheWarned = false;
    std::unordered_map<std::string, Size> sizes;  // NaturalSize's answers, read from the opening tag
    std::unordered_map<Key, Kept, KeyHash> pictures;
    std::size_t bytes = 0;
    std::size_t rasterised = 0;
    std::size_t fromCache = 0;
    // Past these, pictures not drawn in the last two frames are forgotten.
    static constexpr std::size_t kMaxPictures = 2048;
    static constexpr std::size_t kMaxBytes = 96u << 20;
    ~Store() { Clear(); }
    void Clear() {
        for (auto& [path, p] : files)
            if (p.handle) g_object_unref(p.handle);
        files.clear();
        digests.clear();
        cacheFolder.clear();
        cacheFromMs = 0;
        cacheBytes = 0;
        cacheWarned = false;
        sizes.clear();
        pictures.clear();
        bytes = 0;
        rasterised = 0;
        fromCache = 0;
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

// The value of attribute `name` of the tag `tag` as a length in pixels: a plain positive
// number, with or without "px". 0 when the tag has no such attribute or it holds anything else
// (another unit, a percentage), which only the full reader can resolve.
double PixelLength(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const char before = at > 0 ? tag[at - 1] : ' ';
        if (before != ' ' && before != '\t' && before != '\n' && before != '\r') continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t' || tag[i] == '\n' || tag[i] == '\r')) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t' || tag[i] == '\n' || tag[i] == '\r')) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return 0;
        const char quote = tag[i++];
        const std::size_t end = tag.find(quote, i);
        if (end == std::string_view::npos) return 0;
        std::string_view v = tag.substr(i, end - i);
        if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
        if (v.empty() || v.size() > 12) return 0;
        double value = 0, scale = 0;
        for (char c : v) {
            if (c >= '0' && c <= '9') {
                value = value * 10 + (c - '0');
                if (scale > 0) scale *= 10;
            } else if (c == '.' && scale == 0) {
                scale = 1;
            } else {
                return 0;
            }
        }
        return scale > 1 ? value / scale : value;
    }
    return 0;
}

// The size an SVG file's opening <svg> tag states in pixels, read from the start of the file
// without parsing the document: an atlas asks it of every one of its pictures when it is first
// used, and most of them are never drawn. 0 x 0 when the tag is not found there or states its
// size in any other form.
Size StatedSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[4096];
    in.read(head, sizeof head);
    const std::string_view text(head, static_cast<std::size_t>(in.gcount()));
    std::size_t open = text.find("<svg");
    while (open != std::string_view::npos && open + 4 < text.size() && text[open + 4] != ' ' && text[open + 4] != '\n' &&
           text[open + 4] != '\t' && text[open + 4] != '\r')
        open = text.find("<svg", open + 4);
    if (open == std::string_view::npos) return {};
    const std::size_t close = text.find('>', open);
    if (close == std::string_view::npos) return {};
    const std::string_view tag = text.substr(open + 4, close - open - 4);
    const double w = PixelLength(tag, "width"), h = PixelLength(tag, "height");
    if (w <= 0 || h <= 0) return {};
    return {static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
}

// The file drawn into a width x height picture: cairo's premultiplied pixels turned into the
// straight-alpha pixels a RenderBitmap holds. Cairo draws straight into the picture's own
// pixels (its ARGB32 words are laid out as ours), which are then mended in place: an opaque
// pixel is the same in both forms, so only the partly transparent ones (and a shaded picture's)
// are touched, and no second picture-sized surface is made, cleared and copied.
// Null when librsvg refuses to draw it.
std::shared_ptr<const RenderBitmap> Rasterise(const std::string& path, RsvgHandle* handle, int width, int height, Color top,
                                              Color bottom) {
    const bool shaded = !(top == Color::White() && bottom == Color::White());
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    if (stride != width * 4) {
        Log::Warning("PICTURE NOT READ: " + path + ": no picture of " + std::to_string(width) + " x " +
                     std::to_string(height) + " pixels can be drawn");
        return nullptr;
    }
    std::shared_ptr<RenderBitmap> out = RenderBitmap::Make(width, height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(out->pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, stride);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    if (!drawn) {
        Log::Warning("PICTURE NOT READ: " + path + ": " + (error ? error->message : "not drawn"));
        if (error) g_error_free(error);
        return nullptr;
    }
    if (error) g_error_free(error);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = &out->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
        const Color shade = Color::Lerp(top, bottom, height > 1 ? static_cast<float>(y) / (height - 1) : 0);
        auto mul = [](std::uint32_t c, float k) {
            return static_cast<std::uint32_t>(std::clamp(c * k + 0.5f, 0.0f, 255.0f));
        };
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            if (a == 0) {
                if (p) row[x] = 0;
                continue;
            }
            if (a == 255 && !shaded) continue;
            std::uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            if (a != 255) {
                auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
                r = un(r), g = un(g), b = un(b);
            }
            if (shaded) r = mul(r, shade.r), g = mul(g, shade.g), b = mul(b, shade.b), a = mul(a, shade.a);
            row[x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    out->FindRows();
    return out;
}


// FNV-1a over the file's bytes: a kept picture is used only for the very file it was drawn
// from, so an edited picture is drawn anew.
std::uint64_t Digest(const std::string& path) {
    Store& s = TheStore();
    if (auto it = s.digests.find(path); it != s.digests.end()) return it->second;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::uint64_t h = 0;
    if (!bytes.empty()) {
        h = 1469598103934665603ull;
        for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
        if (h == 0) h = 1;
    }
    return s.digests.emplace(path, h).first->second;
}

// A kept picture's file: the source's digest, the size and both shades (their exact bits).
std::filesystem::path KeptFile(std::uint64_t digest, int width, int height, Color top, Color bottom) {
    char name[160];
    std::snprintf(name, sizeof name, "%016llx-%dx%d-%08x%08x%08x%08x-%08x%08x%08x%08x.pic",
                  static_cast<unsigned long long>(digest), width, height, std::bit_cast<std::uint32_t>(top.r),
                  std::bit_cast<std::uint32_t>(top.g), std::bit_cast<std::uint32_t>(top.b), std::bit_cast<std::uint32_t>(top.a),
                  std::bit_cast<std::uint32_t>(bottom.r), std::bit_cast<std::uint32_t>(bottom.g),
                  std::bit_cast<std::uint32_t>(bottom.b), std::bit_cast<std::uint32_t>(bottom.a));
    return std::filesystem::path(TheStore().cacheFolder) / name;
}

constexpr char kKeptMagic[8] = {'Q', 'M', 'P', 'I', 'C', '1', '\r', '\n'};

// The picture kept in `file`, exactly as it was rasterised; null when there is none, or it is
// short, of another size or not such a file (it is then rasterised and written again).
std::shared_ptr<const RenderBitmap> ReadKept(const std::filesystem::path& file, int width, int height) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    char magic[8];
    std::int32_t size[2];
    if (!in.read(magic, sizeof magic) || !std::equal(magic, magic + 8, kKeptMagic) ||
        !in.read(reinterpret_cast<char*>(size), sizeof size) || size[0] != width || size[1] != height)
        return nullptr;
    auto out = RenderBitmap::Make(width, height);
    const auto bytes = static_cast<std::streamsize>(out->pixels.size() * sizeof(std::uint32_t));
    if (!in.read(reinterpret_cast<char*>(out->pixels.data()), bytes) || in.peek() != std::char_traits<char>::eof())
        return nullptr;
    out->FindRows();
    return out;
}

// Keeps a rasterised picture for later runs: written beside its final name and renamed, so
// that a run stopped halfway never leaves a short file under that name. A folder that cannot
// be written is logged once; the game goes on rasterising.
void WriteKept(const std::filesystem::path& file, const RenderBitmap& picture) {
    Store& s = TheStore();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path part = file;
    part += ".part";
    bool written = false;
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        const std::int32_t size[2] = {picture.width, picture.height};
        out.write(kKeptMagic, sizeof kKeptMagic);
        out.write(reinterpret_cast<const char*>(size), sizeof size);
        out.write(reinterpret_cast<const char*>(picture.pixels.data()),
                  static_cast<std::streamsize>(picture.pixels.size() * sizeof(std::uint32_t)));
        out.close();
        written = static_cast<bool>(out);
    }
    if (written) std::filesystem::rename(part, file, ec);
    if (written && !ec) s.cacheBytes += sizeof kKeptMagic + 8 + picture.pixels.size() * sizeof(std::uint32_t);
    if (!written || ec) {
        std::filesystem::remove(part, ec);
        if (!s.cacheWarned)
            Log::Warning("PICTURE CACHE NOT WRITTEN: " + s.cacheFolder + ": pictures are rasterised on each run");
        s.cacheWarned = true;
    }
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
    std::filesystem::path keptFile;
    std::shared_ptr<const RenderBitmap> picture;
    if (!s.cacheFolder.empty()) {
        if (const std::uint64_t digest = Digest(path)) {
            keptFile = KeptFile(digest, width, height, top, bottom);
            picture = ReadKept(keptFile, width, height);
            if (picture) ++s.fromCache;
        }
    }
    if (!picture) {
        const Parsed& parsed = Parse(path);
        if (!parsed.handle) return nullptr;
        const auto start = std::chrono::steady_clock::now();
        picture = Rasterise(path, parsed.handle, width, height, top, bottom);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (picture) {
            ++s.rasterised;
            // Only what is slow to draw is worth its disk space, and the folder stays bounded.
            if (!keptFile.empty() && ms >= s.cacheFromMs && s.cacheBytes < VectorPictures::kMaxCacheBytes)
                WriteKept(keptFile, *picture);
        }
    }
    if (!picture) {
        // Refused once, refused for good: the sprite draws as placeholder art without asking again.
        g_object_unref(s.files[path].handle);
        s.files[path].handle = nullptr;
        return nullptr;
    }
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
    Store& s = TheStore();
    auto known = s.sizes.find(path);
    if (known == s.sizes.end()) known = s.sizes.emplace(path, StatedSize(path)).first;
    if (known->second.width > 0 && known->second.height > 0) {
        width = known->second.width;
        height = known->second.height;
        return true;
    }
    const Parsed& p = Parse(path);
    if (!p.handle || p.width <= 0 || p.height <= 0) return false;
    width = static_cast<int>(std::lround(p.width));
    height = static_cast<int>(std::lround(p.height));
    return width > 0 && height > 0;
}

std::size_t VectorPictures::Rasterised() { return TheStore().rasterised; }

std::size_t VectorPictures::ReadFromCache() { return TheStore().fromCache; }

void VectorPictures::SetCacheFolder(std::string folder, double fromMilliseconds) {
    Store& s = TheStore();
    s.cacheFolder = std::move(folder);
    s.cacheFromMs = fromMilliseconds;
    s.cacheBytes = 0;
    s.cacheWarned = false;
    std::error_code ec;
    if (!s.cacheFolder.empty())
        for (auto it = std::filesystem::directory_iterator(s.cacheFolder, ec); !ec && it != std::filesystem::directory_iterator();
             it.increment(ec))
            if (it->is_regular_file(ec)) s.cacheBytes += it->file_size(ec);
}

void VectorPictures::Reset() { TheStore().Clear(); }

}  // namespace qm
