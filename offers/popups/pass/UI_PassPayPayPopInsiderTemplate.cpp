// The purchase sheet's template, drawn in code for the 720 x 1280 design screen: a dimmer,
// the stone frame with the title, the list of the tier's rewards (icon, amount and name per
// row), the original price struck through beside the discount, and the pay button.
#include "offers/popups/pass/UI_PassPayPayInsiderItem.h"
#include "offers/popups/pass/UI_PassPayPayPopInsider.h"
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

// Step from one row to the next in the list. The row's background is 8 lower, 84, which leaves a
// gap between rows; the 330 high window shows about three and a half of them.
constexpr int kRowHeight = 92;

Label* Text(GameObject& parent, const std::string& name, const std::string& text, int size, Vec3 pos, int width,
            int depth, Color color = PopupLayout::kInk) {
    return PopupLayout::AddLabel(parent, name, text, size, pos, width, depth, color);
}

// Wraps a single label as a set of two with an empty second handle, which SetLabels passes over.
UI_PassPayPayPopInsider::Labels One(Label* l) { return {l->GetHandle<Label>(), Handle<Label>()}; }

}  // namespace

// Creates the objects and hands their handles to popup; prices, head text and rows come later from
// InitPassPay or InitGrowthFund. Sprite and label depths run from 160 for the dimmer to 177 for
// the strike line, and a new part has to fit into that order.
void UI_PassPayPayPopInsider::Build(GameObject& root, UI_PassPayPayPopInsider& popup) {
    // Over the battle pass or the fund popup (30), under the reward popup (40).
    PopupLayout::AddPanel(root, 35);
    // The design size is a starting value: SetFaderScale stretches the dimmer to the real screen.
    // Its alpha of 0.8 is also where the intro's fade ends.
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 720, 1280, 160,
                                              {0, 0, 0, 0.8f});
    PopupLayout::HideArtName(*dim);
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    popup.blackout = dim->GetHandle<Widget>();

    // InitGrowthFund looks up "ContentFader/Note" by path. If either object is renamed, the lookup
    // finds nothing and the fund sheet silently keeps the pass note.
    GameObject* fader = GameObject::Create("ContentFader", &root).Get();
    Widget* faderWidget = fader->AddComponent<Widget>();
    faderWidget->SetDimensions(600, 900);
    popup.contentFader = faderWidget->GetHandle<Widget>();
    Sprite* bg = PopupLayout::AddSpriteChild(*fader, "BG", "StoneBGframe", {0, 0, 0}, 580, 880, 162,
                                             {0.62f, 0.6f, 0.58f, 1});
    bg->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*bg);
    popup.BG = bg->GetHandle<Sprite>();
    // The lower plate, centred at -250 and 385 high, reaches from about -442 up to -57. It lies
    // behind the price at -150 and the pay button at -320. Start sets its height again, to 395 in
    // dark mode.
    Sprite* main = PopupLayout::AddSpriteChild(*fader, "MainBG", "StoneBGframeButton", {0, -250, 0}, 540, 385, 163,
                                               {0.94f, 0.9f, 0.8f, 1});
    main->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*main);
    popup.MainBG = main->GetHandle<Sprite>();
    // Lies one depth behind the 580 x 880 background and is 16 larger each way, so a rim 8 wide
    // shows all round. The intro fades that rim out.
    Sprite* border = PopupLayout::AddSpriteChild(*fader, "Border", "Popup_frame_white", {0, 0, 0}, 596, 896, 161,
                                                 {1, 0.9f, 0.5f, 1});
    border->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*border);
    popup.border = border->GetHandle<Widget>();
    popup.headLabels = One(Text(*fader, "Head", "", 38, {0, 390, 0}, 500, 170, Color::White()));
    popup.closeButton = PopupLayout::AddButton(*fader, "CloseButton", "X", {260, 410, 0}, 70, 70, "red", 175)->GetHandle();
    // Starts with the battle pass text; the fund replaces it.
    Text(*fader, "Note", LanguageManager::Get("pass_sheet_note"), 22, {0, 340, 0}, 520, 170, Color::White());

    // The list scrolls inside its anchor, which holds its place on the sheet.
    GameObject* anchor = GameObject::Create("ListAnchor", fader).Get();
    anchor->transform().SetLocalPosition({0, 130, 0});
    GameObject* list = GameObject::Create("List", anchor).Get();
    auto* panel = list->AddComponent<Panel>();
    panel->SetClipping(Panel::Clipping::SoftClip);
    // The window is 520 wide and 330 high around the anchor at 130, so it spans -35 to 295: below
    // the note at 340 and above the lower plate's top edge.
    panel->SetBaseClipRegion({0, 0, 520, 330});
    // One above the sheet's own panel at 35, so the rows draw over the stone, yet still below the
    // reward popup at 40.
    panel->SetDepth(36);
    auto* scroll = list->AddComponent<ScrollView>();
    scroll->movement = ScrollView::Movement::Vertical;
    GameObject* wrapObject = GameObject::Create("Wrap", list).Get();
    auto* wrap = wrapObject->AddComponent<WrapContent>();
    wrap->itemSize = kRowHeight;

    // The pattern row. It is handed to the table view as its cell and switched off once its parts
    // are wired, so that it does not itself show on the sheet.
    GameObject* rowObject = GameObject::Create("Row", fader).Get();
    Sprite* back = PopupLayout::AddSprite(*rowObject, "Popup_frame_white", 500, kRowHeight - 8, 172, {0.9f, 0.86f, 0.76f, 1});
    back->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*back);
    rowObject->AddComponent<DragScrollView>();
    auto* row = rowObject->AddComponent<UI_PassPayPayInsiderItem>();
    row->selfWidget = back->GetHandle<Widget>();
    // The three icon sprites share one place at the row's left. On a row 500 wide the icon covers
    // -218 to -162, the name -130 to 130 and the amount 130 to 250, so a wider name would run into
    // the amount.
    row->iconSprite = PopupLayout::AddSpriteChild(*rowObject, "Icon", "icon_gems", {-190, 0, 0}, 56, 56, 174)->GetHandle<Sprite>();
    row->otherIconSprite =
        PopupLayout::AddSpriteChild(*rowObject, "OtherIcon", "Evo_Red_00", {-190, 0, 0}, 48, 48, 174)->GetHandle<Sprite>();
    row->randomIconSprite =
        PopupLayout::AddSpriteChild(*rowObject, "RandomIcon", "fig_random", {-190, 0, 0}, 56, 56, 174)->GetHandle<Sprite>();
    row->rewardInfoLabels = Text(*rowObject, "Name", "", 26, {0, 0, 0}, 260, 175)->GetHandle<Label>();
    row->rewardLabels = Text(*rowObject, "Amount", "", 28, {190, 0, 0}, 120, 175)->GetHandle<Label>();
    rowObject->SetActive(false);

    auto* view = list->AddComponent<TableView>();
    view->_tableViewCell = rowObject->GetHandle();
    view->_wrapContent = wrap->GetHandle<WrapContent>();
    view->_scrollView = scroll->GetHandle<ScrollView>();
    popup._tableView = view->GetHandle<TableView>();

    // The price: the original struck through with the discount beside it, then pay.
    GameObject* sold = GameObject::Create("SoldOut", fader).Get();
    sold->transform().SetLocalPosition({0, -150, 0});
    popup.soldOut = sold->GetHandle();
    popup.oldPayNumLabels = One(Text(*sold, "OldPrice", "", 30, {-110, 0, 0}, 200, 176, {0.92f, 0.9f, 0.86f, 1}));
    // One depth above the old price, so the line crosses the digits.
    Sprite* strike = PopupLayout::AddSpriteChild(*sold, "Strike", "Blackout_black", {-110, 0, 0}, 140, 4, 177, {0.9f, 0.2f, 0.16f, 1});
    PopupLayout::HideArtName(*strike);
    popup.offersNumLabels = One(Text(*sold, "Offers", "", 34, {110, 0, 0}, 200, 176, {1, 0.82f, 0.3f, 1}));
    GameObject* pay = PopupLayout::AddButton(*fader, "PayButton", "", {0, -320, 0}, 280, 90, "green", 176);
    popup.payButton = pay->GetHandle();
    // The button is made with an empty caption, and that caption becomes the price label. The path
    // must match the children AddButton creates, because the result is used without a test.
    popup.payNumLabels = One(pay->FindChild("Face/Caption")->GetComponent<Label>());
}

}  // namespace qm
