/*
 * Computes MD5 digests of text, byte vectors and files as hex text. Files are fed to a running Md5
 * in blocks, so memory use does not grow with their size.
 */
#include "framework/net/MD5Util.h"

#include <filesystem>
#include <fstream>

#include "framework/net/OrsinaSDK_MD5.h"
#include "platform/core/Log.h"
#include "platform/device/Md5.h"

namespace qm {

std::string MD5Util::MD5HashString(std::string_view str) { return OrsinaSDK_MD5::MD5Php(str); }

std::string MD5Util::MD5HashBytes(const std::vector<std::uint8_t>* bytes) {
    if (!bytes) return {};
    return MD5HashBytes(*bytes);
}

std::string MD5Util::MD5HashBytes(const std::vector<std::uint8_t>& bytes) {
    return OrsinaSDK_MD5::HexDigest(bytes.data(), bytes.size());
}

std::string MD5Util::MD5HashFile(const std::string& path) {
    std::error_code ec;
    // The error_code overloads keep file system errors from throwing.
    if (!std::filesystem::exists(path, ec) || std::filesystem::is_directory(path, ec)) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("File is Error:" + path);
        return {};
    }
    Md5 md5;
    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        const std::streamsize got = in.gcount();
        // The last read usually fails at the end of the file yet still delivers bytes: 100000
        // bytes arrive as 65536 and then 34464.
        if (got > 0) md5.Update(std::string_view(buffer, static_cast<std::size_t>(got)));
    }
    // Reaching the end sets only the eof and fail bits; bad means a real read error.
    if (in.bad()) {
        Log::Error("File is Error:" + path);
        return {};
    }
    return md5.HexDigest();
}

}  // namespace qm
