#include "reporting/datasdk/SignTool.h"

#include "platform/device/Md5.h"

namespace qm {

std::string SignTool::GetSign(std::string_view singSource) {
    const std::string hex = Md5::Hex(singSource);
    return hex.substr(0, 4) + hex.substr(hex.size() - 4);
}

}  // namespace qm
