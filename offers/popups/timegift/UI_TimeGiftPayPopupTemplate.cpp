// The carousel's template, drawn in code for the 720 x 1280 design screen: a dimmer, the
// content (fitted to smaller screens) with a clipped horizontal view of the three gift pages,
// the arrows beside it and the dots under it. The pages are laid out at half scale inside a
// row drawn twice as large, so that the pages' own positions (items 35 to 105 apart, pages
// 360 apart) fill the screen.
#include "offers/popups/frame/OfferArt.h"
#include "offers/popups/frame/OfferPager.h"
#include "offers/popups/timegift/Quillmoor_TimeGiftItem.h"
#include "offers/popups/timegift/UI_EvoGradePayPopup.h"
#include "offers/popups/timegift/UI_GoldGradePayPopup.h"
#include "offers/popups/timegift/UI_SpriterRainPayPopup.h"
#include "offers/popups/timegift/UI_TimeGiftPayPopup.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {

constexpr float kRowScale = 2;



// One page, in the row's half-scale units: a 320 x 430 panel with its glow, the gift's
// caption, the reward items' row, the time left, Buy with the price and Back.
template <class Page>
Page* BuildPage(GameObject& row, const std::string& name, const std::string& captionKey, Color tint) {
    GameObject* root = GameObject::Create(name, &row).Get();
    root->AddComponent<Widget>()->SetDimensions(320, 430);
    GameObject* content = GameObject::Create("ContentFader", root).Get();
    Widget* fader = content->AddComponent<Widget>();
    fader->SetDimensions(320, 430);
    const bool dark = StateManager::DarkMode();
    Sprite* glow = OfferArt::Art(*content, "Border", "StoneBGframeButton", {0, 0, 0}, 336, 446, 140, {1, 0.85f, 0.35f, 1});
    OfferArt::Art(*content, "Bg", dark ? "StoneBGframeDark" : "StoneBGframe", {0, 0, 0}, 320, 430, 141, tint);
    // The gift's name over the panel.
    OfferArt::Art(*content, "Ribbon", "KeyStoreTabOn", {0, 190, 0}, 220, 46, 142);
    OfferArt::Text(*content, "Caption", LanguageManager::Get(captionKey), 20, {0, 192, 0}, 200, 143);
    GameObject* items = GameObject::Create("ItemParent", content).Get();
    items->transform().SetLocalPosition({0, 130, 0});
    OfferArt::Text(*content, "TimeCaption", LanguageManager::Get("TimeGiftEndsIn"), 14, {0, -8, 0}, 280, 143, {1, 0.95f, 0.75f, 1});
    Label* time = OfferArt::Text(*content, "TimeLabel", "", 18, {0, -32, 0}, 280, 143);
    GameObject* buy = PopupLayout::AddButton(*content, "BuyButton", "", {0, -100, 0}, 170, 48, "green", 144);
    Label* price = buy->FindChild("Face/Caption") ? buy->FindChild("Face/Caption")->GetComponent<Label>() : nullptr;
    if (price) price->SetFontSize(20);
    GameObject* back = PopupLayout::AddButton(*content, "BackButton", LanguageManager::Get("popup_back"), {0, -165, 0},
                                              110, 38, "red", 144);
    if (GameObject* cap = back->FindChild("Face/Caption"))
        if (Label* l = cap->GetComponent<Label>()) l->SetFontSize(16);
    root->AddComponent<DragScrollView>();
    auto* page = root->AddComponent<Page>();
    page->contentFader = fader->GetHandle<Widget>();
    page->border = glow->GetHandle<Widget>();
    page->itemParent = items->GetHandle();
    page->timeLabels = {time->GetHandle<Label>()};
    if (price) page->soldOutMoneyLabels = {price->GetHandle<Label>()};
    page->buyButton = buy->GetHandle();
    page->closeButton = back->GetHandle();
    return page;
}

}  // namespace

void UI_TimeGiftPayPopup::Build(GameObject& root, UI_TimeGiftPayPopup& popup) {
    // Under the reward popup (40) that a purchase opens over it.
    PopupLayout::AddPanel(root, 30);
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 720, 1280, 130,
                                              {0, 0, 0, 0.8f});
    PopupLayout::HideArtName(*dim);
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    popup.blackout = dim->GetHandle<Widget>();

    GameObject* fader = GameObject::Create("Fader", &root).Get();
    fader->AddComponent<Widget>()->SetDimensions(720, 1280);
    popup.Fader = fader->GetHandle();

    // The pages' view: dragged sideways over its whole width.
    GameObject* scroll = GameObject::Create("ScrollView", fader).Get();
    scroll->transform().SetLocalPosition({0, 40, 0});
    Panel* clip = PopupLayout::AddPanel(*scroll, 35);
    clip->SetClipping(Panel::Clipping::SoftClip);
    clip->SetBaseClipRegion({0, 0, 720, 940});
    auto* view = scroll->AddComponent<ScrollView>();
    view->movement = ScrollView::Movement::Horizontal;
    // The swipe area lies under the pages, so that their buttons take their taps.
    GameObject* area = GameObject::Create("SwipeArea", scroll).Get();
    Widget* areaWidget = area->AddComponent<Widget>();
    areaWidget->SetDimensions(720, 940);
    areaWidget->SetDepth(1);
    auto* swipe = area->AddComponent<BoxCollider2D>();
    swipe->SetFollowWidget(true);
    area->AddComponent<DragScrollView>();
    GameObject* row = GameObject::Create("Pages", scroll).Get();
    row->transform().SetLocalScale({kRowScale, kRowScale, 1});
    auto* centerer = row->AddComponent<CenterOnChild>();
    centerer->springStrength = 8;

    popup.pagesGosShop = {
        BuildPage<UI_GoldGradePayPopup>(*row, "GoldGradePay", "TimeGiftGold", {1, 0.92f, 0.7f, 1})
            ->GetHandle<Quillmoor_TimeGiftItem>(),
        BuildPage<UI_EvoGradePayPopup>(*row, "EvoGradePay", "TimeGiftEvo", {0.75f, 0.85f, 1, 1})
            ->GetHandle<Quillmoor_TimeGiftItem>(),
        BuildPage<UI_SpriterRainPayPopup>(*row, "SpriterRainPay", "TimeGiftSpirit", {0.75f, 1, 0.95f, 1})
            ->GetHandle<Quillmoor_TimeGiftItem>(),
    };

    // The arrows beside the view, the dots under it, drawn (and touched) over the view.
    GameObject* controls = GameObject::Create("Controls", fader).Get();
    PopupLayout::AddPanel(*controls, 36);
    Sprite* left = OfferArt::Art(*controls, "LeftArrow", "OfferArrow", {-318, 40, 0}, 64, 96, 150);
    left->SetFlip(Sprite::Flip::Horizontally);
    Sprite* right = OfferArt::Art(*controls, "RightArrow", "OfferArrow", {318, 40, 0}, 64, 96, 150);
    GameObject* tray = GameObject::Create("TrayNodes", controls).Get();
    tray->transform().SetLocalPosition({0, -470, 0});
    Widget* trayWidget = tray->AddComponent<Widget>();
    trayWidget->SetDimensions(200, 24);
    Sprite* dot = OfferArt::Art(*tray, "Dot0", "OfferDot", {0, 0, 0}, 16, 16, 151);
    dot->SetType(Sprite::Type::Simple);

    auto* pager = root.AddComponent<OfferPager>();
    pager->screenState = Enums::ScreenState::TimeGiftPay;
    pager->unknownPageDeselects = true;
    pager->leftArrowButton = left->gameObject().GetHandle();
    pager->rightArrowButton = right->gameObject().GetHandle();
    pager->trayNodeMover = trayWidget->GetHandle<Widget>();
    pager->trayNodes = dot->GetHandle<Sprite>();
    pager->pageCenterer = centerer->GetHandle<CenterOnChild>();
    pager->scrollCollider = swipe->GetHandle<BoxCollider2D>();
    pager->scrollView = view->GetHandle<ScrollView>();
    popup.pager = pager->GetHandle<OfferPager>();
}

}  // namespace qm
