#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"

namespace qm {

// Enlarges a backdrop on screens at least twice as tall as wide (whole-number ratio) by
// (height / 1280) / (width / 720), on creation; other screens leave it alone.
class OrsinaSDK_BgFitScale : public Cloneable<OrsinaSDK_BgFitScale, Behaviour> {
public:
    // The scale for a screen, or 0 when the backdrop stays as it is.
    static float ScaleFor(int screenWidth, int screenHeight);

protected:
    void Awake() override;
};

}  // namespace qm
