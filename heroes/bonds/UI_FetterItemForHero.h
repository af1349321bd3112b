#pragma once
#include <vector>

#include "heroes/bonds/Quillmoor_FetterData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace qm {

class GameObject;
class Label;
class Sprite;
class SpriteAnimation;

// One hero of a bond: the hero's figure (bright when unlocked, faint otherwise), its stars and
// its level against its level cap. In the bond's detail a tap opens the hero's details
// (closing the detail and the bond list on the way); in the list the icon only forwards taps
// to its row.
class UI_FetterItemForHero : public Cloneable<UI_FetterItemForHero, Behaviour> {
public:
    static constexpr int _starOffsetX = 36;

    // The template icon under parent, named name (inactive until set up).
    static UI_FetterItemForHero* Build(GameObject& parent, const std::string& name, int depth);

    // Shows hero `position` of the level row; a clickable icon opens the hero's details, and
    // its touch area is switched on or off by touchArea.
    void Setup(const Quillmoor_FetterData& data, int position, bool clickable, bool touchArea);
    void ClickHero();

    Handle<Sprite> heroSprite, heroShadowSprite, starBgSprite, starSprite;
    Handle<SpriteAnimation> HeroAnim;
    std::vector<Handle<Label>> lvLabels;
    Handle<GameObject> _showNode;

    Quillmoor_FetterData _data;
    int _index = -1;
    bool _ableClickHero = false;
    bool _click = false;

protected:
    void RemapReferences(const CopyMap& map) override;

private:
    Routine ClearClick();
};

}  // namespace qm
