/*
 * Draws one small reward of the daily pack and opens its information on a tap. Init stores the
 * pack and row numbers, and both the drawing and the tap look the row up in the daily table with
 * them, so the tile keeps no copy of the reward itself.
 */
#include "offers/popups/dailypack/UI_DailyTimePayItem.h"

#include "offers/catalogue/packs/Quillmoor_DailyTimePayDB.h"
#include "offers/popups/frame/OfferRewardArt.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

namespace {
using Pro = Enums::MatchDBItemPro;
}  // namespace

void UI_DailyTimePayItem::Init(int giftInd, int rewardInd) {
    // Both alternative icon slots start invisible, so a tile whose row cannot be read shows no
    // leftover picture in them.
    for (const Handle<Sprite>* h : {&otherIconSprite, &randomIconSprite})
        if (Sprite* s = h->Get()) s->SetAlpha(0);
    giftID = giftInd;
    rewardIndex = rewardInd;
    InitData();
    // The button holds a handle rather than this, so a tap after the tile is gone does nothing.
    Handle<UI_DailyTimePayItem> self = GetHandle<UI_DailyTimePayItem>();
    PopupHelper::RegisterButton(&gameObject(), [self] {
        if (UI_DailyTimePayItem* item = self.Get()) item->ShowItemInfo();
    }, false);
}

void UI_DailyTimePayItem::InitData() {
    const std::vector<int> f = Quillmoor_DailyTimePayDB::GetSimpleDailyTimeItemInfromatinoByName(
        giftID, rewardIndex, {Pro::id, Pro::num, Pro::isDark, Pro::bindID});
    if (f.size() < 4) return;
    OfferRewardArt::FillTile(iconSprite, otherIconSprite, randomIconSprite, rewardLabels,
                             OfferRewardArt::DrawReward(f[0], f[2], f[3]), f[1]);
}

void UI_DailyTimePayItem::ShowItemInfo() {
    // The field order differs from InitData: here f[1] is the bind ID and f[2] the dark flag.
    const std::vector<int> f = Quillmoor_DailyTimePayDB::GetSimpleDailyTimeItemInfromatinoByName(
        giftID, rewardIndex, {Pro::id, Pro::bindID, Pro::isDark});
    if (f.size() < 3) return;
    if (GeneralManager* gm = GeneralManager::Instance().Get())
        gm->CreatItemForGameInfoPop(static_cast<Enums::ItemType>(f[0]), f[1], f[2] != 0);
}

UI_DailyTimePayItem* UI_DailyTimePayItem::Build(GameObject& parent, const std::string& name) {
    auto* item = OfferRewardArt::BuildTileOf<UI_DailyTimePayItem>(parent, name);
    item->selfWidget = item->gameObject().GetComponent<Widget>()->GetHandle<Widget>();
    return item;
}

}  // namespace qm
