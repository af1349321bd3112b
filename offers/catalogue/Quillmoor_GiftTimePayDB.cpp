#include "offers/catalogue/Quillmoor_GiftTimePayDB.h"

#include <map>

namespace qm {

namespace {
std::map<int, int>& states() {
    static std::map<int, int> s;
    return s;
}
}  // namespace

int Quillmoor_GiftTimePayDB::GetSimpleStateGiftTimePay(int index) {
    auto it = states().find(index);
    return it == states().end() ? -1 : it->second;
}

void Quillmoor_GiftTimePayDB::SetSimpleStateGiftTimePay(int index, int state) { states()[index] = state; }

void Quillmoor_GiftTimePayDB::ResetForTests() { states().clear(); }

}  // namespace qm
