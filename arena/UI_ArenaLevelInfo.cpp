/*
 * Fills the floor details of the arena lobby from the current arena level. EnemyRows reduces the
 * floor's waves to kinds with counts, and UpdateLevelInfoVisuals hands these to a fixed pool of
 * enemy widgets, or shows the boss widget instead. The widgets hang under a slider that is shifted
 * to centre the row inside a clipped scroll view. Build makes the tree, while the pool is made on
 * first need by MakePool.
 */
#include "arena/UI_ArenaLevelInfo.h"

#include <cmath>
#include <map>

#include "arena/UI_ArenaItem.h"
#include "battle/flow/LevelManager.h"
#include "data/ArenaDB.h"
#include "lobby/map/UI_EnemyWidget.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "shell/popups/PopupLayout.h"

namespace qm {
namespace {

// The range holds 15 values, three variants to a kind, which gives five kinds: as many as the pool
// has widgets.
constexpr int kArenaEnemyStart = 120;
constexpr int kArenaEnemyEnd = 134;

}  // namespace

std::vector<std::pair<Enums::EnemyType, int>> UI_ArenaLevelInfo::EnemyRows(const LevelData& floor) {
    std::map<int, int, std::greater<>> kinds;
    for (const auto& wave : floor.Waves)
        for (Enums::EnemyType e : wave) {
            const int t = Enums::ToInt(e);
            if (t < kArenaEnemyStart || t > kArenaEnemyEnd) continue;
            // Rounds a type down to the first of its three variants: 122 gives 122 - 2 = 120, and
            // 126 stays 126. Waves holding 121, 122 and 126 therefore end as 126 once and 120
            // twice.
            ++kinds[t - (t - kArenaEnemyStart) % 3];
        }
    std::vector<std::pair<Enums::EnemyType, int>> out;
    for (const auto& [kind, count] : kinds) out.emplace_back(static_cast<Enums::EnemyType>(kind), count);
    return out;
}

void UI_ArenaLevelInfo::Start() {
    MakePool();
    UpdateLevelInfoVisuals();
}

// Called from Start and from each fill, because a fill can come before Start; a pool that already
// has entries is left as it is.
void UI_ArenaLevelInfo::MakePool() {
    if (!enemyWigPool.empty()) return;
    GameObject* model = enemyModel.Get();
    if (!model) return;
    model->SetActive(false);
    // The template is the first of the five; the others are made like it, beside it.
    if (auto* first = model->GetComponent<UI_EnemyWidget>()) enemyWigPool.push_back(first->GetHandle<UI_EnemyWidget>());
    // The copies need the model's own parent, the slider, so that centring moves the whole row at
    // once.
    GameObject* nest = model->Parent();
    for (int i = 1; nest && i < kPoolSize; ++i) {
        UI_EnemyWidget* w = UI_EnemyWidget::Build(*nest, "Enemy" + std::to_string(i));
        w->gameObject().SetActive(false);
        enemyWigPool.push_back(w->GetHandle<UI_EnemyWidget>());
    }
}

// Hides the pooled widgets and resets rows first, so a floor with fewer kinds leaves no leftovers.
// Without a current level it stops there.
void UI_ArenaLevelInfo::UpdateLevelInfoVisuals() {
    MakePool();
    const auto data = ArenaDB::GetCurrentArenaLevel();
    for (const auto& h : enemyWigPool)
        if (UI_EnemyWidget* w = h.Get()) w->gameObject().SetActive(false);
    rows = 0;
    if (!data) return;
    UI_EnemyWidget* boss = enemyBoss.Get();
    if (data->IsBoss()) {
        if (boss) boss->ShowEnemyBoss(LevelManager::GetBoss(true));
    } else {
        if (boss) boss->gameObject().SetActive(false);
        const auto kinds = EnemyRows(*data);
        if (kinds.size() > enemyWigPool.size())
            Log::Warning("UI_ArenaLevelInfo: " + std::to_string(kinds.size()) + " enemy kinds, " +
                         std::to_string(enemyWigPool.size()) + " widgets");
        for (const auto& [kind, count] : kinds) {
            if (rows >= static_cast<int>(enemyWigPool.size())) break;
            if (UI_EnemyWidget* w = enemyWigPool[static_cast<std::size_t>(rows)].Get()) w->ShowEnemy(kind, count, rows);
            ++rows;
        }
    }
    if (GameObject* slider = scrollSlider.Get()) {
        const Vec3 p = slider->transform().LocalPosition();
        // Moves the slider left by half the span between the first and last widget: three rows
        // give one full EnemyGap, one row gives zero. The fraction is cut off to keep whole units.
        slider->transform().SetLocalPosition(
            {-std::trunc(static_cast<float>(rows - 1) * 0.5f * UI_EnemyWidget::EnemyGap), p.y, p.z});
    }
    if (ScrollView* s = scroll.Get()) {
        // Position and clip offset are reset together, so that an earlier drag does not carry over
        // to the next floor.
        s->gameObject().transform().SetLocalPosition({0, 0, 0});
        if (Panel* panel = s->gameObject().GetComponent<Panel>()) panel->SetClipOffset({0, -14});
        s->SetEnabled(rows > kScrollRows);
    }
    if (Sprite* d = dropIcon.Get()) d->SetSpriteName(UI_ArenaItem::GetDropName(*data));
}

UI_ArenaLevelInfo* UI_ArenaLevelInfo::Build(GameObject& parent) {
    GameObject* root = GameObject::Create("LevelInfo", &parent).Get();
    auto* info = root->AddComponent<UI_ArenaLevelInfo>();
    GameObject* anchor = GameObject::Create("EnemiesAnchor", root).Get();
    anchor->transform().SetLocalPosition({0, 20, 0});
    GameObject* view = GameObject::Create("Enemies", anchor).Get();
    auto* panel = view->AddComponent<Panel>();
    panel->SetClipping(Panel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 5.0f * UI_EnemyWidget::EnemyGap, 140});
    panel->SetDepth(58);
    auto* scroll = view->AddComponent<ScrollView>();
    scroll->movement = ScrollView::Movement::Horizontal;
    info->scroll = scroll->GetHandle<ScrollView>();
    GameObject* slider = GameObject::Create("Slider", view).Get();
    info->scrollSlider = slider->GetHandle();
    info->enemyModel = UI_EnemyWidget::Build(*slider, "Enemy")->gameObject().GetHandle();
    // The boss hangs on the anchor and not on the slider, so the shift for the enemy row does not
    // move it.
    UI_EnemyWidget* boss = UI_EnemyWidget::Build(*anchor, "Boss");
    boss->gameObject().SetActive(false);
    info->enemyBoss = boss->GetHandle<UI_EnemyWidget>();
    info->dropIcon = PopupLayout::AddSpriteChild(*root, "DropIcon", "gift_icon_arena", {0, -130, 0}, 92, 92, 45)
                         ->GetHandle<Sprite>();
    return info;
}

}  // namespace qm
