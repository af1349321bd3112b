#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"

namespace qm {

namespace {
int& Count() {
    static int n = 0;
    return n;
}
}  // namespace

void Quillmoor_StoreGridWidget::checkStoreData() { ++Count(); }
int Quillmoor_StoreGridWidget::Refreshes() { return Count(); }
Quillmoor_StoreGridWidget* Quillmoor_StoreGridWidget::Instance() {
    static Quillmoor_StoreGridWidget grid;
    return &grid;
}

void Quillmoor_StoreGridWidget::Reset() {
    Count() = 0;
    Instance()->checkButtonUpdates_ = 0;
}

}  // namespace qm
