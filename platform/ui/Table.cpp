/*
 * Lays the children of a table out in a grid sized by what their widgets cover. Reposition works
 * in two passes: the first measures each child through LocalBounds and keeps the widest child per
 * column and the tallest per row, the second places the children row by row from those sizes. It
 * runs from Start, on a direct call, and from LateUpdate when SetRepositionNow has set the flag,
 * so several such requests in a frame cost one layout.
 */
#include "platform/ui/Table.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/Widget.h"

namespace qm {

namespace {
// Bounds of the widgets of an object and its active descendants, in the object's local units.
bool LocalBounds(GameObject& o, Vec2& mn, Vec2& mx) {
    // Stays false when no enabled widget is found. The bounds are then left as the caller set
    // them, which in Reposition means zero, so such a child adds nothing to its column or row.
    bool any = false;
    std::vector<GameObject*> stack{&o};
    while (!stack.empty()) {
        GameObject* cur = stack.back();
        stack.pop_back();
        for (Widget* w : cur->GetComponents<Widget>()) {
            if (!w->Enabled()) continue;
            for (Vec3 c : w->WorldCorners()) {
                Vec3 p = o.transform().InverseTransformPoint(c);
                // The first corner seeds both bounds; otherwise the caller's starting values would
                // count as a point of the box.
                if (!any) { mn = mx = {p.x, p.y}; any = true; }
                mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
                mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
            }
        }
        for (const auto& ch : cur->Children())
            if (ch->ActiveSelf()) stack.push_back(ch.get());
    }
    return any;
}
}  // namespace

void Table::Reposition() {
    if (!HasOwner()) return;
    // Cleared before the layout, so a request made from onReposition is kept for the next
    // LateUpdate.
    repositionNow_ = false;
    std::vector<GameObject*> kids = UIGrid::LayoutChildren(gameObject(), hideInactive);
    if (sortAlphabetically)
        std::stable_sort(kids.begin(), kids.end(), [](GameObject* a, GameObject* b) { return a->Name() < b->Name(); });
    const int cols = columns > 0 ? columns : 1;
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give 0 rows.
    const std::size_t rows = (kids.size() + cols - 1) / cols;
    std::vector<Vec2> mins(kids.size()), maxs(kids.size());
    std::vector<float> colW(static_cast<std::size_t>(cols), 0), rowH(rows, 0);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        Vec2 mn{0, 0}, mx{0, 0};
        LocalBounds(*kids[i], mn, mx);
        Vec3 s = kids[i]->transform().LocalScale();
        // LocalBounds answers in the child's own units; its scale takes them to the units in which
        // its position is set.
        mins[i] = {mn.x * s.x, mn.y * s.y};
        maxs[i] = {mx.x * s.x, mx.y * s.y};
        colW[i % cols] = std::max(colW[i % cols], maxs[i].x - mins[i].x);
        rowH[i / cols] = std::max(rowH[i / cols], maxs[i].y - mins[i].y);
    }
    float y = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        float x = 0;
        for (int c = 0; c < cols; ++c) {
            std::size_t i = r * cols + static_cast<std::size_t>(c);
            if (i >= kids.size()) break;
            float z = kids[i]->transform().LocalPosition().z;
            // Top-left corner of the child's bounds at (x, y) going down, bottom-left going up.
            float px = x + padding.x - mins[i].x;
            // With y = 0, padding 5 and bounds from -20 to 20, going down puts the child at -25,
            // so its top edge lies at -5.
            float py = direction == Direction::Down ? y - padding.y - maxs[i].y : y + padding.y - mins[i].y;
            kids[i]->transform().SetLocalPosition({px, py, z});
            x += colW[static_cast<std::size_t>(c)] + padding.x * 2;
        }
        y += (direction == Direction::Down ? -1 : 1) * (rowH[r] + padding.y * 2);
    }
    if (onReposition) onReposition();
}

void Table::Start() { Reposition(); }
void Table::LateUpdate() {
    if (repositionNow_) Reposition();
}

}  // namespace qm
