#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/ui/Panel.h"

namespace qm {

// A rectangle that the widgets below it are drawn inside: whatever of them lies outside is
// cut away, as a panel's clip cuts, but without starting a draw group of its own. The widgets
// keep their place in their panel's depth order, so a widget of another branch that sits
// higher in that order still draws over them (a panel would lift or sink the whole branch).
// A mask inside another mask, or inside a clipping panel, shows only what both let through.
// It changes drawing only: touch areas below it keep their size.
class RectMask : public Cloneable<RectMask, Behaviour> {
public:
    // The visible rectangle: centre and size in the object's local units.
    const ClipRegion& Region() const { return region_; }
    void SetRegion(ClipRegion r) { region_ = r; }

private:
    ClipRegion region_;
};

}  // namespace qm
