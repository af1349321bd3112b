#pragma once
#include <string>

namespace qm {

// Writes what the widget trees show now as a PNG file at the screen's size, drawn with the
// headless renderer (so it works in a window run too).
class Screenshot {
public:
    static bool Save(const std::string& path);
};

}  // namespace qm
