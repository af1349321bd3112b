/*
 * Draws one reward cell of the battle pass and decides what a tap on it does. Init stores the
 * position and runs Setup, which draws the icon and amount in InitData and then lets InitWidget
 * read the reward's state from the pass table. That state, 0, 1 or 2, picks the overlays and binds
 * the tap to GetClicked or ShowItemInfo. After a claim ReflashWidge reads the state again, so
 * overlays and binding follow the table.
 */
#include "offers/popups/pass/UI_PassPayRewardItem.h"

#include "offers/catalogue/packs/Quillmoor_PassPayDB.h"
#include "offers/popups/pass/PassPayRewardDrawing.h"
#include "offers/popups/pass/UI_PassPayGiftPopup.h"
#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

namespace {
using T = Enums::MatchDBPassPayGiftType;
using F = Enums::MatchDBItemPro;

void Show(const Handle<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}
}  // namespace

void UI_PassPayRewardItem::Init(int stageIndex, int levelid, int rewardInd, Enums::MatchDBPassPayGiftType item) {
    nowStageIndex = stageIndex;
    levelID = levelid;
    rewardIndex = rewardInd;
    itemType = item;
    itemState = -1;
    Setup();
}

// All three icons are switched off first, so a cell set up again for another reward does not keep
// the icon of the one before.
void UI_PassPayRewardItem::Setup() {
    for (const Handle<Sprite>* s : {&iconSprite, &otherIconSprite, &randomIconSprite})
        if (Sprite* sprite = s->Get()) sprite->gameObject().SetActive(false);
    clicked = false;
    InitData();
    InitWidget();
}

void UI_PassPayRewardItem::InitData() {
    // Levels count from 1; for 0 or below nothing is drawn and the icons stay hidden.
    if (levelID <= 0) return;
    // Copied to locals so that the lambda captures plain values and not the cell.
    const int chapter = nowStageIndex, level = levelID, tier = Tier(), index = rewardIndex;
    PassPayRewardDrawing::Draw({iconSprite, otherIconSprite, randomIconSprite, rewardLabels, {}},
                               [=](const std::vector<F>& keys) {
                                   return Quillmoor_PassPayDB::GetSimplePassPayItemInfromatinoByName(chapter, level, tier,
                                                                                                       index, keys);
                               },
                               PassPayRewardDrawing::kRowScales);
}

void UI_PassPayRewardItem::InitWidget() {
    itemState = Quillmoor_PassPayDB::GetPassPayStageLevelItemRewardState(nowStageIndex, levelID, Tier());
    const int a = Quillmoor_PassPayDB::GetSimpleStatePassPayStage(nowStageIndex);
    const int b = Quillmoor_PassPayDB::GetSimpleStateSecPassPayStage(nowStageIndex);
    // Each paid tier has its own purchase state, and 0 means locked. With a = 1 and b = 0 the pay
    // cell is open while the secpay cell shows the lock; a free cell never does.
    Show(lockWidget, (itemType == T::secpay && b == 0) || (itemType == T::pay && a == 0));
    Handle<UI_PassPayRewardItem> self = GetHandle<UI_PassPayRewardItem>();
    auto bind = [&](void (UI_PassPayRewardItem::*act)()) {
        PopupHelper::RegisterButton(&gameObject(), [self, act] {
            if (UI_PassPayRewardItem* item = self.Get()) (item->*act)();
        }, false);
    };
    // State 2 is taken, 1 is claimable and 0 is neither. Note that getShowWidget is the overlay
    // for taken and readGetWidget the highlight for claimable.
    switch (itemState) {
        case 2:
            Show(getShowWidget, true);
            Show(readGetWidget, false);
            bind(&UI_PassPayRewardItem::ShowItemInfo);
            break;
        case 1:
            Show(getShowWidget, false);
            Show(readGetWidget, true);
            bind(&UI_PassPayRewardItem::GetClicked);
            break;
        case 0:
            Show(getShowWidget, false);
            Show(readGetWidget, false);
            bind(&UI_PassPayRewardItem::ShowItemInfo);
            break;
        default: break;  // not readable: the display and the binding stay as they are
    }
}

void UI_PassPayRewardItem::ReflashWidge() {
    itemState = Quillmoor_PassPayDB::GetPassPayStageLevelItemRewardState(nowStageIndex, levelID, Tier());
    // A free cell has no lock, so nothing needs redrawing at state 0. A paid cell goes on, because
    // its lock may have opened while its state is still 0.
    if (itemType == T::free && itemState == 0) return;
    InitWidget();
}

void UI_PassPayRewardItem::GetClicked() {
    Handle<UI_PassPayGiftPopup> pass = UI_PassPayGiftPopup::Instance();
    if (pass && !pass->ableClicked()) return;
    if (itemState == 0 || itemState == 2 || clicked) return;
    // Set before the claim, so a second tap within the 0.1 s is dropped.
    clicked = true;
    StartCoroutine(waitForCD());
    if (pass) pass->GetSimpleReward(nowStageIndex, levelID, itemType);
    // Has to follow the claim: a state that went from 1 to 2 now shows the taken overlay and makes
    // the next tap open the item's information.
    ReflashWidge();
}

void UI_PassPayRewardItem::ShowItemInfo() {
    if (clicked) return;
    clicked = true;
    StartCoroutine(waitForCD());
    if (itemState == 1) return;
    const std::vector<int> f = Quillmoor_PassPayDB::GetSimplePassPayItemInfromatinoByName(
        nowStageIndex, levelID, Tier(), rewardIndex, {F::id, F::bindID, F::isDark});
    // The values come in the order of the keys asked for: kind, bound id, dark flag. The row must
    // give all three, and the hook that opens the popup must be set, or the tap does nothing.
    if (f.size() != 3 || !GeneralManager::CreateItemForGameInfoPopup) return;
    GeneralManager::CreateItemForGameInfoPopup(static_cast<Enums::ItemType>(f[0]), f[1], f[2] != 0);
}

Routine UI_PassPayRewardItem::waitForCD() {
    co_await Wait::Seconds(0.1f);
    clicked = false;
}

// A copied cell starts with handles to the original's children; each is pointed at the copy's own
// child here. A new handle member needs a line too, or copies would draw into the original.
void UI_PassPayRewardItem::RemapReferences(const CopyMap& map) {
    Behaviour::RemapReferences(map);
    map.RemapInPlace(getShowWidget);
    map.RemapInPlace(lockWidget);
    map.RemapInPlace(readGetWidget);
    map.RemapInPlace(rewardLabels);
    map.RemapInPlace(iconSprite);
    map.RemapInPlace(otherIconSprite);
    map.RemapInPlace(randomIconSprite);
}

}  // namespace qm
