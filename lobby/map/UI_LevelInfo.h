#pragma once
#include <map>
#include <memory>
#include <vector>

#include "data/Enums.h"
#include "data/StarNodeData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class GameObject;
class LevelData;
class Sprite;
class UI_EnemyWidget;

// The level info of the level details: the enemies of the level in the battle's hand-over
// fields (or its boss), the stars earned and the drop with its looted state. It redraws on
// every opening of the level details and keeps CurrentEnemyList, the bubbles per base enemy
// kind that a quick loot of the shown level yields.
//
// The row shows at most the pool's five widgets; a level whose waves hold more enemy groups
// shows its first five (by descending kind) and logs the rest once per redraw, while the tally
// keeps every group.
class UI_LevelInfo : public Behaviour {
public:
    static constexpr int kPoolSize = 5;
    static constexpr int kPanelHeight = 270;

    std::vector<Handle<UI_EnemyWidget>> enemyWigPool;
    Handle<UI_EnemyWidget> enemyBoss;
    std::vector<Handle<Sprite>> stars;
    Handle<Sprite> backing, dropIcon, dropIconOther, checkmark;
    Handle<GameObject> scrollSlider;

    static inline bool IsQuickLoot = false;
    static inline std::map<Enums::EnemyType, int> CurrentEnemyList;

    // The enemies of a row by base kind: every enemy of a wave counts 1 under its kind rounded
    // down to a multiple of 3; in a boss level the last wave counts as the boss amount of the
    // chapter's boss kind.
    static std::map<Enums::EnemyType, int> TallyEnemies(const LevelData& row, bool bossLevel,
                                                         Enums::EnemyType bossKind);

    void OnLevelDetails(bool on, std::shared_ptr<StarNodeData> node);
    void UpdateLevelInfoVisuals();
    // A quick loot's results were taken: the panel and the selected level node show the drop taken.
    void FinishQuickLoot();
    // The backing "StoneBGframe", followed by "Dark" in dark mode.
    void OnDarkMode(bool isDark);
    int ShownEnemies() const { return shown_; }

    static UI_LevelInfo* Build(GameObject& parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int shown_ = 0;
    bool subscribed_ = false;
};

}  // namespace qm
