/*
 * Draws the rewards of an offer and builds the window they stand in. BuildWindow and BuildTile
 * create the objects and return handles to them; DrawReward turns a reward row into an atlas,
 * sprite and caption, which DrawHeadline puts on the large reward and FillTile on a small tile.
 * The two hide icons differently: headline slots are switched inactive, tile slots are made
 * transparent.
 */
#include "offers/popups/frame/OfferRewardArt.h"

#include <cctype>

#include "offers/popups/frame/OfferArt.h"
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "platform/core/Log.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {

using IT = Enums::ItemType;
using Labels = OfferRewardArt::Labels;

void SetTexts(const Labels& labels, const std::string& text) {
    for (const Handle<Label>& h : labels)
        if (Label* l = h.Get()) l->SetText(text);
}

void ShowAll(const Labels& labels, bool on) {
    for (const Handle<Label>& h : labels)
        if (Label* l = h.Get()) l->gameObject().SetActive(on);
}

void ShowSprite(const Handle<Sprite>& h, bool on) {
    if (Sprite* s = h.Get()) s->gameObject().SetActive(on);
}

// Sizes the sprite from its picture, so call it after the sprite name is set. The scale replaces
// the previous one, so repeated calls do not add up.
void PixelPerfect(const Handle<Sprite>& h, float scale) {
    if (Sprite* s = h.Get()) {
        s->MakePixelPerfect();
        s->gameObject().transform().SetLocalScale({scale, scale, 1});
    }
}

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes of a non-ASCII name can be where char is signed.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}



// Starts inactive; DrawHeadline switches on the one slot that a reward uses.
Handle<Sprite> Slot(GameObject& art, const char* name) {
    Sprite* s = PopupLayout::AddSpriteChild(art, name, "", {0, 0, 0}, 80, 80, 146);
    PopupLayout::HideArtName(*s);
    s->gameObject().SetActive(false);
    return s->GetHandle<Sprite>();
}

// Returns null when the button has no caption label, so a caller that uses the result has to check
// it.
Label* Caption(GameObject& button, int size) {
    GameObject* cap = button.FindChild("Face/Caption");
    Label* l = cap ? cap->GetComponent<Label>() : nullptr;
    if (l) l->SetFontSize(size);
    return l;
}

}  // namespace

// n counts the reward rows including the headline, which leaves n - 1 tiles. With a step of 60,
// four rows give -100, 0 and 100, three give -60 and 60, and two give 0. For other counts or an
// index out of range it returns false and leaves x untouched.
bool OfferRewardArt::TileX(int i, int n, float step, float& x) {
    if (i < 0 || i >= n - 1) return false;
    switch (n) {
        case 4: x = i == 0 ? -40 - step : (i == 1 ? 0 : step + 40); return true;
        case 3: x = i == 0 ? -step : step; return true;
        case 2: x = 0; return true;
        default: return false;
    }
}

// The kinds listed first get an empty Drawn. Evo keeps the shared drawing but takes its caption
// from the evo that bindID names; other kinds pass through unchanged.
OfferRewardArt::Drawn OfferRewardArt::DrawReward(int kind, int isDark, int bindID) {
    switch (static_cast<IT>(kind)) {
        case IT::SpriterRain:
        case IT::XP:
        case IT::ArenaChest:
        case IT::Bundle:
        case IT::None:
        case IT::RMB: return {};
        case IT::Evo: {
            Drawn d = UI_KeyStorePayItem::DrawReward(kind, isDark, bindID);
            d.caption = Enums::GetEvoName(static_cast<Enums::Evos>(bindID));
            return d;
        }
        default: return UI_KeyStorePayItem::DrawReward(kind, isDark, bindID);
    }
}

// Three cases follow: a reward that is no figurine, drawn from `drawn`; a random figurine, marked
// by a negative bindID; and a named hero, looked up in HeroDB. The two figurine cases do not read
// `drawn`.
void OfferRewardArt::DrawHeadline(Headline& big, int kind, int num, int bindID, const Drawn& drawn, HeroStyle style,
                                  const std::string& who) {
    const std::string amount = "x" + std::to_string(num);
    // Takes away what belongs to a named hero alone: name, class line, amount and star bar. Every
    // path but the fully drawn hero calls it.
    auto hideFigure = [&big] {
        ShowAll(big.bigRewardNumLabels, false);
        ShowAll(big.figNameLabels, false);
        ShowAll(big.figInfoLabels, false);
        ShowSprite(big.bigRewardStarBg, false);
        ShowSprite(big.bigRewardStar, false);
    };
    // The headline can be drawn again for another pack, so icons left from the previous drawing go
    // first.
    for (const Handle<Sprite>* h : {&big.bigIconSprite, &big.bigOtherIconSprite, &big.bigRandomIconSprite})
        ShowSprite(*h, false);
    if (static_cast<IT>(kind) != IT::Figurine) {
        hideFigure();
        // A reward without an icon gets neither picture nor texts.
        if (drawn.icon != Icon::None) {
            const Handle<Sprite>& slot = drawn.icon == Icon::Other    ? big.bigOtherIconSprite
                                         : drawn.icon == Icon::Random ? big.bigRandomIconSprite
                                                                      : big.bigIconSprite;
            if (Sprite* s = slot.Get()) {
                s->SetAtlas(drawn.atlas);
                s->SetSpriteName(drawn.sprite);
                s->gameObject().SetActive(true);
            }
            SetTexts(big.otherNumLabels, amount);
            SetTexts(big.otherInfoLabels, drawn.caption);
        }
        // Comes after the sprite names are set, since the size is taken from the picture. All
        // three slots are scaled, whichever one is showing.
        PixelPerfect(big.bigRandomIconSprite, 0.9f);
        PixelPerfect(big.bigOtherIconSprite, 1.2f);
        PixelPerfect(big.bigIconSprite, 1.2f);
        return;
    }
    if (bindID < 0) {
        hideFigure();
        if (Sprite* s = big.bigRandomIconSprite.Get()) {
            s->SetAtlas("OffersAtlas");
            s->SetSpriteName("fig_random");
            s->gameObject().SetActive(true);
        }
        SetTexts(big.otherInfoLabels, LanguageManager::Get("randomFig"));
        SetTexts(big.otherNumLabels, amount);
        PixelPerfect(big.bigRandomIconSprite, 0.9f);
        return;
    }
    std::shared_ptr<HeroData> hero = HeroDB::GetData(bindID);
    // An unknown hero leaves the headline without icon or figure texts; the log line names the
    // popup through `who`.
    if (!hero) {
        Log::Warning(who + ": the large reward names no hero " + std::to_string(bindID) + "; it is not drawn");
        hideFigure();
        return;
    }
    if (Sprite* s = big.bigIconSprite.Get()) {
        s->SetAtlas("CollectionFXAtlas");
        s->SetSpriteName("fig_" + hero->Prefix);
        s->gameObject().SetActive(true);
    }
    // The general texts stand almost where the hero's name and class line go in the window, so
    // they must be off before those are shown.
    ShowAll(big.otherInfoLabels, false);
    ShowAll(big.otherNumLabels, false);
    // This style stops at the hero's picture: no name, class, amount or stars.
    if (style == HeroStyle::PictureOnly) {
        hideFigure();
        PixelPerfect(big.bigIconSprite, 1.2f);
        return;
    }
    const bool chinese = LanguageManager::Language() == LanguageManager::Locations::ChineseSimplified;
    SetTexts(big.figNameLabels, Upper(chinese ? hero->ZnName : hero->Name));
    SetTexts(big.bigRewardNumLabels, amount);
    SetTexts(big.figInfoLabels, LanguageManager::Get("superLabel") + LanguageManager::Get(Enums::ToString(hero->Class)) +
                                    LanguageManager::Get("suwarriorLabel"));
    // The first label of a set gets the font colour of the hero's tile type and the second the
    // idle colour. A set may hold one label, as in BuildWindow, or none, hence the size checks.
    for (const Labels* set : {&big.figNameLabels, &big.figInfoLabels, &big.bigRewardNumLabels}) {
        if (!set->empty())
            if (Label* l = (*set)[0].Get()) l->SetColor(ColorList::GetFontColor(hero->TileType, 1));
        if (set->size() > 1)
            if (Label* l = (*set)[1].Get()) l->SetColor(ColorList::GetIdleColor(hero->TileType, 1));
    }
    // Both bars are measured in stars. With a starWidth of 36, a maximum of 5 and a start of 2,
    // the background is 180 wide and the filled bar 72, placed at x -90. That is the background's
    // left edge, which works because BuildWindow gives the filled bar a left pivot.
    if (Sprite* bg = big.bigRewardStarBg.Get()) {
        bg->SetDimensions(hero->StarMax * big.starWidth, bg->Height());
        if (Sprite* star = big.bigRewardStar.Get()) {
            star->SetDimensions(hero->StarStart * big.starWidth, star->Height());
            const Vec3 p = star->gameObject().transform().LocalPosition();
            star->gameObject().transform().SetLocalPosition({static_cast<float>(-(bg->Width() / 2)), p.y, 0});
        }
    }
    PixelPerfect(big.bigIconSprite, 1.2f);
}

// Expects a tile whose slots are still transparent, as BuildTile leaves them: it raises the slot
// it needs and clears only the plain icon, never the other two. With Icon::None the amount is not
// written either.
void OfferRewardArt::FillTile(const Handle<Sprite>& icon, const Handle<Sprite>& otherIcon,
                              const Handle<Sprite>& randomIcon, const Labels& amount, const Drawn& drawn, int num) {
    if (drawn.icon != Icon::None) {
        Sprite* slot = drawn.icon == Icon::Other    ? otherIcon.Get()
                       : drawn.icon == Icon::Random ? randomIcon.Get()
                                                    : icon.Get();
        if (slot) {
            slot->SetAtlas(drawn.atlas);
            slot->SetSpriteName(drawn.sprite);
            slot->SetAlpha(1);
        }
        if (drawn.icon == Icon::Other || drawn.icon == Icon::Random)
            if (Sprite* plain = icon.Get()) plain->SetAlpha(0);
        SetTexts(amount, "x" + std::to_string(num));
    }
    // Runs for all three slots even when no icon was set. In the window's row the tile's 0.5 and
    // the row's 2 cancel out, so a plain icon ends at 1.3 times its own size.
    const std::pair<const Handle<Sprite>*, float> scaled[] = {{&randomIcon, 1.4f}, {&otherIcon, 1.5f}, {&icon, 1.3f}};
    for (const auto& [h, scale] : scaled)
        if (Sprite* s = h->Get()) {
            s->MakePixelPerfect();
            s->gameObject().transform().SetLocalScale({scale, scale, 1});
        }
}

// The caller gets handles to the parts, ready for FillTile, and places the root itself;
// OfferPackPopup::MakeTiles does this with TileX.
OfferRewardArt::Tile OfferRewardArt::BuildTile(GameObject& parent, const std::string& name) {
    Tile t;
    t.root = GameObject::Create(name, &parent).Get();
    t.root->AddComponent<Widget>()->SetDimensions(56, 70);
    // The icons are drawn at their own size; halved here, as the row is drawn twice as large.
    GameObject* art = GameObject::Create("Art", t.root).Get();
    art->transform().SetLocalPosition({0, 8, 0});
    art->transform().SetLocalScale({0.5f, 0.5f, 1});
    auto slot = [art](const char* n) {
        Sprite* s = PopupLayout::AddSpriteChild(*art, n, "", {0, 0, 0}, 60, 60, 152);
        // Transparent, not inactive: FillTile shows a slot by alpha alone and would not wake an
        // inactive object.
        s->SetAlpha(0);
        PopupLayout::HideArtName(*s);
        return s->GetHandle<Sprite>();
    };
    t.icon = slot("Icon");
    t.otherIcon = slot("Other");
    t.randomIcon = slot("Random");
    Label* amount = PopupLayout::AddLabel(*t.root, "Amount", "", 13, {0, -26, 0}, 70, 154, Color::White());
    amount->SetEffect(Label::Effect::Outline);
    amount->SetEffectColor({0.17f, 0.1f, 0.2f, 1});
    t.amount = {amount->GetHandle<Label>()};
    return t;
}

// Builds the window bottom up by depth, from the dimmer at 130 to the buttons at 150. Prices,
// amounts and reward names start blank and are filled in later by the popup.
OfferRewardArt::Window OfferRewardArt::BuildWindow(GameObject& root) {
    Window w;
    // Under the reward popup (40) that a purchase opens over it.
    PopupLayout::AddPanel(root, 30);
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 720, 1280, 130,
                                              {0, 0, 0, 0.9f});
    PopupLayout::HideArtName(*dim);
    // The collider follows the dimmer's widget and so covers the whole 720 x 1280 design area, not
    // just the window.
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    w.blackout = dim->GetHandle<Widget>();

    // Everything but the dimmer hangs under this fader, so fading or punching it moves the window
    // as one while the dimmer keeps its size.
    GameObject* content = GameObject::Create("ContentFader", &root).Get();
    Widget* fader = content->AddComponent<Widget>();
    fader->SetDimensions(640, 960);
    w.contentFader = fader->GetHandle<Widget>();
    GameObject* window = PopupLayout::AddWindow(*content, "", {0, 0, 0}, 620, 960, 134);
    // If the header has no title label, headLabels stays empty, and code that loops over it simply
    // does nothing.
    if (GameObject* title = window->FindChild("Header/Title"))
        if (Label* l = title->GetComponent<Label>()) w.headLabels = {l->GetHandle<Label>()};
    GameObject* time = GameObject::Create("TimeLine", content).Get();
    time->transform().SetLocalPosition({0, 362, 0});
    w.timeLabels = {OfferArt::Text(*time, "Time", "", 28, {0, 0, 0}, 400, 141, {1, 0.85f, 0.25f, 1})->GetHandle<Label>()};
    w.timeLine = time->GetHandle();

    GameObject* art = GameObject::Create("Headline", content).Get();
    // The icons are drawn at their own size, which is a tile's: the large reward is shown
    // well over twice as large.
    art->transform().SetLocalPosition({0, 190, 0});
    // Multiplies with the scales of DrawHeadline: a plain or other icon ends at 2.4 x 1.2 = 2.88
    // times its own size, a random one at 2.4 x 0.9 = 2.16.
    art->transform().SetLocalScale({2.4f, 2.4f, 1});
    w.big.bigIconSprite = Slot(*art, "BigIcon");
    w.big.bigOtherIconSprite = Slot(*art, "BigOther");
    w.big.bigRandomIconSprite = Slot(*art, "BigRandom");
    // The texts hang on the content, not on the enlarged art, so their font sizes are not
    // multiplied by 2.4.
    w.big.otherInfoLabels = {OfferArt::Text(*content, "OtherInfo", "", 30, {0, 56, 0}, 540, 146)->GetHandle<Label>()};
    w.big.otherNumLabels = {OfferArt::Text(*content, "OtherNum", "", 34, {0, 14, 0}, 300, 146)->GetHandle<Label>()};
    w.big.figNameLabels = {OfferArt::Text(*content, "FigName", "", 34, {0, 66, 0}, 540, 146)->GetHandle<Label>()};
    w.big.figInfoLabels = {OfferArt::Text(*content, "FigInfo", "", 22, {0, 28, 0}, 560, 146)->GetHandle<Label>()};
    w.big.bigRewardNumLabels = {OfferArt::Text(*content, "BigNum", "", 34, {160, 250, 0}, 160, 147)->GetHandle<Label>()};
    GameObject* stars = GameObject::Create("Stars", content).Get();
    stars->transform().SetLocalPosition({0, -10, 0});
    // The star bar: one star's width a star, the hero's stars filled from the left end.
    Sprite* starBg = OfferArt::Art(*stars, "StarBg", "KeyStoreTabOff", {0, 0, 0}, 180, 28, 146);
    Sprite* star = OfferArt::Art(*stars, "Star", "KeyStoreTabOn", {0, 0, 0}, 72, 28, 147);
    // Needed for the star bar to grow rightwards from a fixed left end; DrawHeadline puts x at
    // that end. The widths given here last until a hero is drawn.
    star->SetPivot(Pivot::Left);
    w.big.bigRewardStarBg = starBg->GetHandle<Sprite>();
    w.big.bigRewardStar = star->GetHandle<Sprite>();

    GameObject* row = GameObject::Create("Tiles", content).Get();
    row->transform().SetLocalPosition({0, -100, 0});
    // Doubles tile size and spacing. With four rows and a step of 60 the outer tile centres stand
    // at 200 and a tile is 112 wide, so the row reaches 256 to each side, inside the window's 310.
    row->transform().SetLocalScale({2, 2, 1});
    w.tileRow = row->GetHandle();

    // The list price, struck through.
    GameObject* was = GameObject::Create("ListPrice", content).Get();
    was->transform().SetLocalPosition({0, -232, 0});
    w.moneyLabels = {OfferArt::Text(*was, "Money", "", 28, {0, 0, 0}, 240, 148, {0.55f, 0.5f, 0.5f, 1})->GetHandle<Label>()};
    // One depth above the price label, so the line crosses the digits; its width is fixed and does
    // not follow the text.
    Sprite* strike = PopupLayout::AddSpriteChild(*was, "Strike", "Blackout_black", {0, 0, 0}, 130, 4, 149,
                                                 {0.9f, 0.2f, 0.16f, 1});
    PopupLayout::HideArtName(*strike);

    GameObject* tip = GameObject::Create("ButtonTip", content).Get();
    tip->transform().SetLocalPosition({0, -270, 0});
    w.tipLabels = {OfferArt::Text(*tip, "Tip", "", 22, {0, 0, 0}, 400, 148, {1, 0.85f, 0.25f, 1})->GetHandle<Label>()};
    w.buttonTip = tip->GetHandle();

    GameObject* holder = GameObject::Create("PriceHolder", content).Get();
    holder->transform().SetLocalPosition({0, -330, 0});
    w.priceHolder = holder->GetHandle();
    GameObject* buy = PopupLayout::AddButton(*holder, "BuyButton", "", {0, 0, 0}, 300, 84, "green", 150);
    // The caption of the Buy button is itself the price label, so ShowPrices writes straight onto
    // the button.
    if (Label* l = Caption(*buy, 32)) w.soldOutMoneyLabels = {l->GetHandle<Label>()};
    w.buyButton = buy->GetHandle();
    // Stands on the same spot as Buy, whose holder is also at y -330, and starts hidden. A popup
    // that shows it has to hide priceHolder as well, or the two overlap.
    GameObject* bought = PopupLayout::AddButton(*content, "AlreadyBuyButton", LanguageManager::Get("pass_bought"),
                                                {0, -330, 0}, 300, 84, "grey", 150);
    Caption(*bought, 30);
    bought->SetActive(false);
    w.alreadyBuyButton = bought->GetHandle();

    GameObject* back = PopupLayout::AddButton(*content, "BackButton", LanguageManager::Get("popup_back"), {0, -412, 0},
                                              200, 60, "red", 150);
    Caption(*back, 26);
    w.closeButton = back->GetHandle();
    return w;
}

}  // namespace qm
