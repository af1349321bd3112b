// The battle pass's template, drawn in code for the 720 x 1280 design screen: a dimmer, a
// window with the chapter tabs and their arrows, the column heads, the list of pass levels
// (a cell per visible level: its requirement and three reward items), and below it the two
// tiers' buy buttons with their bought markers and the claim-all button.
#include "offers/popups/pass/PassPayCell.h"
#include "offers/popups/pass/UI_PassPayGiftPopup.h"
#include "offers/popups/pass/UI_PassPayRewardItem.h"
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

// The list's row pitch, also passed to the wrap as itemSize. Row plates are 8 shorter (104), which
// leaves a gap of 8 between neighbouring rows.
constexpr int kCellHeight = 112;
constexpr int kTabs = 6;
// The x centres of the three reward columns, shared by the column heads and the cell's items so
// both stay lined up. Items are 104 wide, so the last one ends at 220 + 52 = 272, inside the row's
// half width of 300.
const float kColumns[] = {-80, 70, 220};

// The default depth of 140 lies above the window and its plates (134 to 136). Text on a higher
// sprite must pass a depth above that sprite's own, or the sprite covers it.
Label* Text(GameObject& parent, const std::string& name, const std::string& text, int size, Vec3 pos, int width,
            int depth = 140, Color color = PopupLayout::kInk) {
    return PopupLayout::AddLabel(parent, name, text, size, pos, width, depth, color);
}

// Has the size of a buy button (240 x 84), so placed at the same spot it covers the button
// exactly. Nothing here hides either of the two.
GameObject* Marker(GameObject& parent, const std::string& name, Vec3 pos) {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, "Button_grey", pos, 240, 84, 141, {1, 1, 1, 0.8f});
    PopupLayout::HideArtName(*s);
    Text(s->gameObject(), "Caption", LanguageManager::Get("pass_bought"), 28, {0, 0, 0}, 220, 142, Color::White());
    return &s->gameObject();
}

// Builds one reward slot with the parts for every state present at once, stacked by depth: ready
// glow 143, plate 144, icons 146, amount 148, claimed shade 150 with its text 151, lock 152. Keep
// this order when changing a depth, since the shade has to dim the icon while the lock stays
// readable over it.
UI_PassPayRewardItem* RewardItem(GameObject& cell, const std::string& name, float x) {
    Sprite* back = PopupLayout::AddSpriteChild(cell, name, "Popup_frame_white", {x, 0, 0}, 104, 100, 144,
                                               {0.86f, 0.78f, 0.6f, 1});
    back->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*back);
    GameObject& o = back->gameObject();
    // The row carries this component too, so a drag that begins on a reward can scroll the list
    // just like one that begins on the bare row.
    o.AddComponent<DragScrollView>();
    auto* item = o.AddComponent<UI_PassPayRewardItem>();
    // The three icon sprites share one centre and depth, as alternatives for different kinds of
    // reward. The art named here is just what they start with.
    item->iconSprite = PopupLayout::AddSpriteChild(o, "Icon", "icon_gems", {0, 8, 0}, 64, 64, 146)->GetHandle<Sprite>();
    item->otherIconSprite = PopupLayout::AddSpriteChild(o, "OtherIcon", "Evo_Red_00", {0, 8, 0}, 56, 56, 146)->GetHandle<Sprite>();
    item->randomIconSprite = PopupLayout::AddSpriteChild(o, "RandomIcon", "fig_random", {0, 8, 0}, 64, 64, 146)->GetHandle<Sprite>();
    item->rewardLabels = Text(o, "Amount", "", 22, {0, -34, 0}, 100, 148)->GetHandle<Label>();
    // Larger than the plate (112 x 108 against 104 x 100) and one depth below it, so it shows as a
    // rim of 4 on each side.
    Sprite* ready = PopupLayout::AddSpriteChild(o, "ReadyGet", "Popup_frame_white", {0, 0, 0}, 112, 108, 143,
                                                {0.45f, 0.95f, 0.35f, 1});
    ready->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*ready);
    item->readGetWidget = ready->gameObject().GetHandle();
    Sprite* got = PopupLayout::AddSpriteChild(o, "Claimed", "Blackout_black", {0, 0, 0}, 104, 100, 150, {0, 0, 0, 0.45f});
    PopupLayout::HideArtName(*got);
    Text(got->gameObject(), "Tick", LanguageManager::Get("card_claimed"), 20, {0, 0, 0}, 100, 151, Color::White());
    item->getShowWidget = got->gameObject().GetHandle();
    Sprite* lock = PopupLayout::AddSpriteChild(o, "Lock", "Lock", {36, 32, 0}, 30, 30, 152);
    item->lockWidget = lock->gameObject().GetHandle();
    return item;
}

}  // namespace

// Creates the whole tree under root and stores handles to the parts in popup. Parts are made
// before the code that refers to them: the cell and its wrap exist by the time the table view is
// wired up.
void UI_PassPayGiftPopup::Build(GameObject& root, UI_PassPayGiftPopup& popup) {
    // Under the purchase sheet (35) and the reward popup (40) that open over it.
    PopupLayout::AddPanel(root, 30);
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 720, 1280, 130,
                                              {0, 0, 0, 0.8f});
    PopupLayout::HideArtName(*dim);
    // The collider follows the dimmer's full-screen size, so touches beside the window land on the
    // dimmer and not on the screen behind it.
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    popup.blackout = dim->GetHandle<Widget>();

    // Window, border and close button hang under this widget while the dimmer does not, so the
    // content can fade without changing the dimmer.
    GameObject* fader = GameObject::Create("ContentFader", &root).Get();
    Widget* faderWidget = fader->AddComponent<Widget>();
    faderWidget->SetDimensions(680, 1180);
    popup.contentFader = faderWidget->GetHandle<Widget>();
    GameObject* window = PopupLayout::AddWindow(*fader, LanguageManager::Get("PassPayTitle"), {0, 0, 0}, 660, 1160, 134);
    // Sits one depth under the window and is 16 larger each way, so a rim of 8 shows on every
    // side.
    Sprite* border = PopupLayout::AddSpriteChild(*fader, "Border", "Popup_frame_white", {0, 0, 0}, 676, 1176, 133,
                                                 {1, 0.9f, 0.5f, 1});
    border->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*border);
    popup.border = border->GetHandle<Widget>();
    popup.closeButton = PopupLayout::AddButton(*fader, "CloseButton", "X", {290, 540, 0}, 76, 76, "red", 150)->GetHandle();

    // The chapter tabs side by side, 450 apart; only the chapter shown (and, while it slides,
    // its neighbour) is active.
    GameObject* strip = GameObject::Create("TopStage", window).Get();
    // Tabs keep fixed places inside the strip, so moving the strip changes which one is centred.
    // Tab3 stands at 2 * 450 = 900 and is in the middle when the strip's x is -900.
    strip->transform().SetLocalPosition({0, 0, 0});
    for (int i = 0; i < kTabs; ++i) {
        GameObject* tab = GameObject::Create("Tab" + std::to_string(i + 1), strip).Get();
        tab->transform().SetLocalPosition({static_cast<float>(i * kStageOffsetX), 440, 0});
        // The plate's half width of 170 ends short of the arrows, whose inner edges are at 250 -
        // 38 = 212.
        Sprite* plate = PopupLayout::AddSprite(*tab, "Popup_frame_white", 340, 70, 136, {0.72f, 0.56f, 0.34f, 1});
        plate->SetType(Sprite::Type::Sliced);
        PopupLayout::HideArtName(*plate);
        Text(*tab, "ZoneLabel" + std::to_string(i + 1), "", 32, {0, 0, 0}, 320, 138, Color::White());
    }
    popup.topStageWidget = strip->GetHandle();
    popup.leftArrowButton = PopupLayout::AddButton(*window, "LeftArrow", "<", {-250, 440, 0}, 76, 70, "blue", 140)->GetHandle();
    popup.rightArrowButton = PopupLayout::AddButton(*window, "RightArrow", ">", {250, 440, 0}, 76, 70, "blue", 140)->GetHandle();

    // Keys and positions pair up by index, and the loop's count of 4 must match both arrays. The
    // first head stands over the level number, which the cell also places at -220.
    const char* heads[] = {"pass_levels", "pass_free", "passPayLabel_btn", "secpassPayLabel_btn"};
    const float headX[] = {-220, kColumns[0], kColumns[1], kColumns[2]};
    for (int i = 0; i < 4; ++i)
        Text(*window, std::string("Head") + std::to_string(i + 1), LanguageManager::Get(heads[i]), 24, {headX[i], 370, 0}, 150);

    // The list of pass levels.
    // The list scrolls inside its anchor, which holds its place in the window.
    GameObject* anchor = GameObject::Create("ListAnchor", window).Get();
    // With a clip height of 600 around y = 40, the list spans -260 to 340. That keeps it clear of
    // the heads at 370 and the tier captions at -310.
    anchor->transform().SetLocalPosition({0, 40, 0});
    GameObject* list = GameObject::Create("List", anchor).Get();
    auto* panel = list->AddComponent<Panel>();
    panel->SetClipping(Panel::Clipping::SoftClip);
    // At a pitch of 112, the height of 600 shows five whole rows and part of a sixth.
    panel->SetBaseClipRegion({0, 0, 620, 600});
    // One above the popup's own panel (30), so rows draw over the window, yet still below the
    // purchase sheet (35) and the reward popup (40).
    panel->SetDepth(31);
    auto* scroll = list->AddComponent<ScrollView>();
    scroll->movement = ScrollView::Movement::Vertical;
    GameObject* wrapObject = GameObject::Create("Wrap", list).Get();
    auto* wrap = wrapObject->AddComponent<WrapContent>();
    wrap->itemSize = kCellHeight;

    // The pattern cell for the table view. It is a child of the window and not of the wrap, so it
    // does not take a place among the rows.
    GameObject* cellObject = GameObject::Create("PassPayCell", window).Get();
    Sprite* row = PopupLayout::AddSprite(*cellObject, "Popup_frame_white", 600, kCellHeight - 8, 142, {0.94f, 0.88f, 0.74f, 1});
    row->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*row);
    cellObject->AddComponent<DragScrollView>();
    auto* cell = cellObject->AddComponent<PassPayCell>();
    cell->levelNumLabels = Text(*cellObject, "LevelNum", "", 34, {-220, 0, 0}, 120, 146)->GetHandle<Label>();
    cell->_leftItem = RewardItem(*cellObject, "Free", kColumns[0])->GetHandle<UI_PassPayRewardItem>();
    cell->_middleItem = RewardItem(*cellObject, "Pass", kColumns[1])->GetHandle<UI_PassPayRewardItem>();
    cell->_rightItem = RewardItem(*cellObject, "SuperPass", kColumns[2])->GetHandle<UI_PassPayRewardItem>();
    // Its depth of 156 is above everything else in the row, so it shades all three rewards and the
    // level number together.
    Sprite* mask = PopupLayout::AddSpriteChild(*cellObject, "HideMask", "Blackout_black", {0, 0, 0}, 600, kCellHeight - 8, 156,
                                               {0.2f, 0.2f, 0.2f, 0.5f});
    PopupLayout::HideArtName(*mask);
    cell->_hideMask = mask->gameObject().GetHandle();
    // Keeps the pattern itself from showing as a stray row in the middle of the window.
    cellObject->SetActive(false);

    auto* view = list->AddComponent<TableView>();
    view->_tableViewCell = cellObject->GetHandle();
    view->_wrapContent = wrap->GetHandle<WrapContent>();
    view->_scrollView = scroll->GetHandle<ScrollView>();
    popup._tableView = view->GetHandle<TableView>();

    // The tiers: price on the buy button, a marker once bought; claim-all beneath.
    GameObject* pay = PopupLayout::AddButton(*window, "PayButton", "", {-150, -370, 0}, 240, 84, "green", 141);
    popup.payButton = pay->GetHandle();
    // The button's own caption serves as the price label. The path must match the children
    // AddButton creates, because the result is used directly. The second slot stays an empty
    // handle, as this layout has one price label per tier.
    popup.passpayMoneyLabels = {pay->FindChild("Face/Caption")->GetComponent<Label>()->GetHandle<Label>(), Handle<Label>()};
    Text(*window, "PayCaption", LanguageManager::Get("passPayLabel_btn"), 24, {-150, -310, 0}, 240);
    GameObject* sec = PopupLayout::AddButton(*window, "SecPayButton", "", {150, -370, 0}, 240, 84, "orange", 141);
    popup.secPayButton = sec->GetHandle();
    popup.secpasspayMoneyLabels = {sec->FindChild("Face/Caption")->GetComponent<Label>()->GetHandle<Label>(), Handle<Label>()};
    Text(*window, "SecPayCaption", LanguageManager::Get("secpassPayLabel_btn"), 24, {150, -310, 0}, 240);
    popup.payBoughtMarker = Marker(*window, "PayBought", {-150, -370, 0})->GetHandle();
    popup.secPayBoughtMarker = Marker(*window, "SecPayBought", {150, -370, 0})->GetHandle();
    popup.getAllButton = PopupLayout::AddButton(*window, "GetAllButton", LanguageManager::Get("pass_claim_all"), {0, -480, 0},
                                                300, 84, "green", 141)
                             ->GetHandle();
}

}  // namespace qm
