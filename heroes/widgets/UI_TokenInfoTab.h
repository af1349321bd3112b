#pragma once
#include <vector>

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

// The small tab of the hero details that shows a locked hero's token and figurine counts.
// It opens on the info button and closes on the next press anywhere; while it shows, another
// open request does nothing.
class UI_TokenInfoTab : public Behaviour {
public:
    static UI_TokenInfoTab* Build(GameObject& parent, Vec3 pos, int depth);

    std::vector<Handle<Label>> TokenCountLabels, FigurineCountLabels;
    Handle<Sprite> tokenSprite, FigurineSprite, Blackout;
    Handle<Widget> Fader;
    bool showing = false;

    void ShowInfo(const HeroData& data);

private:
    Routine WaitForPress();
};

}  // namespace qm
