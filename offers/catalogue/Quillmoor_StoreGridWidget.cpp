/*
 * Counts the refreshes asked of the store grid in one function-local counter, which Reset sets
 * back to zero.
 */
#include "offers/catalogue/Quillmoor_StoreGridWidget.h"

namespace qm {

namespace {
int& Count() {
    static int n = 0;
    return n;
}
}  // namespace

void Quillmoor_StoreGridWidget::checkStoreData() { ++Count(); }
int Quillmoor_StoreGridWidget::Refreshes() { return Count(); }
void Quillmoor_StoreGridWidget::Reset() { Count() = 0; }

}  // namespace qm
