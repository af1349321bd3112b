/*
 * Draws one reward row and answers taps on it. Init stores which row to show and has to come
 * before Start, which calls Setup and registers the tap. Setup reads the row from the subclass's
 * Table, asks its Draw for a Look and applies that to the labels and one sprite slot; AfterDraw
 * then gives the subclass the last word. BuildTemplate has to fill the handles before that, or
 * there is nothing to draw on.
 */
#include "offers/popups/timegift/TimeGiftRewardItem.h"

#include "offers/catalogue/tables/OfferTable.h"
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
}

void TimeGiftRewardItem::Init(int giftID, int index) {
    _giftID = giftID;
    _rewardID = index;
}

std::vector<int> TimeGiftRewardItem::Row() const {
    std::vector<int> f = Table().RewardFields(_giftID, _rewardID, {Pro::id, Pro::num, Pro::isDark, Pro::bindID});
    // Setup and ShowItemInfo index f[0] to f[3] unchecked, so a short or empty result is padded
    // with zeros.
    f.resize(4, 0);
    return f;
}

void TimeGiftRewardItem::Start() {
    Setup();
    // The button keeps a handle rather than this, so a tap that arrives after the item is gone
    // does nothing.
    Handle<TimeGiftRewardItem> self = GetHandle<TimeGiftRewardItem>();
    PopupHelper::RegisterButton(&gameObject(), [self] {
        if (TimeGiftRewardItem* item = self.Get()) item->ShowItemInfo();
    }, false);
}

void TimeGiftRewardItem::Setup() {
    const std::vector<int> f = Row();
    const Look look = Draw(f[0], f[2], f[3]);
    // A kind without a slot leaves the template as it was built: sprites at alpha 0 and no amount
    // text.
    if (look.slot != Slot::None) {
        for (const Handle<Label>& h : numLabels)
            if (Label* l = h.Get()) l->SetText("x" + std::to_string(f[1]));
        Sprite* s = nullptr;
        switch (look.slot) {
            case Slot::Icon: s = iconSprite.Get(); break;
            case Slot::Other: s = otherIconSprite.Get(); break;
            case Slot::Random: s = randomIconSprite.Get(); break;
            case Slot::None: break;
        }
        if (s) {
            s->SetAtlas(look.atlas);
            s->SetSpriteName(look.sprite);
            s->SetAlpha(1);
            s->gameObject().SetActive(true);
            // The size comes from the sprite, so atlas and name are set first and the scale is
            // applied afterwards.
            s->MakePixelPerfect();
            s->gameObject().transform().SetLocalScale({look.scale, look.scale, 1});
        }
        if (look.coloured) {
            // Label 0 is the face and label 1 the shadow, in the order BuildTemplate stores them;
            // with colourSecond false the shadow keeps its dark colour.
            if (!numLabels.empty())
                if (Label* l = numLabels[0].Get()) l->SetColor(look.first);
            if (look.colourSecond && numLabels.size() > 1)
                if (Label* l = numLabels[1].Get()) l->SetColor(look.second);
        }
    }
    AfterDraw();
}

void TimeGiftRewardItem::ShowItemInfo() {
    const std::vector<int> f = Row();
    if (GeneralManager* gm = GeneralManager::Instance().Get())
        gm->CreatItemForGameInfoPop(static_cast<Enums::ItemType>(f[0]), f[3], f[2] != 0);
}

void TimeGiftRewardItem::BuildTemplate(GameObject& root, TimeGiftRewardItem& item) {
    root.AddComponent<Widget>()->SetDimensions(64, 76);
    auto slot = [&root](const char* name) {
        Sprite* s = PopupLayout::AddSpriteChild(root, name, "", {0, 12, 0}, 45, 45, 152);
        s->SetAlpha(0);
        PopupLayout::HideArtName(*s);
        return s->GetHandle<Sprite>();
    };
    item.iconSprite = slot("Icon");
    item.otherIconSprite = slot("Other");
    item.randomIconSprite = slot("Random");
    // The amount: its face over its shadow.
    Label* shadow = PopupLayout::AddLabel(root, "NumShadow", "", 15, {1, -30, 0}, 76, 153, {0.17f, 0.1f, 0.2f, 1});
    Label* face = PopupLayout::AddLabel(root, "Num", "", 15, {0, -29, 0}, 76, 154, Color::White());
    face->SetEffect(Label::Effect::Outline);
    face->SetEffectColor({0.17f, 0.1f, 0.2f, 1});
    item.numLabels = {face->GetHandle<Label>(), shadow->GetHandle<Label>()};
}

}  // namespace qm
