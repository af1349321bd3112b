#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The framework's small utility holder.
class Utility {
public:
    // Digests and ordinary Base64 in one place; the same results as MD5Util and
    // OrsinaSDK_Base64::Base64Encrypt / Base64Decrypt.
    class Ecryption {
    public:
        static std::string MD5HashString(std::string_view str);
        static std::string MD5HashBytes(const std::vector<std::uint8_t>* bytes);
        static std::string MD5HashFile(const std::string& path);
        static std::string Base64Encrypt(std::string_view str);
        static std::optional<std::string> Base64Decrypt(std::string_view str);
    };
};

}  // namespace qm
