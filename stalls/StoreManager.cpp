#include "stalls/StoreManager.h"

namespace qm {

StoreManager::SelectedStall& StoreManager::SelectedStore() {
    static SelectedStall selected;
    return selected;
}

void StoreManager::Reset() { SelectedStore() = SelectedStall{}; }

}  // namespace qm
