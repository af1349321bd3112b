/*
 * Shows one online-time gift as a card that counts down, becomes claimable and is then marked as
 * taken. Init has to come before Start, which fades the card in, draws its rewards and applies the
 * stored state, all by giftID. UpdateTimeLabel moves the gift from state 0 to 1 when its time is
 * up, and a tap in state 1 passes the gift to the popup. The state lives in Quillmoor_OnLineDB;
 * isRead and ableShowTime only mirror it for the countdown.
 */
#include "offers/popups/online/UI_OnLineGiftItem.h"

#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "offers/catalogue/tables/Quillmoor_OnLineDB.h"
#include "offers/popups/online/UI_OnLineGiftPopup.h"
#include "offers/popups/totalpay/UI_TotalPayGiftItemToItem.h"
#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

namespace {
using I = Enums::ItemType;
using F = Enums::MatchDBItemPro;
using Look = PassPayRewardDrawing::Look;

void Alpha(Widget* w, float a) {
    if (w) w->SetAlpha(a);
}
// A palette shorter than expected gives white instead of a read past its end.
Color At(const std::vector<Color>& palette, std::size_t i) { return i < palette.size() ? palette[i] : Color::White(); }
}  // namespace

// Picks the colours of the two amount labels: first, with an optional gradient, for the front
// label and second for the other. The palette holds runs of three, in the order face, second,
// bottom, so gold uses 3, 4 and 5 and gems 6, 7 and 8.
UI_OnLineGiftItem::Tint UI_OnLineGiftItem::TintOf(Enums::ItemType type, int bindID, bool isDark,
                                                  const std::vector<Color>& palette) {
    const Color gray{0.5f, 0.5f, 0.5f, 1}, yellow{1, 0.92f, 0.016f, 1};
    auto grad = [&](std::size_t face, std::size_t bottom, std::size_t second) {
        return Tint{At(palette, face), true, At(palette, bottom), At(palette, second)};
    };
    switch (type) {
        case I::Token:
        case I::Figurine:
            if (bindID >= 0) {
                const std::shared_ptr<HeroData> hero = HeroDB::GetData(bindID);
                // A bind id without hero data still gets a colour, through tile type None.
                const Enums::TileType tile = hero ? hero->TileType : Enums::TileType::None;
                return {ColorList::GetFontColor(tile, 1), false, {}, ColorList::GetIdleColor(tile, 1)};
            }
            // A token or figurine bound to no hero takes the same colours as spice and material.
            [[fallthrough]];
        case I::Spice:
        case I::Material: {
            const Color bottom = Color::FromBytes(206, 186, 236);
            return {Color::White(), true, bottom, Color::FromBytes(123, 104, 158)};
        }
        case I::Gold:
        case I::DarkGold:
            if (isDark) return {ColorList::DarkGoldFontColor(), false, {}, gray};
            return grad(3, 5, 4);
        case I::Gems: return grad(6, 8, 7);
        case I::Bubble: return grad(9, 11, 10);
        case I::Energy: return grad(12, 14, 13);
        case I::Key:
        case I::DarkKey:
        case I::GemKey:
        case I::DarkGemKey:
        case I::SuperGemKey:
        case I::DarkSuperGemKey:
            if (isDark) return {ColorList::DarkGoldFontColor(), false, {}, gray};
            return {ColorList::GoldFontColor(), false, {}, yellow};
        case I::ArenaCoins: return {ColorList::ArenaKeyFontColor(), false, {}, ColorList::ArenaKeyFontColorDarker()};
        case I::Evo: {
            static const Color elements[5] = {{1, 0, 0, 1}, {1, 0.92f, 0.016f, 1}, {0, 0, 1, 1}, {1, 0, 1, 1}, {0, 1, 0, 1}};
            // The bind id wraps over five colours: 7 gives index 2, blue. A negative id is caught
            // first, since its remainder could be a negative index.
            const Color c = bindID < 0 ? Color::White() : elements[bindID % 5];
            return {c, false, {}, c};
        }
        default: return {Color::White(), false, {}, Color::White()};
    }
}

// Resets the card to hidden and untappable for the given gift. The Other and Random slots start
// transparent, and DrawRewards shows one only if a reward uses it, so calling this after Start
// would hide them again.
void UI_OnLineGiftItem::Init(int id) {
    if (Label* l = timeOutLabels.Get()) l->SetAlpha(0);
    if (Label* l = getButton.Get()) l->SetAlpha(0);
    if (GameObject* m = readlyGameObject.Get()) m->SetActive(false);
    isRead = clicked = ableStart = ableShowTime = false;
    giftID = id;
    Alpha(selfWidget.Get(), 0);
    Alpha(otherIconSprite.Get(), 0);
    Alpha(randomIconSprite.Get(), 0);
}

void UI_OnLineGiftItem::Start() {
    StartCoroutine(FadeIn());
    DrawRewards();
    UpdateItemState();
}

// Cards appear one after another: gift 3 waits 0.3 s, fades for 0.2 s and accepts taps from about
// 0.5 s. The tap action is registered only then.
Routine UI_OnLineGiftItem::FadeIn() {
    co_await Wait::Seconds(static_cast<float>(giftID) * 0.1f);
    if (Widget* w = selfWidget.Get()) {
        WidgetTweens::Alpha(*w, 0, 1, 0.2f);
        co_await Wait::Seconds(0.2f);
    }
    ableStart = true;
    // The action holds a handle and looks the card up at tap time, so a tap after the card is gone
    // does nothing.
    Handle<UI_OnLineGiftItem> self = GetHandle<UI_OnLineGiftItem>();
    auto act = [self] {
        if (auto* item = self.Get()) item->Clicked();
    };
    if (Label* b = getButton.Get()) PopupHelper::RegisterButton(&b->gameObject(), act, true);
    PopupHelper::RegisterButton(&gameObject(), act, false);
}

// Every reward row writes to the same two labels, so with several rows the last valid one sets the
// amount and colours.
void UI_OnLineGiftItem::DrawRewards() {
    const int n = Quillmoor_OnLineDB::GetOnLineItemCountByIndex(giftID);
    for (int k = 0; k < n; ++k) {
        const std::vector<int> f =
            Quillmoor_OnLineDB::GetSimpleOnLineItemInfromatinoByName(giftID, k, {F::id, F::num, F::isDark, F::bindID});
        if (f.size() != 4) continue;
        const I type = static_cast<I>(f[0]);
        const Look look = UI_TotalPayGiftItemToItem::LookOf(type, f[3], f[2] != 0, false);
        const Handle<Sprite>* slot = look.slot == Look::Slot::Icon     ? &iconSprite
                                     : look.slot == Look::Slot::Other  ? &otherIconSprite
                                     : look.slot == Look::Slot::Random ? &randomIconSprite
                                                                       : nullptr;
        if (slot) {
            if (Sprite* s = slot->Get()) {
                // Sprites whose names start with key_ or Evo_ come from ResultsAtlas, the others
                // from CollectionFXAtlas. The atlas is set before the name that is looked up in
                // it.
                const bool results = look.sprite.rfind("key_", 0) == 0 || look.sprite.rfind("Evo_", 0) == 0;
                s->SetAtlas(results ? "ResultsAtlas" : "CollectionFXAtlas");
                s->SetSpriteName(look.sprite);
                s->SetAlpha(1);
            }
            // The plain icon gives way when the reward uses another slot, so the two do not
            // overlap.
            if (slot != &iconSprite) Alpha(iconSprite.Get(), 0);
        }
        const Tint tint = TintOf(type, f[3], f[2] != 0, labelsColors);
        if (Label* first = rewardLabels[0].Get()) {
            first->SetText("x" + std::to_string(f[1]));
            first->SetColor(tint.first);
            first->SetApplyGradient(tint.gradient);
            if (tint.gradient) first->SetGradientBottom(tint.gradientBottom);
        }
        if (Label* second = rewardLabels[1].Get()) {
            second->SetText("x" + std::to_string(f[1]));
            second->SetColor(tint.second);
        }
    }
    const std::pair<const Handle<Sprite>*, float> scaled[] = {
        {&randomIconSprite, 1.4f}, {&otherIconSprite, 1.5f}, {&iconSprite, 1.3f}};
    for (const auto& [h, k] : scaled)
        if (Sprite* sprite = h->Get()) {
            // Sizing follows the sprite chosen above, so it has to wait until the rows are drawn;
            // the scale then enlarges that size.
            sprite->MakePixelPerfect();
            sprite->gameObject().transform().SetLocalScale({k, k, k});
        }
}

// Applies the stored state: 0 is still counting, 1 can be claimed (light and button on), 2 is
// taken (marker on). State 0 leaves the time label alone, because AbleShowTime decides when it
// appears.
void UI_OnLineGiftItem::UpdateItemState() {
    const int s = Quillmoor_OnLineDB::GetSimpleStateOnLineReward(giftID);
    auto light = [this](bool on) {
        if (Sprite* l = lightSprite.Get()) l->gameObject().SetActive(on);
    };
    auto alpha = [](const Handle<Label>& h, float a) {
        if (Label* l = h.Get()) l->SetAlpha(a);
    };
    auto marker = [this](bool on) {
        if (GameObject* m = readlyGameObject.Get()) m->SetActive(on);
    };
    switch (s) {
        case 0:
            light(false);
            alpha(getButton, 0);
            marker(false);
            isRead = false;
            break;
        case 1:
            light(true);
            alpha(getButton, 1);
            alpha(timeOutLabels, 0);
            marker(false);
            isRead = true;
            ableShowTime = false;
            break;
        case 2:
            light(false);
            alpha(getButton, 0);
            alpha(timeOutLabels, 0);
            marker(true);
            isRead = true;
            ableShowTime = false;
            break;
        default: break;
    }
}

void UI_OnLineGiftItem::AbleShowTime() {
    ableShowTime = true;
    if (Label* l = timeOutLabels.Get()) l->SetAlpha(1);
}

void UI_OnLineGiftItem::UpdateTimeLabel() {
    if (!ableShowTime || isRead) return;
    // The duration is in seconds and the online time in milliseconds: 300 s with 240000 ms online
    // leaves 60000 ms. Widening before the multiplication keeps long durations from overflowing
    // int.
    const std::int64_t remaining =
        static_cast<std::int64_t>(Quillmoor_OnLineDB::GetOnLineDurationByID(giftID)) * 1000 -
        Quillmoor_OnLineDB::GetNowPivarimOnLineTime();
    if (remaining <= 0) {
        // The new state is stored first, because UpdateItemState reads it back; that sets isRead,
        // and later calls return at the top.
        Quillmoor_OnLineDB::setOnLineReWard(giftID, 1);
        UpdateItemState();
        return;
    }
    if (Label* l = timeOutLabels.Get()) l->SetText(Quillmoor_OnLineDB::FormatTimeHMS(remaining));
}

void UI_OnLineGiftItem::Clicked() {
    // The button label and the whole card both lead here, so the clicked flag lets only the first
    // tap through; Init clears it.
    if (!ableStart || clicked || Quillmoor_OnLineDB::GetSimpleStateOnLineReward(giftID) != 1) return;
    clicked = true;
    if (Handle<UI_OnLineGiftPopup> popup = UI_OnLineGiftPopup::Instance()) popup->OutPopup(giftID);
    UpdateItemState();
}

// Passes each widget handle of the card through the copy map, after the base class has done its
// own. A handle field added to the class needs a line here too, or it keeps its old target.
void UI_OnLineGiftItem::RemapReferences(const CopyMap& map) {
    Behaviour::RemapReferences(map);
    map.RemapInPlace(selfWidget);
    for (auto& l : rewardLabels) map.RemapInPlace(l);
    map.RemapInPlace(getButton);
    map.RemapInPlace(timeOutLabels);
    map.RemapInPlace(readlyGameObject);
    map.RemapInPlace(lightSprite);
    map.RemapInPlace(iconSprite);
    map.RemapInPlace(otherIconSprite);
    map.RemapInPlace(randomIconSprite);
}

}  // namespace qm
