#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class Label;
class Sprite;

// The battle's one health bar of the heroes' team, from its left end to the right edge of
// the screen. It keeps no health of its own: enemy damage and the heals of hearts, skills
// and revives change the battle's current health (BattleStatsProfile::CurrentHealth), and
// the bar shows the result with its front fill, a background bar that drains slowly after
// damage, a glow, the icon and the text "current/maximum".
//
// Rules it keeps:
// - Its first frame sets the current health to the team's total (TeamHealth), every battle.
// - The current health stays within 0 ... TeamHealth: damage stops at 0, a heal at the
//   maximum; the front fill is current / TeamHealth clamped to 0 ... 1 (0 without a total).
// - Damage drops the front bar at once and drains the background bar to the new fill over
//   1.3 s; a heal moves both bars at once.
// - It listens to the enemy-damage and heal notices from its first frame until it is
//   disabled. Every scene reference may be missing; the health still changes.
class HealthBar : public Cloneable<HealthBar, Behaviour> {
public:
    // The icon that hearts fly to and enemy hits flash on; published on the bar's first
    // frame (null when the battle shows no health bar).
    static inline Handle<Sprite> HealthBarIcon;

    // --- Scene references ---
    Handle<Sprite> healthBar;    // the front bar (filled sprite)
    Handle<Sprite> healthIcon;
    Handle<Sprite> healthBarBg;  // follows the front bar slowly
    Handle<Sprite> healthGlow;
    std::vector<Handle<Label>> healthLabels;

    // Handler of the enemy-damage notice: dmg is taken off the current health.
    void Events_Instance_On_Enemy_Deal_Damage(int dmg);
    // Handler of the heal notice (hearts, the heal skill, a revive).
    void Events_Instance_On_Heal_Match(int heal);

    // current/TeamHealth as the labels show it.
    static std::string HealthText();
    // The icon forgotten (tests).
    static void Reset() { HealthBarIcon.Reset(); }

    void RemapReferences(const CopyMap& map) override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Setup();
    void Subscribe(bool on);
    void ShowText();
    static float Fill();

    bool subscribed_ = false;
};

}  // namespace qm
