#pragma once
#include "framework/ui/OrsinaSDK_BasePanel.h"

namespace qm {

// The no-network notice: a framework panel with its own root, closed by its confirm button.
class OrsinaSDK_HaveNoNetPanel : public OrsinaSDK_BasePanel {
public:
    static constexpr const char* kName = "HaveNoNetPanel";
    // The confirm button.
    void SureClick();
    // The root's scale factor for a screen: (width in portrait, else height) / 720.
    static float ScaleFactorFor(int screenWidth, int screenHeight, bool vertical);

protected:
    void Start() override;
};

}  // namespace qm
