#include "offers/catalogue/Quillmoor_MonthCardPayDB.h"

namespace qm {

namespace {
bool g_active = false;
}

bool Quillmoor_MonthCardPayDB::getMonthCardPayState() { return g_active; }
void Quillmoor_MonthCardPayDB::setMonthCardPayState(bool active) { g_active = active; }
void Quillmoor_MonthCardPayDB::ResetForTests() { g_active = false; }

}  // namespace qm
