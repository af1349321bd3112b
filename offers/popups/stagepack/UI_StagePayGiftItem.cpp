/*
 * Shows one further reward of a stage pack as a small cell and opens the item's information on a
 * tap. Build makes the cell with invisible icon slots and an empty amount, Init ties it to a pack
 * and a row, and InitData fills the slots from that row. Drawing and tapping each read the row
 * afresh by giftID and rewardIndex, so both depend on Init having run.
 */
#include "offers/popups/stagepack/UI_StagePayGiftItem.h"

#include "offers/catalogue/packs/Quillmoor_StagePayDB.h"
#include "offers/popups/frame/OfferRewardArt.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

namespace {
using Pro = Enums::MatchDBItemPro;
}  // namespace

UI_StagePayGiftItem::Drawn UI_StagePayGiftItem::DrawReward(int kind, int isDark, int bindID) {
    return OfferRewardArt::DrawReward(kind, isDark, bindID);
}

// The tap holds a handle and not a pointer, so a tap that arrives after the cell is destroyed does
// nothing.
void UI_StagePayGiftItem::Init(int giftInd, int rewardInd) {
    OfferRewardCell::Init(giftInd, rewardInd);
    Handle<UI_StagePayGiftItem> self = GetHandle<UI_StagePayGiftItem>();
    PopupHelper::RegisterButton(&gameObject(), [self] {
        if (UI_StagePayGiftItem* item = self.Get()) item->ShowItemInfo();
    }, false);
}

void UI_StagePayGiftItem::InitData() {
    // The values are used by position: f[0] id, f[1] num, f[2] isDark, f[3] bindID. ShowItemInfo
    // asks for a different order, so the indices of the two don't match.
    const std::vector<int> f =
        Quillmoor_StagePayDB::GetSimpleStagePayItemInfromatinoByName(giftID, rewardIndex, {Pro::id, Pro::num, Pro::isDark, Pro::bindID});
    // A row that yields fewer values leaves the cell as Build made it, with no icon and no amount.
    if (f.size() < 4) return;
    OfferRewardArt::FillTile(iconSprite, otherIconSprite, randomIconSprite, rewardLabels, DrawReward(f[0], f[2], f[3]), f[1]);
}

void UI_StagePayGiftItem::ShowItemInfo() {
    const std::vector<int> f =
        Quillmoor_StagePayDB::GetSimpleStagePayItemInfromatinoByName(giftID, rewardIndex, {Pro::id, Pro::bindID, Pro::isDark});
    if (f.size() < 3) return;
    if (GeneralManager* gm = GeneralManager::Instance().Get())
        gm->CreatItemForGameInfoPop(static_cast<Enums::ItemType>(f[0]), f[1], f[2] != 0);
}

UI_StagePayGiftItem* UI_StagePayGiftItem::Build(GameObject& parent) {
    GameObject* root = GameObject::Create("Cell", &parent).Get();
    root->AddComponent<Widget>()->SetDimensions(56, 70);
    auto* cell = root->AddComponent<UI_StagePayGiftItem>();
    // The icons are drawn at their own size; halved here, as the pages are drawn twice as large.
    GameObject* art = GameObject::Create("Art", root).Get();
    art->transform().SetLocalPosition({0, 8, 0});
    art->transform().SetLocalScale({0.5f, 0.5f, 1});
    // Each slot starts at alpha 0, so one that gets no icon stays invisible instead of showing an
    // empty sprite.
    auto slot = [art](const char* name) {
        Sprite* s = PopupLayout::AddSpriteChild(*art, name, "", {0, 0, 0}, 60, 60, 152);
        s->SetAlpha(0);
        PopupLayout::HideArtName(*s);
        return s->GetHandle<Sprite>();
    };
    cell->iconSprite = slot("Icon");
    cell->otherIconSprite = slot("Other");
    cell->randomIconSprite = slot("Random");
    Label* amount = PopupLayout::AddLabel(*root, "Amount", "", 13, {0, -26, 0}, 70, 154, Color::White());
    amount->SetEffect(Label::Effect::Outline);
    amount->SetEffectColor({0.17f, 0.1f, 0.2f, 1});
    cell->rewardLabels = {amount->GetHandle<Label>()};
    return cell;
}

}  // namespace qm
