#pragma once
#include <string>
#include <string_view>

namespace qm {

// The data service's request signature: the MD5 digest of the UTF-8 source text as 32
// lower-case hex digits, of which the first 4 and the last 4 are kept. Eight hex digits are a
// checksum the service compares, not an authentication: the secret that goes into the source
// stays out of every request and every log line.
class SignTool {
public:
    static std::string GetSign(std::string_view singSource);
};

}  // namespace qm
