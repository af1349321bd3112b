/*
 * Passes both calls to Md5::Hex; HexDigest first views its raw bytes as characters, zero bytes
 * included.
 */
#include "framework/net/OrsinaSDK_MD5.h"

#include "platform/device/Md5.h"

namespace qm {

std::string OrsinaSDK_MD5::HexDigest(const void* data, std::size_t size) {
    return Md5::Hex(std::string_view(static_cast<const char*>(data), size));
}

std::string OrsinaSDK_MD5::MD5Php(std::string_view input) { return Md5::Hex(input); }

}  // namespace qm
