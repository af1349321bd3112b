#pragma once
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/Widget.h"

namespace qm {

// Lays its active children out in cells: rows first (Horizontal) or columns first (Vertical),
// maxPerLine cells per line (0: one line), cellWidth x cellHeight apart, with the block placed
// by the pivot (TopLeft: the first cell at the origin). Reposition runs on the first frame and
// whenever asked.
class UIGrid : public Cloneable<UIGrid, Behaviour> {
public:
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    Pivot pivot = Pivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    bool hideInactive = true;
    std::function<bool(GameObject*, GameObject*)> customSort;
    std::function<void()> onReposition;

    void Reposition();
    // The children a layout places: in order, without those being destroyed (and without
    // inactive ones when hideInactive). Shared with Table.
    static std::vector<GameObject*> LayoutChildren(GameObject& object, bool hideInactive);
    // Reposition at the end of this frame.
    void SetRepositionNow() { repositionNow_ = true; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool repositionNow_ = false;
};

}  // namespace qm
