#include "platform/ui/VectorPictures.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/VectorLibrary.h"

namespace qm {

namespace {

// One vector file. What is read from it (its handle, its size, its bytes' digest) is read and
// drawn under `lock`, by one thread at a time: a handle must not be drawn on two threads at
// once, so the sizes of one file are drawn one after another.
struct File {
    std::mutex lock;
    bool parsed = false;
    RsvgHandle* handle = nullptr;  // null once parsed: it did not read, or it was refused
    double width = 0, height = 0;  // its own size in pixels, 0 when it names none
    bool digested = false;
    std::uint64_t digest = 0;      // the file's bytes, hashed (0: unread)
    // Did not read or could not be drawn: answers null from then on (set under `lock`, read
    // without it by the main thread, which then asks no more of it).
    std::atomic<bool> refused{false};
    ~File() {
        if (handle) VectorLibrary::Get().objectUnref(handle);
    }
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

// A picture to be drawn: asked for on the main thread, drawn by a worker (or by the main
// thread itself when it needs the picture before any worker has taken it). Everything but
// `state` is written only by the thread that draws it, and read by the main thread only once
// `state` is Done (both under the pool's lock).
struct Job {
    enum class State { Queued, Drawing, Done };
    File* file = nullptr;
    Key key;
    std::shared_ptr<RenderBitmap> picture;
    std::string cacheFolder;  // as it was when the picture was asked for
    double cacheFromMs = 0;
    State state = State::Queued;
    bool ok = false;
    bool fromCache = false, rasterised = false, cacheFailed = false;
    std::vector<std::string> warnings;  // logged by the main thread, in order
};

// A file's own size as its opening tag states it (0 x 0: it states none that is read here).
struct Size {
    int width = 0, height = 0;
};

// The worker threads: a few, made when the first picture is asked for, each taking the oldest
// picture queued. The main thread only waits for the pictures it is about to draw.
class Pool {
public:
    ~Pool() {
        {
            std::lock_guard<std::mutex> g(lock_);
            stop_ = true;
        }
        work_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    void Add(const std::shared_ptr<Job>& job) {
        if (threads_.empty()) {
            const unsigned cores = std::thread::hardware_concurrency();
            const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, kMaxThreads);
            for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Work(); });
        }
        {
            std::lock_guard<std::mutex> g(lock_);
            queue_.push_back(job);
        }
        work_.notify_one();
    }
    // Whether the job is drawn (its results may then be read).
    bool Done(const Job& job) {
        std::lock_guard<std::mutex> g(lock_);
        return job.state == Job::State::Done;
    }
    // Waits until every job given is drawn, drawing on this thread those no worker has taken.
    void Await(const std::vector<Job*>& jobs) {
        std::unique_lock<std::mutex> g(lock_);
        for (;;) {
            Job* mine = nullptr;
            bool all = true;
            for (Job* j : jobs) {
                if (j->state == Job::State::Queued) {
                    mine = j;
                    break;
                }
                if (j->state != Job::State::Done) all = false;
            }
            if (mine) {
                std::erase_if(queue_, [mine](const std::shared_ptr<Job>& q) { return q.get() == mine; });
                mine->state = Job::State::Drawing;
                g.unlock();
                Draw(*mine);
                g.lock();
                mine->state = Job::State::Done;
                finished_.fetch_add(1, std::memory_order_release);
                done_.notify_all();
                continue;
            }
            if (all) return;
            // A picture is drawn in well under a millisecond or a few: a short spin keeps this
            // thread on its core (on a busy machine a thread that sleeps may wait long to run
            // again) before it sleeps until the next picture is done.
            const unsigned seen = finished_.load(std::memory_order_relaxed);
            g.unlock();
            for (int i = 0; i < kSpins && finished_.load(std::memory_order_acquire) == seen; ++i) {
#if defined(__SSE2__)
                _mm_pause();
#else
                std::this_thread::yield();
#endif
            }
            g.lock();
            if (finished_.load(std::memory_order_relaxed) == seen) done_.wait(g);
        }
    }
    static void Draw(Job& job);

private:
    static constexpr unsigned kMaxThreads = 3;
    static constexpr int kSpins = 20000;
    void Work() {
        std::unique_lock<std::mutex> g(lock_);
        for (;;) {
            work_.wait(g, [&] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            std::shared_ptr<Job> job = std::move(queue_.front());
            queue_.pop_front();
            job->state = Job::State::Drawing;
            g.unlock();
            Draw(*job);
            g.lock();
            job->state = Job::State::Done;
            finished_.fetch_add(1, std::memory_order_release);
            done_.notify_all();
        }
    }
    std::mutex lock_;
    std::condition_variable work_, done_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::atomic<unsigned> finished_{0};  // jobs done so far (changes under lock_)
    std::vector<std::thread> threads_;
    bool stop_ = false;
};

bool WriteKept(const std::filesystem::path& file, const RenderBitmap& picture);

// Writes the pictures kept for later runs, one at a time on a thread of its own (made with the
// first), so that neither the workers nor the main thread wait on the disk while the pictures
// of a screen are being drawn: a new install's first screens write megabytes of them.
class Keeper {
public:
    ~Keeper() {
        {
            std::lock_guard<std::mutex> g(lock_);
            stop_ = true;  // what is still queued is not written: it is rasterised again next run
        }
        work_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    // The picture is not changed from now on; `bytes` were counted in the folder beforehand.
    void Keep(std::filesystem::path file, std::shared_ptr<const RenderBitmap> picture, std::uintmax_t bytes,
              std::atomic<std::uintmax_t>& folderBytes) {
        {
            std::lock_guard<std::mutex> g(lock_);
            if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
            queue_.push_back({std::move(file), std::move(picture), bytes, &folderBytes});
        }
        work_.notify_one();
    }
    // Waits until every picture handed over is written, or found not to be writable.
    void Drain() {
        std::unique_lock<std::mutex> g(lock_);
        idle_.wait(g, [&] { return queue_.empty() && !busy_; });
    }
    // Whether a picture could not be written since the last call.
    bool TakeFailure() { return failed_.exchange(false); }

private:
    struct Item {
        std::filesystem::path file;
        std::shared_ptr<const RenderBitmap> picture;
        std::uintmax_t bytes;
        std::atomic<std::uintmax_t>* folderBytes;
    };
    void Work() {
        std::unique_lock<std::mutex> g(lock_);
        for (;;) {
            work_.wait(g, [&] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            Item item = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            g.unlock();
            if (!WriteKept(item.file, *item.picture)) {
                *item.folderBytes -= item.bytes;
                failed_ = true;
            }
            item.picture.reset();
            g.lock();
            busy_ = false;
            if (queue_.empty()) idle_.notify_all();
        }
    }
    std::mutex lock_;
    std::condition_variable work_, idle_;
    std::deque<Item> queue_;
    bool busy_ = false, stop_ = false;
    std::atomic<bool> failed_{false};
    std::thread thread_;
};

// Main thread only, but for what the jobs reach through their own fields and `cacheBytes`.
struct Store {
    std::unordered_map<std::string, std::unique_ptr<File>> files;
    std::string cacheFolder;  // where rasterised pictures are kept between runs; empty: nowhere
    double cacheFromMs = 0;   // only pictures that took at least this long to rasterise are kept
    std::atomic<std::uintmax_t> cacheBytes{0};  // what the folder holds (as found, and written since)
    bool cacheWarned = false;
    // Why the vector library did not load has been told (set by whichever thread parses first).
    std::atomic<bool> libraryWarned{false};
    std::unordered_map<std::string, Size> sizes;  // NaturalSize's answers, read from the opening tag
    std::unordered_map<Key, Kept, KeyHash> pictures;
    // The pictures asked for and not yet taken back from their jobs, by picture.
    std::unordered_map<const RenderBitmap*, std::shared_ptr<Job>> pending;
    std::size_t bytes = 0;
    std::size_t rasterised = 0;
    std::size_t fromCache = 0;
    // Past these (VectorPictures::kMaxKeptBytes), pictures not drawn in the last two frames
    // are forgotten, those drawn longest ago first, until a picture of width x height fits.
    static constexpr std::size_t kMaxPictures = 2048;
    void Evict(int width, int height, long long frame);
    // A picture could not be kept in `folder`: said once.
    void TellCacheNotWritten(const std::string& folder) {
        if (cacheWarned) return;
        Log::Warning("PICTURE CACHE NOT WRITTEN: " + folder + ": pictures are rasterised on each run");
        cacheWarned = true;
    }
    Keeper keeper;  // outlives the pool, whose workers hand it pictures
    Pool pool;      // last: its threads are stopped before anything they reach goes
    ~Store() { Clear(); }
    void Clear();
};

Store& TheStore() {
    static Store s;
    return s;
}

// A picture's size in memory (while it is drawn its pixels may not be there yet).
std::size_t Bytes(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(std::uint32_t);
}

void Store::Evict(int width, int height, long long frame) {
    // Drawn longest ago first (in the order they were asked for when drawn in the same
    // frame); a frame count that started again makes every picture old.
    struct Old {
        long long used;
        std::uint64_t id;
        decltype(pictures)::iterator at;
    };
    std::vector<Old> old;
    for (auto e = pictures.begin(); e != pictures.end(); ++e)
        if (e->second.lastUsed + 2 < frame || e->second.lastUsed > frame)
            old.push_back({e->second.lastUsed > frame ? -1 : e->second.lastUsed, e->second.picture->id, e});
    std::sort(old.begin(), old.end(), [](const Old& a, const Old& b) { return a.used != b.used ? a.used < b.used : a.id < b.id; });
    for (const Old& o : old) {
        if (pictures.size() < kMaxPictures && bytes + Bytes(width, height) <= VectorPictures::kMaxKeptBytes) break;
        bytes -= Bytes(o.at->second.picture->width, o.at->second.picture->height);
        pictures.erase(o.at);
    }
}

File& FileOf(const std::string& path) {
    auto& files = TheStore().files;
    auto it = files.find(path);
    if (it == files.end()) it = files.emplace(path, std::make_unique<File>()).first;
    return *it->second;
}

// Reads the file into its handle, once (under the file's lock); why it did not read goes to
// `warnings`.
void Parse(File& f, const std::string& path, std::vector<std::string>& warnings) {
    if (f.parsed) return;
    f.parsed = true;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        warnings.push_back("PICTURE NOT READ: " + path + ": the file cannot be read");
    } else if (bytes.empty()) {
        warnings.push_back("PICTURE NOT READ: " + path + ": the file is empty or missing");
    } else if (const VectorLibrary& lib = VectorLibrary::Get(); !lib.Usable()) {
        // Without the library no file reads: the library's line once, then each file's as for
        // a file that is not a vector picture.
        if (!TheStore().libraryWarned.exchange(true))
            warnings.push_back(lib.Failure() + ": vector pictures draw as placeholder art");
        warnings.push_back("PICTURE NOT READ: " + path + ": the vector picture library is not loaded");
    } else {
        GError* error = nullptr;
        RsvgHandle* h =
            lib.handleNewFromData(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error);
        if (!h) {
            warnings.push_back("PICTURE NOT READ: " + path + ": " + (error ? error->message : "not a vector picture"));
        } else {
            f.handle = h;
            gdouble w = 0, hh = 0;
            if (lib.intrinsicSizeInPixels(h, &w, &hh)) {
                f.width = w;
                f.height = hh;
            } else {
                gboolean hasW, hasH, hasBox;
                RsvgLength lw, lh;
                RsvgRectangle box;
                lib.intrinsicDimensions(h, &hasW, &lw, &hasH, &lh, &hasBox, &box);
                if (hasBox) {
                    f.width = box.width;
                    f.height = box.height;
                }
            }
        }
        if (error) lib.errorFree(error);
    }
    if (!f.handle) f.refused = true;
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

// The file drawn into its picture: cairo's premultiplied pixels turned into the straight-alpha
// pixels a RenderBitmap holds. Cairo draws straight into the picture's own pixels (its ARGB32
// words are laid out as ours), which are then mended in place: an opaque pixel is the same in
// both forms, so only the partly transparent ones (and a shaded picture's) are touched, and no
// second picture-sized surface is made, cleared and copied.
// False (why in `warnings`) when librsvg refuses to draw it.
bool Rasterise(const std::string& path, RsvgHandle* handle, RenderBitmap& out, Color top, Color bottom,
               std::vector<std::string>& warnings) {
    const VectorLibrary& lib = VectorLibrary::Get();  // loaded: the handle was made by it
    const int width = out.width, height = out.height;
    const bool shaded = !(top == Color::White() && bottom == Color::White());
    const int stride = lib.formatStrideForWidth(CAIRO_FORMAT_ARGB32, width);
    if (stride != width * 4) {
        warnings.push_back("PICTURE NOT READ: " + path + ": no picture of " + std::to_string(width) + " x " +
                           std::to_string(height) + " pixels can be drawn");
        return false;
    }
    out.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    cairo_surface_t* surface = lib.imageSurfaceCreateForData(reinterpret_cast<unsigned char*>(out.pixels.data()),
                                                             CAIRO_FORMAT_ARGB32, width, height, stride);
    if (lib.surfaceStatus(surface) != CAIRO_STATUS_SUCCESS) {
        lib.surfaceDestroy(surface);
        warnings.push_back("PICTURE NOT READ: " + path + ": no surface of " + std::to_string(width) + " x " +
                           std::to_string(height) + " pixels");
        return false;
    }
    cairo_t* cr = lib.create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const bool drawn = lib.renderDocument(handle, cr, &viewport, &error);
    lib.destroy(cr);
    lib.surfaceFlush(surface);
    lib.surfaceDestroy(surface);
    if (!drawn) {
        warnings.push_back("PICTURE NOT READ: " + path + ": " + (error ? error->message : "not drawn"));
        if (error) lib.errorFree(error);
        return false;
    }
    if (error) lib.errorFree(error);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = &out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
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
    out.FindRows();
    return true;
}

// FNV-1a over the file's bytes (once, under the file's lock): a kept picture is used only for
// the very file it was drawn from, so an edited picture is drawn anew.
std::uint64_t Digest(File& f, const std::string& path) {
    if (f.digested) return f.digest;
    f.digested = true;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::uint64_t h = 0;
    if (!bytes.empty()) {
        h = 1469598103934665603ull;
        for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
        if (h == 0) h = 1;
    }
    return f.digest = h;
}

// A kept picture's file: the source's digest, the size and both shades (their exact bits).
std::filesystem::path KeptFile(const std::string& folder, std::uint64_t digest, int width, int height, Color top,
                               Color bottom) {
    char name[160];
    std::snprintf(name, sizeof name, "%016llx-%dx%d-%08x%08x%08x%08x-%08x%08x%08x%08x.pic",
                  static_cast<unsigned long long>(digest), width, height, std::bit_cast<std::uint32_t>(top.r),
                  std::bit_cast<std::uint32_t>(top.g), std::bit_cast<std::uint32_t>(top.b), std::bit_cast<std::uint32_t>(top.a),
                  std::bit_cast<std::uint32_t>(bottom.r), std::bit_cast<std::uint32_t>(bottom.g),
                  std::bit_cast<std::uint32_t>(bottom.b), std::bit_cast<std::uint32_t>(bottom.a));
    return std::filesystem::path(folder) / name;
}

constexpr char kKeptMagic[8] = {'Q', 'M', 'P', 'I', 'C', '1', '\r', '\n'};

// The picture kept in `file`, exactly as it was rasterised, read into `out`; false when there
// is none, or it is short, of another size or not such a file (it is then rasterised and
// written again).
bool ReadKept(const std::filesystem::path& file, RenderBitmap& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    char magic[8];
    std::int32_t size[2];
    if (!in.read(magic, sizeof magic) || !std::equal(magic, magic + 8, kKeptMagic) ||
        !in.read(reinterpret_cast<char*>(size), sizeof size) || size[0] != out.width || size[1] != out.height)
        return false;
    out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0u);
    const auto bytes = static_cast<std::streamsize>(out.pixels.size() * sizeof(std::uint32_t));
    if (!in.read(reinterpret_cast<char*>(out.pixels.data()), bytes) || in.peek() != std::char_traits<char>::eof()) {
        out.pixels.clear();
        return false;
    }
    out.FindRows();
    return true;
}

// Keeps a rasterised picture for later runs, in the folder Pool::Draw made: written beside its
// final name and renamed, so that a run stopped halfway never leaves a short file under that
// name. False when it cannot be written (the main thread logs it once; the game goes on
// rasterising). On the keeper's thread.
bool WriteKept(const std::filesystem::path& file, const RenderBitmap& picture) {
    std::error_code ec;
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
    if (written && !ec) return true;
    std::filesystem::remove(part, ec);
    return false;
}

void Pool::Draw(Job& job) {
    File& f = *job.file;
    const Key& k = job.key;
    std::lock_guard<std::mutex> g(f.lock);
    if (f.refused) return;  // refused while this one waited: null, and nothing logged again
    std::filesystem::path keptFile;
    if (!job.cacheFolder.empty()) {
        if (const std::uint64_t digest = Digest(f, k.path)) {
            keptFile = KeptFile(job.cacheFolder, digest, k.width, k.height, k.top, k.bottom);
            job.fromCache = job.ok = ReadKept(keptFile, *job.picture);
            if (job.ok) return;
        }
    }
    Parse(f, k.path, job.warnings);
    if (!f.handle) return;
    const auto start = std::chrono::steady_clock::now();
    job.ok = Rasterise(k.path, f.handle, *job.picture, k.top, k.bottom, job.warnings);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!job.ok) {
        // Refused once, refused for good: the sprite draws as placeholder art without asking again.
        VectorLibrary::Get().objectUnref(f.handle);
        f.handle = nullptr;
        f.refused = true;
        job.picture->pixels.clear();
        return;
    }
    job.rasterised = true;
    // Only what is slow to draw is worth its disk space, and the folder stays bounded. The
    // folder is made here (one that cannot be is told with this picture); the file is written
    // by the keeper meanwhile.
    Store& s = TheStore();
    if (!keptFile.empty() && ms >= job.cacheFromMs && s.cacheBytes < VectorPictures::kMaxCacheBytes) {
        std::error_code ec;
        std::filesystem::create_directories(keptFile.parent_path(), ec);
        if (!std::filesystem::is_directory(keptFile.parent_path(), ec)) {
            job.cacheFailed = true;
        } else {
            const std::uintmax_t bytes = sizeof kKeptMagic + 8 + job.picture->pixels.size() * sizeof(std::uint32_t);
            s.cacheBytes += bytes;
            s.keeper.Keep(std::move(keptFile), job.picture, bytes, s.cacheBytes);
        }
    }
}

// Takes a drawn job's results on the main thread: its lines logged, the counts, and a picture
// that did not read forgotten (its file answers null from now on). Whether it is drawn.
bool Complete(const std::shared_ptr<Job>& job) {
    Store& s = TheStore();
    for (const std::string& w : job->warnings) Log::Warning(w);
    if (job->fromCache) ++s.fromCache;
    if (job->rasterised) ++s.rasterised;
    if (s.keeper.TakeFailure() || job->cacheFailed) s.TellCacheNotWritten(job->cacheFolder);
    s.pending.erase(job->picture.get());
    if (!job->ok) {
        if (auto it = s.pictures.find(job->key); it != s.pictures.end() && it->second.picture == job->picture) {
            s.bytes -= Bytes(job->key.width, job->key.height);
            s.pictures.erase(it);
        }
    }
    return job->ok;
}

// Waits for every picture asked for and takes their results.
void AwaitAll() {
    Store& s = TheStore();
    if (s.pending.empty()) return;
    std::vector<std::shared_ptr<Job>> jobs;
    std::vector<Job*> raw;
    for (auto& [picture, job] : s.pending) jobs.push_back(job);
    // Taken back in the order they were asked for, so their lines are logged in that order.
    std::sort(jobs.begin(), jobs.end(), [](const auto& a, const auto& b) { return a->picture->id < b->picture->id; });
    for (auto& job : jobs) raw.push_back(job.get());
    s.pool.Await(raw);
    for (auto& job : jobs) Complete(job);
}

void Store::Clear() {
    AwaitAll();
    keeper.Drain();
    if (keeper.TakeFailure() && !cacheFolder.empty()) TellCacheNotWritten(cacheFolder);
    files.clear();
    cacheFolder.clear();
    cacheFromMs = 0;
    cacheBytes = 0;
    cacheWarned = false;
    libraryWarned = false;
    sizes.clear();
    pictures.clear();
    pending.clear();
    bytes = 0;
    rasterised = 0;
    fromCache = 0;
}

// The pixels a batch may touch on a screen of width x height (empty when it touches none):
// every pixel its vertices' box reaches into, cut by its clip.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    bool Holds(const Box& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
};
Box Reach(const RenderBatch& b, int width, int height) {
    Box r{static_cast<float>(width), static_cast<float>(height), 0, 0};
    for (const RenderVertex& v : b.vertices)
        r = {std::min(r.x0, v.x), std::min(r.y0, v.y), std::max(r.x1, v.x), std::max(r.y1, v.y)};
    r = {std::floor(r.x0), std::floor(r.y0), std::ceil(r.x1), std::ceil(r.y1)};
    if (b.clip.enabled)
        r = {std::max(r.x0, std::floor(b.clip.x)), std::max(r.y0, std::floor(b.clip.y)),
             std::min(r.x1, std::ceil(b.clip.x + b.clip.w)), std::min(r.y1, std::ceil(b.clip.y + b.clip.h))};
    return {std::max(r.x0, 0.0f), std::max(r.y0, 0.0f), std::min(r.x1, static_cast<float>(width)),
            std::min(r.y1, static_cast<float>(height))};
}

// The screen pixels an opaque picture surely paints over with opaque pixels, quad by quad: an
// upright quad in full alpha showing the whole picture, the whole pixels inside its block of
// opaque pixels (`core`) mapped to the screen, cut by the batch's clip. A picture drawn at its
// own size is copied pixel for pixel and paints each of those from a pixel of the block; one
// drawn at another size is resampled or filtered, which mixes neighbours in, so the block is
// shrunk by two pixels and two of the picture's on every side first.
void AddCovers(const RenderBatch& b, std::vector<Box>& covers) {
    const RenderBitmap* pic = b.texture.bitmap.get();
    if (b.texture.kind != RenderTexture::Kind::Bitmap || !pic || pic->rows.empty() || pic->width <= 0 ||
        pic->height <= 0 || pic->core[2] <= pic->core[0] || pic->core[3] <= pic->core[1])
        return;
    const std::size_t nv = b.vertices.size();
    if (nv % 4 != 0 || b.indices.size() != nv / 4 * 6) return;
    for (std::size_t q = 0; q < nv; q += 4) {
        const int* ix = &b.indices[q / 4 * 6];
        const int base = static_cast<int>(q);
        if (!(ix[0] == base && ix[1] == base + 1 && ix[2] == base + 2 && ix[3] == base && ix[4] == base + 2 &&
              ix[5] == base + 3))
            return;
        const RenderVertex* v = &b.vertices[q];
        float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
        for (int i = 0; i < 4; ++i) {
            if (v[i].color.a < 1.0f) return;
            x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x), y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
        }
        if (x1 - x0 < 1 || y1 - y0 < 1) continue;
        // Upright, with u following x and v following y from one side of the picture to the other.
        float uAt0 = -1, uAt1 = -1, vAt0 = -1, vAt1 = -1;
        for (int i = 0; i < 4; ++i) {
            const bool left = v[i].x == x0, right = v[i].x == x1, top = v[i].y == y0, bottom = v[i].y == y1;
            if ((!left && !right) || (!top && !bottom)) return;
            float& u = left ? uAt0 : uAt1;
            float& w = top ? vAt0 : vAt1;
            if ((u >= 0 && u != v[i].u) || (w >= 0 && w != v[i].v)) return;
            u = v[i].u, w = v[i].v;
        }
        auto whole = [](float a, float b) { return (a == 0 && b == 1) || (a == 1 && b == 0); };
        if (!whole(uAt0, uAt1) || !whole(vAt0, vAt1)) continue;
        auto toX = [&](float col) { return x0 + (col / pic->width - uAt0) / (uAt1 - uAt0) * (x1 - x0); };
        auto toY = [&](float row) { return y0 + (row / pic->height - vAt0) / (vAt1 - vAt0) * (y1 - y0); };
        const float cx0 = toX(static_cast<float>(pic->core[0])), cx1 = toX(static_cast<float>(pic->core[2]));
        const float cy0 = toY(static_cast<float>(pic->core[1])), cy1 = toY(static_cast<float>(pic->core[3]));
        // Copied pixel for pixel when drawn at its own size (placed at whole pixels at or
        // before its corner); at any other size it is resampled or filtered.
        const bool filtered = std::fabs(x1 - x0 - static_cast<float>(pic->width)) >= 0.5f ||
                              std::fabs(y1 - y0 - static_cast<float>(pic->height)) >= 0.5f;
        const float mx = filtered ? 2 + 2 * (x1 - x0) / static_cast<float>(pic->width) : 0;
        const float my = filtered ? 2 + 2 * (y1 - y0) / static_cast<float>(pic->height) : 0;
        Box c{std::ceil(std::min(cx0, cx1) + mx), std::ceil(std::min(cy0, cy1) + my), std::floor(std::max(cx0, cx1) - mx),
              std::floor(std::max(cy0, cy1) - my)};
        if (b.clip.enabled)
            c = {std::max(c.x0, std::ceil(b.clip.x)), std::max(c.y0, std::ceil(b.clip.y)),
                 std::min(c.x1, std::floor(b.clip.x + b.clip.w)), std::min(c.y1, std::floor(b.clip.y + b.clip.h))};
        if (!c.Empty()) covers.push_back(c);
    }
}

}  // namespace

bool VectorPictures::IsVector(std::string_view path) {
    if (path.size() < 4) return false;
    std::string_view ext = path.substr(path.size() - 4);
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(ext[0]) == '.' && lower(ext[1]) == 's' && lower(ext[2]) == 'v' && lower(ext[3]) == 'g';
}

std::shared_ptr<const RenderBitmap> VectorPictures::Request(const std::string& path, int width, int height, Color top,
                                                            Color bottom) {
    if (width < 1 || height < 1) return nullptr;
    Store& s = TheStore();
    const long long frame = Time::FrameCount();
    Key key{path, width, height, top, bottom};
    if (auto it = s.pictures.find(key); it != s.pictures.end()) {
        it->second.lastUsed = frame;
        return it->second.picture;
    }
    File& file = FileOf(path);
    if (file.refused) return nullptr;
    auto job = std::make_shared<Job>();
    job->file = &file;
    job->key = key;
    job->picture = RenderBitmap::Make(0, 0);  // its id now; its pixels when it is drawn
    job->picture->width = width;
    job->picture->height = height;
    job->cacheFolder = s.cacheFolder;
    job->cacheFromMs = s.cacheFromMs;
    std::shared_ptr<const RenderBitmap> picture = job->picture;
    s.pending.emplace(picture.get(), job);
    s.pool.Add(job);
    if (s.pictures.size() >= Store::kMaxPictures || s.bytes + Bytes(width, height) > kMaxKeptBytes)
        s.Evict(width, height, frame);
    s.bytes += Bytes(width, height);
    s.pictures.emplace(std::move(key), Kept{picture, frame});
    return picture;
}

std::shared_ptr<const RenderBitmap> VectorPictures::Get(const std::string& path, int width, int height, Color top,
                                                        Color bottom) {
    std::shared_ptr<const RenderBitmap> picture = Request(path, width, height, top, bottom);
    if (!picture) return nullptr;
    Store& s = TheStore();
    auto it = s.pending.find(picture.get());
    if (it == s.pending.end()) return picture;
    std::shared_ptr<Job> job = it->second;
    s.pool.Await({job.get()});
    return Complete(job) ? picture : nullptr;
}

bool VectorPictures::Settle(RenderList& list) {
    Store& s = TheStore();
    if (s.pending.empty()) return true;
    // From the top batch down, with the places that the opaque pictures above each batch
    // surely cover: a picture still being drawn is left out where it is covered, else waited
    // for (and drawn here when no worker has taken it yet), and then covers those below it.
    std::vector<Box> covers;
    std::vector<char> drop(list.batches.size(), 0);
    std::vector<const RenderBitmap*> refused;
    bool ok = true, dropped = false;
    for (std::size_t i = list.batches.size(); i-- > 0;) {
        const RenderBatch& b = list.batches[i];
        const RenderBitmap* pic = b.texture.kind == RenderTexture::Kind::Bitmap ? b.texture.bitmap.get() : nullptr;
        if (pic && std::find(refused.begin(), refused.end(), pic) != refused.end()) {
            drop[i] = 1, dropped = true;
            continue;
        }
        auto it = pic ? s.pending.find(pic) : s.pending.end();
        if (it != s.pending.end()) {
            std::shared_ptr<Job> job = it->second;
            if (!s.pool.Done(*job)) {
                const Box reach = Reach(b, list.width, list.height);
                if (reach.Empty() ||
                    std::any_of(covers.begin(), covers.end(), [&](const Box& c) { return c.Holds(reach); })) {
                    drop[i] = 1, dropped = true;
                    continue;
                }
                s.pool.Await({job.get()});
            }
            if (!Complete(job)) {
                // It shows nothing: out of the list, which is to be built again.
                refused.push_back(pic);
                drop[i] = 1, dropped = true, ok = false;
                continue;
            }
        }
        AddCovers(b, covers);
    }
    // The pictures drawn meanwhile that no list has shown since: their lines logged now, in
    // the order they were asked for.
    if (!s.pending.empty()) {
        std::vector<std::shared_ptr<Job>> drawn;
        for (auto& [picture, job] : s.pending)
            if (s.pool.Done(*job)) drawn.push_back(job);
        std::sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a->picture->id < b->picture->id; });
        for (const auto& job : drawn) Complete(job);
    }
    if (dropped) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.batches.size(); ++i)
            if (!drop[i]) {
                if (kept != i) std::swap(list.batches[kept], list.batches[i]);
                ++kept;
            }
        list.batches.resize(kept);
    }
    return ok;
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
    File& f = FileOf(path);
    double w = 0, h = 0;
    {
        std::vector<std::string> warnings;
        std::lock_guard<std::mutex> g(f.lock);
        Parse(f, path, warnings);
        for (const std::string& line : warnings) Log::Warning(line);
        if (!f.handle) return false;
        w = f.width, h = f.height;
    }
    if (w <= 0 || h <= 0) return false;
    width = static_cast<int>(std::lround(w));
    height = static_cast<int>(std::lround(h));
    return width > 0 && height > 0;
}

std::size_t VectorPictures::Rasterised() {
    AwaitAll();
    return TheStore().rasterised;
}

std::size_t VectorPictures::ReadFromCache() {
    AwaitAll();
    return TheStore().fromCache;
}

void VectorPictures::SetCacheFolder(std::string folder, double fromMilliseconds) {
    Store& s = TheStore();
    AwaitAll();  // the pictures asked for before are kept (or not) where they were to be
    s.cacheFolder = std::move(folder);
    s.cacheFromMs = fromMilliseconds;
    s.cacheWarned = false;
    std::uintmax_t bytes = 0;
    std::error_code ec;
    if (!s.cacheFolder.empty())
        for (auto it = std::filesystem::directory_iterator(s.cacheFolder, ec); !ec && it != std::filesystem::directory_iterator();
             it.increment(ec))
            if (it->is_regular_file(ec)) bytes += it->file_size(ec);
    s.cacheBytes = bytes;
}

void VectorPictures::Reset() { TheStore().Clear(); }

}  // namespace qm
