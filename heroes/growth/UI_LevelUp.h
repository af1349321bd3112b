#pragma once
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class HeroData;
class Label;
class Quillmoor_PowerPopUI;
class Sprite;
class Widget;

// The level-up popup: it applies a hero's upgrade to the profile as soon as it opens, then
// reveals the result (old and new values row by row) and, on Collect, announces it
// (UI_LEVELUP_HERO) so the hero details grant the upgrade's XP. It serves a level-up of one
// or several levels (UI_CharacterInfo::MultiCounter) and, with Evolve set by the evolution
// popup, an evolution (one more star).
//
// Rules it keeps:
// - The upgrade is applied once per popup: showing the same popup again (it is re-enabled)
//   reveals again but never spends again.
// - Collect works only once the reveal has finished, and only once.
// - It tests no costs itself; its callers open it only after their checks.
class UI_LevelUp : public PopupHelper {
public:
    static constexpr int starWidth = 36;
    static inline bool IsOn = false;
    static inline bool Evolve = false;

    static void Build(GameObject& root, UI_LevelUp& popup);
    static void Reset() { IsOn = Evolve = false; }

    void UpgradeHero(HeroData& data);
    void CallItQuits();

    bool done = false;
    bool SkipAnims = false;
    bool applied = false;
    Vec3 buttonPos{0, 0, 0}, buttonPosOut{0, 0, 0};

    Handle<GameObject> CollectButton, ButtonAnchor, StarNode, LevelNode, StatsNode;
    Handle<Widget> fader, flash;
    Handle<Sprite> HeroSprite, Background, HeroGlow, FlameGlow, LevelArrow;
    std::vector<Handle<Sprite>> Stars;
    std::vector<Handle<Label>> NameLabels, LevelLabels, NewLevelLabels, AttackLabels, AttackPlusLabels, HealLabels,
        HealPlusLabels, HealthLabels, HealthPlusLabels, LevelTitleLabels, LevelDisplayLabels;
    Handle<Quillmoor_PowerPopUI> PowerPopUI;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open();
    Routine Reveal();
    Routine WatchForTap();
    Routine Quit();
    std::shared_ptr<HeroData> hero_;
    bool quitting_ = false;
};

}  // namespace qm
