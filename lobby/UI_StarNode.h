#pragma once
#include "data/StarNodeData.h"

namespace qm {

// A level node of the map.
class UI_StarNode {
public:
    // One level node (the level table builds them too, so the type lives with it).
    using NodeData = StarNodeData;
};

}  // namespace qm
