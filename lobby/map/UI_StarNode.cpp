/*
 * Draws one level node from its record and answers taps on it. Build lays out the parts and binds
 * the button; SetData, ReUpdateNode and UpdateNodeStatus all lead to UpdateNode, which fetches the
 * level row, reduces the record to a Look and repaints the parts from it. UpdateNode also
 * subscribes the node to the dark-mode event, so OnDarkMode runs both from that event and from a
 * draw. On an open node OnClick goes through SelectNode, which fills the static GameSession
 * fields, before StateManager changes the screen.
 */
#include "lobby/map/UI_StarNode.h"

#include "data/ColorList.h"
#include "data/EnemyDB.h"
#include "data/GameSession.h"
#include "data/LevelDB.h"
#include "data/StallSelection.h"
#include "lobby/LobbyArt.h"
#include "lobby/map/MapArt.h"
#include "lobby/map/UI_ZonePopup.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "reporting/events/DataUpEnums.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shop/UI_ConfirmationPopup.h"

namespace qm {

// One handle shared by all nodes. SelectNode sets it before it looks at the record, so the node it
// names may have no MyNodeData.
Handle<UI_StarNode> UI_StarNode::SelectedNode;

namespace {
template <class T>
void Show(const Handle<T>& h, bool on) {
    if (T* t = h.Get()) t->gameObject().SetActive(on);
}
void ShowObject(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.Get()) o->SetActive(on);
}
}  // namespace

// The order of the tests decides. StarProgress 0 is Locked and a negative value is Next whatever
// IsDropAvailable says; only levels with stars reach the drop test. With the drop gone, 3 stars
// give Looted and 1 or 2 give Dimmed; 3 stars with the drop still there give Plain.
UI_StarNode::Look UI_StarNode::LookOf(const NodeData& node) {
    if (node.StarProgress == 0) return Look::Locked;
    if (node.StarProgress < 0) return Look::Next;
    if (!node.IsDropAvailable) return node.StarProgress == 3 ? Look::Looted : Look::Dimmed;
    return Look::Plain;
}

void UI_StarNode::SetData(std::shared_ptr<NodeData> data, int index) {
    gameObject().SetActive(true);
    ShowIndex = index;
    UpdateNode(std::move(data), false);
}

void UI_StarNode::ReUpdateNode(std::shared_ptr<NodeData> data) { UpdateNode(std::move(data), isIngredient_); }

void UI_StarNode::Subscribe(bool add) {
    Events* hub = Events::Instance().Get();
    // The subbed_ test makes repeated calls harmless, which UpdateNode relies on, as it subscribes
    // at each draw. Without a hub the flag stays as it was, so a later draw tries again.
    if (!hub || add == subbed_) return;
    subbed_ = add;
    if (add) hub->UI_On_DarkMode.Add(this, &UI_StarNode::OnDarkMode);
    else hub->UI_On_DarkMode.Remove(this, &UI_StarNode::OnDarkMode);
}

void UI_StarNode::UpdateNode(std::shared_ptr<NodeData> data, bool isIngredient) {
    if (IsDestroyed()) return;
    Subscribe(true);
    MyNodeData = std::move(data);
    isIngredient_ = isIngredient;
    NodeData* node = MyNodeData.get();
    // A null record is stored but nothing is repainted: the cell keeps its last look, while
    // OnClick and UpdateNodeStatus do nothing.
    if (!node) return;
    // The row is looked up afresh at each draw and written into the shared record. A finder row
    // passes the record's LevelMode; the other nodes leave that choice to LevelDB. The result may
    // be null, hence the row tests below.
    node->MyLevelData = FinderRow ? LevelDB::GetSubLevel(node->Stage, node->LevelIndex, node->LevelMode)
                                  : LevelDB::GetSubLevel(node->Stage, node->LevelIndex);
    const LevelData* row = node->MyLevelData.get();
    const bool darkRow = row && row->IsDark;
    const Look look = LookOf(*node);
    const bool locked = look == Look::Locked;
    const bool dimmed = look == Look::Dimmed || look == Look::Looted;
    const bool looted = look == Look::Looted;

    for (std::size_t i = 0; i < Stars.size(); ++i) {
        Sprite* star = Stars[i].Get();
        if (!star) continue;
        // The index is cast to int because StarProgress can be negative: compared as unsigned, -1
        // would become a huge number and light all the stars. With StarProgress 2, stars 0 and 1
        // are lit and star 2 is off.
        const bool earned = static_cast<int>(i) < node->StarProgress;
        star->SetSpriteName(earned ? (darkRow ? "star_node_dark" : "star_node") : "star_node_off");
        star->SetColor(locked   ? Color{1, 1, 1, 0.5f}
                       : looted ? (darkRow ? starLootedColorDark : starLootedColor)
                                : Color::White());
    }
    if (Sprite* frame = NodeSprite.Get())
        frame->SetColor(locked ? nodeColorLocked : looted ? nodeIdleColor : nodeLootedColor);
    if (Sprite* lock = LockSprite.Get()) {
        // Lock and boss skull share one sprite, and alpha decides whether it shows: 0.8 on a
        // locked node, 1 on an open boss, 0 on an open ordinary level.
        lock->SetSpriteName(node->IsBoss ? "skullBig" : "icon_lock");
        Color c = node->IsBoss && dimmed ? nodeIdleColor : Color::White();
        c.a = locked ? 0.8f : node->IsBoss ? 1.0f : 0.0f;
        lock->SetColor(c);
        lock->MakePixelPerfect();
    }

    const bool showNumber = !locked && !node->IsBoss;
    if (!LevelLabels.empty()) {
        if (Label* face = LevelLabels[0].Get()) {
            face->gameObject().SetActive(showNumber);
            Color c = Color::White();
            if (look == Look::Next) c = darkRow ? Color::White() : selectedColor;
            else if (locked) c = idleColor;
            else if (looted) c = darkRow ? nodeIdleColorDark : nodeIdleColor;
            else c = darkRow ? ColorList::DarkGoldFontColor() : Color::White();
            face->SetColor(c);
            face->SetApplyGradient(look == Look::Next || !darkRow);
        }
        if (LevelLabels.size() > 1)
            if (Label* under = LevelLabels[1].Get()) under->SetColor(darkRow ? Color{0.3f, 0.3f, 0.3f, 1} : levelColorOff);
        if (LevelLabels.size() > 2) Show(LevelLabels[2], !darkRow);
        if (showNumber)
            for (const Handle<Label>& l : LevelLabels)
                if (Label* label = l.Get()) label->SetText(std::to_string(node->LevelIndex + 1));
    }

    if (BoxCollider2D* area = gameObject().GetComponent<BoxCollider2D>())
        area->SetEnabled(!locked);
    Show(DropSpriteUnknown, locked);
    // Both icons go off first, because the cell may have drawn another record before. At most one
    // comes back, and neither does on a locked node or without a level row.
    Show(DropSprite, false);
    Show(DropSpriteOther, false);
    if (!locked && row) {
        const bool other = MapArt::IsMultiplierDrop(*row);
        Sprite* icon = (other ? DropSpriteOther : DropSprite).Get();
        if (icon) {
            icon->gameObject().SetActive(true);
            std::string name = MapArt::DropSprite(*row);
            // In an ingredient list the icon is the bubble of the enemy picked in StallSelection.
            // A multiplier drop keeps its own icon, and so does the node when no enemy is found.
            if (isIngredient && !other)
                if (auto enemy = EnemyDB::GetEnemyData(StallSelection::Current().Type)) name = enemy->Prefix + "_bubble";
            icon->SetSpriteName(name);
            Color c = looted ? nodeIdleColor : Color::White();
            c.a = dimmed ? 0.7f : 1.0f;
            icon->SetColor(c);
        }
    }
    // Heights are set from the values noted in Build, not from the current position, so repeated
    // draws don't sink the icon further: dropY_ 0 gives -2 each time.
    const float down = isIngredient ? 2.0f : 0.0f;
    for (auto [h, y] : {std::pair{&DropSprite, dropY_}, std::pair{&DropSpriteOther, dropOtherY_}})
        if (Sprite* icon = h->Get()) {
            Vec3 p = icon->transform().LocalPosition();
            p.y = y - down;
            icon->transform().SetLocalPosition(p);
        }
    for (std::size_t i = 0; i < EnergyLabels.size(); ++i)
        if (Label* l = EnergyLabels[i].Get()) {
            l->SetText(row ? std::to_string(row->EnergyCost) : "");
            if (i == 1) l->gameObject().SetActive(!locked);
        }
    if (Sprite* bg = EnergyBG.Get()) bg->SetAlpha(locked ? 0.15f : dimmed ? 0.2f : 0.4f);
    Show(DropCheckmark, node->StarProgress >= 1 && !node->IsDropAvailable);
    if (GameObject* scaler = _dropSpriteScaler.Get()) {
        // Unless dimmed, the 24-unit icon is doubled to 48 units, the size DropSpriteOther is
        // built with. Once the drop is taken it returns to 24 and sits lower, at -3 instead of 6.
        scaler->transform().SetLocalScale(dimmed ? Vec3{1, 1, 1} : Vec3{2, 2, 2});
        scaler->transform().SetLocalPosition(dimmed ? Vec3{0, -3, 0} : Vec3{0, 6, 0});
    }
    if (isIngredient && !BubbleAmountLabels.empty()) {
        const bool bubbles = node->BubbleCount >= 1 && !locked && node->IsDropAvailable;
        if (Label* first = BubbleAmountLabels[0].Get()) first->gameObject().SetActive(bubbles);
        if (bubbles) {
            // Dark mode doubles the amount shown, not the record: BubbleCount 3 reads 6x.
            const int count = StateManager::DarkMode() ? node->BubbleCount * 2 : node->BubbleCount;
            for (const Handle<Label>& l : BubbleAmountLabels)
                if (Label* label = l.Get()) label->SetText(std::to_string(count) + "x");
        }
    }
    gameObject().SetActive(true);
    OnDarkMode(StateManager::DarkMode());
    if (FinderRow) return;

    const bool glow = node->IsDropAvailable && node->StarProgress < 0;
    // The glow is cloned from the hidden template the first time the node needs it, then only
    // switched on and off, so redraws don't pile up copies. It marks a level with negative
    // StarProgress whose drop is still available.
    if (glow && !cloneSelectObj.Get()) {
        if (GameObject* templ = SelectObj.Get()) {
            GameObject* copy = GameObject::Instantiate(*templ, &gameObject()).Get();
            copy->transform().SetLocalPosition({0, 0, 0});
            copy->transform().SetLocalScale({2, 2, 2});
            cloneSelectObj = copy->GetHandle();
        }
    }
    ShowObject(cloneSelectObj, glow);
    // Called again because the clone may have been made after the first call and would otherwise
    // keep the template's colour in dark mode.
    OnDarkMode(StateManager::DarkMode());
}

void UI_StarNode::UpdateNodeStatus(bool status) {
    if (!MyNodeData) return;
    // The flag goes into the shared record, so the other holders of that record see the change as
    // well.
    MyNodeData->IsDropAvailable = status;
    UpdateNode(MyNodeData, isIngredient_);
}

// Only the frame and the glow follow the mode here. The star and label colours depend on the level
// row's IsDark and change when UpdateNode runs.
void UI_StarNode::OnDarkMode(bool isDark) {
    if (Sprite* frame = NodeSprite.Get()) frame->SetSpriteName(isDark ? "HeroBox3Dark" : "HeroBox");
    // The selection glow turns white on the dark pages.
    if (GameObject* glow = cloneSelectObj.Get())
        if (Sprite* s = glow->GetComponent<Sprite>()) s->SetColor(isDark ? Color{1, 1, 1, 0.8f} : selectionGlowColor);
}

void UI_StarNode::OnClick() {
    if (auto dialog = UI_ConfirmationPopup::Instance(); dialog && dialog->IsOn()) return;
    if (!MyNodeData) return;
    if (MyNodeData->StarProgress == 0) {
        if (Sprite* lock = LockSprite.Get()) {
            // A tap during the shake starts it again from the lock's own scale.
            Tweens::Complete(&lock->gameObject());
            Tweens::PunchScale(lock->gameObject(), 1.0f, 0.3f, 2, 0.2f);
        }
        return;
    }
    const Enums::ScreenState state = StateManager::ScreenState();
    if (state == Enums::ScreenState::Levels || state == Enums::ScreenState::ItemDetails) {
        // Order matters: the hand-over fields are written first, the map then takes over the
        // node's stage if the tap came from the item popup, and only then does the state change
        // that opens the details. In other screen states only the button animation below runs.
        SelectNode();
        // The quick loot and the loot refresh of this level report the chapter page as their way in.
        GeneralManager::QuickLootEnterPointID = GeneralManager::QuickLootEnterPointIDReflash =
            DataUpEnums::EnterPointID::StagePageLevelChange;
        if (state == Enums::ScreenState::ItemDetails)
            if (UI_ZonePopup* map = UI_ZonePopup::Instance().Get()) map->NodeClickedFromItemPopup(MyNodeData);
        StateManager::GoTo(Enums::ScreenState::LevelDetails, MyNodeData);
    }
    if (Sprite* frame = NodeSprite.Get()) AnimateButtonSimpleClick(frame, 0.1f);
}

void UI_StarNode::SelectNode() {
    SelectedNode = GetHandle<UI_StarNode>();
    if (!MyNodeData) return;
    if (MyNodeData->MyLevelData) GameSession::SelectedLevelDrop = MapArt::DropOf(*MyNodeData->MyLevelData);
    GameSession::CurrentLevelIndex = MyNodeData->LevelIndex;
    GameSession::IsBossLevel = MyNodeData->IsBoss;
    GameSession::Chapter = MyNodeData->ChapterIndex;
}

void UI_StarNode::ShowTutorial_02_SelectLevel(bool value) {
    GameObject* hand = gameObject().FindChild("HandScaler");
    if (!hand) return;
    hand->SetActive(value);
    if (value) hand->transform().SetLocalPosition({0, 14, 0});
}

void UI_StarNode::OnDisable() {
    // Only finder rows let go here; the next UpdateNode subscribes them again. The other nodes go
    // on following the mode while hidden.
    if (FinderRow) Subscribe(false);
}

void UI_StarNode::OnDestroy() { Subscribe(false); }

UI_StarNode* UI_StarNode::Build(GameObject& parent, const std::string& name, Vec3 pos) {
    GameObject* root = GameObject::Create(name, &parent).Get();
    root->transform().SetLocalPosition(pos);
    auto* widget = root->AddComponent<Widget>();
    widget->SetDimensions(kWidth, kHeight);
    auto* node = root->AddComponent<UI_StarNode>();
    node->Fader = widget->GetHandle<Widget>();
    node->NodeSprite = MapArt::AddSprite(*root, "Frame", "HeroBox", {0, 0, 0}, kWidth, kHeight, 20)->GetHandle<Sprite>();
    node->NodeSprite.Get()->SetType(Sprite::Type::Sliced);
    node->LockSprite = MapArt::AddSprite(*root, "Lock", "icon_lock", {-170, 0, 0}, 44, 52, 24)->GetHandle<Sprite>();
    // The number's layers stand under its face, so hiding the face hides the whole number.
    Label* number = PopupLayout::AddLabel(*root, "Level", "", 44, {-170, 2, 0}, 110, 26, Color::White());
    // UpdateNode addresses these by position: 0 is the face, 1 the under-layer, 2 the layer hidden
    // on dark rows. Keep the pushes in this order.
    node->LevelLabels.push_back(number->GetHandle<Label>());
    node->LevelLabels.push_back(
        PopupLayout::AddLabel(number->gameObject(), "LevelUnder", "", 44, {2, -3, 0}, 110, 25, Color::White())
            ->GetHandle<Label>());
    node->LevelLabels.push_back(PopupLayout::AddLabel(number->gameObject(), "LevelShine", "", 44, {-1, 2, 0}, 110, 27,
                                                      Color{1, 1, 1, 0.25f})
                                    ->GetHandle<Label>());
    for (int i = 0; i < 3; ++i)
        node->Stars.push_back(MapArt::AddSprite(*root, "Star" + std::to_string(i), "star_node_off",
                                                {-70.0f + 40.0f * static_cast<float>(i), 0, 0}, 34, 34, 22)
                                  ->GetHandle<Sprite>());
    // The drop icon stands in a scaler (doubled while the drop can be looted) at the drop's place.
    GameObject* dropPlace = GameObject::Create("DropPlace", root).Get();
    dropPlace->transform().SetLocalPosition({90, 0, 0});
    GameObject* scaler = GameObject::Create("DropScaler", dropPlace).Get();
    scaler->transform().SetLocalPosition({0, 6, 0});
    node->DropSprite = MapArt::AddSprite(*scaler, "Drop", "drop_unknown", {0, 0, 0}, 24, 24, 23)->GetHandle<Sprite>();
    node->_dropSpriteScaler = scaler->GetHandle();
    node->DropSpriteOther = MapArt::AddSprite(*root, "DropOther", "gold_4x", {90, 0, 0}, 48, 48, 23)->GetHandle<Sprite>();
    // Noted before the first draw, since UpdateNode places both icons relative to these heights.
    node->dropY_ = node->DropSprite->transform().LocalPosition().y;
    node->dropOtherY_ = node->DropSpriteOther->transform().LocalPosition().y;
    node->DropSpriteUnknown =
        MapArt::AddSprite(*root, "DropUnknown", "drop_unknown", {90, 0, 0}, 40, 40, 23)->GetHandle<Sprite>();
    node->DropCheckmark = MapArt::AddSprite(*root, "DropCheck", "drop_check", {108, -16, 0}, 32, 32, 25)->GetHandle<Sprite>();
    node->EnergyBG = MapArt::AddSprite(*root, "EnergyBG", "map_title_bg", {180, 0, 0}, 84, 56, 21, {0, 0, 0, 0.4f})
                         ->GetHandle<Sprite>();
    MapArt::AddSprite(*root, "EnergyIcon", "energy_small", {160, 0, 0}, 24, 30, 23);
    node->EnergyLabels.push_back(
        PopupLayout::AddLabel(*root, "Energy", "", 30, {192, 2, 0}, 60, 26, ColorList::EnergyFontColor())->GetHandle<Label>());
    node->EnergyLabels.push_back(
        PopupLayout::AddLabel(*root, "EnergyUnder", "", 30, {194, -1, 0}, 60, 25, Color{0, 0, 0, 0.5f})->GetHandle<Label>());
    // The bubbles an ingredient list's level holds, by its drop icon; shown by the draw.
    Label* bubbles = PopupLayout::AddLabel(*root, "Bubbles", "", 26, {120, -22, 0}, 60, 27, Color::White());
    Label* bubblesUnder =
        PopupLayout::AddLabel(bubbles->gameObject(), "BubblesUnder", "", 26, {1, -2, 0}, 60, 26, Color{0, 0, 0, 0.6f});
    node->BubbleAmountLabels = {bubbles->GetHandle<Label>(), bubblesUnder->GetHandle<Label>()};
    bubbles->gameObject().SetActive(false);
    GameObject* hand = &LobbyArt::AddSprite(*root, "HandScaler", "TipArrow", {0, 14, 0}, 56, 56, 30)->gameObject();
    hand->transform().SetLocalRotationZ(-90);
    hand->SetActive(false);
    // The glow is drawn at twice its size.
    GameObject* glow = &MapArt::AddSprite(*root, "SelectObj", "select_glow", {0, 0, 0}, (kWidth + 30) / 2, (kHeight + 30) / 2, 19,
                                          node->selectionGlowColor)
                            ->gameObject();
    glow->GetComponent<Sprite>()->SetType(Sprite::Type::Sliced);
    // The template stays hidden: UpdateNode shows a clone at scale 2. Built at (470 + 30) / 2 =
    // 250 by (104 + 30) / 2 = 67, the clone covers 500 by 134, 15 beyond the node on each side.
    glow->SetActive(false);
    node->SelectObj = glow->GetHandle();
    // The button callback keeps a handle rather than the pointer, so a tap that comes after the
    // node is gone finds null and does nothing.
    Handle<UI_StarNode> self = node->GetHandle<UI_StarNode>();
    RegisterButton(root, [self] {
        if (UI_StarNode* n = self.Get()) n->OnClick();
    }, false);
    return node;
}

}  // namespace qm
