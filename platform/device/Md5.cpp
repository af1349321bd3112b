#include "platform/device/Md5.h"

#include <openssl/evp.h>

#include "platform/core/Log.h"

namespace qm {

std::array<std::uint8_t, 16> Md5::Digest(std::string_view bytes) {
    std::array<std::uint8_t, 16> out{};
    unsigned int len = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &len, EVP_md5(), nullptr) != 1 || len != out.size()) {
        Log::Error("MD5 DIGEST FAILED");
        out.fill(0);
    }
    return out;
}

std::string Md5::Hex(std::string_view bytes) {
    static const char* const kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(32);
    for (std::uint8_t b : Digest(bytes)) {
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 15]);
    }
    return hex;
}

}  // namespace qm
