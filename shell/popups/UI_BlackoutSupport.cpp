/*
 * Splits the screen between two blackout bars, once, on the first frame.
 */
#include "shell/popups/UI_BlackoutSupport.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Widget.h"
#include "shell/util/ScreenX.h"

namespace qm {

void UI_BlackoutSupport::Start() {
    const int w = ScreenX::Width();
    const int h = ScreenX::Height();
    const int half = h / 2;
    transform().SetLocalPosition({0, static_cast<float>(-offset), 0});
    // On a 720 x 1280 screen with the default offsets the top bar is 700 high and the bottom bar
    // 580; an aditionalOffset of 100 makes them 800 and 480.
    if (Widget* t = top.Get()) t->SetDimensions(w, aditionalOffset + half + offset);
    else Log::Warning("UI_BlackoutSupport: no top bar on " + gameObject().Name());
    if (Widget* b = bottom.Get()) b->SetDimensions(w, half - aditionalOffset - offset);
    else Log::Warning("UI_BlackoutSupport: no bottom bar on " + gameObject().Name());
}

}  // namespace qm
