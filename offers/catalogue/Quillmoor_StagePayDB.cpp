#include "offers/catalogue/Quillmoor_StagePayDB.h"

#include <map>

namespace qm {

namespace {
std::map<int, int>& states() {
    static std::map<int, int> s;
    return s;
}
}  // namespace

int Quillmoor_StagePayDB::GetSimpleStateStagePay(int index) {
    auto it = states().find(index);
    return it == states().end() ? -1 : it->second;
}

void Quillmoor_StagePayDB::SetSimpleStateStagePay(int index, int state) { states()[index] = state; }

void Quillmoor_StagePayDB::ResetForTests() { states().clear(); }

}  // namespace qm
