#pragma once
#include <any>

#include "platform/core/Behaviour.h"

namespace qm {

// The base of every cell of a TableView. A cell type overrides one of the two fill
// operations: with the item alone, or with the item and its position in the list (the form
// the table view calls; by default it passes the item on to the first).
class TableViewCell : public Cloneable<TableViewCell, Behaviour> {
public:
    virtual void SetData(const std::any& data);
    virtual void SetData(const std::any& data, int index);
};

}  // namespace qm
