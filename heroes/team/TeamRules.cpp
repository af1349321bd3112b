/*
 * Turns forest progress and team length into slot counts and padlocks, and turns tile places back
 * into a team. Apart from the profile lookup of the forest count, each function works on its
 * arguments alone, so that count is read once and passed in. A drop is first resolved into new
 * place codes, and the team can then be rebuilt from those places.
 */
#include "heroes/team/TeamRules.h"

#include <algorithm>
#include <string>

#include "data/Enums.h"
#include "profile/UserProfile.h"

namespace qm {

int TeamRules::ForestLevels() {
    const auto& book = UserProfile::LevelBook(Enums::ModeType::Light);
    auto it = book.find(Enums::StageType::Forest);
    return it == book.end() ? 0 : static_cast<int>(it->second.size());
}

int TeamRules::UsableSlots(int forestLevels, int teamLength) {
    if (forestLevels <= 5) return std::max(3, teamLength);
    if (forestLevels <= 22) return std::max(4, teamLength);
    return kSlots;
}

// Agrees with UsableSlots: with 3 forest levels and a team of 4, slot 3 is open, slot 4 is locked
// and UsableSlots gives 4.
bool TeamRules::LightSlotLocked(int slot, int forestLevels, int lightTeamLength) {
    const bool early = forestLevels <= 5 && lightTeamLength < 4;
    if (slot == 3) return early;
    if (slot == 4) return early || (forestLevels <= 22 && lightTeamLength < 5);
    return false;
}

bool TeamRules::UnlockGoesToBox(int slot, int forestLevels) {
    return slot > 4 || (slot == 4 && forestLevels < 23) || (slot == 3 && forestLevels < 6);
}

std::vector<int> TeamRules::FillShortTeam(const std::vector<int>& team, int usable, const std::vector<int>& outside) {
    std::vector<int> filled = team;
    std::size_t next = 0;
    // With team {4, 7}, usable 4 and outside {7, 2, 9}, the 7 is skipped as a duplicate and the
    // result is {4, 7, 2, 9}. A team already at or above usable comes back unchanged.
    while (static_cast<int>(filled.size()) < usable && next < outside.size()) {
        const int hero = outside[next++];
        if (std::find(filled.begin(), filled.end(), hero) == filled.end()) filled.push_back(hero);
    }
    return filled;
}

std::vector<int> TeamRules::TeamFromPlaces(const std::vector<Placed>& placed, int usable) {
    // Sorting by place closes gaps: hero 9 on slot 2 and hero 5 on slot 0 give {5, 9}, so 9
    // becomes entry 1.
    std::vector<int> byPlace(static_cast<std::size_t>(std::max(0, usable)), -1);
    for (const Placed& p : placed)
        if (p.slot >= 0 && p.slot < usable) byPlace[static_cast<std::size_t>(p.slot)] = p.hero;
    std::vector<int> team;
    for (int hero : byPlace)
        if (hero >= 0) team.push_back(hero);
    return team;
}

TeamRules::DropResult TeamRules::ResolveDrop(int from, int target, bool resident) {
    const bool fromBox = from < 0;
    if (target < 0 || target == from) {
        return {fromBox ? Drop::BackToBox : Drop::BackToSlot, from, -1, false, false};
    }
    if (!resident) {
        // The tile takes the empty slot; a deck tile leaves its own slot empty behind it.
        return {Drop::MoveToEmptySlot, target, -1, target == 0 || from == 0, true};
    }
    if (fromBox) return {Drop::ReplaceFromBox, target, from, target == 0, true};
    // The codes are exchanged, so dragging slot 0 onto slot 2 gives the dragged tile 2, the
    // resident 0 and a new leader.
    return {Drop::SwapSlots, target, from, target == 0 || from == 0, true};
}

std::string TeamRules::FormatPower(int power) {
    if (power == 0) return "";
    const bool negative = power < 0;
    // Widened before negating, because the lowest int has no positive int counterpart.
    std::string digits = std::to_string(negative ? -static_cast<long long>(power) : static_cast<long long>(power));
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: 1234567 becomes 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

}  // namespace qm
