/*
 * Compares a row's level with the number of rows currently loaded, without triggering the load.
 */
#include "data/SpiritData.h"

#include "data/SpiritDB.h"

namespace qm {

bool SpiritData::IsLevelMaxed() const { return Lv >= static_cast<int>(SpiritDB::spiritDatas().size()); }

}  // namespace qm
