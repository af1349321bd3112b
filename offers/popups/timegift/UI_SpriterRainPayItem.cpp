/*
 * Maps spirit items, gems and gold to a slot, sprite and amount colour, then sizes the three slots
 * again once the base class has drawn. Draw sets colourSecond to false in each case, so the colour
 * reaches the face and the shadow stays dark.
 */
#include "offers/popups/timegift/UI_SpriterRainPayItem.h"

#include "offers/catalogue/packs/Quillmoor_SpriterRainPayDB.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"

namespace qm {

TimeGiftRewardItem::Look UI_SpriterRainPayItem::Draw(int kind, int isDark, int bindID) const {
    switch (static_cast<Enums::ItemType>(kind)) {
        case Enums::ItemType::SpriterRain:
            return {Slot::Random, "ResultsAtlas", Enums::ToString(static_cast<Enums::LevelDrop>(bindID)), 0.7f, true,
                    itemColors[0], itemColors[0], false};
        case Enums::ItemType::Gems: return {Slot::Icon, "CollectionFXAtlas", "icon_gems", 1.1f, true, itemColors[1], itemColors[1], false};
        case Enums::ItemType::Gold:
            return {Slot::Icon, "CollectionFXAtlas", isDark != 0 ? "CoinIconUI3_1.5x_dark" : "CoinIconUI3_1.5x", 1.1f, true,
                    itemColors[2], itemColors[2], false};
        default: return {};
    }
}

void UI_SpriterRainPayItem::AfterDraw() {
    // These scales are applied after the ones from Draw and replace them. The random and icon
    // values repeat Draw's 0.7 and 1.1, so a change to one has to be made in both places.
    const std::pair<const Handle<Sprite>*, float> scaled[] = {
        {&randomIconSprite, 0.7f}, {&otherIconSprite, 1.4f}, {&iconSprite, 1.1f}};
    for (const auto& [h, scale] : scaled)
        if (Sprite* s = h->Get()) {
            // Sizing does not touch alpha, so slots that were not drawn remain invisible.
            s->MakePixelPerfect();
            s->gameObject().transform().SetLocalScale({scale, scale, 1});
        }
}

const OfferTable& UI_SpriterRainPayItem::Table() const { return Quillmoor_SpriterRainPayDB::Table(); }

}  // namespace qm
