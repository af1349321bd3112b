#include "heroes/tiles/HeroArt.h"

#include <cctype>

namespace qm {

std::string HeroArt::ColourName(Enums::TileType colour) {
    std::string name = Enums::ToString(colour);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace qm
