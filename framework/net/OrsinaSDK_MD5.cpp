#include "framework/net/OrsinaSDK_MD5.h"

#include <openssl/evp.h>

namespace qm {

std::string OrsinaSDK_MD5::HexDigest(const void* data, std::size_t size) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data, size, digest, &length, EVP_md5(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

std::string OrsinaSDK_MD5::MD5Php(std::string_view input) { return HexDigest(input.data(), input.size()); }

}  // namespace qm
