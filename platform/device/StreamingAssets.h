#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Files shipped as they are under resources/StreamingAssets/. Paths are relative to that
// folder, '/'-separated; a path that leaves the folder ("..", absolute) is refused.
class StreamingAssets {
public:
    static const std::string& Root();
    static void SetRoot(std::string dir);  // tests
    // The file's full path when the relative path stays inside the folder.
    static std::optional<std::string> PathOf(std::string_view relative);
    static bool Exists(std::string_view relative);
    static std::optional<std::string> ReadBytes(std::string_view relative);
    static void Reset();
};

}  // namespace qm
