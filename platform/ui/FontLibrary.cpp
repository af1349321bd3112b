#include "platform/ui/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <limits>
#include <memory>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ui/ColorTags.h"

namespace qm {

namespace {
// A font file mapped into memory read-only, shared by every size opened from it: the font
// engine reads a glyph's outline from its source each time it loads one, and a file source
// costs a seek and a read for each (a boot opens a dozen sizes and loads hundreds of glyphs).
// The pages come from the system's file cache; nothing is copied.
struct MappedFile {
    void* data = nullptr;
    std::size_t size = 0;
    MappedFile() = default;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() {
        if (data) munmap(data, size);
    }
    // False when the file does not open or map (the caller then opens it by its path).
    bool Map(const std::string& path) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        struct stat st{};
        if (fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= std::numeric_limits<int>::max()) {
            void* p = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                data = p;
                size = static_cast<std::size_t>(st.st_size);
            }
        }
        close(fd);
        return data != nullptr;
    }
};

struct Face {
    std::string path;
    bool missing = false;
    std::map<int, TTF_Font*> sizes;
    std::unordered_map<char32_t, bool> provided;
    // Mapped when the first size opens; outlives every size opened from it (closed first).
    std::shared_ptr<MappedFile> file;
    bool mapTried = false;
};

// Opens the font at a size from the file's bytes (mapped) or its path, holding `engine`.
TTF_Font* OpenAt(std::mutex& engine, const std::shared_ptr<MappedFile>& file, const std::string& path, int size);

// One thread of its own doing jobs of a face and size for the main thread, in the order they
// were asked for: the main thread takes a job's result once it is done (waiting while it is
// under way) and drops one not begun, doing that work itself rather than waiting behind the
// jobs asked for before it. Owner supplies Run(key, job) -> R, run outside the lock, and
// Discard(R&) for a result no one took; it calls Stop before it goes.
template <class Owner, class R>
class FontWorker {
public:
    struct Job {
        int face, size;
        std::shared_ptr<MappedFile> file;
        std::string path;
        R result{};
        bool begun = false, done = false;
    };
    bool Has(std::uint64_t key) {
        std::lock_guard<std::mutex> g(lock_);
        return jobs_.count(key) != 0;
    }
    void Add(std::uint64_t key, int face, int size, std::shared_ptr<MappedFile> file, std::string path) {
        std::lock_guard<std::mutex> g(lock_);
        if (!jobs_.emplace(key, Job{face, size, std::move(file), std::move(path)}).second) return;
        order_.push_back(key);
        if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
        wake_.notify_one();
    }
    // The job's result (waited for while it is under way); false when it was never asked for
    // or not begun (no longer to be).
    bool Take(std::uint64_t key, R& out) {
        std::unique_lock<std::mutex> g(lock_);
        auto it = jobs_.find(key);
        if (it == jobs_.end()) return false;
        if (!it->second.begun) {
            jobs_.erase(it);
            return false;
        }
        done_.wait(g, [&] { return jobs_.at(key).done; });
        it = jobs_.find(key);
        out = std::move(it->second.result);
        jobs_.erase(it);
        return true;
    }
    // Waits for the thread and discards what no one took.
    void Stop() {
        {
            std::lock_guard<std::mutex> g(lock_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
        for (auto& [key, job] : jobs_) static_cast<Owner*>(this)->Discard(job.result);
        jobs_.clear();
        order_.clear();
        stop_ = false;
    }

private:
    void Work() {
        std::unique_lock<std::mutex> g(lock_);
        for (;;) {
            wake_.wait(g, [&] { return stop_ || !order_.empty(); });
            if (stop_) return;
            const std::uint64_t key = order_.front();
            order_.pop_front();
            auto it = jobs_.find(key);
            // Taken by the main thread before its turn, or asked for again after that and done
            // at its earlier place in the order.
            if (it == jobs_.end() || it->second.begun) continue;
            it->second.begun = true;
            const Job job{it->second.face, it->second.size, it->second.file, it->second.path};
            g.unlock();
            R result = static_cast<Owner*>(this)->Run(key, job);
            g.lock();
            // A begun job is only removed by Take, which waits for it: it is still there.
            Job& same = jobs_.at(key);
            same.result = std::move(result);
            same.done = true;
            done_.notify_all();
        }
    }
    std::mutex lock_;
    std::condition_variable wake_, done_;
    std::unordered_map<std::uint64_t, Job> jobs_;  // asked for; removed when taken
    std::deque<std::uint64_t> order_;              // keys in the order asked for
    std::thread thread_;
    bool stop_ = false;
};

// A face and size as one key.
std::uint64_t SizeKey(int face, int size) {
    return (static_cast<std::uint64_t>(face & 0xFF) << 16) | static_cast<std::uint64_t>(size & 0xFFFF);
}

// A face, size and character as one key.
std::uint64_t GlyphKey(int face, int size, char32_t code) {
    return (static_cast<std::uint64_t>(face & 0xFF) << 48) | (static_cast<std::uint64_t>(size & 0xFFFF) << 32) | code;
}

// Opens the sizes that Prepare names on a thread of its own, while the scene that named them
// goes on loading: a size's set-up (its tables read, the hinting program run for it) costs
// about a tenth of a millisecond, and a scene names a couple of dozen. A font it opened is
// used by nothing but it until the main thread takes it, and from then on only by the main
// thread. Opening and closing fonts share the font engine's library, so both hold `engine`
// (every open and close of the game's fonts does).
class Opener : public FontWorker<Opener, TTF_Font*> {
public:
    ~Opener() { Stop(); }
    std::mutex engine;
    TTF_Font* Run(std::uint64_t, const Job& job) {
        TTF_Font* font = OpenAt(engine, job.file, job.path, job.size);
        // The hinting program for the size runs at its first glyph: paid here too.
        int minx, maxx, miny, maxy, adv;
        if (font) TTF_GlyphMetrics32(font, U'0', &minx, &maxx, &miny, &maxy, &adv);
        return font;
    }
    void Discard(TTF_Font*& font) {
        if (!font) return;
        std::lock_guard<std::mutex> e(engine);
        TTF_CloseFont(font);
    }
};

TTF_Font* OpenAt(std::mutex& engine, const std::shared_ptr<MappedFile>& file, const std::string& path, int size) {
    std::lock_guard<std::mutex> g(engine);
    if (file) {
        // The same bytes as the file's: the same glyphs and measures as opening it by path.
        SDL_RWops* rw = SDL_RWFromConstMem(file->data, static_cast<int>(file->size));
        return rw ? TTF_OpenFontIndexRW(rw, 1, size, 0) : nullptr;
    }
    return TTF_OpenFontIndex(path.c_str(), size, 0);
}

// Closes the fonts a thread opened for itself (once it has stopped), holding the engine's lock.
void CloseThreadFonts(std::unordered_map<std::uint64_t, TTF_Font*>& fonts, std::mutex& engine) {
    for (auto& [key, font] : fonts)
        if (font) {
            std::lock_guard<std::mutex> e(engine);
            TTF_CloseFont(font);
        }
    fonts.clear();
}

// A character's coverage as the font renders it (width 0: nothing to draw). The engine renders
// in ARGB8888 already: its pixels are read as they are, without a converted copy (the same
// bytes); any other format is converted first.
FontLibrary::GlyphMask RenderMask(TTF_Font* font, char32_t code) {
    FontLibrary::GlyphMask m;
    if (!font) return m;
    std::string utf8 = ColorTags::EncodeUtf8(code);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return m;
    SDL_Surface* c = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (c) {
        if (SDL_LockSurface(c) == 0) {
            m.width = c->w;
            m.height = c->h;
            m.alpha.resize(static_cast<std::size_t>(c->w) * static_cast<std::size_t>(c->h));
            for (int y = 0; y < c->h; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(c->pixels) + y * c->pitch);
                for (int x = 0; x < c->w; ++x)
                    m.alpha[static_cast<std::size_t>(y * c->w + x)] = static_cast<std::uint8_t>(row[x] >> 24);
            }
            SDL_UnlockSurface(c);
        }
        if (c != s) SDL_FreeSurface(c);
    }
    SDL_FreeSurface(s);
    return m;
}

// Renders the coverage of characters asked for ahead (PrepareMaskAhead) on a thread of its own,
// with fonts of its own opened from the same bytes, while the scene that laid the texts out
// goes on until they are drawn: the same coverage as the main thread's rendering (a font
// renders a character alike whichever open font of the file and size does it). A result
// without a value: the font did not open here.
class AheadMasks : public FontWorker<AheadMasks, std::optional<FontLibrary::GlyphMask>> {
public:
    ~AheadMasks() { Stop(); }
    std::mutex* engine = nullptr;  // the font engine's lock (opening and closing fonts)
    std::optional<FontLibrary::GlyphMask> Run(std::uint64_t key, const Job& job) {
        // The thread's own font of the face and size; only this thread uses it.
        TTF_Font*& font = fonts_[SizeKey(job.face, job.size)];
        if (!font) font = OpenAt(*engine, job.file, job.path, job.size);
        if (!font) return std::nullopt;
        return RenderMask(font, static_cast<char32_t>(key & 0xFFFFFFFFu));
    }
    void Discard(std::optional<FontLibrary::GlyphMask>&) {}
    // Waits for the thread, forgets what waits and closes the thread's fonts.
    void Stop() {
        FontWorker::Stop();
        CloseThreadFonts(fonts_, *engine);
    }

private:
    std::unordered_map<std::uint64_t, TTF_Font*> fonts_;  // (face, size) -> the thread's font
};

// The advances of the first 128 characters at pixel sizes below 128 in the two built-in faces
// (what a battle's counters and popups show), in a flat table read without a lock or a search:
// the measuring thread writes what it measured there, the main thread what it measured itself.
// A slot holds the advance + 1; 0 is not measured yet.
class AdvanceTable {
public:
    static constexpr int kFaces = 2, kSizes = 128, kChars = 128;
    AdvanceTable() : slots_(new std::atomic<int>[kFaces * kSizes * kChars]()) {}
    // The character's slot; nullptr outside the table.
    std::atomic<int>* Slot(int face, int size, char32_t code) const {
        if (face < 0 || face >= kFaces || size < 1 || size >= kSizes || code >= static_cast<char32_t>(kChars)) return nullptr;
        return &slots_[(static_cast<std::size_t>(face) * kSizes + static_cast<std::size_t>(size)) * kChars + code];
    }
    // Only while no thread measures.
    void Clear() {
        for (int i = 0; i < kFaces * kSizes * kChars; ++i) slots_[static_cast<std::size_t>(i)].store(0, std::memory_order_relaxed);
    }

private:
    std::unique_ptr<std::atomic<int>[]> slots_;
};

// Measures the characters that PrepareGlyphsLater names on a thread of its own, with fonts of
// its own opened from the same bytes (a font measures a character alike whichever open font of
// the file and size does it), while the scene that named them is played: a text shown later (a
// popup's, a counter's) finds its glyphs measured, however busy the frames in between were,
// instead of paying each one's first use in the frame that shows it. The main thread takes an
// advance measured here at its first use, and measures one not measured yet itself, without
// waiting. A measure of a font that did not open here is not kept (the main thread meets it).
class AheadAdvances {
public:
    struct Batch {
        int face = 0, size = 0;
        std::shared_ptr<MappedFile> file;
        std::string path;
        std::vector<std::uint64_t> keys;  // GlyphKey(face, size, character), measured in order
        std::size_t next = 0;
    };
    std::mutex* engine = nullptr;        // the font engine's lock (opening and closing fonts)
    const AdvanceTable* table = nullptr;  // where a character of the table's goes

    ~AheadAdvances() {
        Stop();
        if (Instance() == this) Instance() = nullptr;
    }
    void Add(Batch batch) {
        static const bool forkHandled = pthread_atfork(BeforeFork, AfterForkInParent, InForkedChild) == 0;
        (void)forkHandled;
        Instance() = this;
        std::lock_guard<std::mutex> g(lock_);
        // A character asked for before is measured (or waits) once.
        std::erase_if(batch.keys, [&](std::uint64_t key) { return !asked_.insert(key).second; });
        if (batch.keys.empty()) return;
        waiting_ += batch.keys.size();
        batches_.push_back(std::move(batch));
        if (!thread_) thread_ = std::make_unique<std::thread>([this] { Work(); });
        wake_.notify_one();
    }
    // The advance measured here, handed over once; false when it is not measured (yet).
    bool Take(std::uint64_t key, int& advance) {
        std::lock_guard<std::mutex> g(lock_);
        auto it = done_.find(key);
        if (it == done_.end()) return false;
        advance = it->second;
        done_.erase(it);
        asked_.erase(key);
        return true;
    }
    std::size_t Waiting() {
        std::lock_guard<std::mutex> g(lock_);
        return waiting_;
    }
    void WaitUntilMeasured() {
        std::unique_lock<std::mutex> g(lock_);
        idle_.wait(g, [&] { return waiting_ == 0; });
    }
    // Waits for the thread, forgets what waits and what was not taken, closes the thread's fonts.
    void Stop() {
        if (thread_) {
            {
                std::lock_guard<std::mutex> g(lock_);
                stop_ = true;
            }
            wake_.notify_all();
            thread_->join();
            thread_.reset();
        }
        CloseThreadFonts(fonts_, *engine);
        Forget();
        stop_ = false;
    }

private:
    void Work() {
        std::unique_lock<std::mutex> g(lock_);
        for (;;) {
            wake_.wait(g, [&] { return stop_ || !batches_.empty(); });
            if (stop_) return;
            Batch& b = batches_.front();
            const std::uint64_t key = b.keys[b.next++];
            TTF_Font*& font = fonts_[SizeKey(b.face, b.size)];
            const bool open = font != nullptr;
            const Batch job{b.face, b.size, b.file, open ? std::string() : b.path, {}, 0};
            if (b.next == b.keys.size()) batches_.pop_front();
            g.unlock();
            // Only this thread uses its fonts; opening one holds the engine's lock.
            if (!open) font = OpenAt(*engine, job.file, job.path, job.size);
            int minx, maxx, miny, maxy, adv = 0;
            const bool measured = font && TTF_GlyphMetrics32(font, static_cast<Uint32>(key & 0xFFFFFFFFu), &minx, &maxx, &miny, &maxy, &adv) == 0;
            const int face = static_cast<int>(key >> 48), size = static_cast<int>((key >> 32) & 0xFFFF);
            std::atomic<int>* slot = measured && adv >= 0 ? table->Slot(face, size, static_cast<char32_t>(key & 0xFFFFFFFFu)) : nullptr;
            if (slot) slot->store(adv + 1, std::memory_order_release);
            g.lock();
            if (measured && !slot) done_.emplace(key, adv);
            if (--waiting_ == 0) idle_.notify_all();
        }
    }
    void Forget() {
        batches_.clear();
        done_.clear();
        asked_.clear();
        waiting_ = 0;
    }
    // A fork waits for a font being opened here (the engine's lock is free in the child); the
    // child's copy of the thread does not exist, so it forgets it (never joined, its fonts never
    // closed) and measures on the main thread until it asks ahead again.
    static AheadAdvances*& Instance() {
        static AheadAdvances* instance = nullptr;
        return instance;
    }
    static void BeforeFork() {
        if (AheadAdvances* a = Instance()) {
            a->engine->lock();
            a->lock_.lock();
        }
    }
    static void AfterForkInParent() {
        if (AheadAdvances* a = Instance()) {
            a->lock_.unlock();
            a->engine->unlock();
        }
    }
    static void InForkedChild() {
        if (AheadAdvances* a = Instance()) {
            a->lock_.unlock();
            a->engine->unlock();
            (void)a->thread_.release();
            a->fonts_.clear();
            a->Forget();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_, idle_;
    std::deque<Batch> batches_;
    std::unordered_map<std::uint64_t, int> done_;  // measured, not taken yet
    std::unordered_set<std::uint64_t> asked_;      // waiting, or measured and not taken
    std::size_t waiting_ = 0;                       // keys asked for and not measured yet
    std::unordered_map<std::uint64_t, TTF_Font*> fonts_;  // (face, size) -> the thread's font
    std::unique_ptr<std::thread> thread_;
    bool stop_ = false;
};

struct FontState {
    // First: its thread is stopped, and what it opened closed, after everything else here.
    Opener opener;
    AheadMasks ahead;
    AheadAdvances measurer;
    AdvanceTable table;
    bool ttfReady = false;
    bool ttfFailed = false;
    std::string dirOverride;
    std::vector<Face> faces;
    std::unordered_map<std::string, int> byName;  // font name -> face (-1: none)
    std::unordered_map<std::uint64_t, int> advances;
    std::unordered_map<std::uint64_t, std::pair<int, int>> boxes;
    std::unordered_map<std::uint64_t, int> ascents;
    std::unordered_map<std::uint64_t, FontLibrary::GlyphMask> masks;  // width 0: nothing to draw
    bool warned = false;
    unsigned generation = 0;
    FontState() {
        ahead.engine = &opener.engine;
        measurer.engine = &opener.engine;
        measurer.table = &table;
    }
    ~FontState() {
        opener.Stop();
        ahead.Stop();
        measurer.Stop();
        for (auto& f : faces)
            for (auto& [s, font] : f.sizes)
                if (font) CloseFont(font);
        if (ttfReady) TTF_Quit();
    }
    void CloseFont(TTF_Font* font) {
        std::lock_guard<std::mutex> g(opener.engine);
        TTF_CloseFont(font);
    }
};
FontState& S() {
    static FontState s;
    return s;
}

std::vector<std::string> SearchDirs() {
    std::vector<std::string> dirs;
    if (!S().dirOverride.empty()) dirs.push_back(S().dirOverride);
    if (const char* env = std::getenv("QUILLMOOR_FONT_DIR"); env && *env) dirs.push_back(env);
    dirs.push_back("/usr/share/fonts/truetype/dejavu");
    dirs.push_back("/usr/share/fonts/truetype/wqy");
    return dirs;
}

std::string Locate(const std::string& file) {
    std::error_code ec;
    for (const auto& d : SearchDirs()) {
        std::filesystem::path p = std::filesystem::path(d) / file;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

void InitFaces() {
    auto& s = S();
    if (!s.faces.empty()) return;
    s.faces.resize(2);
    s.faces[0].path = Locate("DejaVuSans.ttf");
    s.faces[1].path = Locate("wqy-microhei.ttc");
    for (auto& f : s.faces) f.missing = f.path.empty();
    if ((s.faces[0].missing || s.faces[1].missing) && !s.warned) {
        s.warned = true;
        Log::Warning("FONT NOT FOUND: set QUILLMOOR_FONT_DIR to a folder with DejaVuSans.ttf and wqy-microhei.ttc");
    }
}

bool EnsureTtf() {
    auto& s = S();
    if (s.ttfReady) return true;
    if (s.ttfFailed) return false;
    if (TTF_Init() != 0) {
        s.ttfFailed = true;
        Log::Error(std::string("FONT ENGINE FAILED: ") + TTF_GetError());
        return false;
    }
    s.ttfReady = true;
    return true;
}

bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}
}  // namespace

namespace {
void MapFile(Face& f) {
    if (f.mapTried) return;
    f.mapTried = true;
    auto mapped = std::make_shared<MappedFile>();
    if (mapped->Map(f.path)) f.file = std::move(mapped);
}
}  // namespace

TTF_Font* FontLibrary::Font(int face, int size) {
    InitFaces();
    auto& s = S();
    if (face < 0 || face >= static_cast<int>(s.faces.size())) return nullptr;
    Face& f = s.faces[static_cast<std::size_t>(face)];
    if (f.missing || !EnsureTtf()) return nullptr;
    size = std::clamp(size, 1, 512);
    auto it = f.sizes.find(size);
    if (it != f.sizes.end()) return it->second;
    MapFile(f);
    TTF_Font* font = nullptr;
    // Opened ahead by Prepare, else here (also when opening ahead failed: the failure is
    // then met and logged here).
    if (!s.opener.Take(SizeKey(face, size), font) || !font) font = OpenAt(s.opener.engine, f.file, f.path, size);
    if (!font) {
        Log::Error("FONT FAILED TO OPEN: " + f.path + ": " + TTF_GetError());
        f.missing = true;
        return nullptr;
    }
    f.sizes[size] = font;
    return font;
}

bool FontLibrary::HasFace(int face) { return Font(face, 16) != nullptr; }

std::string FontLibrary::FacePath(int face) {
    InitFaces();
    auto& s = S();
    if (face < 0 || face >= static_cast<int>(s.faces.size())) return {};
    return s.faces[static_cast<std::size_t>(face)].path;
}

namespace {
bool Provides(int face, char32_t code) {
    auto& s = S();
    Face& f = s.faces[static_cast<std::size_t>(face)];
    auto it = f.provided.find(code);
    if (it != f.provided.end()) return it->second;
    TTF_Font* font = FontLibrary::Font(face, 16);
    bool ok = font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(code));
    f.provided[code] = ok;
    return ok;
}

int NamedFace(std::string_view name) {
    auto& s = S();
    std::string key(name);
    auto it = s.byName.find(key);
    if (it != s.byName.end()) return it->second;
    int face = -1;
    // "font/magic" -> magic.ttf in the font folder.
    std::string base = key.substr(key.find_last_of('/') == std::string::npos ? 0 : key.find_last_of('/') + 1);
    if (!base.empty()) {
        std::string path = Locate(base + ".ttf");
        if (!path.empty()) {
            for (std::size_t i = 0; i < s.faces.size(); ++i)
                if (s.faces[i].path == path) face = static_cast<int>(i);
            if (face < 0) {
                Face nf;
                nf.path = path;
                s.faces.push_back(std::move(nf));
                face = static_cast<int>(s.faces.size()) - 1;
            }
        }
    }
    s.byName[key] = face;
    return face;
}
}  // namespace

int FontLibrary::FaceFor(std::string_view fontName, char32_t code) {
    // A label asks for each of its characters with the same font name: the answers for the
    // ASCII characters under the last name asked are kept, until the fonts are reset (which
    // bumps the generation). Main thread only, as the faces' tables are.
    struct Recent {
        unsigned generation = 0;
        bool known = false;
        std::string name;
        std::array<std::int8_t, 128> face;
    };
    static Recent recent;
    auto& s = S();
    if (!recent.known || recent.generation != s.generation || recent.name != fontName) {
        recent.generation = s.generation;
        recent.known = true;
        recent.name.assign(fontName);
        recent.face.fill(-1);
    }
    if (code < 128 && recent.face[code] >= 0) return recent.face[code];
    InitFaces();
    int face = -1;
    if (!fontName.empty()) {
        int named = NamedFace(fontName);
        if (named >= 0 && Provides(named, code)) face = named;
    }
    if (face < 0) {
        if (Provides(kLatin, code)) face = kLatin;
        else if (Provides(kChinese, code)) face = kChinese;
        else face = IsWide(code) ? kChinese : kLatin;
    }
    if (code < 128) recent.face[code] = static_cast<std::int8_t>(face);
    return face;
}

int FontLibrary::Advance(int face, int size, char32_t code) {
    auto& s = S();
    std::atomic<int>* slot = s.table.Slot(face, size, code);
    if (slot) {
        if (const int known = slot->load(std::memory_order_acquire); known > 0) return known - 1;
    }
    const std::uint64_t key = GlyphKey(face, size, code);
    auto it = s.advances.find(key);
    if (it != s.advances.end()) return it->second;
    int adv;
    // Measured ahead on the measuring thread, else here.
    if (s.measurer.Take(key, adv)) {
        s.advances[key] = adv;
        return adv;
    }
    TTF_Font* font = Font(face, size);
    int minx, maxx, miny, maxy;
    if (font && TTF_GlyphMetrics32(font, static_cast<Uint32>(code), &minx, &maxx, &miny, &maxy, &adv) == 0) {
    } else {
        adv = IsWide(code) ? size : (size * 55 + 50) / 100;
    }
    if (slot && adv >= 0)
        slot->store(adv + 1, std::memory_order_relaxed);
    else
        s.advances[key] = adv;
    return adv;
}

void FontLibrary::Prepare(int face, int size) {
    InitFaces();
    auto& s = S();
    if (face < 0 || face >= static_cast<int>(s.faces.size())) return;
    Face& f = s.faces[static_cast<std::size_t>(face)];
    if (f.missing || !EnsureTtf()) return;
    size = std::clamp(size, 1, 512);
    if (f.sizes.count(size) || s.opener.Has(SizeKey(face, size))) return;
    MapFile(f);
    s.opener.Add(SizeKey(face, size), face, size, f.file, f.path);
}

void FontLibrary::PrepareGlyphsLater(int face, int size, std::u32string_view chars) {
    InitFaces();
    auto& s = S();
    if (face < 0 || face >= static_cast<int>(s.faces.size())) return;
    Face& f = s.faces[static_cast<std::size_t>(face)];
    if (f.missing || !EnsureTtf()) return;
    size = std::clamp(size, 1, 512);
    MapFile(f);
    AheadAdvances::Batch batch{face, size, f.file, f.path, {}, 0};
    batch.keys.reserve(chars.size());
    for (char32_t c : chars) {
        const std::uint64_t key = GlyphKey(face, size, c);
        const std::atomic<int>* slot = s.table.Slot(face, size, c);
        if (slot ? slot->load(std::memory_order_acquire) == 0 : !s.advances.count(key)) batch.keys.push_back(key);
    }
    s.measurer.Add(std::move(batch));
}

std::size_t FontLibrary::GlyphsWaiting() { return S().measurer.Waiting(); }

void FontLibrary::WaitForGlyphs() { S().measurer.WaitUntilMeasured(); }

int FontLibrary::Ascent(int face, int size) {
    auto& st = S();
    std::uint64_t key = (static_cast<std::uint64_t>(face & 0xFF) << 16) | static_cast<std::uint64_t>(size & 0xFFFF);
    if (auto it = st.ascents.find(key); it != st.ascents.end()) return it->second;
    TTF_Font* font = Font(face, size);
    int a = font ? TTF_FontAscent(font) : (size * 8 + 5) / 10;
    st.ascents[key] = a;
    return a;
}

int FontLibrary::LineHeight(int face, int size) {
    TTF_Font* font = Font(face, size);
    return font ? TTF_FontHeight(font) : size;
}

void FontLibrary::GlyphBox(int face, int size, char32_t code, int& w, int& h) {
    auto& st = S();
    std::uint64_t key = (static_cast<std::uint64_t>(face & 0xFF) << 48) | (static_cast<std::uint64_t>(size & 0xFFFF) << 32) | code;
    if (auto it = st.boxes.find(key); it != st.boxes.end()) {
        w = it->second.first;
        h = it->second.second;
        return;
    }
    // A glyph's box is asked for to draw it: the coverage is rendered now (it is needed next)
    // and its size is the box, as the font engine sizes the surface it renders by measuring the
    // text. Only where nothing was rendered is the glyph measured apart, which then costs a
    // second shaping of the same character.
    if (const GlyphMask* m = Mask(face, size, code)) {
        w = m->width;
        h = m->height;
    } else {
        Measure(face, size, code, w, h);
    }
    st.boxes[key] = {w, h};
}

const FontLibrary::GlyphMask* FontLibrary::Mask(int face, int size, char32_t code) {
    auto& st = S();
    std::uint64_t key = (static_cast<std::uint64_t>(face & 0xFF) << 48) | (static_cast<std::uint64_t>(size & 0xFFFF) << 32) | code;
    auto it = st.masks.find(key);
    if (it == st.masks.end()) {
        // Rendered ahead, else here (also when the font did not open there: the failure is then
        // met and logged here).
        std::optional<GlyphMask> ahead;
        if (!st.ahead.Take(key, ahead) || !ahead) ahead = RenderMask(Font(face, size), code);
        it = st.masks.emplace(key, std::move(*ahead)).first;
    }
    return it->second.width > 0 && it->second.height > 0 ? &it->second : nullptr;
}

void FontLibrary::PrepareMaskAhead(int face, int size, char32_t code) {
    InitFaces();
    auto& st = S();
    if (face < 0 || face >= static_cast<int>(st.faces.size())) return;
    const std::uint64_t key = GlyphKey(face, size, code);
    if (st.masks.count(key) || st.ahead.Has(key)) return;
    Face& f = st.faces[static_cast<std::size_t>(face)];
    if (f.missing || !EnsureTtf()) return;
    MapFile(f);
    st.ahead.Add(key, face, std::clamp(size, 1, 512), f.file, f.path);
}

void FontLibrary::Measure(int face, int size, char32_t code, int& w, int& h) {
    TTF_Font* font = Font(face, size);
    if (!font) {
        w = Advance(face, size, code);
        h = size;
        return;
    }
    std::string utf8 = ColorTags::EncodeUtf8(code);
    if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) {
        w = Advance(face, size, code);
        h = TTF_FontHeight(font);
    }
}

unsigned FontLibrary::Generation() { return S().generation; }

void FontLibrary::SetFontDir(std::string dir) {
    Reset();
    S().dirOverride = std::move(dir);
}

void FontLibrary::Reset() {
    auto& s = S();
    s.opener.Stop();
    s.ahead.Stop();
    s.measurer.Stop();
    for (auto& f : s.faces)
        for (auto& [sz, font] : f.sizes)
            if (font) s.CloseFont(font);
    s.faces.clear();
    s.byName.clear();
    s.advances.clear();
    s.table.Clear();
    s.boxes.clear();
    s.ascents.clear();
    s.masks.clear();
    s.warned = false;
    ++s.generation;
}

}  // namespace qm
