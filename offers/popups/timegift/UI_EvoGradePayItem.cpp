/*
 * Maps the evolution gift's reward kinds to a Look for the base class to apply, and names the
 * table its rows come from. Gold leaves the label colours alone; a material recolours both face
 * and shadow.
 */
#include "offers/popups/timegift/UI_EvoGradePayItem.h"

#include "data/ColorList.h"
#include "offers/catalogue/packs/Quillmoor_EvoGradePayDB.h"

namespace qm {

TimeGiftRewardItem::Look UI_EvoGradePayItem::Draw(int kind, int isDark, int bindID) const {
    switch (static_cast<Enums::ItemType>(kind)) {
        case Enums::ItemType::Gold:
            return {Slot::Other, "CollectionFXAtlas", isDark != 0 ? "CoinIconUI3_1.5x_dark" : "CoinIconUI3_1.5x", 1.1f};
        case Enums::ItemType::Evo: {
            // Materials come five to a tile colour: red, yellow, blue, purple, green.
            const auto tile = static_cast<Enums::TileType>(((bindID % 5) + 5) % 5);
            // Adding 5 before the second remainder keeps the tile in 0 to 4 for a negative id too:
            // 7 gives 2, and -1 gives 4.
            return {Slot::Other, "ResultsAtlas", Enums::ToString(static_cast<Enums::Evos>(bindID)), 1.4f, true,
                    ColorList::GetFontColor(tile, 1), ColorList::GetIdleColor(tile, 1)};
        }
        default: return {};
    }
}

const OfferTable& UI_EvoGradePayItem::Table() const { return Quillmoor_EvoGradePayDB::Table(); }

}  // namespace qm
