#pragma once
#include "data/StarNodeData.h"

namespace qm {

// A level node of the map.
class UI_StarNode {
public:
    // One level node (the plain record lives in data/, where the shell's notices carry it).
    using NodeData = StarNodeData;
};

}  // namespace qm
