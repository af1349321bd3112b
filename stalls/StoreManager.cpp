#include "stalls/StoreManager.h"

#include "framework/core/StandInCalls.h"

namespace qm {

const std::array<Enums::EnemyType, 30>& StoreManager::StoreTypes() {
    static const std::array<Enums::EnemyType, 30> types = [] {
        std::array<Enums::EnemyType, 30> t{};
        for (int i = 0; i < 30; ++i) t[static_cast<std::size_t>(i)] = static_cast<Enums::EnemyType>(3 * i);
        return t;
    }();
    return types;
}

StoreManager::SelectedStall& StoreManager::SelectedStore() { return StallSelection::Current(); }

void StoreManager::Clear() { StandInCalls::Record("StoreManager.Clear"); }

void StoreManager::ShowEvoFeedback(Enums::Evos, bool) { StandInCalls::Record("StoreManager.ShowEvoFeedback"); }

void StoreManager::Reset() { StallSelection::Reset(); }

}  // namespace qm
