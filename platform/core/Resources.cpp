#include "platform/core/Resources.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <string_view>

#include "platform/core/Log.h"

#ifndef QM_RESOURCE_DIR
#define QM_RESOURCE_DIR "resources"
#endif

namespace fs = std::filesystem;

namespace qm {
namespace {

// Where a file stands in the walk of the whole tree (folders entered where they are listed):
// the folder's place, then the file's place in the folder's listing. Folders are read one at a
// time, when first looked into, so this is what decides between names that differ only in
// letter case, as the order of a walk of the whole tree would.
struct Place {
    int folder = 0;
    int index = 0;
};

// One file found in the tree. Its two paths share one allocation: the file-system path
// (the root's prefix, then the path under the root as stored) and, after it, the path under
// the root in lower case. The tables below key on views of that text, so a file costs one
// string however many tables name it; records are never moved or freed before the tree is
// read anew.
struct FileRecord {
    std::string text;       // file-system path, then the lower-case path under the root
    std::size_t fileSize;   // length of the file-system path
    std::size_t stemSize;   // length of the path under the root without its extension
    std::size_t prefixSize; // length of the root's prefix
    Place place;

    std::string_view File() const { return std::string_view(text).substr(0, fileSize); }
    // Path under the root in lower case, with its extension.
    std::string_view LowerPath() const { return std::string_view(text).substr(fileSize); }
    std::string_view Key() const { return LowerPath().substr(0, stemSize); }
    // Path under the root as stored, without its extension.
    std::string_view Relative() const { return std::string_view(text).substr(prefixSize, stemSize); }
};

// The file a path without extension finds, and its extension's preference.
struct Entry {
    int record;
    int rank;  // preference between extensions
};

// A folder of the tree under the root, read (listed) when a path in it or under it is first
// looked for.
struct Folder {
    std::string rel;         // under the root, as stored ("" for the root)
    std::vector<int> place;  // listing positions from the root down: the walk's order
    std::vector<int> folders;  // the folders in it, once listed
    bool listed = false;
};

struct ResourceState {
    std::string root = QM_RESOURCE_DIR;
    bool started = false;
    std::string prefix;                                        // the root, ending in a slash
    std::vector<Folder> folders;                               // [0] is the root
    std::unordered_map<std::string, std::vector<int>> named;   // lower-case folder path -> folders
    std::unordered_set<std::string> ready;                     // lower-case folders whose files are known
    std::unordered_set<std::string> readyBelow;                // ... and those of every folder under them
    std::deque<FileRecord> files;              // every file read, in the order read
    std::map<std::string_view, Entry> byKey;   // lower-case path without extension
    std::map<std::string_view, int> exact;     // lower-case path with extension -> record
    std::map<std::string, std::pair<std::string, std::string>> overrides;  // key -> (path, text)
    std::vector<std::shared_ptr<ResourceRequest>> pending;
    long long pendingFrame = 0;
};

ResourceState& S() {
    static ResourceState s;
    return s;
}

int RankOf(std::string_view ext) {
    static const char* order[] = {".csv", ".txt", ".json", ".bytes"};
    for (int i = 0; i < 4; ++i)
        if (ext == order[i]) return i;
    return 10;
}

// A-Z to a-z, every other byte kept: what std::tolower does in the "C" locale the game runs
// in, without a library call for each character of the thousands of paths a start-up lowers.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Does `a` come before `b` in the walk of the whole tree?
bool Before(const ResourceState& s, Place a, Place b) {
    if (a.folder == b.folder) return a.index < b.index;
    const std::vector<int>& pa = s.folders[static_cast<std::size_t>(a.folder)].place;
    const std::vector<int>& pb = s.folders[static_cast<std::size_t>(b.folder)].place;
    const std::size_t n = std::min(pa.size(), pb.size());
    for (std::size_t i = 0; i < n; ++i)
        if (pa[i] != pb[i]) return pa[i] < pb[i];
    // One folder holds the other: compare the file's place with the inner folder's place there.
    if (pa.size() < pb.size()) return a.index < pb[pa.size()];
    return pa[pb.size()] < b.index;
}

// One file found in a folder (`file`: its file-system path, the root's prefix then its path
// under the root), cut into folder, stem and extension as std::filesystem cuts a file name. Of
// the files of one path without extension the preferred extension wins, and the first in the
// walk among equals; of the files of one path with extension (in lower case) the last in the
// walk.
void AddFile(ResourceState& s, const std::string& file, Place place) {
    const std::string_view rel = std::string_view(file).substr(s.prefix.size());
    const std::size_t slash = rel.rfind('/');
    const std::string_view name = rel.substr(slash == std::string_view::npos ? 0 : slash + 1);
    const std::size_t dot = name.rfind('.');
    const bool hasExt = dot != std::string_view::npos && dot != 0 && name != "..";
    FileRecord& r = s.files.emplace_back();
    r.text.resize(file.size() + rel.size());
    char* out = r.text.data();
    std::memcpy(out, file.data(), file.size());
    out += file.size();
    for (std::size_t i = 0; i < rel.size(); ++i) {
        const char c = rel[i];
        out[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    r.fileSize = file.size();
    r.stemSize = rel.size() - (hasExt ? name.size() - dot : 0);
    r.prefixSize = s.prefix.size();
    r.place = place;
    const int id = static_cast<int>(s.files.size()) - 1;
    const std::string_view key = r.Key();
    const int rank = RankOf(r.LowerPath().substr(r.stemSize));
    auto found = s.byKey.lower_bound(key);
    if (found == s.byKey.end() || found->first != key) {
        s.byKey.emplace_hint(found, key, Entry{id, rank});
    } else if (rank < found->second.rank ||
               (rank == found->second.rank && Before(s, place, s.files[static_cast<std::size_t>(found->second.record)].place))) {
        found->second = Entry{id, rank};  // the key's text is the same in either record
    }
    auto [it, added] = s.exact.try_emplace(r.LowerPath(), id);
    if (!added && Before(s, s.files[static_cast<std::size_t>(it->second)].place, place)) it->second = id;
}

void Start(ResourceState& s) {
    if (s.started) return;
    s.started = true;
    std::error_code ec;
    fs::path root(s.root);
    s.folders.clear();
    if (!fs::is_directory(root, ec)) return;  // no tree: nothing is found
    s.prefix = (root / "").string();
    s.folders.push_back(Folder{});
    s.named[std::string()].push_back(0);
}

// Reads one folder's listing as std::filesystem's recursive walk reads it: entries in the
// order the folder lists them, links to folders not followed, links to files taken. Files are
// added; folders are noted, to be read when first looked into. The type the listing gives
// saves a status call per file.
void List(ResourceState& s, int index) {
    if (s.folders[static_cast<std::size_t>(index)].listed) return;
    s.folders[static_cast<std::size_t>(index)].listed = true;
    const std::string rel = s.folders[static_cast<std::size_t>(index)].rel;
    const std::vector<int> place = s.folders[static_cast<std::size_t>(index)].place;
    DIR* dir = opendir((s.prefix + rel).c_str());
    if (!dir) return;
    int position = 0;
    // The file-system path of each entry: the folder's, then the entry's name.
    std::string file = s.prefix + rel;
    if (!rel.empty()) file.push_back('/');
    const std::size_t base = file.size();
    while (const dirent* e = readdir(dir)) {
        const std::string_view name(e->d_name);
        if (name == "." || name == "..") continue;
        const int at = position++;
        file.resize(base);
        file.append(name);
        unsigned char type = e->d_type;
        struct stat st{};
        if (type == DT_UNKNOWN) {
            if (lstat(file.c_str(), &st) != 0) continue;
            type = S_ISLNK(st.st_mode) ? DT_LNK : S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == DT_LNK) {
            if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            type = DT_REG;
        }
        if (type == DT_DIR) {
            Folder sub;
            sub.place = place;
            sub.place.push_back(at);
            sub.rel = file.substr(s.prefix.size());
            std::string key = Lower(sub.rel);
            s.folders.push_back(std::move(sub));
            const int added = static_cast<int>(s.folders.size()) - 1;
            s.folders[static_cast<std::size_t>(index)].folders.push_back(added);
            s.named[std::move(key)].push_back(added);
        } else if (type == DT_REG) {
            AddFile(s, file, Place{index, at});
        }
    }
    closedir(dir);
}

// Reads the folders a lower-case folder path names (every folder whose path matches it in any
// letter case) and the folders above them, so that every file directly in them is known.
void EnsureFolder(ResourceState& s, const std::string& folderKey) {
    Start(s);
    if (s.folders.empty() || s.ready.count(folderKey)) return;
    List(s, 0);
    // "a", "a/b", ... the folder itself: each read once the one above it has been. The numbers
    // are copied, as reading adds names (and may move the table's entries).
    for (std::size_t end = 0; !folderKey.empty();) {
        end = folderKey.find('/', end);
        auto it = s.named.find(folderKey.substr(0, end));
        if (it == s.named.end()) break;
        const std::vector<int> folders = it->second;
        for (int f : folders) List(s, f);
        if (end == std::string::npos) break;
        ++end;
    }
    s.ready.insert(folderKey);
}

// As EnsureFolder, and every folder under them too.
void EnsureBelow(ResourceState& s, const std::string& folderKey) {
    EnsureFolder(s, folderKey);
    if (s.folders.empty() || s.readyBelow.count(folderKey)) return;
    std::vector<int> todo;
    if (auto it = s.named.find(folderKey); it != s.named.end()) todo = it->second;
    while (!todo.empty()) {
        const int f = todo.back();
        todo.pop_back();
        List(s, f);
        const std::vector<int>& inner = s.folders[static_cast<std::size_t>(f)].folders;
        todo.insert(todo.end(), inner.begin(), inner.end());
    }
    s.readyBelow.insert(folderKey);
}

// The folder part of a lower-case resource key ("" for one at the root).
std::string FolderOf(const std::string& key) {
    const std::size_t slash = key.rfind('/');
    return slash == std::string::npos ? std::string() : key.substr(0, slash);
}

void Forget(ResourceState& s) {
    s.started = false;
    s.folders.clear();
    s.named.clear();
    s.ready.clear();
    s.readyBelow.clear();
    s.byKey.clear();
    s.exact.clear();
    s.files.clear();
}

// The whole file, read straight into its text: into room for the size it has, then (to find
// its end, or the rest of a file that grows meanwhile) through a small buffer appended to it,
// so that the text is never moved to larger storage just to learn that nothing follows.
std::optional<std::string> ReadFile(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st{};
    std::string text;
    text.resize(::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0);
    std::size_t got = 0;
    char more[4096];
    for (;;) {
        const bool room = got < text.size();
        const ssize_t n = room ? ::read(fd, text.data() + got, text.size() - got) : ::read(fd, more, sizeof more);
        if (n > 0) {
            if (!room) text.append(more, static_cast<std::size_t>(n));
            got += static_cast<std::size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    text.resize(got);  // a file that shrank meanwhile
    return text;
}

bool UnderFolder(std::string_view key, const std::string& folderKey) {
    if (folderKey.empty()) return true;
    return key.size() > folderKey.size() && key.compare(0, folderKey.size(), folderKey) == 0 &&
           key[folderKey.size()] == '/';
}

}  // namespace

std::string Resources::NormalizeKey(std::string_view path) {
    std::string k = Lower(path);
    std::replace(k.begin(), k.end(), '\\', '/');
    while (!k.empty() && k.front() == '/') k.erase(k.begin());
    while (!k.empty() && k.back() == '/') k.pop_back();
    return k;
}

void Resources::SetRoot(std::string dir) {
    S().root = std::move(dir);
    Forget(S());
}

const std::string& Resources::Root() { return S().root; }

void Resources::Rescan() { Forget(S()); }

std::optional<std::string> Resources::FindFile(std::string_view path) {
    std::string key = NormalizeKey(path);
    auto& s = S();
    EnsureFolder(s, FolderOf(key));
    if (auto it = s.byKey.find(key); it != s.byKey.end()) return std::string(s.files[static_cast<std::size_t>(it->second.record)].File());
    if (auto it = s.exact.find(key); it != s.exact.end()) return std::string(s.files[static_cast<std::size_t>(it->second)].File());
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::string key = NormalizeKey(path);
    auto& s = S();
    if (auto it = s.overrides.find(key); it != s.overrides.end()) return it->second.second;
    auto file = FindFile(path);
    if (!file) return std::nullopt;
    auto text = ReadFile(*file);
    if (!text) Log::Error("RESOURCE UNREADABLE: " + std::string(path));
    return text;
}

bool Resources::Exists(std::string_view path) {
    std::string key = NormalizeKey(path);
    if (S().overrides.count(key)) return true;
    return FindFile(path).has_value();
}

bool Resources::AnyUnder(std::string_view folder) {
    std::string fk = NormalizeKey(folder);
    EnsureBelow(S(), fk);
    for (auto& [k, v] : S().overrides)
        if (UnderFolder(k, fk)) return true;
    auto it = S().byKey.lower_bound(fk + "/");
    return it != S().byKey.end() && UnderFolder(it->first, fk);
}

std::vector<std::string> Resources::ListUnder(std::string_view folder) {
    std::string fk = NormalizeKey(folder);
    EnsureBelow(S(), fk);
    std::map<std::string, std::string> found;
    // The keys under a folder sort together, from "folder/" on.
    auto& byKey = S().byKey;
    for (auto it = fk.empty() ? byKey.begin() : byKey.lower_bound(fk + "/"); it != byKey.end() && UnderFolder(it->first, fk); ++it)
        found[std::string(it->first)] = std::string(S().files[static_cast<std::size_t>(it->second.record)].Relative());
    for (auto& [k, v] : S().overrides)
        if (UnderFolder(k, fk)) found[k] = v.first;
    std::vector<std::string> out;
    for (auto& [k, v] : found) out.push_back(v);
    return out;
}

std::vector<std::string> Resources::FilesUnder(std::string_view folder) {
    std::vector<std::string> out;
    for (const ResourceFile& f : FileViewsUnder(folder)) out.emplace_back(f.file);
    return out;
}

std::vector<ResourceFile> Resources::FileViewsUnder(std::string_view folder) {
    std::string fk = NormalizeKey(folder);
    auto& s = S();
    EnsureBelow(s, fk);
    std::vector<ResourceFile> out;
    // The paths under a folder sort together, from "folder/" on.
    for (auto it = fk.empty() ? s.exact.begin() : s.exact.lower_bound(fk + "/"); it != s.exact.end() && UnderFolder(it->first, fk); ++it) {
        const FileRecord& r = s.files[static_cast<std::size_t>(it->second)];
        out.push_back(ResourceFile{r.File(), r.LowerPath()});
    }
    return out;
}

std::vector<std::string> Resources::LoadAllText(std::string_view folder) {
    std::vector<std::string> out;
    for (const auto& p : ListUnder(folder)) {
        if (auto t = LoadText(p)) out.push_back(std::move(*t));
    }
    return out;
}

std::shared_ptr<ResourceRequest> Resources::LoadTextAsync(std::string_view path) {
    auto r = std::make_shared<ResourceRequest>();
    r->path = std::string(path);
    S().pending.push_back(r);
    return r;
}

void Resources::ProcessAsync() {
    auto batch = std::move(S().pending);
    S().pending.clear();
    for (auto& r : batch) {
        if (auto t = LoadText(r->path)) {
            r->found = true;
            r->text = std::move(*t);
        }
        r->progress = 1.0f;
        r->Complete();
    }
}

void Resources::SetOverride(std::string_view path, std::string text) {
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    S().overrides[NormalizeKey(path)] = {p, std::move(text)};
}

void Resources::ClearOverrides() { S().overrides.clear(); }

}  // namespace qm
