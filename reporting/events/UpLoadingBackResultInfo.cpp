/*
 * Parses an upload reply, checking size first, then syntax, then shape, so oversized text never
 * reaches the parser.
 */
#include "reporting/events/UpLoadingBackResultInfo.h"

#include "platform/device/Json.h"

namespace qm {

std::optional<UpLoadingBackResultInfo> UpLoadingBackResultInfo::Read(std::string_view text) {
    if (text.empty() || text.size() > kMaxReplyBytes) return std::nullopt;
    std::optional<Json> reply = JsonUtil::Parse(text, "event upload reply");
    if (!reply || !reply->is_object()) return std::nullopt;
    UpLoadingBackResultInfo info;
    // A reply without a code still yields a result, so callers must compare code with 200.
    info.code = JsonUtil::GetInt(*reply, "code", 0);
    info.msg = JsonUtil::GetString(*reply, "msg", "");
    return info;
}

}  // namespace qm
