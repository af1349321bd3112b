#include "platform/ui/Slider.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace qm {

void Slider::OnPress(bool pressed) {
    if (pressed && IsActiveAndEnabled()) SetFromPointer();
}

void Slider::OnDrag(Vec2) {
    if (IsActiveAndEnabled()) SetFromPointer();
}

void Slider::SetFromPointer() {
    Widget* fg = Foreground();
    if (!fg || fullWidth_ <= 0) return;
    UIRoot* root = UIRoot::Of(&fg->gameObject());
    if (!root) return;
    Vec3 p = Input::PressPosition();
    Vec3 local = fg->transform().InverseTransformPoint(root->ScreenToWorld({p.x, p.y}));
    // The bar's full rectangle starts at the foreground's left edge (a width-driven bar
    // keeps a left pivot; a filled sprite keeps its full width).
    const float full = static_cast<float>(fullWidth_);
    float left = -PivotOffset(fg->GetPivot()).x * (dynamic_cast<Sprite*>(fg) ? full : static_cast<float>(fg->Width()));
    SetValue((local.x - left) / full);
}

}  // namespace qm
