#pragma once
#include <array>
#include <climits>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"

namespace qm {

class DrawContext;
class Panel;

// Where a widget's own origin sits inside its rectangle.
enum class Pivot { TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Center = 4, Right = 5, BottomLeft = 6, Bottom = 7, BottomRight = 8 };

// Fraction of the width and height from the bottom-left corner to the pivot.
Vec2 PivotOffset(Pivot pivot);

// One edge of a widget tied to a target: a point between the target's two edges on that axis
// (relative 0 = left or bottom edge, 1 = right or top edge) plus an offset in UI units.
// The target is another object (its widget's rectangle, its panel's clip area, or its
// position), or the screen.
struct WidgetAnchor {
    Handle<GameObject> target;
    bool screen = false;
    float relative = 0;
    float absolute = 0;
    bool IsSet() const { return screen || !target.IsNull(); }
};

// The base of everything drawn by the UI: a rectangle of width x height UI units around the
// object's position (placed by the pivot), a draw depth inside its panel, and a colour whose
// alpha multiplies into the widgets and panels below it. A bare Widget draws nothing: it is a
// container, a fade group or the size of a touch area.
class Widget : public Cloneable<Widget, Behaviour> {
public:
    enum class AnchorUpdate { OnStart, OnEnable, OnUpdate };

    Widget() = default;
    Widget(const Widget&) = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetWidth(int w) { SetDimensions(w, height_); }
    void SetHeight(int h) { SetDimensions(width_, h); }
    virtual void SetDimensions(int w, int h);
    Vec2 LocalSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    Pivot GetPivot() const { return pivot_; }
    // Changes the pivot keeping the rectangle where it is on screen.
    void SetPivot(Pivot pivot);
    // Changes the pivot and leaves the position alone (the rectangle moves).
    void SetRawPivot(Pivot pivot) { pivot_ = pivot; MarkAsChanged(); }

    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    // Own alpha times that of the nearest widget or panel above.
    float FinalAlpha() const;
    bool IsVisible() const { return FinalAlpha() > 0.001f; }

    // Rectangle in local units: min corner (bottom-left) and max corner (top-right).
    Vec2 LocalMin() const;
    Vec2 LocalMax() const;
    Vec2 LocalCenter() const { return (LocalMin() + LocalMax()) * 0.5f; }
    // Corners in local and world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> LocalCorners() const;
    std::array<Vec3, 4> WorldCorners() const;

    // Natural size for sprites and textures, printed size for labels; scale reset to 1 and
    // the position rounded to whole units.
    virtual void MakePixelPerfect();
    // Content changed (text, sprite); derived widgets redo their layout.
    virtual void MarkAsChanged() {}

    // Anchors.
    WidgetAnchor leftAnchor, rightAnchor, bottomAnchor, topAnchor;
    // When the anchors place the widget: at its Start, at every enable, or every frame.
    AnchorUpdate UpdateAnchorsWhen() const { return updateAnchors_; }
    void SetUpdateAnchorsWhen(AnchorUpdate when);
    // All four edges to the target's edges, keeping the current offsets.
    void SetAnchor(GameObject* target);
    // All four edges to the screen edges, keeping the current offsets.
    void SetAnchorToScreen();
    // Explicit edges: relative points and offsets (left, bottom, right, top).
    void SetAnchor(GameObject* target, float left, int leftOffset, float bottom, int bottomOffset, float right,
                   int rightOffset, float top, int topOffset);
    void ClearAnchors();
    bool IsAnchored() const;
    // Places the widget from its anchors now.
    void UpdateAnchors();
    void ResetAnchors() { UpdateAnchors(); }

    // Draws the widget; called in draw order with the final alpha applied by the context.
    virtual void Fill(DrawContext&) {}

    // The nearest panel at or above this widget's object.
    Panel* GetPanel() const;

protected:
    // A copy's anchor targets inside the copied tree are the copied objects.
    void RemapReferences(const CopyMap& map) override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    virtual void OnDimensionsChanged();
    // Has Start run (the scene around the widget set up)?
    bool Started() const { return started_; }

    int width_ = 100;
    int height_ = 100;
    Pivot pivot_ = Pivot::Center;
    int depth_ = 0;
    Color color_ = Color::White();

private:
    void AnchorAllEdges(GameObject* target, bool screen);
    void KeepCurrentPlaceAgainstAnchors();
    bool started_ = false;
    AnchorUpdate updateAnchors_ = AnchorUpdate::OnStart;
};

// The target rectangle of an anchor in world space: min and max corners.
bool AnchorTargetRect(const WidgetAnchor& anchor, const GameObject& self, Vec3& worldMin, Vec3& worldMax);

}  // namespace qm
