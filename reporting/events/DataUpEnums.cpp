/*
 * Turns enumeration values into their member names by using the integer value as an index into a
 * constant table.
 */
#include "reporting/events/DataUpEnums.h"

#include <array>

namespace qm {

std::string_view DataUpEnums::Name(EventID id) {
#define QM_DATAUP_NAME(name) #name,
    static constexpr std::array<std::string_view, kEventCount> kNames = {QM_DATAUP_EVENTS(QM_DATAUP_NAME)};
#undef QM_DATAUP_NAME
    const int i = static_cast<int>(id);
    // Count is 73, the table's size, so it gives "" too.
    return i >= 0 && i < kEventCount ? kNames[static_cast<std::size_t>(i)] : std::string_view();
}

std::string_view DataUpEnums::Name(UserInfo key) {
    // Kept by hand in the order of UserInfo: a new member needs its name at the same index here.
    static constexpr std::array<std::string_view, 9> kNames = {
        "None", "gold", "gem", "xpLevel", "maxLightLevel", "maxDarkLevel", "maxArenaLevel", "NewUser", "datapath"};
    const int i = static_cast<int>(key);
    return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(i)] : std::string_view();
}

}  // namespace qm
