#pragma once
#include <cstdint>
#include <string>

namespace qm {

// One entry of a downloadable file manifest.
struct MCModel {
    std::string path;
    std::int64_t size = 0;
    std::string md5;
};

}  // namespace qm
