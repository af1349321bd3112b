// The item finder's template, drawn in code for the 720 x 1280 design screen: a blackout, the
// stone panel with the item's picture, name, count and hint, the list of stages and levels, the
// notes shown when the item has no or other sources, and the bottom bar with Close.
#include "lobby/ItemPopCell.h"
#include "lobby/LobbyArt.h"
#include "lobby/UI_ItemPopup.h"
#include "lobby/loot/LootArt.h"
#include "lobby/map/MapArt.h"
#include "platform/core/GameObject.h"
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
// Used for the outlines and for the name's shadow, so the two match.
constexpr Color kInk{0.12f, 0.08f, 0.18f, 1};

Label* Outlined(GameObject& parent, const std::string& name, const std::string& text, int size, Vec3 pos, int width,
                int depth, Color color) {
    Label* l = PopupLayout::AddLabel(parent, name, text, size, pos, width, depth, color);
    l->SetEffect(Label::Effect::Outline);
    l->SetEffectColor(kInk);
    return l;
}
}  // namespace

void UI_ItemPopup::Build(GameObject& root, UI_ItemPopup& popup) {
    LobbyArt::Register();
    LootArt::Register();
    MapArt::Register();
    PopupLayout::AddPanel(root, 110);
    Sprite* dim = PopupLayout::AddSpriteChild(root, "Blackout", "Blackout_black", {0, 0, 0}, 720, 1280, 110,
                                              {0, 0, 0, 0.6f});
    PopupLayout::HideArtName(*dim);
    // The collider follows the blackout's size, so presses beside the panel land here and not on
    // what lies below.
    dim->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);

    GameObject* fader = LobbyArt::AddFader(root, "Fader", {0, 0, 0}, 640, 1040, 111);
    popup.fader = fader->GetComponent<Widget>()->GetHandle<Widget>();
    Sprite* back = LootArt::AddSprite(*fader, "Background", "StoneBGframe", {0, 30, 0}, 620, 990, 111);
    back->SetType(Sprite::Type::Sliced);
    Sprite* inner = LootArt::AddSprite(*fader, "ListBacking", "StoneBGframe", {0, -100, 0}, 540, 600, 112,
                                       {1, 1, 1, 0.85f});
    inner->SetType(Sprite::Type::Sliced);
    // UpdateBGsDarkness gives both frames the same sprite name, so both must start from the same
    // art.
    popup.bgs = {back->GetHandle<Sprite>(), inner->GetHandle<Sprite>()};
    // Covers exactly the background's area at a higher depth than the rest of the panel. It has
    // zero alpha until PlayIntro flashes it.
    Sprite* border = LobbyArt::AddSprite(*fader, "Border", "Flash_white", {0, 30, 0}, 620, 990, 130, {1, 1, 1, 0});
    popup.border = border->GetHandle<Widget>();

    // The picture stands at twice its natural size; the intro grows it from 0.75 of that.
    GameObject* scaler = GameObject::Create("ItemScaler", fader).Get();
    scaler->transform().SetLocalPosition({0, 430, 0});
    // The doubling sits on this parent, so the intro can scale the picture itself to 1 without
    // undoing it.
    scaler->transform().SetLocalScale({2, 2, 1});
    popup.itemSprite = MapArt::AddSprite(*scaler, "Item", "drop_unknown", {0, 0, 0}, 48, 48, 114)->GetHandle<Sprite>();
    // The front label has to be added first, because SetupHead gives index 0 the main colour. The
    // shadow follows 2 right, 3 down and one depth behind.
    popup.itemNameLabels.push_back(Outlined(*fader, "Name", "", 40, {0, 360, 0}, 560, 116, Color::White())->GetHandle<Label>());
    popup.itemNameLabels.push_back(
        PopupLayout::AddLabel(*fader, "NameUnder", "", 40, {2, 357, 0}, 560, 115, kInk)->GetHandle<Label>());
    popup.itemCountLabel = Outlined(*fader, "Count", "", 30, {0, 312, 0}, 540, 116, {1, 0.92f, 0.6f, 1})->GetHandle<Label>();
    Label* info = PopupLayout::AddLabel(*fader, "Info", "", 24, {0, 272, 0}, 540, 116, {0.95f, 0.92f, 1, 1});
    // Two lines keep the hint, centred at 272, clear of the list backing, whose top edge is at
    // -100 + 600 / 2 = 200.
    info->SetMaxLineCount(2);
    popup.infoLabel = info->GetHandle<Label>();

    // The list: a clipped scroll area over the inner backing.
    // The scroll view measures its clip from the list object's own origin: an anchor places it.
    GameObject* anchor = GameObject::Create("ListAnchor", fader).Get();
    // The same height as ListBacking, so the clip region below can stay centred on zero.
    anchor->transform().SetLocalPosition({0, -100, 0});
    GameObject* list = GameObject::Create("List", anchor).Get();
    auto* panel = list->AddComponent<Panel>();
    panel->SetClipping(Panel::Clipping::SoftClip);
    // 500 x 560 inside the 540 x 600 backing leaves a margin of 20 on every side.
    panel->SetBaseClipRegion({0, 0, static_cast<float>(kListWidth), static_cast<float>(kListHeight)});
    panel->SetDepth(112);
    auto* scroll = list->AddComponent<ScrollView>();
    scroll->movement = ScrollView::Movement::Vertical;
    GameObject* wrapObject = GameObject::Create("Wrap", list).Get();
    auto* wrap = wrapObject->AddComponent<WrapContent>();
    // Rows are spaced by the full kHeight while the cell below is 8 shorter, which leaves a gap of
    // 8 between rows.
    wrap->itemSize = ItemPopCell::kHeight;

    // The pattern for the list's rows. It hangs from the fader and not from Wrap, so it is not
    // taken for a row itself, and it stays inactive.
    GameObject* cell = GameObject::Create("Node", fader).Get();
    cell->AddComponent<Widget>()->SetDimensions(ItemPopCell::kWidth, ItemPopCell::kHeight - 8);
    cell->AddComponent<DragScrollView>();
    cell->AddComponent<ItemPopCell>();
    cell->SetActive(false);
    popup.node = cell->GetHandle();

    // Added last, as it needs the cell, the wrapper and the scroll view. All three must be set
    // before SetupLevels calls SetData.
    auto* view = list->AddComponent<TableView>();
    view->_tableViewCell = cell->GetHandle();
    view->_wrapContent = wrap->GetHandle<WrapContent>();
    view->_scrollView = scroll->GetHandle<ScrollView>();
    popup._tableView = view->GetHandle<TableView>();

    // The three notes share one place in the middle of the list, and SetupLevels decides which is
    // shown.
    const Color note{1, 0.9f, 0.7f, 1};
    popup.chestsOnlyLabel =
        Outlined(*fader, "ChestsOnly", LanguageManager::Get("finder_pop_chestsonly"), 32, {0, -100, 0}, 480, 117, note)
            ->GetHandle<Label>();
    popup.darkModeOnlyLabel =
        Outlined(*fader, "DarkOnly", LanguageManager::Get("finder_pop_darkonly"), 32, {0, -100, 0}, 480, 117, note)
            ->GetHandle<Label>();
    popup.lightModeOnlyLabel =
        Outlined(*fader, "LightOnly", LanguageManager::Get("finder_pop_lightonly"), 32, {0, -100, 0}, 480, 117, note)
            ->GetHandle<Label>();
    // The labels were created just above, so their handles are used without a null check.
    for (const Handle<Label>& h : {popup.chestsOnlyLabel, popup.darkModeOnlyLabel, popup.lightModeOnlyLabel})
        h.Get()->gameObject().SetActive(false);

    // The bottom bar: its origin is the screen's bottom-left corner once shown.
    GameObject* bar = GameObject::Create("ButtonNode", &root).Get();
    // Well below the screen, 790 under the resting height of -640, so the bar cannot be seen
    // before PlayIntro places it.
    bar->transform().SetLocalPosition({-360, -1430, 0});
    popup.ButtonNode = bar->GetHandle();
    // 360 right of the bar's corner is the middle of the 720-wide screen; with the bar at (-360,
    // -640) the button stands at (0, -550).
    popup.closeButton =
        PopupLayout::AddButton(*bar, "Close", LanguageManager::Get("btn_close"), {360, 90, 0}, 240, 84, "red", 118)
            ->GetHandle();
}

}  // namespace qm
