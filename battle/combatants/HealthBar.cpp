/*
 * Turns damage and heal notices into changes of the shared battle health, then redraws the bar
 * from the stored result. Start subscribes, sizes the bars and refills the health. After that both
 * handlers take the same path: refuse a negative amount, store the limited health, compute the
 * fill, redraw. Fill and HealthText read the health back from BattleStatsProfile, so they must run
 * after SetCurrentHealth.
 */
#include "battle/combatants/HealthBar.h"

#include <algorithm>

#include "battle/flow/BattleStatsProfile.h"
#include "battle/combatants/CombatantFX.h"
#include "battle/combatants/CombatantLooks.h"
#include "data/ColorList.h"
#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/state/Events.h"
#include "shell/util/ScreenX.h"

namespace qm {

namespace {
using L = CombatantLooks;

GameObject* ObjectOf(const Handle<Sprite>& s) {
    Sprite* sprite = s.Get();
    return sprite ? &sprite->gameObject() : nullptr;
}
}  // namespace

void HealthBar::RemapReferences(const CopyMap& map) {
    Cloneable<HealthBar, Behaviour>::RemapReferences(map);
    for (Handle<Sprite>* s : {&healthBar, &healthIcon, &healthBarBg, &healthGlow}) map.RemapInPlace(*s);
    for (Handle<Label>& l : healthLabels) map.RemapInPlace(l);
    // The hub knows the original, not the copy. A copied true would make Subscribe(true) return
    // early, and the copy would hear no notices.
    subscribed_ = false;
}

void HealthBar::Subscribe(bool on) {
    // Keeps a handler from being added twice, which would take each hit off the health twice.
    if (on == subscribed_) return;
    Events* hub = Events::Instance().Get();
    if (!hub) {
        if (on) Log::Warning("HealthBar: no event hub in the scene");
        subscribed_ = false;
        return;
    }
    if (on) {
        hub->On_Enemy_Deal_Damage.Add(this, &HealthBar::Events_Instance_On_Enemy_Deal_Damage);
        hub->On_Heal_Match.Add(this, &HealthBar::Events_Instance_On_Heal_Match);
    } else {
        hub->On_Enemy_Deal_Damage.Remove(this, &HealthBar::Events_Instance_On_Enemy_Deal_Damage);
        hub->On_Heal_Match.Remove(this, &HealthBar::Events_Instance_On_Heal_Match);
    }
    subscribed_ = on;
}

void HealthBar::Start() { Setup(); }

void HealthBar::OnDisable() { Subscribe(false); }

void HealthBar::OnDestroy() {
    Subscribe(false);
    // Clears the published icon only if it is this bar's own, so destroying an old bar leaves a
    // newer bar's icon in place.
    if (HealthBarIcon.Get() && HealthBarIcon.Get() == healthIcon.Get()) HealthBarIcon.Reset();
}

void HealthBar::Setup() {
    Subscribe(true);
    if (Sprite* bar = healthBar.Get()) {
        // The width left after the bar's x offset: a screen width of 640 and an x of 90 give 550.
        const int width = ScreenX::Width() - static_cast<int>(bar->transform().LocalPosition().x);
        bar->SetWidth(width);
        bar->SetFillAmount(1);
        if (Sprite* bg = healthBarBg.Get()) bg->SetWidth(bar->Width());
    }
    BattleStatsProfile::SetCurrentHealth(BattleStatsProfile::TeamHealth);
    ShowText();
    HealthBarIcon = healthIcon;
}

float HealthBar::Fill() {
    const int total = BattleStatsProfile::TeamHealth;
    // Avoids a division by zero; otherwise 30 of 120 gives 0.25.
    if (total <= 0) return 0;
    return std::clamp(static_cast<float>(BattleStatsProfile::CurrentHealth()) / static_cast<float>(total), 0.0f, 1.0f);
}

std::string HealthBar::HealthText() {
    return std::to_string(BattleStatsProfile::CurrentHealth()) + "/" + std::to_string(BattleStatsProfile::TeamHealth);
}

void HealthBar::ShowText() { L::SetText(healthLabels, HealthText()); }

void HealthBar::Events_Instance_On_Enemy_Deal_Damage(int dmg) {
    if (dmg < 0) {
        Log::Warning("HealthBar: negative damage " + std::to_string(dmg) + " ignored");
        return;
    }
    // The front bar flinches and flashes. Only the colour is completed before the flash, so
    // the punch just started plays out.
    if (GameObject* bar = ObjectOf(healthBar)) {
        // Ends the effects of an earlier hit first, so the punch starts from the resting scale and
        // ColourOf below reads the real colour instead of a half-bleached one.
        Tweens::Complete(bar);
        L::Punch(bar, 0.07f, 0.15f, 10, 1);
        Tweens::Complete(bar, TweenPart::Color);
        L::ColourFromTo(healthBar, ColorList::Bleach(), L::ColourOf(healthBar), 0.4f);
    }
    // 30 health and 50 damage give 0, not -20.
    BattleStatsProfile::SetCurrentHealth(std::max(0, BattleStatsProfile::CurrentHealth() - dmg));
    const float fill = Fill();
    if (Sprite* bar = healthBar.Get()) bar->SetFillAmount(fill);
    if (GameObject* bg = ObjectOf(healthBarBg)) {
        // Jumps to the end of the previous drain, so this one starts from the fill of the last
        // hit.
        Tweens::Complete(bg, TweenPart::Transform);
        Tweens::Scale(*bg, Vec3{fill, 1, 1}, 1.3f)->SetEase(Ease::InOutQuart);
    }
    if (GameObject* glow = ObjectOf(healthGlow)) {
        Tweens::Complete(glow);
        L::AlphaFromTo(healthGlow, 1, 0, 1.5f);
    }
    if (GameObject* icon = ObjectOf(healthIcon)) {
        Tweens::Complete(icon, TweenPart::Transform);
        L::Punch(icon, 0.3f, 1, 10, 1);
        Tweens::Complete(icon, TweenPart::Color);
        L::ColourFromTo(healthIcon, ColorList::Bleach(), L::ColourOf(healthIcon), 0.5f);
    }
    ShowText();
    CombatantFX::ShakeCamera(7, 0.4f);
}

void HealthBar::Events_Instance_On_Heal_Match(int heal) {
    if (heal < 0) {
        Log::Warning("HealthBar: negative heal " + std::to_string(heal) + " ignored");
        return;
    }
    // With a maximum of 100, 95 plus a heal of 10 gives 100.
    BattleStatsProfile::SetCurrentHealth(
        std::min(BattleStatsProfile::CurrentHealth() + heal, BattleStatsProfile::TeamHealth));
    const float fill = Fill();
    if (GameObject* bar = ObjectOf(healthBar)) {
        Tweens::Complete(bar);
        healthBar.Get()->SetFillAmount(fill);
        L::ColourFromTo(healthBar, ColorList::Bleach(), L::ColourOf(healthBar), 1, Ease::OutQuad);
    }
    if (GameObject* bg = ObjectOf(healthBarBg)) {
        // A drain still running would go on writing the scale and overwrite the value set next.
        Tweens::Complete(bg, TweenPart::Transform);
        bg->transform().SetLocalScale(Vec3{fill, 1, 1});
    }
    ShowText();
}

}  // namespace qm
