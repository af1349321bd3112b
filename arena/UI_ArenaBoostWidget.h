#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"

namespace qm {

class GameObject;
class Label;
class Sprite;
class Widget;

// The arena lobby's bonus panel: the run's bonus tile colour and bonus hero class, each with
// its icon, its name and its multiplier ("2x", "3x" by default), revealed one after the other
// when the player picks an arena team. It fills itself on its first frame from the profile;
// the reveals only fade, punch and glow, they change no text.
class UI_ArenaBoostWidget : public Behaviour {
public:
    Handle<Widget> ColorFader;
    Handle<Sprite> ColorIcon;
    Handle<Label> ColorBonusLabels;
    Handle<Label> ColorLabel;
    Handle<Sprite> ColorGlow;
    Handle<Widget> ClassFader;
    Handle<Sprite> ClassIcon;
    Handle<Label> ClassBonusLabels;
    Handle<Label> ClassLabel;
    Handle<Sprite> ClassGlow;
    // One label colour per hero class, indexed by Enums::HeroClass.
    std::vector<Color> ClassColors;

    // Icons, names and multipliers of the run's bonus colour and class.
    void Setup();
    // Both bonuses out of sight (alpha 0).
    void HideBonuses();
    // One bonus in: its fader to alpha 1, a punch, its glow fading from 1 to 0.1.
    void AnimateColor();
    void AnimateClass();

    // The panel under parent, named "ArenaBoost".
    static UI_ArenaBoostWidget* Build(GameObject& parent);

protected:
    void Start() override;
};

}  // namespace qm
