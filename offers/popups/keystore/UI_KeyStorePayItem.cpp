/*
 * Draws one key store card and turns a tap on it into a purchase or advert request. Init maps a
 * tab position to a pack id, then Setup draws title, price, tint and badge, and InitData fills the
 * two reward slots from the pack table. Build makes a card once and Init may fill it again for
 * other packs, so a fill has to hide or overwrite what the last pack left. ReflashUI can also run
 * alone, to follow a change in the pack's state. No reward is granted here: the taps only pass the
 * pack id to the open store popup.
 */
#include "offers/popups/keystore/UI_KeyStorePayItem.h"

#include <algorithm>
#include <cctype>

#include "data/EnemyDB.h"
#include "data/Enums.h"
#include "data/HeroDB.h"
#include "offers/catalogue/packs/Quillmoor_KeyStorePayDB.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "offers/popups/keystore/UI_KeyStorePayPopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {

using IT = Enums::ItemType;
using Pro = Enums::MatchDBItemPro;

constexpr const char* kOffersAtlas = "OffersAtlas";
constexpr const char* kCollection = "CollectionFXAtlas";
constexpr const char* kResults = "ResultsAtlas";
// The scale of a reward slot's icon holder: the pictures at their own size, times the kinds'
// factors (1 to 1.6), would not fit two to a card.
constexpr float kIconHolderScale = 0.65f;

void SetTexts(const UI_KeyStorePayItem::Labels& set, const std::string& text) {
    for (const Handle<Label>& h : set)
        if (Label* l = h.Get()) l->SetText(text);
}

void Show(const Handle<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

std::string Upper(std::string s) {
    // toupper is undefined for negative values, and bytes of non-ASCII text are negative where
    // char is signed, hence the unsigned char parameter.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The gradient of the title's first and second labels by tab.
struct Gradient {
    const char *top1, *bottom1, *top2, *bottom2;
};
// Tabs 1 to 3 have their own colours. Another tab gets white at both ends of both labels, so no
// gradient shows.
Gradient TitleGradient(int tab) {
    switch (tab) {
        case 1: return {"#FFFFFF", "#088EFF", "#FFFFFF", "#3E3E93"};
        case 2: return {"#EEE3FF", "#8F67DE", "#FFFFFF", "#4B3178"};
        case 3: return {"#F0CDC7", "#E95739", "#FFFFFF", "#6F1B17"};
        default: return {"#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF"};
    }
}

// Takes either letter case; -1 marks a character that is no hexadecimal digit, and both text
// parsers stop on it.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Ends an intro that is still waiting, so that it does not go on with a card being destroyed.
void UI_KeyStorePayItem::OnDestroy() { StopCoroutine(cor); }

// Pack ids run on from tab to tab, day first, then week, then month. With 6 day packs and 5 week
// packs, week position 2 is pack 8 and month position 2 is pack 13. Position counts from 1, and id
// 0 stands for no tab.
int UI_KeyStorePayItem::RealGetIndex(int position, int panelIdx) {
    if (panelIdx <= 0) return 0;
    if (panelIdx == 1) return position;
    if (panelIdx == 2) return position + Quillmoor_KeyStorePayDB::GetCurrentGiftNum(1);
    return position + Quillmoor_KeyStorePayDB::GetCurrentGiftNum(1) + Quillmoor_KeyStorePayDB::GetCurrentGiftNum(2);
}

// The three fields come first because Setup and InitData read the pack only through them. _ItemIdx
// is the position in the tab, not the grid cell: when packs are left out, the two differ.
void UI_KeyStorePayItem::Init(int position, int panelIdx) {
    _mainType = panelIdx;
    _giftID = RealGetIndex(position, panelIdx);
    _ItemIdx = position;
    Setup();
    // A reused card may show another of its four icons from the last pack. All are made invisible
    // here and FillSlot brings back one per slot, so this has to run before InitData.
    for (Slot& s : slots)
        for (const Handle<Sprite>* icon : {&s.icon, &s.otherIcon, &s.randomIcon, &s.spiritRainIcon})
            if (Sprite* sp = icon->Get()) sp->SetAlpha(0);
    InitData();
}

void UI_KeyStorePayItem::Setup() {
    Widget* f = fader.Get();
    if (f) {
        // A refill can come while the last intro is still fading the card in. Killing the tweens
        // and stopping the coroutine below keeps the card at alpha 0 until the new intro starts.
        f->SetAlpha(0);
        Tweens::Kill(&f->gameObject());
    }
    StopCoroutine(cor);
    const std::string product = Quillmoor_KeyStorePayDB::GetPayNameTextId(_giftID);
    const float price = OfferPopupFrame::Price(product);
    // Day and week packs above 300 are held back until the player has paid at least 98 in total.
    // At 50 paid, a pack of 328 is hidden on tabs 1 and 2 but shown on tab 3; one of exactly 300
    // is shown everywhere. The popup applies the same test before it gives out a grid cell, so a
    // change in only one of the two places would leave a hole in the grid or let the pack through.
    if (price > 300 && UserProfile::TotalPay() < 98 && (_mainType == 1 || _mainType == 2)) {
        gameObject().SetActive(false);
        return;
    }
    // The pay switch does not change this label.
    SetTexts(moneyLabels, Quillmoor_PayConfig::GetShowPriceByPayName(OfferPopupFrame::ListedName(product)));

    if (!headLabels.empty())
        if (GameObject* head = headLabels.front().Get()) {
            head->SetActive(true);
            const std::string title =
                LanguageManager::Get("KeyStorePayGift" + std::to_string(Quillmoor_KeyStorePayDB::GetNameTextId(_giftID)));
            // The title is layered: the label on the head object itself and those on its first two
            // children, found by child order. All of them get the text, but only the first two get
            // a gradient.
            std::vector<Label*> three;
            if (Label* l = head->GetComponent<Label>()) three.push_back(l);
            for (int c = 0; c < 2 && c < head->ChildCount(); ++c)
                if (Label* l = head->Child(c)->GetComponent<Label>()) three.push_back(l);
            for (Label* l : three) l->SetText(title);
            const Gradient g = TitleGradient(_mainType);
            if (three.size() > 0) {
                three[0]->SetApplyGradient(true);
                three[0]->SetGradientTop(ParseHtmlString(g.top1));
                three[0]->SetGradientBottom(ParseHtmlString(g.bottom1));
            }
            if (three.size() > 1) {
                three[1]->SetApplyGradient(true);
                three[1]->SetGradientTop(ParseHtmlString(g.top2));
                three[1]->SetGradientBottom(ParseHtmlString(g.bottom2));
            }
        }

    const bool dark = StateManager::DarkMode();
    if (Sprite* m = mainBg.Get()) {
        m->SetSpriteName(dark ? "StoneBGframeDark" : "StoneBGframeButton");
        m->SetHeight(dark ? 215 : 205);
    }
    if (Sprite* b = bg.Get()) b->SetSpriteName(dark ? "StoneBGframeDark" : "StoneBGframe");

    // Positions 1 to 3 share tint 0, and from 4 on the tint is the position minus one, so position
    // 5 takes bgColors[4]. A position beyond the number of title objects keeps the colour the
    // background already has.
    const int p = _ItemIdx;
    if (Sprite* b = bg.Get(); b && p >= 1 && p <= static_cast<int>(headLabels.size()) && !bgColors.empty()) {
        const std::size_t colour = p <= 3 ? 0 : static_cast<std::size_t>(p - 1);
        if (colour < bgColors.size()) b->SetColor(bgColors[colour]);
    }

    const int discount = Quillmoor_KeyStorePayDB::GetDiscount(_giftID);
    const std::string badge = std::to_string(discount) + "%";
    Show(rightSign, p == 4);
    // Picks one of four badges by position, or none at -1. Positions 1 and 2 show badge 0 only for
    // a discount above 100: at 100 they have none, at 150 it reads "150%". Position 3 takes badge
    // 1, positions 4 and 5 badge 2, later ones badge 3, whatever the discount.
    int shown = -1;
    if (p == 1 || p == 2) shown = discount > 100 ? 0 : -1;
    else if (p == 3) shown = 1;
    else if (p == 4 || p == 5) shown = 2;
    else if (p >= 6) shown = 3;
    // Goes through all four, not just the chosen one, because the last pack may have left a
    // different badge on.
    for (int i = 0; i < 4; ++i) Show(valueGameObjects[static_cast<std::size_t>(i)], i == shown);
    if (shown == 0) {
        if (!valueLabels[0].empty())
            if (Label* l = valueLabels[0].front().Get()) l->SetText(badge);
    } else if (shown > 0) {
        SetTexts(valueLabels[static_cast<std::size_t>(shown)], badge);
    }

    // The buttons are settled while the card is still transparent, so the fade brings it in with
    // the right one.
    ReflashUI();
    cor = StartCoroutine(Intro());
}

Routine UI_KeyStorePayItem::Intro() {
    // Cards appear one after another: position 1 after 0.1 seconds, position 6 after 0.6. The wait
    // goes by tab position, so a pack left out of the grid still leaves its pause.
    co_await Wait::Seconds(static_cast<float>(_ItemIdx) * 0.1f);
    if (Widget* f = fader.Get()) {
        f->SetAlpha(0);
        Tweens::PunchScale(f->gameObject(), 0.12f, 0.3f, 10, 1);
        WidgetTweens::Alpha(*f, 1, 0.2f);
    }
    co_await Wait::NextFrame();
    // The handlers hold a handle instead of this, so a tap that arrives after the card is
    // destroyed finds null and does nothing.
    Handle<UI_KeyStorePayItem> self = GetHandle<UI_KeyStorePayItem>();
    PopupHelper::RegisterButton(buyButton.Get(), [self] {
        if (auto* c = self.Get()) c->OnClick();
    }, true);
    PopupHelper::RegisterButton(videoButton.Get(), [self] {
        if (auto* c = self.Get()) c->OnClickVideo();
    }, true);
}

// At most one of the three is on, as they share one place on the card. State 1 or more shows the
// sold-out mark; otherwise a price above 0 shows the price button and a price of exactly 0 the
// advert button. A negative price shows neither button.
void UI_KeyStorePayItem::ReflashUI() {
    const int state = Quillmoor_KeyStorePayDB::GetSimpleStateKeyStore(_giftID);
    const float price = OfferPopupFrame::Price(Quillmoor_KeyStorePayDB::GetPayNameTextId(_giftID));
    const bool taken = state >= 1;
    Show(saleOut, taken);
    Show(buyButton, !taken && price > 0);
    Show(videoButton, !taken && price == 0);
}

// The kind picks the icon slot and the caption, while for coins and keys the art goes by isDark
// and not by the kind: DarkGold with flag 0 draws the light coin. What bindID means depends on the
// kind: a hero for tokens and figurines, an enemy for bubbles, an enum value for Evo and
// SpriterRain. For tokens and figurines a negative one means a random hero.
UI_KeyStorePayItem::Drawn UI_KeyStorePayItem::DrawReward(int kind, int isDark, int bindID) {
    Drawn d;
    const bool dark = isDark != 0;
    switch (static_cast<IT>(kind)) {
        case IT::Token:
            if (bindID < 0) return {Icon::Random, kOffersAtlas, "token_random", LanguageManager::Get("randomToken")};
            if (auto hero = HeroDB::GetData(bindID)) return {Icon::Plain, kCollection, "token_" + hero->Prefix, LanguageManager::Get("Tokens")};
            return {Icon::Plain, kCollection, "", LanguageManager::Get("Tokens")};
        case IT::Gold:
        case IT::DarkGold:
            return {Icon::Plain, kCollection, dark ? "CoinIconUI3_1.5x_dark" : "CoinIconUI3_1.5x",
                    LanguageManager::Get(dark ? "chest_gold_dark" : "chest_gold")};
        case IT::Gems: return {Icon::Plain, kCollection, "icon_gems", LanguageManager::Get("Gems")};
        case IT::Bubble: {
            auto enemy = EnemyDB::GetEnemyData(static_cast<Enums::EnemyType>(bindID));
            return {Icon::Plain, kCollection, enemy ? enemy->Prefix + "_bubble" : "", LanguageManager::Get("Bubble")};
        }
        case IT::Spice:
        case IT::Material:
            return {Icon::Random, kOffersAtlas, "ingredient_random", LanguageManager::Get(dark ? "Materials" : "Spices")};
        case IT::Figurine: {
            if (bindID < 0) return {Icon::Random, kOffersAtlas, "fig_random", LanguageManager::Get("randomFig")};
            auto hero = HeroDB::GetData(bindID);
            // The figurine's sprite and caption both come from the hero, so an unknown hero gives
            // Icon::None. A token in the same case still has its general caption and only loses
            // the sprite.
            if (!hero) return d;
            const bool chinese = LanguageManager::Language() == LanguageManager::Locations::ChineseSimplified;
            return {Icon::Plain, kCollection, "fig_" + hero->Prefix, Upper(chinese ? hero->ZnName : hero->Name)};
        }
        case IT::Key:
        case IT::DarkKey:
            return {Icon::Plain, kResults, dark ? "key_00_bold_dark" : "key_00_bold",
                    LanguageManager::Get(Enums::ToString(static_cast<IT>(kind)))};
        case IT::GemKey:
        case IT::DarkGemKey:
            // Gives "key_01_bold" or "key_01_bold_dark"; the super key below differs only in the
            // digit 2.
            return {Icon::Random, kResults, std::string("key_0") + "1" + (dark ? "_bold_dark" : "_bold"),
                    LanguageManager::Get(Enums::ToString(static_cast<IT>(kind)))};
        case IT::SuperGemKey:
        case IT::DarkSuperGemKey:
            return {Icon::Random, kResults, std::string("key_0") + "2" + (dark ? "_bold_dark" : "_bold"),
                    LanguageManager::Get(Enums::ToString(static_cast<IT>(kind)))};
        case IT::Energy: return {Icon::Plain, kCollection, "icon_energy", LanguageManager::Get("gift_pop_stamina")};
        case IT::ArenaCoins: return {Icon::Plain, kCollection, "skull_coin", LanguageManager::Get("arena_coins")};
        case IT::Evo: return {Icon::Other, kResults, Enums::ToString(static_cast<Enums::Evos>(bindID)), "EVO"};
        case IT::SpriterRain:
            return {Icon::SpiritRain, kResults, Enums::ToString(static_cast<Enums::LevelDrop>(bindID)),
                    LanguageManager::Get("SpriterRain")};
        default: return d;
    }
}

void UI_KeyStorePayItem::FillSlot(Slot& slot, int row) {
    // The values come back in the order asked for, so f[0] is the id, used as the item kind, f[1]
    // the amount, f[2] the side flag and f[3] the bound item. A change to this list has to be
    // carried into the indices below.
    const std::vector<int> f = Quillmoor_KeyStorePayDB::GetSimpleKeyStoreItemInfromatinoByName(
        _giftID, row, {Pro::id, Pro::num, Pro::isDark, Pro::bindID}, Quillmoor_KeyStorePayDB::GetIsDark());
    const Drawn d = DrawReward(f[0], f[2], f[3]);
    if (d.icon == Icon::None) return;
    SetTexts(slot.rewards, "x" + std::to_string(f[1]));
    SetTexts(slot.infos, d.caption);
    Sprite* icon = nullptr;
    switch (d.icon) {
        case Icon::Plain: icon = slot.icon.Get(); break;
        case Icon::Other: icon = slot.otherIcon.Get(); break;
        case Icon::Random: icon = slot.randomIcon.Get(); break;
        case Icon::SpiritRain: icon = slot.spiritRainIcon.Get(); break;
        case Icon::None: break;
    }
    if (!icon) return;
    icon->SetAtlas(d.atlas);
    icon->SetSpriteName(d.sprite);
    // Undoes the hiding done in Init for this one icon; the other three of the slot stay
    // invisible.
    icon->SetAlpha(1);
}

void UI_KeyStorePayItem::InitData() {
    // The slots are filled first, since the sizing below has to measure the sprites just set and
    // not those of the last pack.
    FillSlot(slots[0], 0);
    FillSlot(slots[1], 1);
    for (Slot& s : slots) {
        const std::pair<const Handle<Sprite>*, float> scaled[] = {
            {&s.randomIcon, 1.4f}, {&s.otherIcon, 1.6f}, {&s.icon, 1.4f}, {&s.spiritRainIcon, 1.0f}};
        // Sized to their pictures, then scaled by the kind's factor (the slot's holder brings
        // the pictures to the card's size).
        for (const auto& [h, factor] : scaled) {
            // With the holder's 0.65, a random or plain icon ends at 1.4 x 0.65 = 0.91 of its
            // picture's size, another icon at 1.04 and a spirit rain icon at 0.65. The scale is
            // set, not multiplied, so filling a card again does not make its icons grow.
            Sprite* sp = h->Get();
            if (!sp) continue;
            sp->MakePixelPerfect();
            sp->gameObject().transform().SetLocalScale({factor, factor, 1});
        }
    }
}

// Without an open store the tap is dropped. The popup decides whether it is taken, as it ignores
// taps while another one is being handled.
void UI_KeyStorePayItem::OnClick() {
    if (UI_KeyStorePayPopup* store = UI_KeyStorePayPopup::Instance().Get()) store->buyGift(_giftID);
}

void UI_KeyStorePayItem::OnClickVideo() {
    if (UI_KeyStorePayPopup* store = UI_KeyStorePayPopup::Instance().Get()) store->OpenADClicked(_giftID);
}

Color UI_KeyStorePayItem::ParseHtmlString(const std::string& text) {
    // Needs exactly "#" and six digits. "#E95739" gives 233, 87 and 57, each divided by 255; one
    // bad digit makes the whole colour white.
    if (text.size() != 7 || text[0] != '#') return Color::White();
    int v[6];
    for (int i = 0; i < 6; ++i)
        if ((v[i] = HexDigit(text[static_cast<std::size_t>(i) + 1])) < 0) return Color::White();
    return {static_cast<float>(v[0] * 16 + v[1]) / 255.0f, static_cast<float>(v[2] * 16 + v[3]) / 255.0f,
            static_cast<float>(v[4] * 16 + v[5]) / 255.0f, 1};
}

Color UI_KeyStorePayItem::StringToColor(const std::string& text) {
    // Takes digits without a leading "#" and stops at the first character that is not one.
    // "FF8000" becomes 0xFF8000, an orange of 255, 128, 0; the shorter "FF" becomes 0x0000FF,
    // which is blue.
    if (text.empty()) return {0, 0, 0, 0};
    int rgb = 0;
    for (char c : text) {
        const int d = HexDigit(c);
        if (d < 0) break;
        rgb = (rgb << 4) | d;
    }
    return IntToColor(rgb);
}

Color UI_KeyStorePayItem::IntToColor(int rgb) {
    // Bits above the lowest 24 are masked off, so an alpha byte in front of the colour has no
    // effect.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1};
}

}  // namespace qm

namespace qm {

namespace {

Sprite* OfferSprite(GameObject& parent, const std::string& name, const std::string& atlas, const std::string& sprite,
                    Vec3 pos, int w, int h, int depth, Color color = Color::White()) {
    // AddSpriteChild is given no atlas, so the atlas is set afterwards and the sprite name once
    // more after it.
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, sprite, pos, w, h, depth, color);
    s->SetAtlas(atlas);
    s->SetSpriteName(sprite);
    PopupLayout::HideArtName(*s);
    return s;
}

Handle<Label> CardLabel(GameObject& parent, const std::string& name, int size, Vec3 pos, int width, int depth,
                        Color color = Color::White()) {
    // Starts empty; Setup, FillSlot or the builder writes the text later.
    Label* l = PopupLayout::AddLabel(parent, name, "", size, pos, width, depth, color);
    l->SetEffect(Label::Effect::Outline);
    l->SetEffectColor({0.17f, 0.1f, 0.2f, 1});
    return l->GetHandle<Label>();
}

}  // namespace

UI_KeyStorePayItem* UI_KeyStorePayItem::Build(GameObject& parent) {
    // Base depth of the card. Backgrounds lie at d and d + 1, icons at d + 3, reward texts at d +
    // 4, the title at d + 6 to d + 8, badges at d + 9 and d + 10, and buttons and the sold-out
    // mark from d + 11, so a new part needs a depth between its neighbours.
    constexpr int d = 160;
    GameObject* root = GameObject::Create("KeyStoreItem", &parent).Get();
    Widget* face = root->AddComponent<Widget>();
    face->SetDimensions(110, 205);
    auto* card = root->AddComponent<UI_KeyStorePayItem>();
    // A drag on a card moves the grid it lies in.
    if (ScrollView* view = parent.GetComponentInParent<ScrollView>()) {
        // The view is looked up only now, from the parent, so the grid must already lie in its
        // scroll view when a card is built. Without a view the card gets neither collider nor
        // drag.
        root->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
        root->AddComponent<DragScrollView>()->SetTarget(view);
    }
    card->fader = face->GetHandle<Widget>();
    card->mainBg = OfferSprite(*root, "MainBg", "OffersAtlas", "StoneBGframeButton", {0, 0, 0}, 110, 205, d)
                       ->GetHandle<Sprite>();
    card->mainBg.Get()->SetType(Sprite::Type::Sliced);
    card->bg = OfferSprite(*root, "Bg", "OffersAtlas", "StoneBGframe", {0, 8, 0}, 100, 150, d + 1)->GetHandle<Sprite>();
    card->bg.Get()->SetType(Sprite::Type::Sliced);
    // Indexed by Setup: positions 1 to 3 read entry 0, and entries 3, 4 and 5 tint positions 4, 5
    // and 6.
    card->bgColors = {Color::White(), Color::White(), Color::White(), {1, 0.92f, 0.75f, 1}, {0.9f, 0.95f, 1, 1},
                      {1, 0.85f, 0.85f, 1}};
    // Six title objects, one per tint; the first carries the title, over its two child layers.
    for (int i = 1; i <= 6; ++i) {
        Handle<Label> head = CardLabel(*root, "Head" + std::to_string(i), 16, {0, 86, 0}, 104, d + 6);
        GameObject& o = head.Get()->gameObject();
        // The order of these two children matters, because Setup finds them by index: the first
        // takes the second gradient, and the other gets the text but stays transparent.
        CardLabel(o, "Face", 16, {0, 0, 0}, 104, d + 7);
        CardLabel(o, "Shine", 16, {0, 0, 0}, 104, d + 8).Get()->SetAlpha(0);
        o.SetActive(false);
        // Setup switches on only the first of these objects, yet their number also limits which
        // positions are tinted, so dropping the idle ones would change the backgrounds.
        card->headLabels.push_back(o.GetHandle());
    }
    for (int b = 0; b < 4; ++b) {
        Sprite* badge = OfferSprite(*root, "Badge" + std::to_string(b + 1), "OffersAtlas",
                                    "KeyStoreBadge" + std::to_string(b + 1), {-34, 62, 0}, 50, 30, d + 9);
        card->valueGameObjects[static_cast<std::size_t>(b)] = badge->gameObject().GetHandle();
        card->valueLabels[static_cast<std::size_t>(b)] = {CardLabel(badge->gameObject(), "Value", 15, {-3, 0, 0}, 44, d + 10)};
        badge->gameObject().SetActive(false);
    }
    card->rightSign = OfferSprite(*root, "RightSign", "OffersAtlas", "KeyStoreCorner", {44, 92, 0}, 24, 24, d + 9)
                          ->gameObject()
                          .GetHandle();
    for (int s = 0; s < 2; ++s) {
        const float y = s == 0 ? 38.0f : -18.0f;
        GameObject* slotRoot = GameObject::Create("Reward" + std::to_string(s + 1), root).Get();
        slotRoot->transform().SetLocalPosition({0, y, 0});
        Slot& slot = card->slots[static_cast<std::size_t>(s)];
        // The four icons lie on the same spot at the same depth, which works because a slot shows
        // only one at a time.
        GameObject* icons = GameObject::Create("Icons", slotRoot).Get();
        icons->transform().SetLocalPosition({-26, 0, 0});
        icons->transform().SetLocalScale({kIconHolderScale, kIconHolderScale, 1});
        slot.icon = OfferSprite(*icons, "Icon", "CollectionFXAtlas", "", {0, 0, 0}, 40, 40, d + 3)->GetHandle<Sprite>();
        slot.otherIcon = OfferSprite(*icons, "OtherIcon", "ResultsAtlas", "", {0, 0, 0}, 40, 40, d + 3)->GetHandle<Sprite>();
        slot.randomIcon = OfferSprite(*icons, "RandomIcon", "OffersAtlas", "", {0, 0, 0}, 40, 40, d + 3)->GetHandle<Sprite>();
        slot.spiritRainIcon =
            OfferSprite(*icons, "SpiritRainIcon", "ResultsAtlas", "", {0, 0, 0}, 40, 40, d + 3)->GetHandle<Sprite>();
        slot.rewards = {CardLabel(*slotRoot, "Amount", 18, {22, 8, 0}, 60, d + 4)};
        slot.infos = {CardLabel(*slotRoot, "Caption", 12, {22, -12, 0}, 62, d + 4, {1, 0.95f, 0.8f, 1})};
    }
    GameObject* buy = PopupLayout::AddButton(*root, "BuyButton", "", {0, -74, 0}, 100, 44, "green", d + 11);
    // Setup writes the price into this caption. If the path is not found, moneyLabels stays empty
    // and no price is written.
    if (GameObject* caption = buy->FindChild("Face/Caption"))
        if (Label* l = caption->GetComponent<Label>()) {
            l->SetFontSize(22);
            card->moneyLabels = {l->GetHandle<Label>()};
        }
    card->buyButton = buy->GetHandle();
    GameObject* video = PopupLayout::AddButton(*root, "VideoButton", LanguageManager::Get("KeyStoreFree"), {0, -74, 0}, 100,
                                               44, "bluewide", d + 11);
    if (GameObject* caption = video->FindChild("Face/Caption"))
        if (Label* l = caption->GetComponent<Label>()) l->SetFontSize(22);
    card->videoButton = video->GetHandle();
    // Lies where the two buttons are and starts hidden, until ReflashUI finds the pack taken.
    Sprite* sold = OfferSprite(*root, "SaleOut", "OffersAtlas", "KeyStoreSoldOut", {0, -74, 0}, 100, 40, d + 11);
    CardLabel(sold->gameObject(), "Caption", 18, {0, 0, 0}, 92, d + 12).Get()->SetText(LanguageManager::Get("KeyStoreSoldOut"));
    card->saleOut = sold->gameObject().GetHandle();
    sold->gameObject().SetActive(false);
    return card;
}

}  // namespace qm
