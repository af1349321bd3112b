#include "platform/core/Resources.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <sstream>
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

struct Entry {
    std::string relative;  // as stored, without extension
    std::string file;      // file-system path
    int rank;              // preference between extensions
    Place place;
};

struct Exact {
    std::string file;
    Place place;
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
    std::map<std::string, Entry> byKey;        // lower-case path without extension
    std::map<std::string, Exact> exact;        // lower-case path with extension -> file
    std::map<std::string, std::pair<std::string, std::string>> overrides;  // key -> (path, text)
    std::vector<std::shared_ptr<ResourceRequest>> pending;
    long long pendingFrame = 0;
};

ResourceState& S() {
    static ResourceState s;
    return s;
}

int RankOf(const std::string& ext) {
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

// One file found in a folder: its path and its place under the root, cut into folder, stem and
// extension as std::filesystem cuts a file name. Of the files of one path without extension
// the preferred extension wins, and the first in the walk among equals; of the files of one
// path with extension (in lower case) the last in the walk.
void AddFile(ResourceState& s, std::string file, std::string relStr, Place place) {
    const std::size_t slash = relStr.rfind('/');
    const std::string_view name = std::string_view(relStr).substr(slash == std::string::npos ? 0 : slash + 1);
    const std::size_t dot = name.rfind('.');
    const bool hasExt = dot != std::string_view::npos && dot != 0 && name != "..";
    const std::string ext = hasExt ? Lower(name.substr(dot)) : std::string();
    std::string noExt = relStr.substr(0, relStr.size() - (hasExt ? name.size() - dot : 0));
    std::string key = Lower(noExt);
    const int rank = RankOf(ext);
    auto found = s.byKey.lower_bound(key);
    if (found == s.byKey.end() || found->first != key) {
        s.byKey.emplace_hint(found, std::move(key), Entry{std::move(noExt), file, rank, place});
    } else if (rank < found->second.rank || (rank == found->second.rank && Before(s, place, found->second.place))) {
        found->second = Entry{std::move(noExt), file, rank, place};
    }
    auto [it, added] = s.exact.try_emplace(Lower(relStr), Exact{file, place});
    if (!added && Before(s, it->second.place, place)) it->second = Exact{std::move(file), place};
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
    while (const dirent* e = readdir(dir)) {
        const std::string_view name(e->d_name);
        if (name == "." || name == "..") continue;
        const int at = position++;
        std::string relStr = rel.empty() ? std::string(name) : rel + "/" + std::string(name);
        std::string file = s.prefix + relStr;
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
            std::string key = Lower(relStr);
            sub.rel = std::move(relStr);
            s.folders.push_back(std::move(sub));
            const int added = static_cast<int>(s.folders.size()) - 1;
            s.folders[static_cast<std::size_t>(index)].folders.push_back(added);
            s.named[std::move(key)].push_back(added);
        } else if (type == DT_REG) {
            AddFile(s, std::move(file), std::move(relStr), Place{index, at});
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
}

std::optional<std::string> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool UnderFolder(const std::string& key, const std::string& folderKey) {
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
    if (auto it = s.byKey.find(key); it != s.byKey.end()) return it->second.file;
    if (auto it = s.exact.find(key); it != s.exact.end()) return it->second.file;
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
        found[it->first] = it->second.relative;
    for (auto& [k, v] : S().overrides)
        if (UnderFolder(k, fk)) found[k] = v.first;
    std::vector<std::string> out;
    for (auto& [k, v] : found) out.push_back(v);
    return out;
}

std::vector<std::string> Resources::FilesUnder(std::string_view folder) {
    std::string fk = NormalizeKey(folder);
    EnsureBelow(S(), fk);
    std::vector<std::string> out;
    auto& exact = S().exact;
    for (auto it = fk.empty() ? exact.begin() : exact.lower_bound(fk + "/"); it != exact.end() && UnderFolder(it->first, fk); ++it)
        out.push_back(it->second.file);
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
