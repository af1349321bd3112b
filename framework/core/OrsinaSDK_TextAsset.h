#pragma once
#include <string>

namespace qm {

// A text resource as the framework's loader hands it out: its resolved path and its bytes.
struct OrsinaSDK_TextAsset {
    std::string path;
    std::string text;
};

}  // namespace qm
