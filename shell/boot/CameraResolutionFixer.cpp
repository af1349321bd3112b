/*
 * Sets a UI root's scaling once, at creation, and copies the resulting size into ScreenX; without
 * a root it warns and changes nothing.
 */
#include "shell/boot/CameraResolutionFixer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/UIRoot.h"
#include "shell/util/ScreenX.h"

namespace qm {

void CameraResolutionFixer::Awake() {
    UIRoot* r = root.Get();
    if (!r) r = UIRoot::Of(&gameObject());
    if (!r) {
        Log::Warning("CameraResolutionFixer: no UI root on " + gameObject().Name());
        return;
    }
    r->SetScaling(UIRoot::Scaling::Constrained);
    r->UpdateScale();
    ScreenX::_width = kVirtualWidth;
    // Read after the scale update, so that it reflects the constrained scaling.
    ScreenX::_height = r->ActiveHeight();
}

}  // namespace qm
