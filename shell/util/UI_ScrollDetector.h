#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/TouchListener.h"

namespace qm {

class ScrollView;

// Locks a nested pair of scroll views to the direction in which a drag on its object
// starts: a drag more vertical than horizontal switches the horizontal view off, any other
// the vertical one, until the press is released, which switches both on again.
class UI_ScrollDetector : public Cloneable<UI_ScrollDetector>, public TouchListener {
public:
    Handle<ScrollView> Horizontal;
    Handle<ScrollView> Vertical;
    bool check = false;  // a direction is chosen for the current press

    void OnDrag(Vec2 delta) override;
    void OnPress(bool pressed) override;
};

}  // namespace qm
