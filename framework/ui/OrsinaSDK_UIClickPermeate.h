#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/ui/TouchListener.h"
#include "platform/core/Vec.h"

namespace qm {

class GameObject;

// Passes a touch that went down on its object on to the elements below: every object
// with a touch area under the touch point except the topmost one gets a click, in order
// from the top down; with isPermeateAll off, only the first permeateNum of them.
class OrsinaSDK_UIClickPermeate : public Cloneable<OrsinaSDK_UIClickPermeate, Behaviour>, public TouchListener {
public:
    bool isPermeateAll = true;
    int permeateNum = 1;

    void OnPress(bool pressed) override;

    // Objects with a touch area under a screen point (origin bottom-left), topmost first.
    static std::vector<GameObject*> RaycastAll(Vec2 screen);
    // Delivers the touch at a screen point as this component does on a press.
    void Permeate(Vec2 screen);
};

}  // namespace qm
