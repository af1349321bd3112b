/*
 * Decides whether a leader skill applies to a hero and builds its display text by filling
 * placeholders in a looked-up template.
 */
#include "data/LeaderSkill.h"

#include <cctype>

#include "platform/core/Mathf.h"

namespace qm {

namespace {
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the placeholder
    // cannot loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

// Either match is enough. None is excluded explicitly, otherwise an unset reach would match a hero
// whose colour or class is also None.
bool LeaderSkill::Reaches(Enums::TileType tile, Enums::HeroClass heroClass) const {
    return (ReachTile != Enums::TileType::None && ReachTile == tile) ||
           (ReachClass != Enums::HeroClass::None && ReachClass == heroClass);
}

std::string LeaderSkill::StringFormatted() const {
    std::string text = Enums::LookupText("skill_leader");
    const char* stat = Type == Enums::LeaderSkillType::Attack   ? "skill_atk"
                       : Type == Enums::LeaderSkillType::Health ? "skill_hp"
                                                                : "skill_rcv";
    std::string reach;
    // Colour takes precedence over class when both are set.
    if (ReachTile == Enums::TileType::None) {
        reach = Enums::LookupText(Enums::ToString(ReachClass));
    } else {
        reach = Enums::LookupText(Enums::ToString(ReachTile));
        for (char& c : reach) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    ReplaceAll(text, "_X_", Enums::LookupText(stat));
    ReplaceAll(text, "_Y_", reach);
    // The multiplier becomes a gain again: 1.25 shows as 25%.
    ReplaceAll(text, "_Z_", std::to_string(Mathf::RoundToInt((Value - 1.0f) * 100.0f)) + "%.");
    return text;
}

}  // namespace qm
