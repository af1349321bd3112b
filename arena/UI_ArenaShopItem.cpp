/*
 * Builds one slot of the arena shop and keeps its look in step with the entry it holds. Build
 * assembles the node tree and stores handles to its parts; Init then copies an entry in, picks
 * picture, colours and sizes by kind, and ends with UpdateFontColor and UpdatePurchasezeness,
 * which turn balance and purchase state into colours and visibility. A press passes through
 * ItemPressed to the confirmation dialog, under a click flag that the slots share.
 * ShowItemPurchased and AnimateEntrance start coroutines that hold a handle to the slot and look
 * it up again after their wait.
 */
#include "arena/UI_ArenaShopItem.h"

#include <algorithm>
#include <cmath>

#include "arena/UI_ArenaPopup.h"
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "shop/UI_ConfirmationPopup.h"

namespace qm {
namespace {

using IT = Enums::ItemType;
using TT = Enums::TileType;

constexpr Color kRed{1, 0, 0, 1};
// The picture's resting height in the slot.
constexpr float kIconY = 20;

// The cast to unsigned char matters because toupper is undefined for negative values, which plain
// char can give for bytes above 127. In the default C locale such bytes come back unchanged, so
// accented UTF-8 letters survive but are not upper-cased.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

void PlaySound(const char* clip) {
    if (auto sound = SoundManager::Instance()) sound->PlaySfx(clip);
}

// The slot is resolved only after the wait, since it may be destroyed in the meantime; the sound
// does not depend on it. The refresh reads the slot's own ItemData, so Purchased must be true
// there by then for the bought look to appear.
Routine Purchased(Handle<UI_ArenaShopItem> self) {
    co_await Wait::Seconds(0.85f);
    PlaySound(AudioConfig::MagicChest);
    if (UI_ArenaShopItem* s = self.Get()) s->UpdatePurchasezeness();
}

Routine Entrance(Handle<UI_ArenaShopItem> self, int index) {
    // Neighbouring slots start a thirtieth of a second apart, after a common 0.1 s: index 0 starts
    // at 0.1 s, index 6 at 6/30 + 0.1 = 0.3 s.
    co_await Wait::Seconds(static_cast<float>(index) / 30.0f + 0.1f);
    UI_ArenaShopItem* s = self.Get();
    if (!s) co_return;
    if (Widget* f = s->Fader.Get()) {
        WidgetTweens::Alpha(*f, 0, 1, 0.2f);
        Tweens::PunchScale(f->gameObject(), 0.2f, 0.2f);
    }
    // The button flashes from a third of the bleach back to its colour.
    if (GameObject* b = s->Button.Get())
        if (GameObject* face = b->FindChild("Face"))
            if (Sprite* sprite = face->GetComponent<Sprite>()) {
                // The colour is read after the wait, so the flash ends on whatever tint the button
                // has by then, the bought tint included. Keeping its alpha at both ends means only
                // the hue flashes.
                const Color own = sprite->GetColor();
                const Color bleach = ColorList::Bleach();
                WidgetTweens::ColorTo(*sprite, Color{bleach.r / 3, bleach.g / 3, bleach.b / 3, own.a}, own, 0.3f);
            }
}

}  // namespace

// Frames, energy icon, icon shadow and quantity size are put back first, because the cases below
// only switch on what their own kind needs; without this a slot set up again would keep parts of
// its former item.
void UI_ArenaShopItem::Init(const Data& data) {
    ItemData = data;
    invalid = false;
    if (Label* l = PriceLabels.empty() ? nullptr : PriceLabels[0].Get()) priceColor = l->GetColor();
    if (Sprite* b = Border.Get()) borderColor = b->GetColor();
    for (const auto& frame : {CommonNode, RareNode, EpicNode, LegendaryNode})
        if (GameObject* f = frame.Get()) f->SetActive(false);
    if (GameObject* e = EnergyIcon.Get() ? &EnergyIcon->gameObject() : nullptr) e->SetActive(false);
    if (Sprite* shadow = IconShadow.Get()) shadow->gameObject().SetActive(false);
    // ChangeFontSize multiplies the current size, so the labels must start from the base size
    // here; otherwise each new set-up would shrink or grow them further.
    for (const auto& h : QuantityLabels)
        if (Label* l = h.Get()) l->SetFontSize(kQuantityFontSize);
    std::string titleKey = Enums::ToString(data.Type);
    std::string prefix = "x";
    std::string icon;
    Color glow = Color::White();
    Color quantity0 = Color::White(), quantity1 = Color::White();
    float rise = 0;
    // The empty handle at position 0 lines tiers 1 to 4 up with Common to Legendary. Tier 0 or a
    // value outside the range lights no frame.
    const auto tierFrame = [&] {
        const Handle<GameObject> frames[] = {{}, CommonNode, RareNode, EpicNode, LegendaryNode};
        if (data.TierArrayIndex >= 1 && data.TierArrayIndex <= 4)
            if (GameObject* f = frames[data.TierArrayIndex].Get()) f->SetActive(true);
    };
    // ItemIndex changes meaning with the kind: a hero for tokens and figurines, a LevelDrop for
    // spices and materials, an Evos member for evos; energy ignores it. A kind without a case
    // keeps the defaults set above: no sprite name, white colours, the base font size and the
    // kind's own name as title key.
    switch (data.Type) {
        case IT::Token:
        case IT::Figurine: {
            // The lookup may find no hero. The slot then uses the bare "token_" or "fig_" name and
            // red colours, and stays purchasable because invalid remains false.
            const auto hero = HeroDB::GetData(data.ItemIndex);
            const std::string heroPrefix = hero ? hero->Prefix : std::string();
            const TT colour = hero ? hero->TileType : TT::Red;
            glow = ColorList::GetFontColor(colour, 0.2f);
            if (data.Type == IT::Token) {
                icon = "token_" + heroPrefix;
                ChangeFontSize(0.9f, false);
                invalid = hero && hero->IsMaxedOut();
            } else {
                icon = "fig_" + heroPrefix;
                quantity0 = ColorList::GetFontColor(colour, 1);
                quantity1 = ColorList::GetIdleColor(colour, 1);
                ChangeFontSize(1.1f, false);
                invalid = hero && (hero->IsUnlocked() || hero->IsReadyToUnlock());
            }
            tierFrame();
            break;
        }
        case IT::Spice:
            icon = Enums::ToString(static_cast<Enums::LevelDrop>(data.ItemIndex));
            glow = ColorList::GetSecondaryColor(TT::Yellow, 0.1f);
            quantity0 = ColorList::IngredientFontColor();
            quantity1 = ColorList::GetSecondaryColor(TT::Yellow, 1);
            ChangeFontSize(0.9f, false);
            break;
        case IT::Material:
            icon = Enums::ToString(static_cast<Enums::LevelDrop>(data.ItemIndex));
            glow = ColorList::GetSecondaryColor(TT::Purple, 0.1f);
            quantity0 = ColorList::GetFontColor(TT::Purple, 1);
            quantity1 = ColorList::GetSecondaryColor(TT::Purple, 1);
            ChangeFontSize(0.9f, false);
            break;
        case IT::Evo: {
            icon = Enums::ToString(static_cast<Enums::Evos>(data.ItemIndex));
            // Evo indices run through the tile colours in cycles of five, so index 7 takes the
            // colour with value 7 % 5 = 2.
            const auto c = static_cast<TT>(data.ItemIndex % 5);
            glow = ColorList::GetFontColor(c, 0.2f);
            quantity0 = ColorList::GetFontColor(c, 1);
            quantity1 = ColorList::GetIdleColor(c, 1);
            if (Sprite* shadow = IconShadow.Get()) shadow->gameObject().SetActive(true);
            rise = 4;
            break;
        }
        case IT::Energy: {
            // Tier 0 is the small pack: sprite "energy_item_2", font 8, picture at height 23.
            // Other tiers use "energy_item_0", font 10 and height 21.
            const bool small = data.TierArrayIndex == 0;
            icon = std::string("energy_item_") + (small ? "2" : "0");
            // EnergyColors is filled by Build but is a public vector, so a list that is too short
            // falls back to white instead of reading past its end.
            const auto energy = [&](std::size_t i) { return i < EnergyColors.size() ? EnergyColors[i] : Color::White(); };
            glow = energy(2);
            quantity0 = energy(0);
            quantity1 = energy(1);
            ChangeFontSize(small ? 0.65f : 0.75f, true);
            if (Sprite* e = EnergyIcon.Get()) e->gameObject().SetActive(true);
            rise = small ? 3 : 1;
            prefix.clear();
            titleKey = "gift_pop_stamina";
            break;
        }
        default: break;
    }
    if (Sprite* s = IconSprite.Get()) {
        s->SetSpriteName(icon);
        // The height is set from kIconY rather than added to the present one, so repeated set-ups
        // do not push the picture upwards. The shadow sprite keeps the position Build gave it.
        Vec3 p = s->gameObject().transform().LocalPosition();
        s->gameObject().transform().SetLocalPosition({p.x, kIconY + rise, p.z});
    }
    if (Sprite* s = IconShadow.Get()) s->SetSpriteName(icon);
    if (Sprite* g = Glow.Get()) g->SetColor(glow);
    if (Label* l = QuantityLabels.size() > 0 ? QuantityLabels[0].Get() : nullptr) l->SetColor(quantity0);
    if (Label* l = QuantityLabels.size() > 1 ? QuantityLabels[1].Get() : nullptr) l->SetColor(quantity1);
    if (Label* l = TitleLabels.Get()) l->SetText(Upper(LanguageManager::Get(titleKey)));
    for (const auto& h : PriceLabels)
        if (Label* l = h.Get()) l->SetText(UI_HUD_widget::FormatValue(data.Price));
    for (const auto& h : QuantityLabels)
        if (Label* l = h.Get()) l->SetText(prefix + std::to_string(data.Amount));
    // Both calls need the finished state: the first compares the price in ItemData with the
    // balance, the second reads the invalid flag that the switch may have set.
    UpdateFontColor();
    UpdatePurchasezeness();
}

// The first label sets the size for all of them, and without it nothing changes. From the base of
// 14, a factor of 0.9 gives 12.6, cut to 12; 1.1 gives 15.4, cut to 15 and then made even at 14;
// 0.65 gives 9.1, then 9, then 8.
void UI_ArenaShopItem::ChangeFontSize(float f, bool center) {
    Label* first = QuantityLabels.empty() ? nullptr : QuantityLabels[0].Get();
    if (!first) return;
    int size = static_cast<int>(std::trunc(static_cast<float>(first->FontSize()) * f));
    size -= size % 2;
    for (const auto& h : QuantityLabels)
        if (Label* l = h.Get()) l->SetFontSize(size);
    // The height is read after the new size has been applied, so the offset follows the scaled
    // label.
    if (center) first->gameObject().transform().SetLocalPosition({5, static_cast<float>(first->Height() - 1), 0});
}

// A balance equal to the price is enough: 50 coins buy an item priced 50.
bool UI_ArenaShopItem::Affordable() const { return UserProfile::ArenaCoins() >= ItemData.Price; }

// The slot does not watch the balance, so this has to be called again once the coins change. It
// only recolours the price; ItemPressed does not consult it.
void UI_ArenaShopItem::UpdateFontColor() {
    const bool affordable = Affordable();
    if (Label* l = PriceLabels.size() > 0 ? PriceLabels[0].Get() : nullptr) l->SetColor(affordable ? priceColor : kRed);
    if (Label* l = PriceLabels.size() > 1 ? PriceLabels[1].Get() : nullptr)
        l->SetColor(affordable ? ColorList::ArenaKeyFontColorDarker() : ColorList::GetIdleColor(TT::Red, 1));
}

void UI_ArenaShopItem::UpdatePurchasezeness() {
    Widget* fader = ContentFader.Get();
    // Invalid wins over bought: the slot is dimmed to 0.3 and the checkmark, price and tints are
    // left as they are.
    if (invalid) {
        if (fader) fader->SetAlpha(0.3f);
        return;
    }
    // Both outcomes are written out, so the same call serves a fresh set-up and the refresh after
    // a purchase.
    const bool bought = ItemData.Purchased;
    if (fader) fader->SetAlpha(bought ? 0.5f : 1.0f);
    if (GameObject* p = PurchasedNode.Get()) p->SetActive(bought);
    if (Label* l = PriceLabels.empty() ? nullptr : PriceLabels[0].Get()) l->gameObject().SetActive(!bought);
    if (GameObject* b = Button.Get())
        if (GameObject* face = b->FindChild("Face"))
            if (Sprite* s = face->GetComponent<Sprite>()) s->SetColor(bought ? CheckmarkColorDarker : Color::White());
    if (Sprite* b = Border.Get()) b->SetColor(bought ? CheckmarkColor : borderColor);
    if (Label* l = TitleLabels.Get()) l->SetColor(bought ? CheckmarkColor : Color::White());
}

void UI_ArenaShopItem::ItemPressed() {
    // The flag is static, so while one slot's press is pending the other slots ignore theirs too.
    if (clicked || ItemData.Purchased || invalid) return;
    UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get();
    // This check comes before the flag is taken; returning later without a dialog would leave
    // nothing to release it and block the whole shop.
    if (!dialog) {
        Log::Warning("UI_ArenaShopItem: no confirmation dialog to buy the item in");
        return;
    }
    // The press holds until the dialog is answered: its purchase or its cancel releases it.
    clicked = true;
    Tweens::PunchScale(gameObject(), 0.4f, 0.2f);
    UI_ArenaPopup::SelectedItem = ItemData;
    dialog->LaunchBuyArenaItem(ItemData);
    // If the launch did not bring the dialog to its arena purchase screen, no answer will come
    // from it, so the press is released at once.
    if (dialog->ConfirmationState != UI_ConfirmationPopup::ScreenType::ArenaPurchase) clicked = false;
}

void UI_ArenaShopItem::ShowItemPurchased() {
    // The fade ends at 0.5, the alpha UpdatePurchasezeness gives a bought slot, so the later
    // refresh causes no jump.
    if (Widget* f = ContentFader.Get()) WidgetTweens::Alpha(*f, 0.5f, 0.3f);
    PlaySound(AudioConfig::BuyWithGold);
    StartCoroutine(Purchased(GetHandle<UI_ArenaShopItem>()));
}

void UI_ArenaShopItem::AnimateEntrance(int index) {
    // Hidden at once, before the staggered wait, or the slot would show at full strength and then
    // vanish as its fade begins.
    if (Widget* f = Fader.Get()) f->SetAlpha(0);
    StartCoroutine(Entrance(GetHandle<UI_ArenaShopItem>(), index));
}

// The returned slot is an empty shell: texts and item sprites are blank and the tier frames hidden
// until Init is called with an entry.
UI_ArenaShopItem* UI_ArenaShopItem::Build(GameObject& parent, const std::string& name) {
    // Drawn in the shop grid's units: the grid stands at kGridScale, its slots 64 apart.
    GameObject* root = GameObject::Create(name, &parent).Get();
    auto* slot = root->AddComponent<UI_ArenaShopItem>();
    slot->Fader = root->AddComponent<Widget>()->GetHandle<Widget>();
    // The order matters, since Init picks by position: main quantity colour, its shadow, then the
    // translucent glow.
    slot->EnergyColors = {ColorList::EnergyFontColor(), Color{0.6f, 0.3f, 0.22f, 1}, Color{1, 0.61f, 0.48f, 0.2f}};
    GameObject* button = PopupLayout::AddButton(*root, "Button", "", {0, 0, 0}, 60, 96, "blue", 62);
    slot->Button = button->GetHandle();
    // At 62 by 98 against the button's 60 by 96, the border shows as a rim one unit wide on each
    // side.
    Sprite* border = PopupLayout::AddSpriteChild(*root, "Border", "Panel_dark", {0, 0, 0}, 62, 98, 61,
                                                 Color{0.2f, 0.25f, 0.4f, 1});
    PopupLayout::HideArtName(*border);
    slot->Border = border->GetHandle<Sprite>();
    GameObject* content = GameObject::Create("Content", root).Get();
    // A second fader below the root keeps the dimming of bought or invalid slots apart from the
    // entrance fade, so neither overwrites the other's alpha. Button and border sit outside it and
    // are tinted instead.
    slot->ContentFader = content->AddComponent<Widget>()->GetHandle<Widget>();
    const auto frame = [&](const char* frameName, Color c) {
        Sprite* f = PopupLayout::AddSpriteChild(*content, frameName, frameName, {0, 0, 0}, 58, 94, 63, c);
        PopupLayout::HideArtName(*f);
        f->gameObject().SetActive(false);
        return f->gameObject().GetHandle();
    };
    slot->CommonNode = frame("CommonNode", Color{0.75f, 0.75f, 0.75f, 0.35f});
    slot->RareNode = frame("RareNode", Color{0.35f, 0.6f, 1, 0.35f});
    slot->EpicNode = frame("EpicNode", Color{0.7f, 0.35f, 1, 0.35f});
    slot->LegendaryNode = frame("LegendaryNode", Color{1, 0.75f, 0.2f, 0.35f});
    Sprite* glow = PopupLayout::AddSpriteChild(*content, "Glow", "Panel_dark", {0, kIconY, 0}, 44, 44, 64);
    PopupLayout::HideArtName(*glow);
    slot->Glow = glow->GetHandle<Sprite>();
    Sprite* purchaseGlow = PopupLayout::AddSpriteChild(*content, "PurchaseGlow", "Panel_dark", {0, 0, 0}, 60, 96, 64,
                                                       Color{1, 1, 1, 0});
    PopupLayout::HideArtName(*purchaseGlow);
    slot->PurchaseGlow = purchaseGlow->GetHandle<Sprite>();
    Sprite* shadow = PopupLayout::AddSpriteChild(*content, "IconShadow", "", {1, kIconY - 2, 0}, 36, 36, 65,
                                                 Color{0, 0, 0, 0.35f});
    slot->IconShadow = shadow->GetHandle<Sprite>();
    slot->IconSprite = PopupLayout::AddSpriteChild(*content, "Icon", "", {0, kIconY, 0}, 36, 36, 66)->GetHandle<Sprite>();
    Sprite* energy = PopupLayout::AddSpriteChild(*content, "EnergyIcon", "icon_energy", {-14, 4, 0}, 12, 12, 67);
    slot->EnergyIcon = energy->GetHandle<Sprite>();
    energy->gameObject().SetActive(false);
    slot->TitleLabels = PopupLayout::AddLabel(*content, "Title", "", 8, {0, 44, 0}, 58, 66, Color::White())
                            ->GetHandle<Label>();
    // The shadow hangs from the face, so it follows it when the face is moved.
    Label* quantity = PopupLayout::AddLabel(*content, "Quantity", "", kQuantityFontSize, {0, 2, 0}, 58, 67, Color::White());
    Label* quantityShadow =
        PopupLayout::AddLabel(quantity->gameObject(), "Shadow", "", kQuantityFontSize, {1, -1, 0}, 58, 66, Color::White());
    slot->QuantityLabels = {quantity->GetHandle<Label>(), quantityShadow->GetHandle<Label>()};
    // The shadow is made first, yet inserting at the front leaves the face at index 0 and the
    // shadow at 1, the order the colour code relies on. The face also gets the higher depth, 67
    // against 66.
    for (int i = 1; i >= 0; --i) {
        Label* p = PopupLayout::AddLabel(*content, i ? "PriceShadow" : "Price", "", 12,
                                         {i ? 1.0f : 0.0f, i ? -21.0f : -20.0f, 0}, 58, 67 - i, Color::White());
        slot->PriceLabels.insert(slot->PriceLabels.begin(), p->GetHandle<Label>());
    }
    GameObject* bought = &PopupLayout::AddSpriteChild(*content, "Purchased", "Checkmark", {0, -30, 0}, 18, 18, 68)
                              ->gameObject();
    bought->SetActive(false);
    slot->PurchasedNode = bought->GetHandle();
    // The button callback holds a handle rather than the raw pointer, so a press arriving after
    // the slot is destroyed does nothing.
    Handle<UI_ArenaShopItem> self = slot->GetHandle<UI_ArenaShopItem>();
    PopupHelper::RegisterButton(button, [self] {
        if (auto* s = self.Get()) s->ItemPressed();
    }, true);
    return slot;
}

}  // namespace qm
