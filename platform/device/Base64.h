#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Standard Base64 (alphabet A-Z a-z 0-9 + /, padded with '=').
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // The bytes, or nothing when the text is not padded Base64. Line breaks and blanks
    // between groups are skipped.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace qm
