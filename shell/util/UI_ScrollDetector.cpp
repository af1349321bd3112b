/*
 * The first drag report of a press picks the direction and sets check, so later reports change
 * nothing until the release clears it.
 */
#include "shell/util/UI_ScrollDetector.h"

#include <cmath>

#include "platform/ui/ScrollView.h"

namespace qm {

void UI_ScrollDetector::OnDrag(Vec2 delta) {
    if (check) return;
    // An exact diagonal or a zero delta counts as horizontal.
    if (std::fabs(delta.x) < std::fabs(delta.y)) {
        if (ScrollView* h = Horizontal.Get()) h->SetEnabled(false);
    } else {
        if (ScrollView* v = Vertical.Get()) v->SetEnabled(false);
    }
    check = true;
}

void UI_ScrollDetector::OnPress(bool pressed) {
    if (pressed) return;
    if (ScrollView* h = Horizontal.Get()) h->SetEnabled(true);
    if (ScrollView* v = Vertical.Get()) v->SetEnabled(true);
    check = false;
}

}  // namespace qm
