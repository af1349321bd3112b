#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

// MD5 digests of bytes (OpenSSL EVP).
class Md5 {
public:
    static std::array<std::uint8_t, 16> Digest(std::string_view bytes);
    // 32 lower-case hex digits.
    static std::string Hex(std::string_view bytes);
};

}  // namespace qm
