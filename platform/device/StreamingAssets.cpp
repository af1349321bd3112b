/*
 * Turns relative names into paths under one process-wide root folder and reads files there. Exists
 * and ReadBytes both go through PathOf, so a name it refuses is not looked up on disk. SetRoot and
 * Reset change the root for later calls.
 */
#include "platform/device/StreamingAssets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace qm {

namespace {
std::string& RootDir() {
    static std::string root = std::string(QM_RESOURCE_DIR) + "/StreamingAssets";
    return root;
}
}  // namespace

const std::string& StreamingAssets::Root() { return RootDir(); }
void StreamingAssets::SetRoot(std::string dir) { RootDir() = std::move(dir); }
void StreamingAssets::Reset() { RootDir() = std::string(QM_RESOURCE_DIR) + "/StreamingAssets"; }

std::optional<std::string> StreamingAssets::PathOf(std::string_view relative) {
    namespace fs = std::filesystem;
    // Normalised before the test, so that inner dots cancel: "a/../b" becomes "b" and passes,
    // while "a/../../b" becomes "../b" and is refused.
    const fs::path rel = fs::path(std::string(relative)).lexically_normal();
    const std::string text = rel.generic_string();
    if (relative.empty() || rel.is_absolute() || rel.has_root_name() || text == ".." || text.rfind("../", 0) == 0 ||
        relative.find('\0') != std::string_view::npos) {
        Log::Warning("STREAMING ASSET PATH REFUSED: " + std::string(relative.substr(0, relative.find('\0'))));
        return std::nullopt;
    }
    return (fs::path(Root()) / rel).string();
}

bool StreamingAssets::Exists(std::string_view relative) {
    auto p = PathOf(relative);
    std::error_code ec;
    return p && std::filesystem::is_regular_file(*p, ec);
}

std::optional<std::string> StreamingAssets::ReadBytes(std::string_view relative) {
    auto p = PathOf(relative);
    std::error_code ec;
    // A folder gives nullopt like a missing file, whereas an empty file gives an empty string.
    if (!p || !std::filesystem::is_regular_file(*p, ec)) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace qm
