/*
 * Turns one list record into either a stage banner or a level node and answers the tap on the
 * node. SetData builds both parts once, then shows one and hides the other, so a reused row can
 * change its kind. The banner takes its text and colours from the game's state at that moment,
 * while node updates are passed on to the node widget. OnClick works on the record stored last, so
 * it does nothing before the first SetData.
 */
#include "lobby/ItemPopCell.h"

#include "battle/flow/LevelManager.h"
#include "data/Quillmoor_ControllerDB.h"
#include "lobby/loot/LootArt.h"
#include "lobby/map/UI_StarNode.h"
#include "lobby/map/UI_ZonePopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shop/UI_ConfirmationPopup.h"

namespace qm {

void ItemPopCell::BuildParts() {
    // _startGo is assigned at the end of this method, so a live handle means that all the parts
    // exist.
    if (_startGo.Get()) return;
    GameObject& root = gameObject();
    GameObject* banner = GameObject::Create("Banner", &root).Get();
    LootArt::AddSprite(*banner, "BG", "FinderBanner", {0, 0, 0}, kWidth, 70, 30)->SetType(Sprite::Type::Sliced);
    // The face goes in first and the under-layer second; UpdateBanner passes this index on to
    // choose each layer's colour.
    _stageLabels.push_back(
        PopupLayout::AddLabel(*banner, "Stage", "", 36, {-20, 2, 0}, 320, 33, Color::White())->GetHandle<Label>());
    _stageLabels.push_back(
        PopupLayout::AddLabel(*banner, "StageUnder", "", 36, {-18, -1, 0}, 320, 32, Color::White())->GetHandle<Label>());
    type = PopupLayout::AddLabel(*banner, "Type", "", 28, {170, 0, 0}, 130, 33, Color{0.95f, 0.9f, 1, 1})
               ->GetHandle<Label>();
    banner->AddComponent<Widget>()->SetDimensions(kWidth, 70);
    _bannerGo = banner->GetHandle();

    UI_StarNode* level = UI_StarNode::Build(root, "Level", {0, 0, 0});
    level->FinderRow = true;
    level->gameObject().AddComponent<DragScrollView>();
    Handle<ItemPopCell> self = GetHandle<ItemPopCell>();
    // The row's own tap replaces the node's: it switches the book before the details open.
    PopupHelper::RegisterButton(&level->gameObject(), [self] {
        if (ItemPopCell* cell = self.Get()) cell->OnClick();
    }, false);
    node = level->GetHandle<UI_StarNode>();
    _startGo = level->gameObject().GetHandle();
}

void ItemPopCell::SetData(const std::any& data) {
    // The cast matches only this exact pointer type, so a pointer to a const record fails too. A
    // refused record leaves the row showing what it showed before.
    const auto* record = std::any_cast<std::shared_ptr<StarNodeData>>(&data);
    if (!record || !*record) {
        Log::Warning("ItemPopCell: a row takes only node records; row skipped");
        return;
    }
    BuildParts();
    // The record is shared, not copied, so a later tap sees its star progress as it is then.
    _nodeData = *record;
    const bool stage = _nodeData->IsStage;
    if (GameObject* b = _bannerGo.Get()) b->SetActive(stage);
    if (GameObject* l = _startGo.Get()) l->SetActive(!stage);
    if (stage) UpdateBanner(*_nodeData);
    else UpdateNode(_nodeData, _nodeData->IsIngredient);
}

void ItemPopCell::UpdateBanner(const StarNodeData& record) {
    const bool dark = StateManager::DarkMode();
    const std::string name = LevelManager::GetStageName(record.Stage, dark);
    std::string book;
    // The book is named only in light mode, with the normal mode unlocked and allowed by
    // JudgeLimit. An easy stage then gets a dash and the translated word; in all other cases book
    // stays empty and its label is hidden.
    if (!dark && UserProfile::LevelNormalUnlock() && Quillmoor_ControllerDB::Instance().JudgeLimit("Normal")) {
        switch (record.LevelMode) {
            case Enums::LevelMode::Easy: book = "-" + LanguageManager::Get("levelModeEasy"); break;
            case Enums::LevelMode::Normal: book = "-" + LanguageManager::Get("levelModeNormal"); break;
            case Enums::LevelMode::Difficult: book = "-" + LanguageManager::Get("levelModeDifficult"); break;
            default: break;
        }
    }
    if (Label* t = type.Get()) {
        t->gameObject().SetActive(!dark && !book.empty());
        t->SetText(book);
    }
    // Without a zone popup there is no title colour to ask for, and both layers turn white.
    const UI_ZonePopup* map = UI_ZonePopup::Instance().Get();
    for (std::size_t i = 0; i < _stageLabels.size(); ++i)
        if (Label* l = _stageLabels[i].Get()) {
            l->SetText(name);
            l->SetColor(map ? map->GetTitleColor(record.Stage, static_cast<int>(i), dark) : Color::White());
        }
}

// The pointer is taken by value, so moving it on leaves the row's own _nodeData intact.
void ItemPopCell::UpdateNode(std::shared_ptr<StarNodeData> record, bool isIngredient) {
    if (UI_StarNode* n = node.Get()) n->UpdateNode(std::move(record), isIngredient);
}

// Only the node follows at once; a banner keeps its colours until its next UpdateBanner.
void ItemPopCell::OnDarkMode(bool isDark) {
    if (UI_StarNode* n = node.Get()) n->OnDarkMode(isDark);
}

void ItemPopCell::OnClick() {
    if (auto dialog = UI_ConfirmationPopup::Instance(); dialog && dialog->IsOn()) return;
    UI_StarNode* n = node.Get();
    if (!_nodeData || _nodeData->IsStage || !n) return;
    // Zero progress means locked. Returning here, before the mode switch, leaves the stored level
    // mode as it was.
    if (_nodeData->StarProgress == 0) {
        if (Sprite* lock = n->LockSprite.Get()) Tweens::PunchScale(lock->gameObject(), 1.0f, 0.3f, 2, 0.2f);
        return;
    }
    // Dark mode leaves the stored mode alone. In light mode the switch happens in every screen
    // state, while the details open only from Levels or ItemDetails.
    if (!StateManager::DarkMode()) UserProfile::ChangeLevelMode(_nodeData->LevelMode);
    const Enums::ScreenState state = StateManager::ScreenState();
    if (state == Enums::ScreenState::Levels || state == Enums::ScreenState::ItemDetails) {
        // The node's hand-over, without making it the map's selected node.
        const Handle<UI_StarNode> selected = UI_StarNode::SelectedNode;
        n->SelectNode();
        UI_StarNode::SelectedNode = selected;
        // Coming from the item details, the map hears of the record before the state changes;
        // coming from Levels it is not called here.
        if (state == Enums::ScreenState::ItemDetails)
            if (UI_ZonePopup* map = UI_ZonePopup::Instance().Get()) map->NodeClickedFromItemPopup(_nodeData);
        StateManager::GoTo(Enums::ScreenState::LevelDetails, _nodeData);
    }
    // Reached by every tap on an unlocked level, even in a state where no details open.
    if (Sprite* frame = n->NodeSprite.Get()) PopupHelper::AnimateButtonSimpleClick(frame, 0.1f);
}

}  // namespace qm
