/*
 * Resolves each axis at every call, so a changed override or device size shows at the next read.
 */
#include "shell/util/ScreenX.h"

#include "platform/core/Application.h"

namespace qm {

int ScreenX::Width() { return _width > 0 ? _width : Application::ScreenWidth(); }
int ScreenX::Height() { return _height > 0 ? _height : Application::ScreenHeight(); }

void ScreenX::Reset() {
    _width = 0;
    _height = 0;
}

}  // namespace qm
