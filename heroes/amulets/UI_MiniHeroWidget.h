#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"
#include "platform/core/Routine.h"

namespace qm {

class GameObject;
class HeroData;
class Label;
class Sprite;
class Widget;

// A small hero figure of the amulet popup: whether the hero is locked (a faint silhouette with
// a lock) or in its team (bright, with a checkmark), and the power the hero gains from the
// amulet's next step (none once the amulet is maxed out).
class UI_MiniHeroWidget : public Behaviour {
public:
    static UI_MiniHeroWidget* Build(GameObject& parent, Vec3 pos, int depth);

    Handle<Sprite> MiniHeroSprite, MiniHeroSpriteShadow, plusArrow, plusGlow, teamCheckmark, teamLock, bottomShadow;
    Handle<Label> MiniHeroLabel, plusLabel;
    Handle<Widget> fader;
    std::shared_ptr<HeroData> hero;

    void Init(std::shared_ptr<HeroData> data, float delay);
    void UpdateColors(bool inDeck);
    void UpgradeMiniHero(float delay);
    // A - B - 1 abbreviated (one decimal below 200,000), A the power at the selected amulet's
    // next boost, B the power without an amulet.
    std::string GetPowerString() const;

private:
    Routine Entrance(float delay);
    Routine Upgrade(float delay);
    bool InDeck() const;
};

}  // namespace qm
