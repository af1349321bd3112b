/*
 * Draws gold in the icon slot, dark or light by the row's flag, and leaves any other kind undrawn;
 * the label colours stay as the template set them.
 */
#include "offers/popups/timegift/UI_GoldGradePayItem.h"

#include "offers/catalogue/packs/Quillmoor_GoldGradePayDB.h"

namespace qm {

TimeGiftRewardItem::Look UI_GoldGradePayItem::Draw(int kind, int isDark, int) const {
    if (static_cast<Enums::ItemType>(kind) != Enums::ItemType::Gold) return {};
    return {Slot::Icon, "CollectionFXAtlas", isDark != 0 ? "CoinIconUI3_1.5x_dark" : "CoinIconUI3_1.5x", 1.1f};
}

const OfferTable& UI_GoldGradePayItem::Table() const { return Quillmoor_GoldGradePayDB::Table(); }

}  // namespace qm
