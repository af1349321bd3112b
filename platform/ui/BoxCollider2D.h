#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

#include <cstddef>
#include <vector>

namespace qm {

// A rectangular touch area in the object's local units: size around the offset. When it
// follows its widget, it takes the widget's rectangle whenever the widget's size or pivot
// changes (a one-off enlargement after a resize lasts until the next change).
class BoxCollider2D : public Cloneable<BoxCollider2D> {
public:
    BoxCollider2D();
    BoxCollider2D(const BoxCollider2D& other);
    ~BoxCollider2D() override;

    // The objects that hold a touch area now (one entry per area, enabled or not), appended to
    // `out`: finding the touched object visits only the branches that lead to one.
    static void AppendOwners(std::vector<const GameObject*>& out);

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 s) { size_ = s; }
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 o) { offset_ = o; }
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on) { isTrigger_ = on; }

    bool FollowsWidget() const { return followWidget_; }
    // Switches following on or off; switching on resizes at once.
    void SetFollowWidget(bool on);
    // Takes the rectangle of the widget on the same object (nothing without one).
    void ResizeToWidget();

    // Is a world point inside the area?
    bool ContainsWorld(Vec3 world) const;
    // The area's centre in world space.
    Vec3 WorldCenter() const;

private:
    Vec2 size_{100, 100};
    Vec2 offset_{0, 0};
    bool isTrigger_ = true;
    bool followWidget_ = false;
    std::size_t slot_ = 0;  // place in the list of live areas

    void Enlist();
};

}  // namespace qm
