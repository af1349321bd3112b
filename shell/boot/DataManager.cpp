/*
 * Creates the shared start-up flags on first use.
 */
#include "shell/boot/DataManager.h"

namespace qm {

DataManager& DataManager::Instance() {
    static DataManager instance;
    return instance;
}

// Assigns fresh values in place, so references already held stay valid.
void DataManager::Reset() { Instance() = DataManager{}; }

}  // namespace qm
