/*
 * Builds and dresses the entries of the arena's floor strip. Build makes the bare object tree with
 * its handles and colours, then Init ties an entry to a floor record, writes position, boss mark
 * and completion state into that shared record, and picks the look from them. Other arena screens
 * read the same record, so Init has effects beyond its own entry. ShowKeys runs last, since it
 * needs the state that Init has just stored.
 */
#include "arena/UI_ArenaItem.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"

namespace qm {
namespace {

using FS = Enums::FloorState;

const std::vector<Color> kBgColors = {
    {0.45f, 0.7f, 0.42f, 1},   // completed
    {0.95f, 0.8f, 0.35f, 1},   // current, one end of the pulse
    {1.0f, 0.92f, 0.6f, 1},    // current, the other end
    {0.45f, 0.45f, 0.5f, 1},   // locked
    {0.55f, 0.35f, 0.75f, 1},  // boss
};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr float kPulseSecs = 0.5f;

// Falls back to white for a missing index, so an entry whose BgColors was not filled still draws.
Color Bg(const std::vector<Color>& colors, std::size_t i) { return i < colors.size() ? colors[i] : Color::White(); }

}  // namespace

std::string UI_ArenaItem::GetDropName(const LevelData& data) {
    if (data.DropItemType() == Enums::ItemType::ArenaChest) return data.IsBoss() ? "skull_chest_final" : "skull_chest";
    return "gift_icon_arena";
}

// Expects a freshly built entry: it switches the checkmark and the pulse on but has no path that
// switches them off. A null record is stored and nothing else happens. The marks are written
// before the drop name is chosen, because GetDropName asks the record whether it is the boss
// floor.
void UI_ArenaItem::Init(std::shared_ptr<LevelData> data, int index, bool isboss) {
    FloorData = std::move(data);
    if (!FloorData) return;
    LevelData& d = *FloorData;
    d.ArenaIndex = index;
    d.BossType = isboss ? Enums::EnemyType::ArenaBear : Enums::EnemyType::None;
    if (Label* l = FloorLabel.Get()) l->SetText(LanguageManager::Get("arena_stage") + " " + std::to_string(index + 1));
    const int progress = UserProfile::ArenaLevelProgress();
    // With progress 2, index 1 is completed, index 2 is current and index 3 is locked.
    d.ArenaState = index == progress ? FS::Current : (index < progress ? FS::Completed : FS::Locked);
    Sprite* item = ItemSprite.Get();
    Sprite* bg = Background.Get();
    Label* label = FloorLabel.Get();
    Widget* cost = CostFader.Get();
    if (item) item->SetSpriteName(GetDropName(d));
    // The boss test comes before the state tests, so a boss entry gets neither checkmark nor
    // pulse; its state shows in the alpha of the key cost.
    if (d.IsBoss()) {
        if (item) item->SetColor(Color::White());
        if (bg) {
            bg->SetColor(Bg(BgColors, 4));
            bg->SetWidth(kBossWidth);
        }
        if (cost) cost->SetAlpha(d.ArenaState == FS::Current ? 1.0f : 0.35f);
        if (label) label->SetColor(kBossLabelColor);
    } else if (d.ArenaState == FS::Completed) {
        if (bg) bg->SetColor(Bg(BgColors, 0));
        if (GameObject* c = Checkmark.Get()) c->SetActive(true);
        if (item) item->SetAlpha(0.3f);
        if (label) label->SetColor(kCompletedLabelColor);
        if (cost) cost->SetAlpha(0);
    } else if (d.ArenaState == FS::Current) {
        if (bg) {
            bg->SetColor(Bg(BgColors, 1));
            // Endless yoyo: half a second towards the second colour and half a second back.
            WidgetTweens::ColorTo(*bg, Bg(BgColors, 2), kPulseSecs)->SetLoops(-1, LoopType::Yoyo);
        }
    } else {
        if (bg) bg->SetColor(Bg(BgColors, 3));
        if (item) item->SetColor(kGrey);
        if (label) label->SetColor(Color{kGrey.r, kGrey.g, kGrey.b, 0.5f});
        if (cost) cost->SetAlpha(0.25f);
    }
    ShowKeys(d);
}

// Shows the cost as a row of icons. A cost below two keeps the single template icon and stops
// early; above that KeySprites is rebuilt from the duplicates, skipping null ones.
void UI_ArenaItem::ShowKeys(const LevelData& d) {
    Sprite* key = KeySprite.Get();
    if (!key) return;
    KeySprites = {KeySprite};
    if (d.EnergyCost < 2) return;
    const std::vector<Sprite*> keys = Core::Duplicate(d.EnergyCost, key, true);
    Core::ArrayArray(keys, kKeyGap);
    KeySprites.clear();
    for (Sprite* k : keys)
        if (k) KeySprites.push_back(k->GetHandle<Sprite>());
    if (d.ArenaState != FS::Current || UserProfile::IsArenaAffordable()) return;
    // Keys are coloured from the left: with a cost of 3 and 1 key owned, the first stays white and
    // the other two turn red.
    const int owned = UserProfile::ArenaKeys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i]) keys[i]->SetColor(static_cast<int>(i) < owned ? Color::White() : kRed);
}

UI_ArenaItem* UI_ArenaItem::Build(GameObject& parent, const std::string& name) {
    GameObject* root = GameObject::Create(name, &parent).Get();
    auto* item = root->AddComponent<UI_ArenaItem>();
    item->BgColors = kBgColors;
    Sprite* bg = PopupLayout::AddSpriteChild(*root, "Background", "Panel_dark", {0, 0, 0}, 54, 120, 52);
    PopupLayout::HideArtName(*bg);
    item->Background = bg->GetHandle<Sprite>();
    item->ItemSprite = PopupLayout::AddSpriteChild(*root, "ItemSprite", "gift_icon_arena", {0, 20, 0}, 46, 46, 53)
                           ->GetHandle<Sprite>();
    item->FloorLabel = PopupLayout::AddLabel(*root, "FloorLabel", "", 14, {0, 56, 0}, 56, 54, Color::White())
                           ->GetHandle<Label>();
    // The key icons stand at half scale so that five of them, 30 apart, fit under one entry.
    GameObject* cost = GameObject::Create("CostFader", root).Get();
    cost->transform().SetLocalPosition({0, -30, 0});
    cost->transform().SetLocalScale({0.5f, 0.5f, 1});
    item->CostFader = cost->AddComponent<Widget>()->GetHandle<Widget>();
    Sprite* key = PopupLayout::AddSpriteChild(*cost, "KeySprite", "skull_key", {0, 0, 0}, 30, 30, 54);
    item->KeySprite = key->GetHandle<Sprite>();
    Sprite* check = PopupLayout::AddSpriteChild(*root, "Checkmark", "Checkmark", {0, -30, 0}, 30, 30, 55);
    item->Checkmark = check->gameObject().GetHandle();
    // Hidden here because Init turns it on for a completed floor and leaves it alone otherwise.
    check->gameObject().SetActive(false);
    return item;
}

}  // namespace qm
