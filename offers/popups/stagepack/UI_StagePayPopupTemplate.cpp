// The stage packs' template, drawn in code for the 720 x 1280 design screen: a dimmer, the
// content (fitted to smaller screens) with a clipped horizontal view of the pack pages, the
// arrows beside it and the dots under it. As in the gift carousel, the pages are laid out at
// half scale in a row drawn twice as large (pages 360 apart, cells 60 apart).
#include "offers/popups/frame/OfferArt.h"
#include "offers/popups/frame/OfferPager.h"
#include "offers/popups/stagepack/UI_StagePayGiftSimplePop.h"
#include "offers/popups/stagepack/UI_StagePayPopup.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {



// An icon slot for the headline reward. It starts inactive, so a slot that the page does not fill
// and switch on stays unseen; the 100 x 100 size is only a starting value.
Handle<Sprite> Slot(GameObject& art, const char* name) {
    Sprite* s = PopupLayout::AddSpriteChild(art, name, "", {0, 0, 0}, 100, 100, 146);
    PopupLayout::HideArtName(*s);
    s->gameObject().SetActive(false);
    return s->GetHandle<Sprite>();
}

}  // namespace

// Builds one page's nodes and hands their handles to the page component, without any pack data:
// the caller positions the page and then calls InitData. All visible parts hang under
// ContentFader, so the page can be animated as one piece while its root keeps its place in the
// row.
UI_StagePayGiftSimplePop* UI_StagePayGiftSimplePop::Build(GameObject& parent, const std::string& name) {
    GameObject* root = GameObject::Create(name, &parent).Get();
    // Drawn twice as large by the row, a page covers 640 x 940 of the design screen. With pages
    // 360 apart, the step is 720, one full screen width.
    root->AddComponent<Widget>()->SetDimensions(320, 470);
    root->AddComponent<DragScrollView>();
    auto* page = root->AddComponent<UI_StagePayGiftSimplePop>();
    GameObject* content = GameObject::Create("ContentFader", root).Get();
    Widget* fader = content->AddComponent<Widget>();
    fader->SetDimensions(320, 470);
    page->contentFader = fader->GetHandle<Widget>();
    page->Bg = OfferArt::Art(*content, "Bg", "stage1", {0, 0, 0}, 320, 470, 140)->GetHandle<Sprite>();
    OfferArt::Art(*content, "Ribbon", "KeyStoreTabOn", {0, 212, 0}, 240, 46, 142);
    // The page keeps its texts as lists; this template puts one label in each.
    page->headLabels = {OfferArt::Text(*content, "Head", "", 20, {0, 214, 0}, 220, 143)->GetHandle<Label>()};
    OfferArt::Art(*content, "OffersBadge", "KeyStoreBadge1", {118, 168, 0}, 70, 46, 144);
    page->moneyLabels = {OfferArt::Text(*content, "Offers", "", 16, {112, 168, 0}, 64, 145)->GetHandle<Label>()};

    // The headline reward: its icon slots, drawn at their own size.
    GameObject* art = GameObject::Create("Headline", content).Get();
    // All three slots share this spot, so showing more than one at a time would draw them over
    // each other.
    art->transform().SetLocalPosition({0, 122, 0});
    page->bigIconSprite = Slot(*art, "BigIcon");
    page->bigOtherIconSprite = Slot(*art, "BigOther");
    page->bigRandomIconSprite = Slot(*art, "BigRandom");
    page->otherInfoLabels = {OfferArt::Text(*content, "OtherInfo", "", 16, {0, 58, 0}, 280, 146)->GetHandle<Label>()};
    page->otherNumLabels = {OfferArt::Text(*content, "OtherNum", "", 18, {0, 40, 0}, 200, 146)->GetHandle<Label>()};
    page->figNameLabels = {OfferArt::Text(*content, "FigName", "", 18, {0, 66, 0}, 280, 146)->GetHandle<Label>()};
    page->figInfoLabels = {OfferArt::Text(*content, "FigInfo", "", 12, {0, 48, 0}, 290, 146)->GetHandle<Label>()};
    page->bigRewardNumLabels = {OfferArt::Text(*content, "BigNum", "", 18, {62, 100, 0}, 100, 147)->GetHandle<Label>()};
    GameObject* stars = GameObject::Create("Stars", content).Get();
    stars->transform().SetLocalPosition({0, 28, 0});
    // The half scale cancels the row's double scale, so the bar appears at the sizes given here:
    // 180 wide on screen.
    stars->transform().SetLocalScale({0.5f, 0.5f, 1});
    // The star bar: one star's width a star, the hero's stars filled from the left end.
    Sprite* starBg = OfferArt::Art(*stars, "StarBg", "KeyStoreTabOff", {0, 0, 0}, 180, 28, 146);
    // At the page's starWidth of 36, the 180 wide background holds five stars, and this starting
    // width of 72 shows two.
    Sprite* star = OfferArt::Art(*stars, "Star", "KeyStoreTabOn", {0, 0, 0}, 72, 28, 147);
    // With the pivot on the left, a change of width moves only the right end, which is what fills
    // the bar star by star.
    star->SetPivot(Pivot::Left);
    page->bigRewardStarBg = starBg->GetHandle<Sprite>();
    page->bigRewardStar = star->GetHandle<Sprite>();

    GameObject* cells = GameObject::Create("Cells", content).Get();
    // The origin of the reward cells; their x offsets are relative to this node.
    cells->transform().SetLocalPosition({0, -24, 0});
    page->cellParent = cells->GetHandle();

    GameObject* buy = PopupLayout::AddButton(*content, "BuyButton", "", {0, -118, 0}, 170, 48, "green", 148);
    if (GameObject* cap = buy->FindChild("Face/Caption"))
        if (Label* l = cap->GetComponent<Label>()) {
            l->SetFontSize(20);
            // The Buy button's own caption serves as the page's soldOutMoneyLabels. If the caption
            // is not found, the list stays empty and the button keeps its blank text.
            page->soldOutMoneyLabels = {l->GetHandle<Label>()};
        }
    GameObject* back = PopupLayout::AddButton(*content, "BackButton", LanguageManager::Get("popup_back"), {0, -186, 0},
                                              110, 38, "red", 148);
    if (GameObject* cap = back->FindChild("Face/Caption"))
        if (Label* l = cap->GetComponent<Label>()) l->SetFontSize(16);
    page->buyButton = buy->GetHandle();
    page->closeButton = back->GetHandle();
    return page;
}

// Draws the popup's fixed parts and wires them to the popup and its pager. No page is made here:
// CreatePopItem adds them later under stagePayItemParent. Panel depths rise from 30 for the root
// to 35 for the pages and 36 for the controls.
void UI_StagePayPopup::Build(GameObject& root, UI_StagePayPopup& popup) {
    // Under the reward popup (40) that a purchase opens over it.
    PopupLayout::AddPanel(root, 30);
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 720, 1280, 130,
                                              {0, 0, 0, 0.8f});
    PopupLayout::HideArtName(*dim);
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    // The dimmer hangs on the root, outside Fader, so fitting the content to a small screen does
    // not shrink it. Its alpha of 0.8 is also where the fade in Start ends.
    popup.blackout = dim->GetHandle<Widget>();

    GameObject* fader = GameObject::Create("Fader", &root).Get();
    fader->AddComponent<Widget>()->SetDimensions(720, 1280);
    popup.Fader = fader->GetHandle();

    // The pages sit 95 below the row's line: the view is raised by as much, drawn twice.
    GameObject* scroll = GameObject::Create("ScrollView", fader).Get();
    scroll->transform().SetLocalPosition({0, 40, 0});
    Panel* clip = PopupLayout::AddPanel(*scroll, 35);
    clip->SetClipping(Panel::Clipping::SoftClip);
    // One page step wide (2 x 360), so a centred page's neighbours lie outside the view, and 1000
    // high, which leaves room for a page's 940.
    clip->SetBaseClipRegion({0, 0, 720, 1000});
    auto* view = scroll->AddComponent<ScrollView>();
    view->movement = ScrollView::Movement::Horizontal;
    GameObject* area = GameObject::Create("SwipeArea", scroll).Get();
    Widget* areaWidget = area->AddComponent<Widget>();
    areaWidget->SetDimensions(720, 1000);
    // Far below the page art's depths of 140 and up, so the swipe area lies behind the pages'
    // buttons.
    areaWidget->SetDepth(1);
    auto* swipe = area->AddComponent<BoxCollider2D>();
    swipe->SetFollowWidget(true);
    area->AddComponent<DragScrollView>();
    GameObject* row = GameObject::Create("Pages", scroll).Get();
    // CreatePopItem puts pages at y -95, which the row's scale turns into -190. This 190 cancels
    // it, so pages are centred in the view, at 40 in Fader, level with the arrows.
    row->transform().SetLocalPosition({0, 190, 0});
    row->transform().SetLocalScale({2, 2, 1});
    auto* centerer = row->AddComponent<CenterOnChild>();
    popup.stagePayItemParent = row->GetHandle();

    GameObject* controls = GameObject::Create("Controls", fader).Get();
    // A panel of its own, outside the scroll view, keeps the arrows and dots from being clipped or
    // dragged along with the pages.
    PopupLayout::AddPanel(*controls, 36);
    Sprite* left = OfferArt::Art(*controls, "LeftArrow", "OfferArrow", {-318, 40, 0}, 64, 96, 150);
    // Both arrows use the same picture; the left one is mirrored.
    left->SetFlip(Sprite::Flip::Horizontally);
    Sprite* right = OfferArt::Art(*controls, "RightArrow", "OfferArrow", {318, 40, 0}, 64, 96, 150);
    GameObject* tray = GameObject::Create("TrayNodes", controls).Get();
    // The view's lower edge is at 40 - 500 = -460 in Fader, so the dots sit just beneath it.
    tray->transform().SetLocalPosition({0, -510, 0});
    Widget* trayWidget = tray->AddComponent<Widget>();
    trayWidget->SetDimensions(200, 24);
    Sprite* dot = OfferArt::Art(*tray, "Dot0", "OfferDot", {0, 0, 0}, 16, 16, 151);
    dot->SetType(Sprite::Type::Simple);

    auto* pager = root.AddComponent<OfferPager>();
    pager->screenState = Enums::ScreenState::StagePay;
    pager->leftArrowButton = left->gameObject().GetHandle();
    pager->rightArrowButton = right->gameObject().GetHandle();
    pager->trayNodeMover = trayWidget->GetHandle<Widget>();
    pager->trayNodes = dot->GetHandle<Sprite>();
    pager->pageCenterer = centerer->GetHandle<CenterOnChild>();
    pager->scrollCollider = swipe->GetHandle<BoxCollider2D>();
    pager->scrollView = view->GetHandle<ScrollView>();
    // Must be set before the popup's Start: without a pager, Setup goes straight back to the
    // lobby.
    popup.pager = pager->GetHandle<OfferPager>();
}

}  // namespace qm
