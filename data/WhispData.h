#pragma once
#include <memory>
#include <vector>

#include "data/Enums.h"
#include "data/HeroData.h"

namespace qm {

// The filler hero that takes an empty slot of the dark deck.
class WhispData {
public:
    static constexpr int Index = 99;
    // The colour of each dark-deck slot 0-4.
    static const std::vector<Enums::TileType>& WhispsTypes();
    // The colours currently held by filler heroes in the dark deck.
    static std::vector<Enums::TileType>& WhispTypesInDeck();

    // A new filler hero of a colour (50 in every stat, one star, prices 1).
    static std::shared_ptr<HeroData> GetWhispData(Enums::TileType colour);
    // The same with the colour of a dark-deck slot; null with a warning for a slot outside 0-4.
    static std::shared_ptr<HeroData> GetWhispData(int slot);

    // Back to a fresh run (tests).
    static void Reset();
};

}  // namespace qm
