/*
 * Draws one reward card from a row of the gift table and opens the item's information when it is
 * tapped. Build makes an empty card, Init ties it to a gift and a reward index and binds the tap,
 * and InitData writes the amount and picks one of three icon slots. Which kinds get an icon is
 * decided by DrawReward, which passes the listed ones on to the key store's card.
 */
#include "offers/popups/shootup/UI_ShootUpItem.h"

#include "offers/catalogue/tables/Quillmoor_UpUpDB.h"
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
using IT = Enums::ItemType;
}  // namespace

// A list of permitted kinds: one that is not named here gets an empty result, even if the key
// store's card could draw it. InitData then treats it as having no icon.
UI_ShootUpItem::Drawn UI_ShootUpItem::DrawReward(int kind, int isDark, int bindID) {
    switch (static_cast<IT>(kind)) {
        case IT::Token:
        case IT::Gold:
        case IT::DarkGold:
        case IT::Gems:
        case IT::Bubble:
        case IT::Figurine:
        case IT::Key:
        case IT::DarkKey:
        case IT::GemKey:
        case IT::DarkGemKey:
        case IT::SuperGemKey:
        case IT::DarkSuperGemKey:
        case IT::Energy:
        case IT::ArenaCoins:
        case IT::Evo: return UI_KeyStorePayItem::DrawReward(kind, isDark, bindID);
        default: return {};
    }
}

void UI_ShootUpItem::Init(int giftInd, int rewardInd) {
    OfferRewardCell::Init(giftInd, rewardInd);
    Handle<UI_ShootUpItem> self = GetHandle<UI_ShootUpItem>();
    PopupHelper::RegisterButton(&gameObject(), [self] {
        if (UI_ShootUpItem* item = self.Get()) item->ShowItemInfo();
    }, false);
}

void UI_ShootUpItem::InitData() {
    // The values follow the order of the keys: f[0] kind, f[1] amount, f[2] dark flag, f[3] bound
    // id. ShowItemInfo asks in another order, so the indexes differ there.
    const std::vector<int> f =
        Quillmoor_UpUpDB::GetSimpleFirsyPayItemInfromatinoByName(giftID, rewardIndex, {Pro::id, Pro::num, Pro::isDark, Pro::bindID});
    if (f.size() < 4) return;
    const Drawn d = DrawReward(f[0], f[2], f[3]);
    // Spices and materials show only their amount; any other kind not drawn leaves the card.
    const bool amountOnly = f[0] == Enums::ToInt(IT::Spice) || f[0] == Enums::ToInt(IT::Material);
    // Leaves before the amount is written, so a kind that cannot be drawn changes nothing on the
    // card. A spice row with amount 5 goes on, shows "x5" and has its plain icon made transparent.
    if (d.icon == Icon::None && !amountOnly) return;
    for (const Handle<Label>& h : rewardLabels)
        if (Label* l = h.Get()) l->SetText("x" + std::to_string(f[1]));
    Sprite* plain = iconSprite.Get();
    if (d.icon == Icon::None) {
        if (plain) plain->SetAlpha(0);
    } else {
        Sprite* slot = d.icon == Icon::Other ? otherIconSprite.Get() : d.icon == Icon::Random ? randomIconSprite.Get() : plain;
        if (slot) {
            slot->SetAtlas(d.atlas);
            slot->SetSpriteName(d.sprite);
            slot->SetAlpha(1);
        }
        // The slots lie on top of one another, so the plain icon is hidden when another one is
        // used.
        if (slot != plain && plain) plain->SetAlpha(0);
    }
    const std::pair<const Handle<Sprite>*, float> scaled[] = {{&randomIconSprite, 1.4f}, {&otherIconSprite, 1.5f}, {&iconSprite, 1.3f}};
    for (const auto& [h, scale] : scaled)
        if (Sprite* s = h->Get()) {
            // The sprite first takes the size of its own art, replacing the 35 x 35 from Build,
            // and is then enlarged: art 30 wide in the plain slot appears 39 wide on the card.
            s->MakePixelPerfect();
            s->gameObject().transform().SetLocalScale({scale, scale, 1});
        }
}

void UI_ShootUpItem::ShowItemInfo() {
    const std::vector<int> f =
        Quillmoor_UpUpDB::GetSimpleFirsyPayItemInfromatinoByName(giftID, rewardIndex, {Pro::id, Pro::bindID, Pro::isDark});
    // A row without all three values opens nothing.
    if (f.size() < 3) return;
    if (GeneralManager* gm = GeneralManager::Instance().Get())
        gm->CreatItemForGameInfoPop(static_cast<Enums::ItemType>(f[0]), f[1], f[2] != 0);
}

UI_ShootUpItem* UI_ShootUpItem::Build(GameObject& parent) {
    GameObject* root = GameObject::Create("itemCopy", &parent).Get();
    // Half size: the cards' row is drawn twice as large, so that cards 60 apart do not overlap.
    root->AddComponent<Widget>()->SetDimensions(55, 65);
    auto* card = root->AddComponent<UI_ShootUpItem>();
    PopupLayout::AddSpriteChild(*root, "Frame", "StoneBGframeButton", {0, 0, 0}, 54, 64, 150)->SetAtlas("OffersAtlas");
    // All three slots sit at the same place and depth, between the frame at 150 and the amount at
    // 154. They start with no sprite name; InitData supplies it.
    auto slot = [root](const char* name) {
        Sprite* s = PopupLayout::AddSpriteChild(*root, name, "", {0, 7, 0}, 35, 35, 152);
        PopupLayout::HideArtName(*s);
        return s->GetHandle<Sprite>();
    };
    card->iconSprite = slot("Icon");
    card->otherIconSprite = slot("Other");
    card->randomIconSprite = slot("Random");
    Label* amount = PopupLayout::AddLabel(*root, "Amount", "", 13, {0, -22, 0}, 54, 154, Color::White());
    amount->SetEffect(Label::Effect::Outline);
    amount->SetEffectColor({0.17f, 0.1f, 0.2f, 1});
    card->rewardLabels = {amount->GetHandle<Label>()};
    return card;
}

}  // namespace qm
