/*
 * Bond state sits in HeroBondState's statics, so Reset clears those, not the instance.
 */
#include "heroes/Quillmoor_FetterDB.h"

namespace qm {

Quillmoor_FetterDB& Quillmoor_FetterDB::GetInstance() {
    static Quillmoor_FetterDB instance;
    return instance;
}

void Quillmoor_FetterDB::Init() {}

void Quillmoor_FetterDB::Reset() { HeroBondState::Reset(); }

}  // namespace qm
