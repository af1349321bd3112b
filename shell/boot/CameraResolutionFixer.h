#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class UIRoot;

// Puts the UI root on constrained scaling and, from its creation on for the rest of the run,
// makes ScreenX report the UI's virtual size: 640 wide and the root's active height high.
class CameraResolutionFixer : public Cloneable<CameraResolutionFixer, Behaviour> {
public:
    static constexpr int kVirtualWidth = 640;

    // The root whose scaling it fixes; the root above this object when unset.
    Handle<UIRoot> root;

protected:
    void Awake() override;
};

}  // namespace qm
