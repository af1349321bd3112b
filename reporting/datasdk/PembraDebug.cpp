#include "reporting/datasdk/PembraDebug.h"

#include "platform/core/Log.h"

namespace qm {

void PembraDebug::Log(std::initializer_list<std::string> message) {
    if (!debug) return;
    std::string line = tag;
    for (const std::string& item : message) line += "  " + item;
    qm::Log::Info(line);
}

}  // namespace qm
