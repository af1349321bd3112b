/*
 * Forwards each digest and Base64 call unchanged to MD5Util or OrsinaSDK_Base64, whose rules for
 * null and malformed input therefore apply here too.
 */
#include "framework/core/Utility.h"

#include "framework/net/MD5Util.h"
#include "framework/net/OrsinaSDK_Base64.h"

namespace qm {

std::string Utility::Ecryption::MD5HashString(std::string_view str) { return MD5Util::MD5HashString(str); }
std::string Utility::Ecryption::MD5HashBytes(const std::vector<std::uint8_t>* bytes) { return MD5Util::MD5HashBytes(bytes); }
std::string Utility::Ecryption::MD5HashFile(const std::string& path) { return MD5Util::MD5HashFile(path); }
std::string Utility::Ecryption::Base64Encrypt(std::string_view str) { return OrsinaSDK_Base64::Base64Encrypt(str); }
std::optional<std::string> Utility::Ecryption::Base64Decrypt(std::string_view str) {
    // No error pointer is passed on, so the reason for a refusal appears only in the log.
    return OrsinaSDK_Base64::Base64Decrypt(str);
}

}  // namespace qm
