#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"

namespace qm {

// Fits the widget root on its own object to tall screens on its first frame: match the
// width (0) when the screen is at least twice as tall as wide (whole-number ratio), else
// match the height (1).
class OrsinaSDK_ScalerInit : public Cloneable<OrsinaSDK_ScalerInit, Behaviour> {
public:
    static float MatchFor(int screenWidth, int screenHeight);

protected:
    void Start() override;
};

}  // namespace qm
