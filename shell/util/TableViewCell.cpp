/*
 * The indexed fill drops its index and dispatches virtually to the item-only one.
 */
#include "shell/util/TableViewCell.h"

namespace qm {

void TableViewCell::SetData(const std::any&) {}

void TableViewCell::SetData(const std::any& data, int) { SetData(data); }

}  // namespace qm
