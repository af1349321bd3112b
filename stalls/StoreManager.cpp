#include "stalls/StoreManager.h"

#include "framework/core/StandInCalls.h"
#include "profile/StoreData.h"

namespace qm {

const std::array<Enums::EnemyType, 30>& StoreManager::StoreTypes() { return StoreData::StoreTypes(); }

StoreManager::SelectedStall& StoreManager::SelectedStore() { return StallSelection::Current(); }

void StoreManager::Clear() { StandInCalls::Record("StoreManager.Clear"); }

void StoreManager::ShowEvoFeedback(Enums::Evos, bool) { StandInCalls::Record("StoreManager.ShowEvoFeedback"); }

void StoreManager::Reset() { StallSelection::Reset(); }

}  // namespace qm
