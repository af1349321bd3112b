// The spend milestones' template, drawn in code for the 720 x 1280 design screen: a dimmer, a
// window with two idle mushrooms beside its title, the close button, and the list of
// milestones (a cell per visible milestone: its threshold and progress, its rewards on one
// line, and its claim button, shop button and claimed marker in one place).
#include "offers/popups/totalpay/UI_TotalPayGiftItem.h"
#include "offers/popups/totalpay/UI_TotalPayGiftItemToItem.h"
#include "offers/popups/totalpay/UI_TotalPayGiftPopup.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WrapContent.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/TableView.h"

namespace qm {

namespace {

// Doubles as the list's row pitch (WrapContent's itemSize). The row's art is 10 shorter, so rows
// of 140 sit 150 apart with a gap of 10.
constexpr int kCellHeight = 150;

// The default depth of 146 puts a label over the row's background (142) but under its icons and
// buttons (147); captions that lie on those pass 148.
Label* Text(GameObject& parent, const std::string& name, const std::string& text, int size, Vec3 pos, int width,
            int depth = 146, Color color = PopupLayout::kInk) {
    return PopupLayout::AddLabel(parent, name, text, size, pos, width, depth, color);
}

// Builds one reward and gives its component a handle to each part. The three icons share one spot
// at nearly one size, so whoever fills the reward has to hide those it doesn't use, or they cover
// one another. Both labels start empty.
UI_TotalPayGiftItemToItem* SubCell(GameObject& parent) {
    GameObject* o = GameObject::Create("Reward", &parent).Get();
    Widget* w = o->AddComponent<Widget>();
    w->SetDimensions(56, 96);
    o->AddComponent<DragScrollView>();
    auto* sub = o->AddComponent<UI_TotalPayGiftItemToItem>();
    sub->selfWidget = w->GetHandle<Widget>();
    sub->iconSprite = PopupLayout::AddSpriteChild(*o, "Icon", "icon_gems", {0, 14, 0}, 40, 40, 147)->GetHandle<Sprite>();
    sub->otherIconSprite = PopupLayout::AddSpriteChild(*o, "OtherIcon", "Evo_Red_00", {0, 14, 0}, 36, 36, 147)->GetHandle<Sprite>();
    sub->randomIconSprite = PopupLayout::AddSpriteChild(*o, "RandomIcon", "fig_random", {0, 14, 0}, 40, 40, 147)->GetHandle<Sprite>();
    sub->rewardLabels = Text(*o, "Amount", "", 16, {0, -22, 0}, 72, 148)->GetHandle<Label>();
    sub->rewardInfoLabels = Text(*o, "Name", "", 14, {0, -42, 0}, 60, 148)->GetHandle<Label>();
    return sub;
}

}  // namespace

// Makes the popup's objects from back to front and stores a handle in the popup for each part it
// needs later. The row pattern has to be complete before the table view at the end receives it.
void UI_TotalPayGiftPopup::Build(GameObject& root, UI_TotalPayGiftPopup& popup) {
    // Under the reward popup (40) that a claim opens over it.
    PopupLayout::AddPanel(root, 30);
    // Covers the whole design screen in 80% black. Its depth of 130 is the lowest here, so
    // everything else in this panel lies over it.
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 720, 1280, 130,
                                              {0, 0, 0, 0.8f});
    PopupLayout::HideArtName(*dim);
    // The collider follows the widget, so it covers the dimmer's full 720 x 1280 and not just the
    // area of the window.
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    popup.blackout = dim->GetHandle<Widget>();

    // Window, border and close button hang under this object and the dimmer does not, so the
    // content can be faded or moved as one while the dimmer stays as it is.
    GameObject* fader = GameObject::Create("ContentFader", &root).Get();
    Widget* faderWidget = fader->AddComponent<Widget>();
    faderWidget->SetDimensions(680, 1080);
    popup.contentFader = faderWidget->GetHandle<Widget>();
    GameObject* window = PopupLayout::AddWindow(*fader, LanguageManager::Get("TotalPayGift"), {0, 0, 0}, 660, 1060, 134);
    // 16 larger than the window each way and one depth below it, so a rim of 8 shows on every
    // side.
    Sprite* border = PopupLayout::AddSpriteChild(*fader, "Border", "Popup_frame_white", {0, 0, 0}, 676, 1076, 133,
                                                 {1, 0.9f, 0.5f, 1});
    // Sliced art keeps its corners at their own size while the middle stretches; stretched as a
    // whole, the frame would distort.
    border->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*border);
    popup.border = border->GetHandle<Widget>();
    // Centred at (290, 490) with a half size of 38, it reaches (328, 528), just inside the
    // window's corner at (330, 530). Depth 150 keeps it over all else in this panel.
    popup.closeButton = PopupLayout::AddButton(*fader, "CloseButton", "X", {290, 490, 0}, 76, 76, "red", 150)->GetHandle();
    // Only the first entry names its type: the list's element type is deduced from it, and the
    // second entry's braces convert to that.
    for (const auto& [name, x] : {std::pair{"MushroomLeft", -230.0f}, {"MushroomRight", 230.0f}}) {
        GameObject* m = GameObject::Create(name, window).Get();
        // A mushroom 90 wide at 230 has its inner edge at 185, which leaves 15 between it and the
        // note, whose 340 width ends at 170.
        m->transform().SetLocalPosition({x, 390, 0});
        auto* sprite = m->AddComponent<Sprite>();
        sprite->SetAtlas("CombatantAtlas");
        sprite->SetDimensions(90, 90);
        sprite->SetDepth(140);
        auto* anim = m->AddComponent<SpriteAnimation>();
        anim->framesPerSecond = 7;
        anim->snap = false;
        // Stored in loop order: index 0 is the left mushroom, index 1 the right.
        popup.mushRoomAni.push_back(anim->GetHandle<SpriteAnimation>());
    }
    Text(*window, "Note", LanguageManager::Get("total_pay_note"), 26, {0, 390, 0}, 340, 140);

    // The list of milestones, scrolling inside an anchor that holds its place.
    GameObject* anchor = GameObject::Create("ListAnchor", window).Get();
    anchor->transform().SetLocalPosition({0, -60, 0});
    GameObject* list = GameObject::Create("List", anchor).Get();
    auto* panel = list->AddComponent<Panel>();
    panel->SetClipping(Panel::Clipping::SoftClip);
    // With the anchor at -60, a height of 820 spans -470 to 350 in the window and shows about five
    // and a half rows of 150.
    panel->SetBaseClipRegion({0, 0, 620, 820});
    // One above the root panel's 30, so the rows draw over the window, yet still under the reward
    // popup's 40.
    panel->SetDepth(31);
    auto* scroll = list->AddComponent<ScrollView>();
    scroll->movement = ScrollView::Movement::Vertical;
    GameObject* wrapObject = GameObject::Create("Wrap", list).Get();
    auto* wrap = wrapObject->AddComponent<WrapContent>();
    wrap->itemSize = kCellHeight;

    // The one pattern row. It is built under the window, outside the scrolling list, so it takes
    // no place among the rows.
    GameObject* cellObject = GameObject::Create("TotalPayGiftItem", window).Get();
    // 600 wide inside the 620 clip region, which leaves 10 free at each side.
    Sprite* row = PopupLayout::AddSprite(*cellObject, "Popup_frame_white", 600, kCellHeight - 10, 142, {0.94f, 0.88f, 0.74f, 1});
    row->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*row);
    cellObject->AddComponent<DragScrollView>();
    auto* cell = cellObject->AddComponent<UI_TotalPayGiftItem>();
    cell->selfWidget = row->GetHandle<Widget>();
    // The second handle is left empty here and for the progress labels below, so code that walks
    // either pair must check each handle before using it.
    cell->totalPayNumLabels = {Text(*cellObject, "Threshold", "", 30, {-190, 44, 0}, 200)->GetHandle<Label>(), Handle<Label>()};
    cell->totalPayProLabels = {Text(*cellObject, "Progress", "", 22, {20, 44, 0}, 220)->GetHandle<Label>(), Handle<Label>()};
    GameObject* rewards = GameObject::Create("Rewards", cellObject).Get();
    // The row's left edge is at -300. A reward 56 wide centred on this origin starts at -278, so
    // it stays inside the frame.
    rewards->transform().SetLocalPosition({-250, -14, 0});
    cell->simpleItem = SubCell(*rewards)->GetHandle<UI_TotalPayGiftItemToItem>();
    cell->getButton = PopupLayout::AddButton(*cellObject, "GetButton", LanguageManager::Get("card_claim"), {200, -10, 0}, 160,
                                             70, "green", 147)
                          ->GetHandle();
    cell->unFinishButton = PopupLayout::AddButton(*cellObject, "UnFinishButton", LanguageManager::Get("total_pay_go"),
                                                  {200, -10, 0}, 160, 70, "blue", 147)
                               ->GetHandle();
    // A plain sprite in the buttons' place, not a button. Its caption is a child, so switching
    // this one object shows or hides both.
    Sprite* ready = PopupLayout::AddSpriteChild(*cellObject, "ReadyButton", "Button_grey", {200, -10, 0}, 160, 70, 147,
                                                {1, 1, 1, 0.8f});
    PopupLayout::HideArtName(*ready);
    Text(ready->gameObject(), "Caption", LanguageManager::Get("card_claimed"), 24, {0, 0, 0}, 150, 148, Color::White());
    cell->readyButton = ready->gameObject().GetHandle();
    // Switched off once complete, so that the pattern itself does not show in the window as a
    // stray row.
    cellObject->SetActive(false);

    // The table needs all three parts: the pattern, the wrapper that spaces the rows and the view
    // that scrolls them. The popup keeps a handle to the table only.
    auto* view = list->AddComponent<TableView>();
    view->_tableViewCell = cellObject->GetHandle();
    view->_wrapContent = wrap->GetHandle<WrapContent>();
    view->_scrollView = scroll->GetHandle<ScrollView>();
    popup._tableView = view->GetHandle<TableView>();
}

}  // namespace qm
