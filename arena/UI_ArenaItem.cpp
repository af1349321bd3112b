#include "arena/UI_ArenaItem.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"

namespace qm {
namespace {

// Completed, the current floor, locked, the boss floor.
constexpr Color kCompleted{0.45f, 0.7f, 0.42f, 1};
constexpr Color kCurrent{0.95f, 0.8f, 0.35f, 1};
constexpr Color kLocked{0.45f, 0.45f, 0.5f, 1};
constexpr Color kBoss{0.55f, 0.35f, 0.75f, 1};

}  // namespace

std::string UI_ArenaItem::GetDropName(const LevelData& data) {
    if (data.DropItemType() == Enums::ItemType::ArenaChest) return data.IsBoss() ? "skull_chest_final" : "skull_chest";
    return "gift_icon_arena";
}

void UI_ArenaItem::Init(std::shared_ptr<LevelData> data, int index, bool isboss) {
    FloorData = std::move(data);
    if (!FloorData) return;
    LevelData& d = *FloorData;
    d.ArenaIndex = index;
    d.BossType = isboss ? Enums::EnemyType::ArenaBear : Enums::EnemyType::None;
    const int progress = UserProfile::ArenaLevelProgress();
    d.ArenaState = index == progress ? Enums::FloorState::Current
                                     : (index < progress ? Enums::FloorState::Completed : Enums::FloorState::Locked);
    if (Label* l = FloorLabel.Get()) l->SetText(LanguageManager::Get("arena_stage") + " " + std::to_string(index + 1));
    if (Sprite* s = ItemSprite.Get()) s->SetSpriteName(GetDropName(d));
    Color bg = d.IsBoss() ? kBoss : (d.ArenaState == Enums::FloorState::Completed ? kCompleted
                                     : d.ArenaState == Enums::FloorState::Current ? kCurrent : kLocked);
    if (Sprite* s = Background.Get()) s->SetColor(bg);
    if (GameObject* c = Checkmark.Get()) c->SetActive(d.ArenaState == Enums::FloorState::Completed);
    if (Sprite* s = ItemSprite.Get())
        s->SetColor(d.ArenaState == Enums::FloorState::Completed ? Color{1, 1, 1, 0.3f}
                    : d.ArenaState == Enums::FloorState::Locked && !d.IsBoss() ? Color{0.5f, 0.5f, 0.5f, 1}
                                                                                 : Color::White());
    // The key cost: red on the current floor while the keys do not cover it.
    if (Label* l = KeysLabel.Get()) {
        const bool short_ = d.ArenaState == Enums::FloorState::Current && !UserProfile::IsArenaAffordable();
        l->SetText(std::to_string(d.EnergyCost));
        l->SetColor(short_ ? Color{1, 0, 0, 1} : Color::White());
        l->gameObject().SetActive(d.ArenaState != Enums::FloorState::Completed);
    }
}

UI_ArenaItem* UI_ArenaItem::Build(GameObject& parent, const std::string& name) {
    GameObject* root = GameObject::Create(name, &parent).Get();
    auto* item = root->AddComponent<UI_ArenaItem>();
    Sprite* bg = PopupLayout::AddSpriteChild(*root, "Background", "Panel_dark", {0, 0, 0}, 54, 120, 52);
    PopupLayout::HideArtName(*bg);
    item->Background = bg->GetHandle<Sprite>();
    item->ItemSprite = PopupLayout::AddSpriteChild(*root, "ItemSprite", "gift_icon_arena", {0, 20, 0}, 46, 46, 53)
                           ->GetHandle<Sprite>();
    item->FloorLabel = PopupLayout::AddLabel(*root, "FloorLabel", "", 14, {0, 56, 0}, 56, 54, Color::White())
                           ->GetHandle<Label>();
    item->KeysLabel = PopupLayout::AddLabel(*root, "KeysLabel", "", 20, {0, -24, 0}, 56, 54, Color::White())
                          ->GetHandle<Label>();
    Sprite* check = PopupLayout::AddSpriteChild(*root, "Checkmark", "Checkmark", {0, -24, 0}, 30, 30, 54);
    item->Checkmark = check->gameObject().GetHandle();
    check->gameObject().SetActive(false);
    return item;
}

}  // namespace qm
