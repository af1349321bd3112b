/*
 * Builds, fills and runs one market card, from its widget tree to the flight of a bought item.
 * Build lays out named children and the other methods find them again by path, so those names tie
 * the two halves together. InitItem stores the slot and market side, picks art, goal and colours
 * by item type, then calls UpdatePrice and UpdateQuantity, which later refresh the card too. A tap
 * passes the card to the LaunchBuyMarketItem callback; BuyItems settles the purchase and starts
 * PlayBuyAnimation, whose end refreshes count, bar and price text. The owned count is kept in the
 * card, while the offer is fetched afresh from the profile.
 */
#include "shop/UI_MarketItem.h"

#include <algorithm>
#include <cctype>

#include "battle/effects/FXManager.h"
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {

using Item = Enums::ItemType;
// Shared by the sold-out label, a price the player cannot afford and the flash of the units-left
// label.
constexpr Color kRed{0.87f, 0.27f, 0.27f, 1};

// "#,###": thousands grouped with commas; nothing for 0.
std::string Grouped(int value) {
    if (value == 0) return "";
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from right to left so that an insertion does not shift the positions still to come:
    // 1234567 gets a comma at 4, then at 1, giving 1,234,567. The sign is added afterwards,
    // because counting it as a digit would turn -123 into -,123.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return (value < 0 ? "-" : "") + digits;
}

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which bytes of non-ASCII text can be where char is signed.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Accepts null so that callers can pass the result of LabelAt directly.
void SetText(Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// A bar grows from its left end: a centred picture of `width` moved so its left edge stays
// where the full bar's is.
void SetBarWidth(Widget* bar, float full, int width) {
    if (!bar) return;
    bar->SetWidth(width);
    Vec3 pos = bar->gameObject().transform().LocalPosition();
    // With a full width of 62 and a width of 31, x becomes -15.5; the left edge is then -15.5 -
    // 15.5 = -31, the same as the full bar's. This holds only while the full bar is centred on x 0
    // of its parent.
    pos.x = (static_cast<float>(width) - full) / 2;
    bar->gameObject().transform().SetLocalPosition(pos);
}

void SetColor(Label* label, Color color) {
    if (label) label->SetColor(color);
}

}  // namespace

// Drawn at a third of its size: the market row stands the cards `marketgap` apart at three
// times their own scale.
void UI_MarketItem::Build(GameObject& card) {
    card.AddComponent<Widget>()->SetDimensions(70, 104);
    PopupLayout::AddSprite(card, "HeroBoxSquare", 70, 104, 3);
    PopupLayout::AddLabel(card, "Title", "", 7, {0, 46, 0}, 66, 5, Color::White());
    PopupLayout::AddSpriteChild(card, "Glow", "white_glow", {0, 22, 0}, 44, 44, 4, {1, 1, 1, 0});
    PopupLayout::AddSpriteChild(card, "Item", "token_00", {0, 22, 0}, 34, 34, 5);
    Sprite* arrow = PopupLayout::AddSpriteChild(card, "UpgradeArrow", "upgrade_arrow", {24, 34, 0}, 12, 14, 7);
    arrow->SetAtlas("StallAtlas");
    arrow->gameObject().SetActive(false);
    // The item's name in two layers: its idle-coloured shadow under the coloured face.
    PopupLayout::AddLabel(card, "ItemLabel", "", 6, {0, 2, 0}, 66, 6, Color::White());
    PopupLayout::AddLabel(card, "ItemLabel2", "", 6, {0.4f, 1.6f, 0}, 66, 5, Color::White());
    Sprite* barBg = PopupLayout::AddSpriteChild(card, "BarBG", "progress_bar_bg", {0, -14, 0}, 62, 9, 5);
    barBg->SetAtlas("StallAtlas");
    // Nested under BarBG, so hiding the track for an energy offer hides the fill too. Its width of
    // 62 is what InitItem measures as the full length.
    Sprite* fill = PopupLayout::AddSpriteChild(barBg->gameObject(), "Bar", "progress_bar_yellow", {0, 0, 0}, 62, 7, 6);
    fill->SetAtlas("ResultsAtlas");
    PopupLayout::AddLabel(card, "Count", "", 6, {0, -14, 0}, 62, 8, Color::White());
    // Energy has no goal to fill, so this label takes the place of the bar and the count; InitItem
    // turns it on for energy offers.
    GameObject* energy = PopupLayout::AddLabel(card, "EnergyLabel", "", 8, {0, -12, 0}, 62, 8, Color::White())
                             ->gameObject()
                             .GetHandle()
                             .Get();
    energy->SetActive(false);
    PopupLayout::AddLabel(card, "Left", "", 5, {0, -24, 0}, 62, 5, Color::White());
    GameObject* button = PopupLayout::AddButton(card, "Button", "", {0, -40, 0}, 60, 18, "green", 5);
    // A drag that starts on the button still swipes the pages.
    button->AddComponent<DragScrollView>();
    if (GameObject* caption = button->FindChild("Face/Caption"))
        if (Label* l = caption->GetComponent<Label>()) {
            l->SetFontSize(9);
            l->SetDimensions(52, 12);
        }
    // Stands at the button's own position, so it and the button's caption must not show together;
    // UpdatePrice switches between them.
    Label* sold = PopupLayout::AddLabel(card, "SoldOut", LanguageManager::Get("shop_market_soldout"), 7, {0, -40, 0}, 60, 8, kRed);
    sold->gameObject().SetActive(false);
}

// A copy of a card starts unsubscribed and not yet shown, whatever its template had done.
void UI_MarketItem::Awake() {
    subscribed_ = false;
    shownOnce_ = false;
    animating = false;
    flyer_ = Handle<GameObject>();
}

GameObject* UI_MarketItem::Child(const char* path) const { return gameObject().FindChild(path); }

Label* UI_MarketItem::LabelAt(const char* path) const {
    GameObject* o = Child(path);
    return o ? o->GetComponent<Label>() : nullptr;
}

// Depends on slot_ and isDark_, so it names the right offer only after InitItem has stored them.
// The offer is looked up on each call, which is how a refresh after a purchase picks up the new
// cost and units left.
const MarketItemData* UI_MarketItem::Data() const {
    return isDark_ ? UserProfile::GetDarkMarketItemData(slot_) : UserProfile::GetMarketItemData(slot_);
}

void UI_MarketItem::InitItem(int slot, UI_ShopPopup*, bool isDark) {
    slot_ = slot;
    isDark_ = isDark;
    const MarketItemData* data = Data();
    if (GameObject* bar = Child("BarBG/Bar"))
        if (Widget* w = bar->GetComponent<Widget>()) {
            // The full width has to be measured before the bar is cut to its 2-unit stub, since
            // UpdateQuantity scales by it. InitItem therefore expects the bar at its built width.
            fullbar = static_cast<float>(w->Width());
            SetBarWidth(w, fullbar, 2);
        }
    if (!data) return;  // the profile logged the missing slot
    Sprite* item = Child("Item") ? Child("Item")->GetComponent<Sprite>() : nullptr;
    Sprite* bar = Child("BarBG/Bar") ? Child("BarBG/Bar")->GetComponent<Sprite>() : nullptr;
    Label* first = LabelAt("ItemLabel");
    Label* second = LabelAt("ItemLabel2");
    const auto hero = data->HeroData;
    const std::string prefix = hero ? hero->Prefix : std::string();
    // Each case sets the picture and, except for energy, the owned count. Keys also set their
    // goal, texts and colours here because they have no hero to take them from; tokens and
    // figurines get theirs from the hero block below.
    switch (data->Type) {
        case Item::Token:
            if (item) {
                item->SetAtlas("MapAtlas");
                item->SetSpriteName("token_" + prefix);
            }
            count = UserProfile::GetTokens(data->Index);
            break;
        case Item::Figurine:
            if (item) {
                item->SetAtlas("CollectionFXAtlas");
                item->SetSpriteName("fig_" + prefix);
            }
            count = UserProfile::GetFigurines(data->Index);
            if (hero) {
                // The card's border takes the colour of the figurine's rarity.
                Color border = Color::White();
                switch (hero->Tier) {
                    case Enums::HeroTier::Common: border = {0.531f, 0.783f, 0.092f, 1}; break;
                    case Enums::HeroTier::Rare: border = {0.203f, 0.769f, 0.877f, 1}; break;
                    case Enums::HeroTier::Epic: border = ColorList::GetHighlightColor(Enums::TileType::Purple, 1); break;
                    case Enums::HeroTier::Legendary: border = {1, 0.612f, 0.2f, 1}; break;
                    default: break;
                }
                if (Sprite* frame = gameObject().GetComponent<Sprite>()) frame->SetColor(border);
            }
            break;
        case Item::Key:
            if (isDark) {
                if (item) item->SetSpriteName("key_00_dark");
                count = UserProfile::DarkKeys();
                countTotal = Tuning::GoldChestCostInDarkKeys;
                if (bar) bar->SetSpriteName("progress_bar2");
                SetColor(first, ColorList::DarkGoldFontColor());
                SetColor(second, ColorList::GetIdleColor(Enums::TileType::Blue, 1));
            } else {
                if (item) item->SetSpriteName("key_00");
                count = UserProfile::Keys();
                countTotal = Tuning::GoldChestCostInKeys;
                if (bar) bar->SetSpriteName("progress_bar_yellow");
                SetColor(first, ColorList::GetFontColor(Enums::TileType::Yellow, 1));
                SetColor(second, ColorList::GetIdleColor(Enums::TileType::Yellow, 1));
            }
            SetText(LabelAt("Title"), LanguageManager::Get("shop_market_item"));
            SetText(first, LanguageManager::Get("xp_pop_key"));
            SetText(second, LanguageManager::Get("xp_pop_key"));
            if (Sprite* glow = Child("Glow") ? Child("Glow")->GetComponent<Sprite>() : nullptr) glow->SetAlpha(0.6f);
            break;
        case Item::Energy:
            if (first) first->gameObject().SetActive(false);
            if (GameObject* c = Child("Count")) c->SetActive(false);
            if (item) item->SetSpriteName("energy_bundle_0");
            if (GameObject* b = Child("BarBG")) b->SetActive(false);
            if (GameObject* e = Child("EnergyLabel")) {
                e->SetActive(true);
                SetText(e->GetComponent<Label>(), std::to_string(Tuning::MarketEnergyPerPotion));
            }
            break;
        default:
            Log::Warning("UI_MarketItem: slot " + std::to_string(slot) + " offers " + Enums::ToString(data->Type) +
                         ", which the market does not sell");
            // Leaves before the price and quantity are written, so an unsupported offer keeps the
            // template's blank texts.
            return;
    }
    if (data->Type != Item::Key && hero) {
        const bool zh = LanguageManager::Language() == LanguageManager::Locations::ChineseSimplified;
        const std::string name = Upper(zh ? hero->ZnName : hero->Name);
        SetText(first, name);
        SetText(second, name);
        // The goal for tokens and figurines. Without a hero it stays 0, which UpdateQuantity has
        // to allow for when it divides.
        countTotal = hero->TokenCost();
        if (bar) bar->SetSpriteName("progress_bar_" + Lower(Enums::ToString(hero->TileType)));
        SetColor(first, ColorList::GetFontColor(hero->TileType, 1));
        SetColor(second, ColorList::GetIdleColor(hero->TileType, 1));
        SetText(LabelAt("Title"), Upper(LanguageManager::Get(Enums::ToString(data->Type))));
    }
    // Runs after the switch so that it acts on the picture chosen there and not on the template's
    // placeholder.
    if (item) item->MakePixelPerfect();
    UpdatePrice(false);
    UpdateQuantity(false);
}

// Refreshes the units left, the sold-out state and the price colour, but not the price number,
// which UpdateQuantity writes. After a purchase this runs at once, while the number changes when
// the animation ends.
void UI_MarketItem::UpdatePrice(bool) {
    const MarketItemData* data = Data();
    if (!data) return;
    SetText(LabelAt("Left"), std::to_string(data->ItemsLeft) + " " + LanguageManager::Get("shop_market_left"));
    const bool soldOut = data->ItemsLeft == 0;
    if (GameObject* caption = Child("Button/Face/Caption")) caption->SetActive(!soldOut);
    if (GameObject* sold = Child("SoldOut")) sold->SetActive(soldOut);
    UpdatePriceColor();
}

// Also the handler of the market purchase event: cards of one market draw on the same balance, so
// buying from one can put another out of reach. A balance equal to the cost still counts as
// enough; 500 against 500 is not red.
void UI_MarketItem::UpdatePriceColor() {
    const MarketItemData* data = Data();
    Label* price = LabelAt("Button/Face/Caption");
    if (!data || !price) return;
    const int balance = data->IsDark ? UserProfile::DarkGold() : UserProfile::Gold();
    price->SetColor(balance < data->Cost ? kRed
                                         : (data->IsDark ? ColorList::DarkGoldFontColor() : ColorList::GoldFontColor()));
}

void UI_MarketItem::UpdateQuantity(bool animate) {
    const MarketItemData* data = Data();
    if (!data) return;
    SetText(LabelAt("Count"), std::to_string(count) + "/" + std::to_string(countTotal));
    SetText(LabelAt("Button/Face/Caption"), Grouped(data->Cost));
    GameObject* barObject = Child("BarBG/Bar");
    if (barObject) {
        if (count <= 0) {
            barObject->SetActive(false);
        } else {
            barObject->SetActive(true);
            // A goal of 0 would divide by zero, so any owned amount then shows a full bar.
            const float ratio = countTotal > 0 ? static_cast<float>(count) / static_cast<float>(countTotal) : 1.0f;
            // With a full width of 62, 5 of 20 gives 15.5, cut to 15; 30 of 20 is held at 62; 1 of
            // 100 gives 0.62, cut to 0 and raised to 2 so that a small amount stays visible.
            const int width = std::max(2, static_cast<int>(std::min(ratio * fullbar, fullbar)));
            if (Widget* w = barObject->GetComponent<Widget>()) {
                if (animate) {
                    // The tween outlives this call, so it holds a handle and a copy of the full
                    // width instead of the card; if the widget goes away first, its steps do
                    // nothing.
                    Handle<Widget> h = w->GetHandle<Widget>();
                    const float full = fullbar;
                    Tweens::To([h] { return h ? static_cast<float>(h->Width()) : 0.0f; },
                               [h, full](float v) { SetBarWidth(h.Get(), full, static_cast<int>(v)); },
                               static_cast<float>(width), 0.5f);
                    if (GameObject* c = Child("Count")) Tweens::PunchScale(*c, 0.5f, 0.4f, 10, 1);
                } else {
                    SetBarWidth(w, fullbar, width);
                }
            }
        }
    }
    // A token offer whose hero has the tokens of its next level shows the upgrade arrow.
    if (data->Type == Item::Token && countTotal > 0 && count >= countTotal && !arrowShown_) {
        arrowShown_ = true;
        if (GameObject* arrow = Child("UpgradeArrow")) arrow->SetActive(true);
    }
}

void UI_MarketItem::OnEnable() {
    // The first showing subscribes; a hidden card is not renewed when shown again.
    if (shownOnce_) return;
    shownOnce_ = true;
    Subscribe(true);
    // The button callback keeps a handle and resolves it at each tap, so a tap after the card is
    // gone is ignored.
    Handle<UI_MarketItem> self = GetHandle<UI_MarketItem>();
    RegisterButton(Child("Button"), [self] {
        if (UI_MarketItem* c = self.Get()) c->ButtonClicked();
    }, true);
}

void UI_MarketItem::OnDisable() { Subscribe(false); }

void UI_MarketItem::OnDestroy() { Subscribe(false); }

void UI_MarketItem::Subscribe(bool add) {
    Events* hub = Events::Instance().Get();
    // Makes repeated calls harmless: OnDisable followed by OnDestroy removes the handler once. The
    // hub is given this card's own pointer, so the handler has to be removed before the card dies.
    if (!hub || subscribed_ == add) return;
    if (add) hub->UI_On_MarketPurchased.Add(this, &UI_MarketItem::UpdatePriceColor);
    else hub->UI_On_MarketPurchased.Remove(this, &UI_MarketItem::UpdatePriceColor);
    subscribed_ = add;
}

void UI_MarketItem::ButtonClicked() {
    // Taps are dropped while a purchase is still animating, so a second one cannot start over a
    // running flight.
    if (animating || StateManager::ScreenState() != Enums::ScreenState::Shop) return;
    Tweens::PunchScale(gameObject(), 0.05f, 0.25f, 1, 0.4f);
    const MarketItemData* data = Data();
    if (data && data->ItemsLeft > 0) {
        if (LaunchBuyMarketItem) LaunchBuyMarketItem(*this);
        else Log::Warning("UI_MarketItem: no market screen in the dialog to buy slot " + std::to_string(slot_));
        return;
    }
    // Reached when the offer is sold out or missing: the units-left label flashes red and returns
    // to its own colour. The ease starts slowly, so the red lingers before it fades.
    if (Label* left = LabelAt("Left")) {
        Handle<Label> h = left->GetHandle<Label>();
        const Color back = left->GetColor();
        Tweens::FromTo([h] { return h ? h->GetColor() : Color::White(); },
                       [h](Color c) {
                           if (Label* l = h.Get()) l->SetColor(c);
                       },
                       kRed, back, 0.5f)
            ->SetEase(Ease::InQuad);
        Tweens::PunchScale(left->gameObject(), 0.4f, 0.4f, 4, 0.3f);
    }
}

void UI_MarketItem::BuyItems(int amount, int cost, const MarketItemData* data) {
    if (!data) {
        Log::Warning("BuyItems data invalid!");
        return;
    }
    if (data->IsDark) {
        const int before = UserProfile::DarkGold();
        // The profile books only the offer shown, at its price, within the player's dark gold.
        if (!UserProfile::PurchaseDarkItem(*data, amount, cost)) return;
        UserProfile::SetDarkGold(before - cost);
    } else {
        // The balance is read before booking, and both the report and the stored value derive from
        // it: 1000 gold and a cost of 300 report -300, 1000 and 700, then store 700. `cost` is the
        // total for all units, not a unit price. The dark branch sends no report.
        const int before = UserProfile::Gold();
        if (!UserProfile::PurchaseItem(*data, amount, cost)) return;
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGold(-cost, DataUpEnums::CostPotID::DailyMarket,
                                                                    DataUpEnums::AddPotID::None, before, before - cost);
        UserProfile::SetGold(before - cost);
    }
    // The owned count is read from the profile only in InitItem, so bought units are added here.
    // The new figure appears when the animation calls UpdateQuantity.
    count += amount;
    UpdatePrice(false);
    StartCoroutine(PlayBuyAnimation());
    // Raised after the balance is stored, so that listeners read the new amount.
    if (Events* hub = Events::Instance().Get()) hub->UI_MARKET_PURCHASED();
}

Routine UI_MarketItem::PlayBuyAnimation() {
    animating = true;
    GameObject* item = Child("Item");
    GameObject* target = Child("Count");
    if (item) {
        // A copy of the picture flies to the count and is put away when it arrives.
        GameObject* copy = GameObject::Instantiate(*item, &gameObject()).Get();
        // A name of its own keeps a lookup of "Item" from finding the copy.
        copy->SetName("ItemFlyer");
        if (Sprite* s = copy->GetComponent<Sprite>()) {
            const MarketItemData* data = Data();
            // The base of 160 lifts the copy far above the card's own depths, which Build keeps in
            // single digits.
            s->SetDepth((data ? data->Consumed : 0) + 160);
        }
        flyer_ = copy->GetHandle();
        Tweens::Scale(*copy, 2.0f, 0.2f)->SetEase(Ease::OutBack);
        if (target) Tweens::MoveLocal(*copy, target->transform().LocalPosition(), 0.7f)->SetEase(Ease::InBack);
        FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::SpecialPlin, item->transform().Position());
    }
    co_await Wait::Seconds(0.3f);
    // The shrink starts at 0.3 s and lasts 0.4 s, so it ends at 0.7 s together with the move. The
    // handle is checked again after each wait because the copy may be gone by then.
    if (GameObject* copy = flyer_.Get()) Tweens::Scale(*copy, 0.25f, 0.4f)->SetEase(Ease::InQuint);
    co_await Wait::Seconds(0.4f);
    if (GameObject* copy = flyer_.Get()) Destroy(copy);
    flyer_ = Handle<GameObject>();
    if (target) FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::Poof, target->transform().Position());
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(AudioConfig::ClickClassic);
    // The count, bar and price change as the copy lands. Taps are accepted again right after,
    // while the bar is still growing for another 0.5 s.
    UpdateQuantity(true);
    animating = false;
}

}  // namespace qm
