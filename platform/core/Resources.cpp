#include "platform/core/Resources.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>

#include "platform/core/Log.h"

#ifndef QM_RESOURCE_DIR
#define QM_RESOURCE_DIR "resources"
#endif

namespace fs = std::filesystem;

namespace qm {
namespace {

struct Entry {
    std::string relative;  // as stored, without extension
    std::string file;      // file-system path
    int rank;              // preference between extensions
};

struct ResourceState {
    std::string root = QM_RESOURCE_DIR;
    bool scanned = false;
    std::map<std::string, Entry> byKey;        // lower-case path without extension
    std::map<std::string, std::string> exact;  // lower-case path with extension -> file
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

// One file found by the walk: its path and its place under the root, cut into folder, stem and
// extension as std::filesystem cuts a file name.
void AddFile(ResourceState& s, std::string file, std::string relStr) {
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
        s.byKey.emplace_hint(found, std::move(key), Entry{std::move(noExt), file, rank});
    } else if (rank < found->second.rank) {
        found->second = Entry{std::move(noExt), file, rank};
    }
    s.exact[Lower(relStr)] = std::move(file);
}

// Walks the folder `rel` under the root (`prefix`, ending in a slash; `rel` empty for the root) as
// std::filesystem's recursive walk does: entries in the order the folder lists them, a folder
// entered where it is listed, links to folders not followed, links to files taken. The type
// the listing gives saves a status call per file (a start-up walks thousands, and building a
// std::filesystem path part by part for each cost more than reading the folders).
void Walk(ResourceState& s, const std::string& prefix, const std::string& rel) {
    DIR* dir = opendir((prefix + rel).c_str());
    if (!dir) return;
    while (const dirent* e = readdir(dir)) {
        const std::string_view name(e->d_name);
        if (name == "." || name == "..") continue;
        std::string relStr = rel.empty() ? std::string(name) : rel + "/" + std::string(name);
        std::string file = prefix + relStr;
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
        if (type == DT_DIR)
            Walk(s, prefix, relStr);
        else if (type == DT_REG)
            AddFile(s, std::move(file), std::move(relStr));
    }
    closedir(dir);
}

void Scan() {
    auto& s = S();
    s.byKey.clear();
    s.exact.clear();
    s.scanned = true;
    std::error_code ec;
    fs::path root(s.root);
    if (!fs::is_directory(root, ec)) return;
    Walk(s, (root / "").string(), std::string());
}

void EnsureScanned() {
    if (!S().scanned) Scan();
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
    S().scanned = false;
}

const std::string& Resources::Root() { return S().root; }

void Resources::Rescan() { Scan(); }

std::optional<std::string> Resources::FindFile(std::string_view path) {
    EnsureScanned();
    std::string key = NormalizeKey(path);
    auto& s = S();
    if (auto it = s.byKey.find(key); it != s.byKey.end()) return it->second.file;
    if (auto it = s.exact.find(key); it != s.exact.end()) return it->second;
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
    EnsureScanned();
    std::string fk = NormalizeKey(folder);
    for (auto& [k, v] : S().overrides)
        if (UnderFolder(k, fk)) return true;
    auto it = S().byKey.lower_bound(fk + "/");
    return it != S().byKey.end() && UnderFolder(it->first, fk);
}

std::vector<std::string> Resources::ListUnder(std::string_view folder) {
    EnsureScanned();
    std::string fk = NormalizeKey(folder);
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
    EnsureScanned();
    std::string fk = NormalizeKey(folder);
    std::vector<std::string> out;
    auto& exact = S().exact;
    for (auto it = fk.empty() ? exact.begin() : exact.lower_bound(fk + "/"); it != exact.end() && UnderFolder(it->first, fk); ++it)
        out.push_back(it->second);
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
