// The key store's template, drawn in code for the 720 x 1280 design screen: a dimmer, a window
// with the three tab buttons (each with its selected and unselected look), the period caption
// and countdown, a clipped vertical grid of pack cards, the Back button on its sliding anchor
// and a touch-blocking mask for the purchase and advert flows.
#include "offers/popups/frame/OfferArt.h"
#include "offers/popups/keystore/UI_KeyStorePayPopup.h"
#include "offers/popups/keystore/UI_KeyStorePayItem.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {



}  // namespace

void UI_KeyStorePayPopup::Build(GameObject& root, UI_KeyStorePayPopup& popup) {
    // Under the reward popup (40) that a purchase opens over it.
    PopupLayout::AddPanel(root, 30);
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 720, 1280, 130,
                                              {0, 0, 0, 0.8f});
    PopupLayout::HideArtName(*dim);
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);

    GameObject* fader = GameObject::Create("Fader", &root).Get();
    Widget* faderWidget = fader->AddComponent<Widget>();
    faderWidget->SetDimensions(680, 1120);
    popup.fader = faderWidget->GetHandle<Widget>();
    popup.contentFader = fader->GetHandle();
    PopupLayout::AddWindow(*fader, LanguageManager::Get("KeyStorePayTitle"), {0, 20, 0}, 670, 1080, 134);

    // The tabs: the selected look and the unselected look of each are both tap areas.
    struct Tab {
        const char *name, *key;
        float x;
        Handle<GameObject>*check, *uncheck, *button;
    };
    Handle<GameObject> weekBtn, monthBtn;
    Tab tabs[] = {{"Day", "KeyStoreDayTab", -210, &popup.dayCheck, &popup.dayUnCheck, &popup.dayBtn},
                  {"Week", "KeyStoreWeekTab", 0, &popup.weekCheck, &popup.weekUnCheck, &weekBtn},
                  {"Month", "KeyStoreMonthTab", 210, &popup.monthCheck, &popup.monthUnCheck, &monthBtn}};
    for (Tab& t : tabs) {
        GameObject* button = GameObject::Create(std::string(t.name) + "Btn", fader).Get();
        button->transform().SetLocalPosition({t.x, 420, 0});
        *t.button = button->GetHandle();
        Sprite* on = OfferArt::Art(*button, std::string(t.name) + "Check", "KeyStoreTabOn", {0, 0, 0}, 190, 70, 140);
        OfferArt::Text(on->gameObject(), "Caption", LanguageManager::Get(t.key), 28, {0, 2, 0}, 170, 141);
        *t.check = on->gameObject().GetHandle();
        Sprite* off = OfferArt::Art(*button, std::string(t.name) + "UnCheck", "KeyStoreTabOff", {0, 0, 0}, 190, 70, 140);
        OfferArt::Text(off->gameObject(), "Caption", LanguageManager::Get(t.key), 28, {0, 2, 0}, 170, 141, {0.95f, 0.93f, 1, 1});
        *t.uncheck = off->gameObject().GetHandle();
    }
    if (GameObject* day = popup.dayBtn.Get()) OfferArt::Art(*day, "DayNotificationPin", "KeyStoreCorner", {84, 28, 0}, 30, 30, 142);

    // The period caption of the tab shown, and the time left in it.
    GameObject* tick = GameObject::Create("bottomTick", fader).Get();
    tick->transform().SetLocalPosition({0, 356, 0});
    const char* captions[] = {"KeyStoreDayEnds", "KeyStoreWeekEnds", "KeyStoreMonthEnds"};
    for (int i = 0; i < 3; ++i)
        OfferArt::Text(*tick, "TokenCountLabelName_" + std::to_string(i + 1), LanguageManager::Get(captions[i]), 24, {0, 0, 0}, 600,
             140, {1, 0.95f, 0.75f, 1});
    popup.timeLabels = {OfferArt::Text(*fader, "TimeLabel", "", 30, {0, 322, 0}, 400, 140)->GetHandle<Label>()};

    // The grid: three columns of cards in a vertically dragged, clipped view.
    GameObject* scroll = GameObject::Create("ScrollView", fader).Get();
    scroll->transform().SetLocalPosition(popup.scrowViewPos);
    Panel* clip = PopupLayout::AddPanel(*scroll, 35);
    clip->SetClipping(Panel::Clipping::SoftClip);
    clip->SetBaseClipRegion({0, -69, 640, 640});
    auto* view = scroll->AddComponent<ScrollView>();
    view->movement = ScrollView::Movement::Vertical;
    view->disableDragIfFits = true;
    popup.scrollview = view->GetHandle<ScrollView>();
    GameObject* grid = GameObject::Create("Grid", scroll).Get();
    // Below the countdown, the cards drawn 1.4 times their grid size.
    grid->transform().SetLocalPosition({0, -70, 0});
    grid->transform().SetLocalScale({1.4f, 1.4f, 1});
    popup.keyStoreItemParent = grid->GetHandle();
    // The card template itself stays hidden; the cards are built beside it.
    UI_KeyStorePayItem* templ = UI_KeyStorePayItem::Build(*grid);
    templ->gameObject().SetActive(false);
    popup.keyStoreItem = templ->gameObject().GetHandle();

    GameObject* anchor = GameObject::Create("ButtonAnchor", &root).Get();
    popup.buttonAnchor = anchor->GetHandle();
    GameObject* back = PopupLayout::AddButton(*anchor, "BackButton", LanguageManager::Get("popup_back"), {0, -228, 0},
                                              180, 76, "red", 150);
    popup.backButton = back->GetHandle();

    Sprite* mask = PopupLayout::AddSpriteChild(root, "Mask", "Blackout_black", {0, 0, 0}, 720, 1280, 190, {0, 0, 0, 0.3f});
    PopupLayout::HideArtName(*mask);
    mask->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    mask->gameObject().SetActive(false);
    popup.Mask = mask->gameObject().GetHandle();
}

}  // namespace qm
