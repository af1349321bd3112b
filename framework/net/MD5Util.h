#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Digest helpers: MD5 of a text, of bytes and of a file, as 32 lowercase hex digits.
class MD5Util {
public:
    static std::string MD5HashString(std::string_view str);
    // Empty text for no bytes given (nullptr).
    static std::string MD5HashBytes(const std::vector<std::uint8_t>* bytes);
    static std::string MD5HashBytes(const std::vector<std::uint8_t>& bytes);
    // Empty text when no file is there (no log line) or it cannot be read ("File is Error:").
    static std::string MD5HashFile(const std::string& path);
};

}  // namespace qm
