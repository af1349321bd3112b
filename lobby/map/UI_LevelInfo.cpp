/*
 * Redraws the level details panel from the profile, the level table and the session's current
 * stage and level. The event hub triggers it: opening the details leads to UpdateLevelInfoVisuals,
 * which tallies the waves, fills the pooled enemy widgets or the boss, then sets stars and drop.
 * FinishQuickLoot runs the same redraw after a loot. IsQuickLoot and CurrentEnemyList are static
 * and describe the level drawn last.
 */
#include "lobby/map/UI_LevelInfo.h"

#include <cmath>

#include "battle/flow/LevelManager.h"
#include "data/GameSession.h"
#include "data/LevelDB.h"
#include "data/LevelData.h"
#include "data/Tuning.h"
#include "lobby/map/MapArt.h"
#include "lobby/map/UI_StarNode.h"
#include "lobby/map/UI_EnemyWidget.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"

namespace qm {

// For a normal level with waves {0, 1, 4} and {5}, the kinds round to 0, 0, 3 and 3, so the tally
// is 0 with 2 and 3 with 2. In a boss level the entries of the last wave are not read at all. The
// boss kind is added as passed, without rounding, and joins any count that earlier waves gave it.
std::map<Enums::EnemyType, int> UI_LevelInfo::TallyEnemies(const LevelData& row, bool bossLevel,
                                                            Enums::EnemyType bossKind) {
    std::map<Enums::EnemyType, int> tally;
    for (std::size_t w = 0; w < row.Waves.size(); ++w) {
        if (bossLevel && w + 1 == row.Waves.size()) {
            tally[bossKind] += Tuning::BossIngredientAmount;
            continue;
        }
        for (Enums::EnemyType e : row.Waves[w])
            tally[static_cast<Enums::EnemyType>(Enums::ToInt(e) / 3 * 3)] += 1;
    }
    return tally;
}

void UI_LevelInfo::OnEnable() {
    Events* hub = Events::Instance().Get();
    // The flag keeps a repeated enable from adding the handlers twice, which would redraw the
    // panel twice per event.
    if (!hub || subscribed_) return;
    hub->UI_On_LevelDetails.Add(this, &UI_LevelInfo::OnLevelDetails);
    hub->UI_On_DarkMode.Add(this, &UI_LevelInfo::OnDarkMode);
    subscribed_ = true;
    // Mode changes sent while the panel was disabled never reached it, so the backing is brought
    // up to date here.
    OnDarkMode(StateManager::DarkMode());
}

void UI_LevelInfo::OnDarkMode(bool isDark) {
    if (Sprite* b = backing.Get()) b->SetSpriteName(isDark ? "StoneBGframeDark" : "StoneBGframe");
}

void UI_LevelInfo::OnDisable() {
    Events* hub = Events::Instance().Get();
    if (!hub || !subscribed_) return;
    hub->UI_On_LevelDetails.Remove(this, &UI_LevelInfo::OnLevelDetails);
    hub->UI_On_DarkMode.Remove(this, &UI_LevelInfo::OnDarkMode);
    subscribed_ = false;
}

// The node argument is unused. The level comes from GameSession, so its stage and level index must
// be set before the event is sent.
void UI_LevelInfo::OnLevelDetails(bool on, std::shared_ptr<StarNodeData>) {
    if (on) UpdateLevelInfoVisuals();
}

void UI_LevelInfo::UpdateLevelInfoVisuals() {
    const UserProfile::LevelProgress progress = UserProfile::GetCurrentLevelProgress();
    const std::shared_ptr<LevelData> row = LevelDB::GetSubLevel(GameSession::CurrentStage, GameSession::CurrentLevelIndex);
    IsQuickLoot = progress.Stars == 3;
    // Cleared and hidden before the row is checked, so a level without a row leaves an empty list
    // and no enemies from the level shown before.
    CurrentEnemyList.clear();
    for (const Handle<UI_EnemyWidget>& h : enemyWigPool)
        if (UI_EnemyWidget* w = h.Get()) w->gameObject().SetActive(false);
    if (UI_EnemyWidget* boss = enemyBoss.Get()) boss->gameObject().SetActive(false);
    shown_ = 0;
    if (!row) return;
    const bool bossLevel = GameSession::IsBossLevel;
    const auto tally = TallyEnemies(*row, bossLevel, LevelManager::GetBossType(false));
    // A boss level already at three stars shows the row of bubbles instead of the boss, since it
    // can be quick looted.
    const bool showBoss = bossLevel && !IsQuickLoot;
    if (showBoss)
        if (UI_EnemyWidget* boss = enemyBoss.Get()) boss->ShowEnemyBoss(LevelManager::GetBoss(false));
    const int m = StateManager::IsDarkBattle() ? Tuning::DarkModeEnergyMultiplier : 1;
    int dropped = 0;
    // The map is sorted by kind, so walking it backwards puts the highest kind in the first
    // widget.
    for (auto it = tally.rbegin(); it != tally.rend(); ++it) {
        // Filled before both of the skips below, so the list also holds the groups of a boss level
        // and those that find no widget. With m = 2, a tally of 3 becomes 6.
        CurrentEnemyList[it->first] = m * it->second;
        if (showBoss) continue;
        if (shown_ >= static_cast<int>(enemyWigPool.size())) {
            ++dropped;
            continue;
        }
        if (UI_EnemyWidget* w = enemyWigPool[shown_].Get()) {
            // A quick loot shows the multiplied yield, equal to CurrentEnemyList; otherwise the
            // label gives the plain tally. ShowBubbles must follow, because ShowEnemy sets the
            // kind and hides the bubble.
            w->ShowEnemy(it->first, IsQuickLoot ? it->second * m : it->second, shown_);
            if (IsQuickLoot) w->ShowBubbles(true, !progress.DropAvailable);
        }
        // Advances even when the handle is empty, so pool slot and row position stay equal.
        ++shown_;
    }
    if (dropped > 0)
        Log::Warning("LEVEL INFO: " + std::to_string(dropped) + " ENEMY GROUPS BEYOND THE " +
                     std::to_string(enemyWigPool.size()) + " WIDGETS ARE NOT SHOWN");
    // Centres the row by shifting its parent: four enemies give 3 * 0.5 * 86 = 129, so they stand
    // from -129 to 129. Only x is replaced; y stays as Build set it.
    if (GameObject* slider = scrollSlider.Get())
        slider->transform().SetLocalPosition({-std::trunc(static_cast<float>(shown_ - 1) * 0.5f * UI_EnemyWidget::EnemyGap),
                                              slider->transform().LocalPosition().y, 0});
    const bool dark = StateManager::DarkMode();
    // With two stars, indices 0 and 1 are lit and 2 is off.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (Sprite* s = stars[i].Get())
            s->SetSpriteName(static_cast<int>(i) < progress.Stars ? (dark ? "star_node_dark" : "star_node2")
                                                                  : (dark ? "star_node_off2_dark" : "star_node_off2"));
    // The two drop icons lie on the same spot, so exactly one is active, and only the active one
    // gets a new sprite.
    const bool other = MapArt::IsMultiplierDrop(*row);
    if (Sprite* d = dropIcon.Get()) {
        d->gameObject().SetActive(!other);
        if (!other) d->SetSpriteName(MapArt::DropSprite(*row));
        d->SetColor(progress.DropAvailable ? Color::White() : Color{0.5f, 0.5f, 0.5f, 0.5f});
    }
    if (Sprite* d = dropIconOther.Get()) {
        d->gameObject().SetActive(other);
        if (other) d->SetSpriteName(MapArt::DropSprite(*row));
    }
    if (Sprite* c = checkmark.Get()) c->gameObject().SetActive(!progress.DropAvailable);
}

// The redraw reads DropAvailable from the profile, so the loot must be recorded there before this
// call.
void UI_LevelInfo::FinishQuickLoot() {
    UpdateLevelInfoVisuals();
    if (UI_StarNode* node = UI_StarNode::SelectedNode.Get()) node->UpdateNodeStatus(false);
}

UI_LevelInfo* UI_LevelInfo::Build(GameObject& parent) {
    GameObject* root = GameObject::Create("LevelInfo", &parent).Get();
    auto* info = root->AddComponent<UI_LevelInfo>();
    // The panel fits between the island and the team tray that the level details show below it.
    Sprite* bg = MapArt::AddSprite(*root, "Background", "StoneBGframe", {0, 0, 0}, 600, kPanelHeight, 50);
    bg->SetType(Sprite::Type::Sliced);
    info->backing = bg->GetHandle<Sprite>();
    GameObject* slider = GameObject::Create("Enemies", root).Get();
    slider->transform().SetLocalPosition({0, 40, 0});
    info->scrollSlider = slider->GetHandle();
    // The widgets are created once and start hidden; a redraw only reuses them, which is why
    // groups beyond kPoolSize have no place.
    for (int i = 0; i < kPoolSize; ++i) {
        UI_EnemyWidget* w = UI_EnemyWidget::Build(*slider, "Enemy" + std::to_string(i));
        w->gameObject().SetActive(false);
        info->enemyWigPool.push_back(w->GetHandle<UI_EnemyWidget>());
    }
    // Parented to the root rather than to the enemy row, so centring the row doesn't move the
    // boss.
    UI_EnemyWidget* boss = UI_EnemyWidget::Build(*root, "Boss");
    boss->gameObject().transform().SetLocalPosition({0, 40, 0});
    boss->gameObject().SetActive(false);
    info->enemyBoss = boss->GetHandle<UI_EnemyWidget>();
    for (int i = 0; i < 3; ++i)
        info->stars.push_back(
            MapArt::AddSprite(*root, "Star" + std::to_string(i), "star_node_off2", {-56.0f + 56.0f * i, -66, 0}, 44, 44, 52)
                ->GetHandle<Sprite>());
    info->dropIcon = MapArt::AddSprite(*root, "Drop", "drop_unknown", {200, -66, 0}, 60, 60, 52)->GetHandle<Sprite>();
    info->dropIconOther = MapArt::AddSprite(*root, "DropOther", "gold_4x", {200, -66, 0}, 60, 60, 52)->GetHandle<Sprite>();
    info->checkmark = MapArt::AddSprite(*root, "DropCheck", "drop_check", {226, -86, 0}, 30, 30, 53)->GetHandle<Sprite>();
    return info;
}

}  // namespace qm
