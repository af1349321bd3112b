/*
 * Turns a hero's colour and tier into a skill type and strength, and builds the skill's text from
 * them. The constructor picks the type by colour and reads the strength from that colour's tuning
 * table; StringFormatted later puts the strength into the looked-up text in place of "_X_".
 */
#include "data/BattleSkill.h"

#include <cstdio>

#include "data/Tuning.h"
#include "platform/core/Log.h"

namespace qm {

namespace {

// A template, so it takes tables of whole numbers as well as of fractions. An empty table gives 0.
template <class List>
float At(const List& values, int tier) {
    const int n = static_cast<int>(values.size());
    if (n == 0) return 0.0f;
    // Tiers past the table (None) read the first entry.
    return static_cast<float>(values[static_cast<std::size_t>(tier >= 0 && tier < n ? tier : 0)]);
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again. The pattern must not be empty, or the loop would never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A number as the screens show it: up to seven significant digits, no trailing zeros.
std::string Plain(float value) {
    char buf[32];
    // Seven digits hide float rounding: 1.1f is about 1.10000002 as a double but prints as "1.1".
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

}  // namespace

BattleSkill::BattleSkill(Enums::TileType colour, Enums::HeroTier tier) {
    const int t = Enums::ToInt(tier);
    switch (colour) {
        case Enums::TileType::Red: Type = Enums::BattleSkillType::RandomDamage; Value = At(Tuning::RandomDamageValues, t); break;
        case Enums::TileType::Yellow: Type = Enums::BattleSkillType::DamageOne; Value = At(Tuning::DamageOneValues, t); break;
        case Enums::TileType::Blue: Type = Enums::BattleSkillType::DamageAll; Value = At(Tuning::DamageAllValues, t); break;
        case Enums::TileType::Purple: Type = Enums::BattleSkillType::Heal; Value = At(Tuning::HealValues, t); break;
        case Enums::TileType::Green: Type = Enums::BattleSkillType::DamageStun; Value = At(Tuning::DamageStunValues, t); break;
        case Enums::TileType::None: Type = Enums::BattleSkillType::None; Value = At(Tuning::RandomDamageValues, t); break;
        default:
            Log::Warning("BattleSkill not found");
            Type = Enums::BattleSkillType::DamageAll;
            Value = At(Tuning::DamageStunValues, t);
            break;
    }
}

std::string BattleSkill::StringFormatted() const {
    const char* key = nullptr;
    switch (Type) {
        case Enums::BattleSkillType::DamageOne: key = "skill_yellowfull"; break;
        case Enums::BattleSkillType::DamageAll: key = "skill_bluefull"; break;
        case Enums::BattleSkillType::RandomDamage: key = "skill_redfull"; break;
        case Enums::BattleSkillType::DamageStun: key = "skill_greenfull"; break;
        // Healing is stored as a fraction and shown as a percentage, so 0.25 reads "25%". The
        // other skills show a factor, such as "1.5x", and share the code below the switch.
        case Enums::BattleSkillType::Heal: {
            std::string text = Enums::LookupText("skill_purplefull");
            ReplaceAll(text, "_X_", Plain(Value * 100.0f) + "%");
            return text;
        }
        // Returning here means key is never null at the lookup below.
        default: return "";
    }
    std::string text = Enums::LookupText(key);
    ReplaceAll(text, "_X_", Plain(Value) + "x");
    return text;
}

}  // namespace qm
