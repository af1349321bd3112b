/*
 * Draws one reward row of a new-user pack on a shared tile: the reward table gives the row's
 * fields, and OfferRewardArt turns them into art, icon slots and amount.
 */
#include "offers/popups/newuser/UI_NewUserGiftItem.h"

#include "offers/catalogue/tables/Quillmoor_NewUserRewardDB.h"
#include "offers/popups/frame/OfferRewardArt.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"

namespace qm {

namespace {
using Pro = Enums::MatchDBItemPro;
}  // namespace

void UI_NewUserGiftItem::InitData() {
    const std::vector<int> f = Quillmoor_NewUserRewardDB::GetSimpleNewUserItemInfromatinoByName(
        giftID, rewardIndex, {Pro::id, Pro::num, Pro::isDark, Pro::bindID});
    // Fewer than four fields means nothing to draw, and f[3] is read below.
    if (f.size() < 4) return;
    OfferRewardArt::FillTile(iconSprite, otherIconSprite, randomIconSprite, rewardLabels,
                             OfferRewardArt::DrawReward(f[0], f[2], f[3]), f[1]);
}

UI_NewUserGiftItem* UI_NewUserGiftItem::Build(GameObject& parent, const std::string& name) {
    return OfferRewardArt::BuildTileOf<UI_NewUserGiftItem>(parent, name);
}

}  // namespace qm
