/*
 * Feeds a long list through a few cells that the wrap-around list moves and reuses. SetData sets
 * the index range, builds the cells and aligns the view; after that the wrap list reports cells
 * with a real index, which OnInitializeItemDelegate turns into a data item. Real indices run from
 * 0 downwards in vertical lists and upwards in horizontal ones, and the range, the lookup and the
 * cell placement must agree on this.
 */
#include "shell/util/TableView.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/WrapContent.h"
#include "shell/util/TableViewCell.h"

namespace qm {

void TableView::Awake() { BindWrapContent(); }

// Runs from Awake and again from SetData, so a wrap list wired after Awake is bound too. The
// callback holds a handle, not this: a report that comes after the table is gone finds null and
// does nothing.
void TableView::BindWrapContent() {
    WrapContent* wrap = _wrapContent.Get();
    if (!wrap) return;
    Handle<TableView> self = GetHandle<TableView>();
    wrap->onInitializeItem = [self](GameObject* cell, int index, int realIndex) {
        if (TableView* view = self.Get()) view->OnInitializeItemDelegate(cell, index, realIndex);
    };
}

// A missing scroll view counts as vertical, as does a movement other than Horizontal.
bool TableView::Vertical() const {
    const ScrollView* sv = _scrollView.Get();
    return !sv || sv->movement != ScrollView::Movement::Horizontal;
}

void TableView::SetData(std::shared_ptr<Items> data) {
    WrapContent* wrap = _wrapContent.Get();
    ScrollView* sv = _scrollView.Get();
    Panel* panel = sv ? sv->GetPanel() : nullptr;
    if (!wrap || !panel) {
        Log::Error("TableView: no wrap-around list or scroll view on " + (HasOwner() ? gameObject().Name() : std::string("?")));
        return;
    }
    BindWrapContent();
    // Off while range, cells and view position change, so that the list does not work on a
    // half-built state.
    wrap->SetEnabled(false);
    _data = data ? std::move(data) : std::make_shared<Items>();

    const int count = ItemCount();
    const bool vertical = Vertical();
    float extent = 0;
    if (vertical) {
        // With 10 items the range is -9 to 0, and item 9 has real index -9. A horizontal list of
        // 10 uses 0 to 9.
        wrap->minIndex = 1 - count;
        wrap->maxIndex = 0;
        extent = panel->ViewSize().y;
    } else {
        wrap->minIndex = 0;
        wrap->maxIndex = count - 1;
        extent = panel->ViewSize().x;
    }
    int visible = 0;
    // An extent of 450 with item size 100 gives 5 visible cells, so up to 6 are made below. With a
    // size of 0 or less the division is skipped and at most one cell is made.
    if (wrap->itemSize > 0) visible = Mathf::CeilToInt(extent / static_cast<float>(wrap->itemSize));
    else Log::Error("TableView: the list's item size must be above 0 on " + gameObject().Name());

    ClearItems();
    const int cells = std::min(count, visible + 1);
    for (int i = 0; i < cells; ++i) GetItem();
    wrap->SortBasedOnScrollMovement();

    // The list's origin is the panel's centre: this brings the first cell flush with the top
    // (left) edge of the visible area.
    const float b = extent / 2 - static_cast<float>(wrap->itemSize) / 2;
    // For extent 450 and item size 100, b is 175. The clip offset moves against the view, so the
    // clipped window stays in place while the content shifts.
    if (vertical) {
        sv->transform().SetLocalPosition({0, b, 0});
        panel->SetClipOffset({0, -b});
    } else {
        sv->transform().SetLocalPosition({-b, 0, 0});
        panel->SetClipOffset({b, 0});
    }
    wrap->SetEnabled(true);
}

void TableView::ClearItems() {
    WrapContent* wrap = _wrapContent.Get();
    if (!wrap) return;
    GameObject& list = wrap->gameObject();
    const std::vector<std::shared_ptr<GameObject>> children = list.Children();
    for (const auto& child : children) {
        child->SetActive(false);
        _cacheItems.push_back(child->GetHandle());
    }
    // Out of the list first: destruction takes effect only at the end of the frame, and the
    // list must not lay them out meanwhile.
    for (const auto& h : _cacheItems) {
        if (GameObject* cell = h.Get()) {
            cell->SetParent(list.Parent());
            Destroy(cell);
        }
    }
    _cacheItems.clear();
    wrap->SortBasedOnScrollMovement();
}

// Cells waiting in _cacheItems go first, oldest first, and handles whose object is gone are
// dropped; otherwise the template is copied.
Handle<GameObject> TableView::GetItem() {
    WrapContent* wrap = _wrapContent.Get();
    if (!wrap) return {};
    while (!_cacheItems.empty()) {
        Handle<GameObject> h = _cacheItems.front();
        _cacheItems.erase(_cacheItems.begin());
        if (GameObject* cell = h.Get()) {
            cell->SetActive(true);
            cell->SetParent(&wrap->gameObject());
            return h;
        }
    }
    GameObject* cellTemplate = _tableViewCell.Get();
    if (!cellTemplate) {
        Log::Error("TableView: no cell template on " + gameObject().Name());
        return {};
    }
    Handle<GameObject> copy = GameObject::Instantiate(*cellTemplate, &wrap->gameObject());
    if (GameObject* cell = copy.Get()) cell->SetActive(true);
    return copy;
}

void TableView::OnInitializeItemDelegate(GameObject* cell, int, int realIndex) {
    if (!cell) return;
    // Real index -3 of a vertical list and 3 of a horizontal one both mean item 3. The value is
    // widened first, since the absolute value of the smallest int does not fit an int.
    const std::int64_t dataIndex = std::llabs(static_cast<long long>(realIndex));
    if (dataIndex >= ItemCount()) return;
    TableViewCell* c = cell->GetComponent<TableViewCell>();
    if (!c) {
        Log::Warning("TableView: cell without a TableViewCell: " + cell->Name());
        return;
    }
    const int i = static_cast<int>(dataIndex);
    c->SetData((*_data)[static_cast<std::size_t>(i)], i);
}

void TableView::Refresh() {
    if (WrapContent* wrap = _wrapContent.Get()) wrap->RefreshItems();
}

void TableView::JumpToIndex(int index) {
    if (index < 0 || index >= ItemCount()) return;
    WrapContent* wrap = _wrapContent.Get();
    ScrollView* sv = _scrollView.Get();
    Panel* panel = sv ? sv->GetPanel() : nullptr;
    if (!wrap || !panel) return;
    // Multiplied in 64 bits so that a large index cannot overflow int.
    const float d = static_cast<float>(static_cast<std::int64_t>(index) * wrap->itemSize);
    if (Vertical()) {
        sv->transform().SetLocalPosition({0, d, 0});
        panel->SetClipOffset({0, -d});
    } else {
        sv->transform().SetLocalPosition({-d, 0, 0});
        panel->SetClipOffset({d, 0});
    }
    // The order matters: the cells take their new positions first, Refresh then fills them for
    // those positions, and the wrap pass follows one frame later.
    PlaceCellsAroundCentre();
    Refresh();
    StartCoroutine(WrapNextFrame());
}

// The wrap-around list moves a cell by one turn of the list at a time, so after a far jump
// the cells are put straight onto the items around the view's new centre.
void TableView::PlaceCellsAroundCentre() {
    WrapContent* wrap = _wrapContent.Get();
    ScrollView* sv = _scrollView.Get();
    Panel* panel = sv ? sv->GetPanel() : nullptr;
    if (!wrap || !panel || wrap->itemSize <= 0) return;
    std::vector<GameObject*> cells;
    for (const auto& h : wrap->Items())
        if (GameObject* c = h.Get()) cells.push_back(c);
    if (cells.empty()) return;
    const bool vertical = Vertical();
    // Sorted top to bottom or left to right, so that the cell at k takes the k-th place; cells at
    // equal positions keep their order.
    std::stable_sort(cells.begin(), cells.end(), [vertical](GameObject* a, GameObject* b) {
        const Vec3 pa = a->transform().LocalPosition(), pb = b->transform().LocalPosition();
        return vertical ? pa.y > pb.y : pa.x < pb.x;
    });
    const auto corners = panel->WorldCorners();
    const Vec3 lo = wrap->transform().InverseTransformPoint(corners[0]);
    const Vec3 hi = wrap->transform().InverseTransformPoint(corners[2]);
    const float centre = vertical ? (lo.y + hi.y) * 0.5f : (lo.x + hi.x) * 0.5f;
    const int n = static_cast<int>(cells.size());
    // Real indices first .. first + n - 1 around the centre, inside the list's range.
    int first = Mathf::RoundToInt(centre / static_cast<float>(wrap->itemSize)) - (n - 1) / 2;
    // With 10 vertical items, 5 cells, item size 100 and a centre of -900, first is -9 - 2 = -11
    // and is raised to -9. The cells then cover -9 to -5, the top one at -500.
    if (wrap->minIndex < wrap->maxIndex) first = std::max(wrap->minIndex, std::min(first, wrap->maxIndex - n + 1));
    for (int k = 0; k < n; ++k) {
        // Vertical lists run downwards: the top cell takes the highest real index.
        const int real = vertical ? first + n - 1 - k : first + k;
        const float at = static_cast<float>(static_cast<std::int64_t>(real) * wrap->itemSize);
        const Vec3 p = cells[static_cast<std::size_t>(k)]->transform().LocalPosition();
        cells[static_cast<std::size_t>(k)]->transform().SetLocalPosition(vertical ? Vec3{0, at, p.z} : Vec3{at, 0, p.z});
    }
}

Routine TableView::WrapNextFrame() {
    // The handle is resolved after the wait, because the list may be destroyed during that frame.
    co_await Wait::NextFrame();
    if (WrapContent* wrap = _wrapContent.Get()) wrap->Wrap();
}

}  // namespace qm
