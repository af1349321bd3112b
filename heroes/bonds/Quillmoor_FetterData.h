#pragma once
#include <vector>

namespace qm {

// One level of a hero bond, one row of the bond table: the bond's heroes, the hero level
// each of them must have reached, and the bonus amounts (flat when additionType is 0,
// whole percent otherwise). A default row has every number 0 and no hero.
struct Quillmoor_FetterData {
    int fetterID = 0;
    std::vector<int> heroIndexList;
    int level = 0;
    int attack = 0;
    int hp = 0;
    int recovery = 0;
    int additionType = 0;
};

}  // namespace qm
