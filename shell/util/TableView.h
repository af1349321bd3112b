#pragma once
#include <any>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class GameObject;
class ScrollView;
class WrapContent;

// A long list of data items in a scrolling panel with only as many cells as fit in the
// visible area plus one. It binds the list to the toolkit's scroll view and wrap-around list:
// it makes the cells from a template, gives the wrap-around list the index range, fills each
// cell the list reports through TableViewCell::SetData(item, index), and can jump to an item.
//
// The cells are children of the wrap-around list, made by SetData and destroyed by the next
// SetData. The bound list is shared, not copied: items changed in place show after Refresh();
// a change of length needs SetData again, since SetData fixes the index range.
class TableView : public Cloneable<TableView, Behaviour> {
public:
    using Items = std::vector<std::any>;

    // Wired in the template: the cell template (an object with a TableViewCell), the
    // wrap-around list whose children are the cells, and the scroll view on the clipped panel.
    Handle<GameObject> _tableViewCell;
    Handle<WrapContent> _wrapContent;
    Handle<ScrollView> _scrollView;

    // Binds the list and builds the cells; the list starts at its first item, flush with the
    // top (vertical) or left (horizontal) edge of the visible area.
    void SetData(std::shared_ptr<Items> data);
    // Fills every cell again from the item it shows.
    void Refresh();
    // Scrolls so that item `index` stands where item 0 stands when the list is not scrolled.
    // An index outside the list does nothing.
    void JumpToIndex(int index);

    void ClearItems();
    Handle<GameObject> GetItem();

    const std::shared_ptr<Items>& Data() const { return _data; }
    int ItemCount() const { return _data ? static_cast<int>(_data->size()) : 0; }

protected:
    void Awake() override;

private:
    void BindWrapContent();
    bool Vertical() const;
    void OnInitializeItemDelegate(GameObject* cell, int index, int realIndex);
    void PlaceCellsAroundCentre();
    Routine WrapNextFrame();

    std::shared_ptr<Items> _data = std::make_shared<Items>();
    std::vector<Handle<GameObject>> _cacheItems;
};

}  // namespace qm
