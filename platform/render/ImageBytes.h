#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/RenderList.h"

namespace qm {

// Pictures from bytes held in memory (a downloaded page): PNG or JPEG only, decoded into a
// picture the renderers draw. Anything else, data that does not decode, more than
// kMaxBytes of it or a picture larger than kMaxSide on either side is refused with a log
// line and gives null.
class ImageBytes {
public:
    static constexpr std::size_t kMaxBytes = 8u << 20;
    static constexpr int kMaxSide = 4096;

    // `what` names the data in the log line.
    static std::shared_ptr<RenderBitmap> Decode(std::string_view bytes, const std::string& what);
};

}  // namespace qm
