/*
 * Collects an object's children, sorts them, gives each a cell and shifts the whole block by the
 * pivot. Start lays out once; after that a layout comes from a direct Reposition call or from the
 * flag that LateUpdate tests, so many requests in one frame cost one layout.
 */
#include "platform/ui/UIGrid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"

namespace qm {

std::vector<GameObject*> UIGrid::LayoutChildren(GameObject& o, bool hideInactive) {
    std::vector<GameObject*> out;
    for (const auto& c : o.Children())
        if (!c->IsDestroyRequested() && (!hideInactive || c->ActiveSelf())) out.push_back(c.get());
    return out;
}

void UIGrid::Reposition() {
    if (!HasOwner()) return;
    // Cleared first, so a request made inside onReposition is kept for a later LateUpdate.
    repositionNow_ = false;
    std::vector<GameObject*> kids = LayoutChildren(gameObject(), hideInactive);
    switch (sorting) {
        case Sorting::Alphabetic:
            std::stable_sort(kids.begin(), kids.end(), [](GameObject* a, GameObject* b) { return a->Name() < b->Name(); });
            break;
        case Sorting::Horizontal:
            // Stable, so children at equal positions keep their tree order.
            std::stable_sort(kids.begin(), kids.end(), [](GameObject* a, GameObject* b) {
                return a->transform().LocalPosition().x < b->transform().LocalPosition().x;
            });
            break;
        case Sorting::Vertical:
            std::stable_sort(kids.begin(), kids.end(), [](GameObject* a, GameObject* b) {
                // Greater y first, because y points up: the list runs from top to bottom.
                return a->transform().LocalPosition().y > b->transform().LocalPosition().y;
            });
            break;
        case Sorting::Custom:
            if (customSort) std::stable_sort(kids.begin(), kids.end(), customSort);
            break;
        case Sorting::None:
            break;
    }
    int x = 0, y = 0, maxX = 0, maxY = 0;
    std::vector<Vec2> cells;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        // Rows grow downwards. Five children, three per line, cells of 200 x 200: (0,0), (200,0),
        // (400,0), (0,-200), (200,-200), so maxX is 2 and maxY is 1.
        cells.push_back({cellWidth * x, -cellHeight * y});
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (arrangement == Arrangement::Horizontal) {
            if (++x >= maxPerLine && maxPerLine > 0) { x = 0; ++y; }
        } else {
            if (++y >= maxPerLine && maxPerLine > 0) { y = 0; ++x; }
        }
    }
    Vec2 po = PivotOffset(pivot);
    // The block is measured between cell origins, not outer edges. In the example above, a pivot
    // offset of (0.5, 0.5) gives fx 200 and fy -100, so the first cell lands at (-200, 100).
    float fx = maxX * cellWidth * po.x;
    float fy = -maxY * cellHeight * (1 - po.y);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        float z = kids[i]->transform().LocalPosition().z;
        kids[i]->transform().SetLocalPosition({cells[i].x - fx, cells[i].y - fy, z});
    }
    if (onReposition) onReposition();
}

void UIGrid::Start() { Reposition(); }
void UIGrid::LateUpdate() {
    if (repositionNow_) Reposition();
}

}  // namespace qm
