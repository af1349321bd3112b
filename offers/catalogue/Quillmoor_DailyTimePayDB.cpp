#include "offers/catalogue/Quillmoor_DailyTimePayDB.h"

#include <optional>

namespace qm {

namespace {
std::optional<int> g_state;
}

int Quillmoor_DailyTimePayDB::GetDailyTimePayLocal() {
    if (!g_state) g_state = 0;
    return *g_state;
}

void Quillmoor_DailyTimePayDB::SetDailyTimePayLocal(int state) { g_state = state; }

void Quillmoor_DailyTimePayDB::ResetForTests() { g_state.reset(); }

}  // namespace qm
