#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// Halves the resolution of very large screens. On creation, when the screen that ScreenX
// reports has more pixels than HeightWidthCombined, it requests a full-screen resolution of
// half the width and half the height (integer halves), waits two frames and loads the active
// scene again by its build index; the reloaded scene's scaler checks once more.
class RetinaScaler : public Cloneable<RetinaScaler, Behaviour> {
public:
    // The largest pixel count left alone (2,073,000: a 1920 x 1080 screen is halved).
    int HeightWidthCombined = 2073000;

protected:
    void Awake() override;

private:
    Routine ReloadAfterTwoFrames();
};

}  // namespace qm
