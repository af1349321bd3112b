// The growth fund's template, drawn in code for the 720 x 1280 design screen: a dimmer, a
// stone frame with its top band (the fund's icon and title), the gems tab and the gold and
// dark gold tabs in one place (each with its selected and unselected look and a red dot), the
// column heads, the list of fund rows (a cell per visible row: its XP level and three reward
// cells), the two tiers' buy buttons with their bought markers, the claim-all button, and
// the Back button on its own node at the screen's bottom-left corner.
#include "offers/popups/frame/OfferArt.h"
#include "offers/popups/funds/GrowFundItem.h"
#include "offers/popups/funds/GrowFundRewardItem.h"
#include "offers/popups/funds/UI_GrowthFundPopup.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WrapContent.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/TableView.h"

namespace qm {

namespace {

// Step from one row to the next. The row sprite and its mask are drawn 8 shorter, at 104, so
// neighbouring rows show an 8-unit gap. The wrap's itemSize takes the same constant; if the two
// differed, rows would overlap or spread apart.
constexpr int kCellHeight = 112;
// Centres of the three reward cells, 150 apart. The last three column heads take their x from here
// too, so moving a column moves its head with it. Cells 104 wide leave 46 between them.
const float kColumns[] = {-80, 70, 220};



// Takes the size, depth and, through the positions Build passes, the place of a tier's buy button,
// so it can stand in for the button without the layout shifting. Build leaves both active; showing
// one or the other is the popup's job.
GameObject* Marker(GameObject& parent, const std::string& name, Vec3 pos) {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, "Button_grey", pos, 240, 84, 141, {1, 1, 1, 0.8f});
    PopupLayout::HideArtName(*s);
    OfferArt::Text(s->gameObject(), "Caption", LanguageManager::Get("pass_bought"), 28, {0, 0, 0}, 220, 142);
    return &s->gameObject();
}

// A tab: its selected and unselected looks (both tap areas) with the fund's name, and its dot.
void Tab(GameObject& parent, const std::string& name, const char* key, float x, Handle<GameObject>& button,
         Handle<Sprite>& check, Handle<Sprite>& uncheck, Handle<GameObject>& pin) {
    // Both looks share one centre and depth 137 and are left active, so the popup has to hide one
    // of them. The tab is made at y 0, and Build lifts it to the bar afterwards.
    GameObject* tab = GameObject::Create(name, &parent).Get();
    tab->transform().SetLocalPosition({x, 0, 0});
    button = tab->GetHandle();
    Sprite* on = OfferArt::Art(*tab, "Check", "KeyStoreTabOn", {0, 0, 0}, 230, 70, 137);
    OfferArt::Text(on->gameObject(), "Label", LanguageManager::Get(key), 28, {0, 0, 0}, 210, 139);
    check = on->GetHandle<Sprite>();
    Sprite* off = OfferArt::Art(*tab, "UnCheck", "KeyStoreTabOff", {0, 0, 0}, 230, 70, 137);
    OfferArt::Text(off->gameObject(), "Label", LanguageManager::Get(key), 26, {0, 0, 0}, 210, 139);
    uncheck = off->GetHandle<Sprite>();
    // The tab reaches 115 to the right of its centre and the dot spans 83 to 117, so it overhangs
    // the corner by 2. Depth 140 keeps it above both labels, which are at 139.
    Sprite* dot = OfferArt::Art(*tab, "NotificationPin", "KeyStoreCorner", {100, 26, 0}, 34, 34, 140);
    dot->SetType(Sprite::Type::Simple);
    pin = dot->gameObject().GetHandle();
}

// Builds one reward cell and hands its parts to the item component. The three icon slots share a
// centre and depth 146, so they would cover each other if more than one were shown. Depths run
// upwards from the ready glow (143) through the back (144), icons (146), amount (148), claimed
// shade (150) and tick (151) to the lock (152); a new part has to fit into that order.
GrowFundRewardItem* RewardItem(GameObject& cell, const std::string& name, float x) {
    Sprite* back = PopupLayout::AddSpriteChild(cell, name, "Popup_frame_white", {x, 0, 0}, 104, 100, 144,
                                               {0.86f, 0.78f, 0.6f, 1});
    back->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*back);
    GameObject& o = back->gameObject();
    // Lets a drag that begins on a reward cell still scroll the list, instead of only drags that
    // begin between the cells.
    o.AddComponent<DragScrollView>();
    auto* item = o.AddComponent<GrowFundRewardItem>();
    item->iconSprite = PopupLayout::AddSpriteChild(o, "Icon", "icon_gems", {0, 8, 0}, 64, 64, 146)->GetHandle<Sprite>();
    item->otherIconSprite = PopupLayout::AddSpriteChild(o, "OtherIcon", "Evo_Red_00", {0, 8, 0}, 56, 56, 146)->GetHandle<Sprite>();
    item->randomIconSprite = PopupLayout::AddSpriteChild(o, "RandomIcon", "fig_random", {0, 8, 0}, 64, 64, 146)->GetHandle<Sprite>();
    item->rewardLabels = OfferArt::Text(o, "Amount", "", 22, {0, -34, 0}, 100, 148)->GetHandle<Label>();
    // Larger than the cell (112 x 108 against 104 x 100) and one depth below its back, so only a
    // green rim 4 units wide shows around it. At 143 it is still above the row sprite at 142.
    Sprite* ready = PopupLayout::AddSpriteChild(o, "ReadyGet", "Popup_frame_white", {0, 0, 0}, 112, 108, 143,
                                                {0.45f, 0.95f, 0.35f, 1});
    ready->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*ready);
    item->readGetWidget = ready->gameObject().GetHandle();
    // Covers exactly the cell's back at depth 150, darkening the icon and amount, while the tick
    // and the lock stay bright above it.
    Sprite* got = PopupLayout::AddSpriteChild(o, "Claimed", "Blackout_black", {0, 0, 0}, 104, 100, 150, {0, 0, 0, 0.45f});
    PopupLayout::HideArtName(*got);
    OfferArt::Text(got->gameObject(), "Tick", LanguageManager::Get("card_claimed"), 20, {0, 0, 0}, 100, 151);
    item->getShowWidget = got->gameObject().GetHandle();
    Sprite* lock = PopupLayout::AddSpriteChild(o, "Lock", "Lock", {36, 32, 0}, 30, 30, 152);
    item->lockWidget = lock->gameObject().GetHandle();
    return item;
}

}  // namespace

// Creates the tree under root and stores a handle in the popup for each part that changes later.
// The title, level, amounts and prices are left as empty text, and the icons are only starting
// pictures, since no fund is chosen yet at this point.
void UI_GrowthFundPopup::Build(GameObject& root, UI_GrowthFundPopup& popup) {
    // Under the purchase sheet (35) and the reward popup (40) that open over it.
    PopupLayout::AddPanel(root, 30);
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 720, 1280, 130,
                                              {0, 0, 0, 0.8f});
    PopupLayout::HideArtName(*dim);
    // Makes the whole dimmer a touch area that keeps the sprite's size, so taps that miss the
    // popup's controls end here rather than on the screen beneath.
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    popup.blackout = dim->GetHandle<Widget>();

    // Holds the frame and everything in it. The dimmer and the Back node hang from root instead,
    // so fading or moving this object leaves them alone.
    GameObject* fader = GameObject::Create("ContentFader", &root).Get();
    Widget* faderWidget = fader->AddComponent<Widget>();
    faderWidget->SetDimensions(680, 1120);
    popup.contentFader = faderWidget->GetHandle<Widget>();
    // At 676 x 1116 behind a 660 x 1100 background, this shows as a rim 8 units wide on every
    // side.
    Sprite* border = OfferArt::Art(*fader, "Border", "Popup_frame_white", {0, 0, 0}, 676, 1116, 133, {1, 0.9f, 0.5f, 1});
    border->SetAtlas(PopupLayout::kAtlas);
    border->SetSpriteName("Popup_frame_white");
    popup.border = border->GetHandle<Widget>();
    GameObject* window = GameObject::Create("Window", fader).Get();
    popup.BG = OfferArt::Art(*window, "BG", "StoneBGframeButton", {0, 0, 0}, 660, 1100, 134)->GetHandle<Sprite>();
    // Centred at 390 and 300 tall, the band runs from 240 to 540. Its lower edge meets the top of
    // the list's clip area, and the column heads at 270 lie on it.
    popup.BGtop = OfferArt::Art(*window, "BGtop", "StoneBGframe", {0, 390, 0}, 640, 300, 135)->GetHandle<Sprite>();

    // The tabs over the top band.
    Sprite* bar = OfferArt::Art(*window, "ButtonsBG", "KeyStoreSoldOut", {0, 480, 0}, 520, 90, 136, {1, 1, 1, 0.6f});
    popup.ButtonsBG = bar->GetHandle<Sprite>();
    Tab(*window, "GemBtn", "GrowthFund", -125, popup.GemBtn, popup.GemCheckButton, popup.GemUnCheckButton,
        popup.GemNotificationPin);
    Tab(*window, "GoldBtn", "GoldFund", 125, popup.GoldBtn, popup.GoldCheckButton, popup.GoldUnCheckButton,
        popup.GoldNotificationPin);
    // Shares x 125 with the gold tab, so the two lie exactly on top of each other and the popup
    // must leave just one of them active. Against the gems tab at -125, widths of 230 leave a gap
    // of 20.
    Tab(*window, "DarkGoldBtn", "DarkGoldFund", 125, popup.DarkGoldBtn, popup.DarkGoldCheckButton,
        popup.DarkGoldUnCheckButton, popup.DarkGoldNotificationPin);
    // Tab places each tab at y 0; 480 is the centre of the bar behind them and has to follow it if
    // the bar moves.
    for (GameObject* tab : {popup.GemBtn.Get(), popup.GoldBtn.Get(), popup.DarkGoldBtn.Get()}) {
        Vec3 p = tab->transform().LocalPosition();
        p.y = 480;
        tab->transform().SetLocalPosition(p);
    }

    // The fund's icon and title.
    Sprite* icon = OfferArt::Art(*window, "Icon", "shop_gems_5", {-220, 360, 0}, 120, 120, 138);
    icon->SetType(Sprite::Type::Simple);
    popup.Icon = icon->GetHandle<Sprite>();
    popup.fairyLabel = OfferArt::Text(*window, "Title", "", 32, {60, 372, 0}, 420, 140)->GetHandle<Label>();

    // Heads and their x positions are paired by index. The first stands at -220, where each row's
    // level number is, and the rest follow the reward columns.
    const char* heads[] = {"fund_level", "pass_free", "fund_cheap", "fund_expensive"};
    const float headX[] = {-220, kColumns[0], kColumns[1], kColumns[2]};
    for (int i = 0; i < 4; ++i)
        OfferArt::Text(*window, std::string("Head") + std::to_string(i + 1), LanguageManager::Get(heads[i]), 24, {headX[i], 270, 0}, 150, 140);

    // The list of the fund's rows, scrolling inside an anchor that holds its place.
    GameObject* anchor = GameObject::Create("ListAnchor", window).Get();
    // Scrolling moves the list's own transform, so the resting place is kept on this parent. At
    // -30 the 540-tall clip area spans 240 down to -300, just above the tier captions at -320.
    anchor->transform().SetLocalPosition({0, -30, 0});
    GameObject* list = GameObject::Create("List", anchor).Get();
    auto* panel = list->AddComponent<Panel>();
    panel->SetClipping(Panel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 620, 540});
    // One above the popup's own panel (30), so the rows draw over the frame whatever their widget
    // depths, and still below the purchase sheet at 35.
    panel->SetDepth(31);
    auto* scroll = list->AddComponent<ScrollView>();
    scroll->movement = ScrollView::Movement::Vertical;
    GameObject* wrapObject = GameObject::Create("Wrap", list).Get();
    auto* wrap = wrapObject->AddComponent<WrapContent>();
    wrap->itemSize = kCellHeight;

    // The pattern for the list's rows. It is parented to the window, not to the wrap, so that it
    // is not laid out as a row itself.
    GameObject* cellObject = GameObject::Create("GrowFundItem", window).Get();
    Sprite* row = PopupLayout::AddSprite(*cellObject, "Popup_frame_white", 600, kCellHeight - 8, 142, {0.94f, 0.88f, 0.74f, 1});
    row->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*row);
    cellObject->AddComponent<DragScrollView>();
    auto* cell = cellObject->AddComponent<GrowFundItem>();
    cell->levelNumLabels = PopupLayout::AddLabel(*cellObject, "LevelNum", "", 34, {-220, 0, 0}, 120, 146, PopupLayout::kInk)
                               ->GetHandle<Label>();
    // Left, middle and right must stay free, cheap and expensive, the order of the column heads;
    // swapped cells would show rewards under the wrong tier.
    cell->_leftItem = RewardItem(*cellObject, "Free", kColumns[0])->GetHandle<GrowFundRewardItem>();
    cell->_middleItem = RewardItem(*cellObject, "Cheap", kColumns[1])->GetHandle<GrowFundRewardItem>();
    cell->_rightItem = RewardItem(*cellObject, "Expensive", kColumns[2])->GetHandle<GrowFundRewardItem>();
    // Depth 156 is above everything else in the row, the locks at 152 included, so the mask greys
    // the row as a whole.
    Sprite* mask = PopupLayout::AddSpriteChild(*cellObject, "HideMask", "Blackout_black", {0, 0, 0}, 600, kCellHeight - 8, 156,
                                               {0.2f, 0.2f, 0.2f, 0.5f});
    PopupLayout::HideArtName(*mask);
    cell->_hideMask = mask->gameObject().GetHandle();
    // Switched off once complete; otherwise the pattern would show as an empty row in the middle
    // of the window.
    cellObject->SetActive(false);

    auto* view = list->AddComponent<TableView>();
    view->_tableViewCell = cellObject->GetHandle();
    view->_wrapContent = wrap->GetHandle<WrapContent>();
    view->_scrollView = scroll->GetHandle<ScrollView>();
    popup._tableView = view->GetHandle<TableView>();

    // The tiers: price on the buy button, a marker once bought; claim-all beneath.
    GameObject* cheap = PopupLayout::AddButton(*window, "CheapButton", "", {-150, -380, 0}, 240, 84, "green", 141);
    popup.cheapButton = cheap->GetHandle();
    // The price is written to the button's own caption, found by the path AddButton gives it, so a
    // change to that layout must be matched here and for the other tier. The second label slot
    // stays an empty handle, which code that writes prices has to skip.
    popup.cheapLabels = {cheap->FindChild("Face/Caption")->GetComponent<Label>()->GetHandle<Label>(), Handle<Label>()};
    OfferArt::Text(*window, "CheapCaption", LanguageManager::Get("fund_cheap"), 24, {-150, -320, 0}, 240, 140);
    GameObject* expensive = PopupLayout::AddButton(*window, "ExpensiveButton", "", {150, -380, 0}, 240, 84, "orange", 141);
    popup.expensiveButton = expensive->GetHandle();
    popup.expensiveLabels = {expensive->FindChild("Face/Caption")->GetComponent<Label>()->GetHandle<Label>(), Handle<Label>()};
    OfferArt::Text(*window, "ExpensiveCaption", LanguageManager::Get("fund_expensive"), 24, {150, -320, 0}, 240, 140);
    popup.cheapGameObject = Marker(*window, "CheapBought", {-150, -380, 0})->GetHandle();
    popup.expensiveGameObject = Marker(*window, "ExpensiveBought", {150, -380, 0})->GetHandle();
    popup.getAllButton = PopupLayout::AddButton(*window, "GetAllButton", LanguageManager::Get("pass_claim_all"), {40, -480, 0},
                                                280, 84, "green", 141)
                             ->GetHandle();

    // Back, on the node that slides in from below the screen's bottom-left corner.
    GameObject* node = GameObject::Create("BackButtonNode", &root).Get();
    // The node gets no position here; the popup moves it. With the node on the corner, an offset
    // of (90, 70) puts the 150 x 80 button 15 from the left edge and 30 from the bottom.
    popup.backButtonNode = node->GetHandle();
    popup.backButton = PopupLayout::AddButton(*node, "BackButton", LanguageManager::Get("popup_back"), {90, 70, 0}, 150, 80,
                                              "red", 160)
                           ->GetHandle();
}

}  // namespace qm
