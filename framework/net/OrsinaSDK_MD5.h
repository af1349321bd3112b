#pragma once
#include <string>
#include <string_view>

namespace qm {

// MD5 digests as 32 lowercase hexadecimal digits.
class OrsinaSDK_MD5 {
public:
    // Of the UTF-8 bytes of input.
    static std::string MD5Php(std::string_view input);
    // Of any bytes.
    static std::string HexDigest(const void* data, std::size_t size);
};

}  // namespace qm
