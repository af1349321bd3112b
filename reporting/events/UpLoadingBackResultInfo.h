#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// The event server's reply to an upload: {"code": 200, "msg": ...}; 200 means accepted.
struct UpLoadingBackResultInfo {
    std::string msg;
    int code = 0;

    // Longest reply text that is read at all; anything longer is a failed upload.
    static constexpr std::size_t kMaxReplyBytes = 64 * 1024;

    // The reply read from text, or nothing when it is not one JSON object (empty, "null",
    // an array, hostile or longer than kMaxReplyBytes). A missing or non-integer "code"
    // reads as 0.
    static std::optional<UpLoadingBackResultInfo> Read(std::string_view text);
};

}  // namespace qm
