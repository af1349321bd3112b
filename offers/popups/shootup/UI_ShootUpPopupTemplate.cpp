// The star-up gift's template, drawn in code for the 720 x 1280 design screen: a dimmer and a
// window with the title lines, the discount tip, the hero's panel (figure, star bar, name,
// class line, gold bonus line), the row of reward cards, Buy with the price and Back.
#include "offers/popups/frame/OfferArt.h"
#include "offers/popups/shootup/UI_ShootUpItem.h"
#include "offers/popups/shootup/UI_ShootUpPopup.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {



// Positions are local to the parent, so nested groups add up: the first tip label at {-6, 12}
// inside the tip at {230, 170} ends up at {224, 182} in the content's space.
GameObject* Group(GameObject& parent, const std::string& name, Vec3 pos) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    return o;
}

}  // namespace

// Creates the objects and stores their handles in the popup; the empty texts are filled later by
// Setup, SortItemGrid and SetUpUI. It has to run before Start, because Setup reads these handles
// straight away and skips whatever is not set.
void UI_ShootUpPopup::Build(GameObject& root, UI_ShootUpPopup& popup) {
    PopupLayout::AddPanel(root, 30);
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 720, 1280, 130,
                                              {0, 0, 0, 0.8f});
    PopupLayout::HideArtName(*dim);
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    // Start hands this widget to the opening tween, and GetReward fades it to 0 once a purchase
    // succeeds.
    popup.blackout = dim->GetHandle<Widget>();

    GameObject* content = GameObject::Create("ContentFader", &root).Get();
    Widget* fader = content->AddComponent<Widget>();
    fader->SetDimensions(660, 1000);
    popup.contentFader = fader->GetHandle<Widget>();
    PopupLayout::AddWindow(*content, "", {0, -80, 0}, 650, 800, 134);

    // SetUpUI finds this object again by the path ContentFader/img_TopTitleBg, to move it from y
    // 282 to 279 outside Simplified Chinese. Renaming either object would leave the background in
    // its old place.
    popup.imgTopTitleBg = OfferArt::Art(*content, "img_TopTitleBg", "KeyStoreTabOn", {0, 282, 0}, 520, 80, 140)->gameObject().GetHandle();
    // This title and the star-up title below share one position, and Setup shows one of them: this
    // one for gift 1, the other from gift 2 on.
    GameObject* top = Group(*content, "txt_TopTitleLabel", {0, 262, 0});
    OfferArt::Text(*top, "Label", LanguageManager::Get("ShootUpFirstTitle"), 36, {0, 0, 0}, 480, 141);
    popup.txtTopTitle = top->GetHandle();
    GameObject* topUp = Group(*content, "txt_TopUpLabel", {0, 262, 0});
    // Label 1 is the line with a blank for the star count; labels 2 and 3 the line with it
    // (the face over its shadow); label 4 the star after it.
    Label* reading = OfferArt::Text(*topUp, "txt_TopUpLabel1", "", 30, {0, 0, 0}, 480, 141);
    // SetUpUI still writes the line into this label, with two spaces where the count goes, but at
    // alpha 0 it stays out of sight behind the face and its shadow.
    reading->SetAlpha(0);
    Label* shadow = OfferArt::Text(*topUp, "txt_TopUpLabel2", "", 30, {2, -3, 0}, 480, 141, {0.17f, 0.1f, 0.2f, 1});
    Label* face = OfferArt::Text(*topUp, "txt_TopUpLabel3", "", 30, {0, 0, 0}, 480, 142);
    Label* star = OfferArt::Text(*topUp, "txt_TopUpLabel4", "\u2605", 30, {200, 0, 0}, 40, 142, {1, 0.85f, 0.25f, 1});
    popup.txtTopUpTitle = topUp->GetHandle();
    // The order matters, because SetUpUI goes by index: 0 gets the line with the blank, 1 and 2
    // the line with the gift number, and 3 keeps its star, which is emptied in other languages.
    popup.txt_TouPLable = {reading->GetHandle<Label>(), shadow->GetHandle<Label>(), face->GetHandle<Label>(),
                           star->GetHandle<Label>()};
    // This is the same label as entry 2 above. Setup first writes the bare gift number here and
    // SetUpUI then replaces it with the whole line, so SetUpUI has to come second.
    popup.txt_TopUp = {face->GetHandle<Label>()};

    GameObject* tip = Group(*content, "BgTip", {230, 170, 0});
    OfferArt::Art(*tip, "Badge", "KeyStoreBadge4", {0, 0, 0}, 150, 90, 143);
    popup.txt_BgTip = {OfferArt::Text(*Group(*tip, "txt_BgTipLabel1", {-6, 12, 0}), "Label", "", 30, {0, 0, 0}, 140, 144)->GetHandle<Label>()};
    popup.txt_OffLable = {OfferArt::Text(*Group(*tip, "txt_BgTipLabel2", {-6, -18, 0}), "Label", "", 20, {0, 0, 0}, 140, 144)->GetHandle<Label>()};

    // The hero's panel.
    GameObject* first = Group(*content, "FirstPanel", {0, 40, 0});
    popup.firstPanel = first->GetHandle();
    Sprite* fig = PopupLayout::AddSpriteChild(*first, "fig", "", {0, 60, 0}, 200, 200, 145);
    PopupLayout::HideArtName(*fig);
    popup.bigRewardSprite = fig->GetHandle<Sprite>();
    GameObject* starsOffset = Group(fig->gameObject(), "StarsOffset", {0, -120, 0});
    // The width is five stars of the popup's starWidth, 5 * 36 = 180, which SortItemGrid sets
    // again from that field.
    Sprite* starBg = OfferArt::Art(*starsOffset, "StarBg", "KeyStoreTabOff", {0, 0, 0}, 180, 28, 146);
    GameObject* fillerOffset = Group(starBg->gameObject(), "StarFillerOffset", {-90, 0, 0});
    Sprite* filler = OfferArt::Art(*fillerOffset, "StarFiller", "KeyStoreTabOn", {0, 0, 0}, 36, 28, 147);
    // With its pivot on the left, at the bar's left edge of -90, the filler grows only to the
    // right. Gift 3 gets 3 * 36 = 108 and so ends at x 18.
    filler->SetPivot(Pivot::Left);
    popup.bigRewardStarBg = starBg->GetHandle<Sprite>();
    popup.bigRewardStar = filler->GetHandle<Sprite>();
    popup.txt_HeroTitle = {OfferArt::Text(*Group(*first, "HeroesBoxTitleLabel", {0, -100, 0}), "Label", "", 34, {0, 0, 0}, 500, 146)
                               ->GetHandle<Label>()};
    popup.txt_TopInfoLable = {OfferArt::Text(*Group(*first, "topInfoLabel", {0, -138, 0}), "Label", "", 22, {0, 0, 0}, 560, 146)
                                  ->GetHandle<Label>()};
    // SortItemGrid hides this group and shows it again only when a reward row is gold, which gets
    // this line instead of a card.
    GameObject* gold = Group(*first, "otherreward", {0, -180, 0});
    Sprite* coin = PopupLayout::AddSpriteChild(*gold, "Coin", "CoinIconUI3_1.5x", {-90, 0, 0}, 44, 44, 146);
    coin->SetAtlas("CollectionFXAtlas");
    popup.txt_GlodInfoLable = {OfferArt::Text(*Group(*gold, "otherrewardLabel", {30, 0, 0}), "Label", "", 30, {0, 0, 0}, 200, 146,
                                    {1, 0.85f, 0.25f, 1})->GetHandle<Label>()};
    popup.otherReward = gold->GetHandle();

    GameObject* items = Group(*content, "ItemParent", {0, -215, 0});
    // The scale doubles the cards and their spacing: three cards that SortItemGrid puts at -60, 0
    // and 60 appear at -120, 0 and 120.
    items->transform().SetLocalScale({2, 2, 1});
    popup.m_ItemParent = items->GetHandle();
    GameObject* count = Group(*content, "txt_IconCount", {0, 0, 0});
    OfferArt::Text(*count, "Label", "", 24, {0, 0, 0}, 100, 146);
    popup.iconCount = count->GetHandle();

    GameObject* buy = PopupLayout::AddButton(*content, "buyReward", "", {0, -355, 0}, 300, 90, "green", 148);
    // The price is written into the button's own caption, so the button is made without a text.
    // The lookup uses the caption's first name and has to precede the renaming; if it finds
    // nothing, txt_BuyNum stays empty and no price is shown.
    if (GameObject* cap = buy->FindChild("Face/Caption")) {
        cap->SetName("txt_BuyRewardLabel1");
        if (Label* l = cap->GetComponent<Label>()) popup.txt_BuyNum = {l->GetHandle<Label>()};
    }
    popup.btn_buy = buy->GetHandle();
    popup.backButton = PopupLayout::AddButton(*content, "closeButton", LanguageManager::Get("popup_back"), {0, -440, 0},
                                              200, 70, "red", 148)->GetHandle();
}

}  // namespace qm
