#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class UI_HUD_widget;
class Widget;

// Keeps the top bar's counter row on the screen's width: the left group (settings, XP,
// energy) grows rightwards from the left edge and the right group (gems, coins) leftwards
// from the right edge, each counter as wide as its amount; when the two would come closer
// than `minGap`, both groups are scaled down alike, about their screen edge and the row's
// centre line, until they keep that gap. The counters' own places and sizes inside their
// groups stay as they lay themselves out.
//
// Rules it keeps:
// - Only shown counters (Active) count; a row that fits stays at full size.
// - The scale follows the counters every frame (after their moves), so a counter that grows
//   or moves shrinks the row in the same frame and one that narrows gives the room back.
class UI_HUDRowFitter : public Behaviour {
public:
    Handle<Widget> leftGroup, rightGroup;
    std::vector<Handle<UI_HUD_widget>> leftRow, rightRow;
    int rowY = -24;   // the counters' row in their groups, kept in place when they shrink
    int minGap = 6;   // units between the two groups' inner ends

    // The scale both groups have now (1: the row fits).
    float Scale() const { return scale_; }
    // Applies the fit at once (done after every frame's moves).
    void Fit();

protected:
    void LateUpdate() override { Fit(); }

private:
    float scale_ = 1;
};

}  // namespace qm
