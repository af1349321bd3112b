#pragma once
#include <string>

namespace qm::test {

// An amulet table of `rows` rows. Royal: emerald (row 0) needs k + 1 to reach raw level k,
// onyx (row 10) 2 at the tier step to raw 5. Pirate: a garbled amethyst cell. The other
// classes need nothing.
inline std::string AmuletTable(int rows = 90) {
    std::string text = "gemstone,lv0,lv1,...\n";
    for (int r = 0; r < rows; ++r) {
        text += "row" + std::to_string(r);
        for (int k = 0; k < 25; ++k) {
            std::string cell;
            if (r == 0) cell = std::to_string(k + 1);
            if (r == 10 && k == 5) cell = "2";
            if (r == 20 && k == 0) cell = "x";
            text += "," + cell;
        }
        text += "\n";
    }
    return text;
}

}  // namespace qm::test
