/*
 * Fills one small reward tile of the timed gift from the table row its gift and row index name,
 * through the reward art shared with other offers, and builds the tile itself.
 */
#include "offers/popups/gifttime/UI_GiftTimePayItem.h"

#include "offers/catalogue/packs/Quillmoor_GiftTimePayDB.h"
#include "offers/popups/frame/OfferRewardArt.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"

namespace qm {

namespace {
using Pro = Enums::MatchDBItemPro;
}  // namespace

void UI_GiftTimePayItem::InitData() {
    const std::vector<int> f = Quillmoor_GiftTimePayDB::GetSimpleGiftTimePayItemInfromatinoByName(
        giftID, rewardIndex, {Pro::id, Pro::num, Pro::isDark, Pro::bindID});
    // Fields arrive in the order asked for, so f[1] is the amount. A shorter answer means no
    // usable row, and the tile is left as built.
    if (f.size() < 4) return;
    OfferRewardArt::FillTile(iconSprite, otherIconSprite, randomIconSprite, rewardLabels,
                             OfferRewardArt::DrawReward(f[0], f[2], f[3]), f[1]);
}

UI_GiftTimePayItem* UI_GiftTimePayItem::Build(GameObject& parent, const std::string& name) {
    return OfferRewardArt::BuildTileOf<UI_GiftTimePayItem>(parent, name);
}

}  // namespace qm
