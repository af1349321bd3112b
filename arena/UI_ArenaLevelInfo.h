#pragma once
#include <utility>
#include <vector>

#include "data/Enums.h"
#include "data/LevelData.h"
#include "platform/core/Handle.h"
#include "shell/util/PoolingHelper.h"

namespace qm {

class GameObject;
class ScrollView;
class Sprite;
class UI_EnemyWidget;

// The arena lobby's floor details: the enemies of the next floor grouped by kind (one enemy
// widget per kind with its count, at most five, in descending order of the kind's type value)
// or, on the boss floor, the arena's boss alone; and the floor's drop. The row is centred and
// scrolls only with more than four kinds. The lobby fills it after its floor strip has marked
// the boss floor.
class UI_ArenaLevelInfo : public PoolingHelper {
public:
    static constexpr int kPoolSize = 5;
    static constexpr int kScrollRows = 4;

    Handle<GameObject> enemyModel;
    Pool<UI_EnemyWidget> enemyWigPool;
    Handle<UI_EnemyWidget> enemyBoss;
    Handle<Sprite> dropIcon;
    Handle<ScrollView> scroll;
    Handle<GameObject> scrollSlider;
    // Rows shown by the last fill.
    int rows = 0;

    // The arena enemies of a floor by kind (the first of each kind's three variants), in
    // descending order of the kind's type value, with their counts.
    static std::vector<std::pair<Enums::EnemyType, int>> EnemyRows(const LevelData& floor);

    void UpdateLevelInfoVisuals();

    // The details under parent, named "LevelInfo".
    static UI_ArenaLevelInfo* Build(GameObject& parent);

protected:
    void Start() override;

private:
    void MakePool();
};

}  // namespace qm
