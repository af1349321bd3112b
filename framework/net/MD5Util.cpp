#include "framework/net/MD5Util.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "framework/net/OrsinaSDK_MD5.h"
#include "platform/core/Log.h"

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
    if (!std::filesystem::exists(path, ec) || std::filesystem::is_directory(path, ec)) return {};
    std::ifstream in(path, std::ios::binary);
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!in || !ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) {
        Log::Error("File is Error:" + path);
        return {};
    }
    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        std::streamsize got = in.gcount();
        if (got > 0 && EVP_DigestUpdate(ctx.get(), buffer, static_cast<std::size_t>(got)) != 1) {
            Log::Error("File is Error:" + path);
            return {};
        }
    }
    if (in.bad()) {
        Log::Error("File is Error:" + path);
        return {};
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) {
        Log::Error("File is Error:" + path);
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

}  // namespace qm
