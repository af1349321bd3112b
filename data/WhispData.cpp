/*
 * Builds filler heroes and keeps one shared list of the colours they were built for. A slot number
 * becomes a colour through a fixed table, and the colour overload then builds the hero and records
 * the colour. Each successful call makes a new hero, while the list outlives them until it is
 * cleared.
 */
#include "data/WhispData.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace qm {

const std::vector<Enums::TileType>& WhispData::WhispsTypes() {
    static const std::vector<Enums::TileType> types = {Enums::TileType::Red, Enums::TileType::Yellow,
                                                       Enums::TileType::Blue, Enums::TileType::Purple,
                                                       Enums::TileType::Green};
    return types;
}

std::vector<Enums::TileType>& WhispData::WhispTypesInDeck() {
    // Handed out by reference, so a caller's edits change the very list that GetWhispData checks.
    static std::vector<Enums::TileType> inDeck;
    return inDeck;
}

std::shared_ptr<HeroData> WhispData::GetWhispData(Enums::TileType colour) {
    auto hero = std::make_shared<HeroData>();
    hero->TileType = colour;
    hero->Tier = Enums::HeroTier::None;
    hero->Class = Enums::HeroClass::None;
    hero->LoadStats({50, 50, 50, 50, 50, 50});
    hero->UnlockAt = 0;
    hero->Name = "Whisp";
    hero->Prefix = "Whisp";
    hero->Index = Index;
    hero->StarStart = hero->StarMax = hero->Stars = hero->Level = 1;
    hero->Odds = 0;
    hero->MyBattleSkill = BattleSkill(colour, Enums::HeroTier::Stock);
    hero->MyLeaderSkill.Type = Enums::LeaderSkillType::None;
    hero->MyLeaderSkill.Value = 1.0f;
    hero->MyLeaderSkill.ReachTile = colour;
    hero->MyLeaderSkill.ReachClass = Enums::HeroClass::None;
    hero->MyLeaderSkill.IsDark = true;
    hero->IsDark = true;
    hero->UpdateHeroStats();
    auto& inDeck = WhispTypesInDeck();
    // Two requests for Red give two heroes but a single entry here.
    if (std::find(inDeck.begin(), inDeck.end(), colour) == inDeck.end()) inDeck.push_back(colour);
    return hero;
}

std::shared_ptr<HeroData> WhispData::GetWhispData(int slot) {
    // Tested before the cast, since -1 as a size_t would index far past the table; slot 2 gives
    // Blue.
    if (slot < 0 || slot >= static_cast<int>(WhispsTypes().size())) {
        Log::Warning("WHISP SLOT INVALID -> " + std::to_string(slot));
        return nullptr;
    }
    return GetWhispData(WhispsTypes()[static_cast<std::size_t>(slot)]);
}

void WhispData::Reset() { WhispTypesInDeck().clear(); }

}  // namespace qm
