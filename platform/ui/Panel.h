#pragma once
#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace qm {

// A region of the clip area: centre and size in the panel's local units.
struct ClipRegion {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ClipRegion&) const = default;
};

// A draw group: every widget below it (down to the next panel) is drawn with the panel, in
// the panel's depth order, with the panel's alpha multiplied in, and clipped to its region
// when clipping is on. Scrolling moves the panel's object and shifts the clip offset the
// other way, so the visible area stays in place while the content moves.
class Panel : public Cloneable<Panel, Behaviour> {
public:
    enum class Clipping { None, SoftClip, ConstrainButDontClip };

    int Depth() const { return depth_; }
    void SetDepth(int d) { depth_ = d; }
    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }
    // Own alpha times that of the nearest widget or panel above.
    float FinalAlpha() const;

    Clipping GetClipping() const { return clipping_; }
    void SetClipping(Clipping c) { clipping_ = c; }
    bool Clips() const { return clipping_ == Clipping::SoftClip; }
    bool HasClipRegion() const { return clipping_ != Clipping::None; }
    const ClipRegion& BaseClipRegion() const { return region_; }
    void SetBaseClipRegion(ClipRegion r) { region_ = r; }
    Vec2 ClipOffset() const { return clipOffset_; }
    void SetClipOffset(Vec2 o) { clipOffset_ = o; }
    Vec2 ClipSoftness() const { return softness_; }
    void SetClipSoftness(Vec2 s) { softness_ = s; }

    // The visible region in local units: base region moved by the clip offset. Without a
    // clip region it is the whole screen, expressed in this panel's local units.
    ClipRegion FinalClipRegion() const;
    // Corners of the visible region in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    // Size of the visible region in local units.
    Vec2 ViewSize() const;
    // Is a world point inside the visible region (always true without clipping)?
    bool IsVisible(Vec3 worldPoint) const;

    // Moves the panel's object by a local offset and the clip offset the opposite way.
    void MoveRelative(Vec2 delta);

    // The nearest panel at or above the object.
    static Panel* Find(const GameObject* object);

private:
    int depth_ = 0;
    float alpha_ = 1;
    Clipping clipping_ = Clipping::None;
    ClipRegion region_;
    Vec2 clipOffset_{0, 0};
    Vec2 softness_{4, 4};
};

}  // namespace qm
