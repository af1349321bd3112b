#pragma once
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TouchListener.h"

namespace qm {

// A progress bar that the player sets: pressing or dragging on its touch area puts the value
// where the pointer is along the foreground's full length (horizontal).
class Slider : public Cloneable<Slider, ProgressBar>, public TouchListener {
public:
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;

private:
    void SetFromPointer();
};

}  // namespace qm
