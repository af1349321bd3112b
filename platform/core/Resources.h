#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AsyncOperation.h"

namespace qm {

// A resource read that completes on a later frame; `text` is empty and `found` false
// when the resource does not exist.
struct ResourceRequest : AsyncOperation {
    std::string path;
    bool found = false;
    std::string text;
};

// A file under the resource root: its file-system path, and its path under the root in lower
// case with its extension. The views stay valid until the tree is read anew (SetRoot, Rescan).
struct ResourceFile {
    std::string_view file;
    std::string_view lowerPath;
};

// Text and file resources under the resource root, by path without extension,
// matched without regard to letter case ("Data/datacsv/HeroDB" finds
// resources/data/datacsv/HeroDB.csv). Text is returned as UTF-8 bytes as stored.
class Resources {
public:
    static void SetRoot(std::string dir);
    static const std::string& Root();

    static std::optional<std::string> LoadText(std::string_view path);
    // File-system path of a resource, by path without extension (or with it).
    static std::optional<std::string> FindFile(std::string_view path);
    static bool Exists(std::string_view path);
    // Does any resource lie under this folder?
    static bool AnyUnder(std::string_view folder);
    // Resource paths (as stored, without extension) under a folder, sorted.
    static std::vector<std::string> ListUnder(std::string_view folder);
    // File-system paths of every file under a folder, with their extensions (several files
    // of one resource path each), sorted by their path under the root in lower case.
    static std::vector<std::string> FilesUnder(std::string_view folder);
    // FilesUnder's files, in its order, as views: for a caller that reads many and keeps few.
    static std::vector<ResourceFile> FileViewsUnder(std::string_view folder);
    static std::vector<std::string> LoadAllText(std::string_view folder);
    // Completes at the end of the next frame (co_await Wait::For(request)).
    static std::shared_ptr<ResourceRequest> LoadTextAsync(std::string_view path);
    // Frame loop: completes the requests made before this frame.
    static void ProcessAsync();

    // In-memory resources that take precedence over files (tests, generated content).
    static void SetOverride(std::string_view path, std::string text);
    static void ClearOverrides();

    // Re-reads the folder tree (after files were added).
    static void Rescan();

    static std::string NormalizeKey(std::string_view path);
};

}  // namespace qm
