#include "shell/hud/UI_HUDRowFitter.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/util/ScreenX.h"

namespace qm {

namespace {

// How far a counter reaches from its group's origin towards the row's middle, in the group's
// units: side +1 for the left group (its rightmost x), -1 for the right group (its leftmost x,
// negated). The background and the icon are measured where they stand, at their own size:
// a pulse's punch of the icon is a passing flash, not room the row has to keep.
float Reach(const UI_HUD_widget& counter, float side) {
    const Vec3 origin = counter.transform().LocalPosition();
    float reach = side * origin.x;
    for (const Widget* part : {static_cast<const Widget*>(counter.bg.Get()), static_cast<const Widget*>(counter.icon.Get())}) {
        if (!part) continue;
        const float x = origin.x + part->transform().LocalPosition().x;
        reach = std::max(reach, side * (x + (side > 0 ? part->LocalMax().x : part->LocalMin().x)));
    }
    return reach;
}

float RowReach(const std::vector<Handle<UI_HUD_widget>>& row, float side) {
    float reach = 0;
    for (const auto& h : row)
        if (const UI_HUD_widget* c = h.Get(); c && c->Active()) reach = std::max(reach, Reach(*c, side));
    return reach;
}

void Place(Widget* group, float scale, int rowY) {
    if (!group) return;
    Transform& t = group->transform();
    t.SetLocalScale(scale);
    // Scaled about the row's centre line rather than the group's origin above it.
    const Vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, static_cast<float>(rowY) * (1 - scale), p.z});
}

}  // namespace

void UI_HUDRowFitter::Fit() {
    const float room = static_cast<float>(ScreenX::Width() - minGap);
    const float need = RowReach(leftRow, 1) + RowReach(rightRow, -1);
    scale_ = need > room && need > 0 ? room / need : 1.0f;
    Place(leftGroup.Get(), scale_, rowY);
    Place(rightGroup.Get(), scale_, rowY);
}

}  // namespace qm
