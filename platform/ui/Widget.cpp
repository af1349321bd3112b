/*
 * Keeps a rectangle of whole-unit size around an object's position and places it from up to four
 * edge anchors. The geometry starts from PivotOffset, through LocalMin and LocalMax, so corners,
 * pivot changes and anchoring agree on where the edges lie. UpdateAnchors turns the anchor targets
 * into edges in the parent's space, then writes the position and passes the size to SetDimensions,
 * which notifies subclasses and colliders. Start, OnEnable and LateUpdate decide when that runs,
 * according to updateAnchors_.
 */
#include "platform/ui/Widget.h"

#include <cmath>

#include "platform/core/CopyMap.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/core/Mathf.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIRoot.h"

namespace qm {

// Relies on the enum's values running row by row from the top, three to a row: i % 3 is the column
// and i / 3 the row. BottomRight is 8, so x = 2 * 0.5 = 1 and y = 1 - 2 * 0.5 = 0.
Vec2 PivotOffset(Pivot pivot) {
    int i = static_cast<int>(pivot);
    float x = (i % 3) * 0.5f;
    float y = 1.0f - (i / 3) * 0.5f;
    return {x, y};
}

// Negative sizes become 0. An unchanged size returns early, so anchors applied every frame cause
// no new layout or collider work while nothing moves.
void Widget::SetDimensions(int w, int h) {
    w = std::max(0, w);
    h = std::max(0, h);
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    MarkAsChanged();
    OnDimensionsChanged();
}

void Widget::OnDimensionsChanged() {
    if (!HasOwner()) return;
    for (BoxCollider2D* c : gameObject().GetComponents<BoxCollider2D>())
        if (c->FollowsWidget()) c->ResizeToWidget();
}

// Moves the position by the difference between the two pivot points, in scaled units. For a 100 x
// 100 widget at scale 1, Center to TopLeft goes from (0.5, 0.5) to (0, 1), so the position shifts
// by (-50, +50).
void Widget::SetPivot(Pivot pivot) {
    if (pivot == pivot_) return;
    if (HasOwner()) {
        Vec2 before = PivotOffset(pivot_), after = PivotOffset(pivot);
        Vec3 scale = transform().LocalScale();
        Vec3 p = transform().LocalPosition();
        p.x += (after.x - before.x) * width_ * scale.x;
        p.y += (after.y - before.y) * height_ * scale.y;
        transform().SetLocalPosition(p);
    }
    pivot_ = pivot;
    MarkAsChanged();
    // The size is the same, but the rectangle now lies elsewhere around the origin, so colliders
    // that follow it must be refitted.
    OnDimensionsChanged();
}

// Recurses upwards: the nearest widget or panel supplies its own final alpha, which already
// includes what is above it. A widget at 0.5 inside a widget whose final alpha is 0.4 gives 0.2.
float Widget::FinalAlpha() const {
    float a = color_.a;
    if (!HasOwner()) return a;
    const GameObject& self = gameObject();
    if (Panel* p = self.GetComponent<Panel>()) return a * p->FinalAlpha();
    for (GameObject* o = self.Parent(); o; o = o->Parent()) {
        // The widget is asked before a panel on the same object because its FinalAlpha takes in
        // that panel; the other order would drop the widget's own alpha.
        if (Widget* w = o->GetComponent<Widget>()) return a * w->FinalAlpha();
        if (Panel* p = o->GetComponent<Panel>()) return a * p->FinalAlpha();
    }
    return a;
}

Vec2 Widget::LocalMin() const {
    Vec2 po = PivotOffset(pivot_);
    return {-po.x * width_, -po.y * height_};
}
Vec2 Widget::LocalMax() const {
    Vec2 mn = LocalMin();
    return {mn.x + width_, mn.y + height_};
}

// AnchorTargetRect depends on this order: it reads entries 0 and 2 as the minimum and maximum
// corners.
std::array<Vec3, 4> Widget::LocalCorners() const {
    Vec2 mn = LocalMin(), mx = LocalMax();
    return {Vec3{mn.x, mn.y, 0}, Vec3{mn.x, mx.y, 0}, Vec3{mx.x, mx.y, 0}, Vec3{mx.x, mn.y, 0}};
}

std::array<Vec3, 4> Widget::WorldCorners() const {
    auto c = LocalCorners();
    if (!HasOwner()) return c;
    for (auto& p : c) p = transform().TransformPoint(p);
    return c;
}

void Widget::MakePixelPerfect() {
    if (!HasOwner()) return;
    Vec3 p = transform().LocalPosition();
    p.x = std::round(p.x);
    p.y = std::round(p.y);
    transform().SetLocalPosition(p);
    transform().SetLocalScale(Vec3{1, 1, transform().LocalScale().z});
}

Panel* Widget::GetPanel() const {
    if (!HasOwner()) return nullptr;
    return gameObject().GetComponentInParent<Panel>();
}

// ---- anchors ----

bool AnchorTargetRect(const WidgetAnchor& anchor, const GameObject& self, Vec3& mn, Vec3& mx) {
    if (anchor.screen) {
        UIRoot* root = UIRoot::Of(&self);
        if (!root) return false;
        mn = root->ScreenToWorld({0, 0});
        mx = root->ScreenToWorld({static_cast<float>(root->ScreenPixelWidth()), static_cast<float>(root->ScreenPixelHeight())});
        return true;
    }
    // A target that is gone yields false, and callers then leave the edge or offsets as they were.
    GameObject* t = anchor.target.Get();
    if (!t) return false;
    if (Widget* w = t->GetComponent<Widget>()) {
        auto c = w->WorldCorners();
        mn = c[0];
        mx = c[2];
        return true;
    }
    if (Panel* p = t->GetComponent<Panel>()) {
        auto c = p->WorldCorners();
        mn = c[0];
        mx = c[2];
        return true;
    }
    // A plain object counts as a rectangle of no size, so `relative` has no effect and just the
    // offset counts.
    mn = mx = t->transform().Position();
    return true;
}

namespace {
void AnchorToCurrent(WidgetAnchor& a, GameObject* target, bool screen, float relative) {
    a.target = target ? target->GetHandle() : Handle<GameObject>();
    a.screen = screen;
    a.relative = relative;
    a.absolute = 0;
}

// Anchor rectangles arrive in world space while a widget's position is local to its parent.
// Without a parent the two are the same.
Vec3 ToParent(const GameObject& self, Vec3 world) {
    if (GameObject* p = self.Parent()) return p->transform().InverseTransformPoint(world);
    return world;
}
}  // namespace

// A null target unsets the edges here, whereas in the overload with explicit offsets it means the
// screen.
void Widget::SetAnchor(GameObject* target) {
    AnchorAllEdges(target, false);
    if (target) KeepCurrentPlaceAgainstAnchors();
}

void Widget::SetAnchorToScreen() {
    AnchorAllEdges(nullptr, true);
    KeepCurrentPlaceAgainstAnchors();
}

void Widget::AnchorAllEdges(GameObject* target, bool screen) {
    AnchorToCurrent(leftAnchor, target, screen, 0);
    AnchorToCurrent(bottomAnchor, target, screen, 0);
    AnchorToCurrent(rightAnchor, target, screen, 1);
    AnchorToCurrent(topAnchor, target, screen, 1);
}

// Keeps the widget where it is: offsets become the current distances to the anchor's edges.
void Widget::KeepCurrentPlaceAgainstAnchors() {
    if (!HasOwner()) return;
    Vec3 tmn, tmx;
    // AnchorAllEdges has just given all four edges the same target, so the left anchor's rectangle
    // serves for each of them.
    if (!AnchorTargetRect(leftAnchor, gameObject(), tmn, tmx)) return;
    tmn = ToParent(gameObject(), tmn);
    tmx = ToParent(gameObject(), tmx);
    Vec3 s = transform().LocalScale(), p = transform().LocalPosition();
    Vec2 mn = LocalMin(), mx = LocalMax();
    // This inverts the edge formula in UpdateAnchors. With the target's left edge at -200 and the
    // widget's at -150, the offset is 50. Rounding can shift the widget by up to half a unit when
    // the anchors are next applied.
    leftAnchor.absolute = std::round(p.x + mn.x * s.x - tmn.x);
    rightAnchor.absolute = std::round(p.x + mx.x * s.x - tmx.x);
    bottomAnchor.absolute = std::round(p.y + mn.y * s.y - tmn.y);
    topAnchor.absolute = std::round(p.y + mx.y * s.y - tmx.y);
}

void Widget::SetAnchor(GameObject* target, float left, int leftOffset, float bottom, int bottomOffset, float right,
                       int rightOffset, float top, int topOffset) {
    Handle<GameObject> h = target ? target->GetHandle() : Handle<GameObject>();
    bool screen = target == nullptr;
    leftAnchor = {h, screen, left, static_cast<float>(leftOffset)};
    bottomAnchor = {h, screen, bottom, static_cast<float>(bottomOffset)};
    rightAnchor = {h, screen, right, static_cast<float>(rightOffset)};
    topAnchor = {h, screen, top, static_cast<float>(topOffset)};
    UpdateAnchors();
}

void Widget::ClearAnchors() { leftAnchor = rightAnchor = bottomAnchor = topAnchor = WidgetAnchor{}; }

bool Widget::IsAnchored() const {
    return leftAnchor.IsSet() || rightAnchor.IsSet() || bottomAnchor.IsSet() || topAnchor.IsSet();
}

void Widget::UpdateAnchors() {
    if (!HasOwner() || !IsAnchored()) return;
    GameObject& self = gameObject();
    Vec3 s = transform().LocalScale(), p = transform().LocalPosition();
    // The size is found below by dividing by the scale.
    if (s.x == 0 || s.y == 0) return;
    Vec2 mn = LocalMin(), mx = LocalMax();
    // Edges start at their current places, so one without an anchor, or whose target is gone,
    // keeps its value.
    float left = p.x + mn.x * s.x, right = p.x + mx.x * s.x;
    float bottom = p.y + mn.y * s.y, top = p.y + mx.y * s.y;
    auto edge = [&](const WidgetAnchor& a, bool horizontal, float& out) {
        if (!a.IsSet()) return;
        Vec3 tmn, tmx;
        if (!AnchorTargetRect(a, self, tmn, tmx)) return;
        tmn = ToParent(self, tmn);
        tmx = ToParent(self, tmx);
        float lo = horizontal ? tmn.x : tmn.y, hi = horizontal ? tmx.x : tmx.y;
        // For a target from -200 to 200, relative 0.25 and absolute 10 give -200 + 400 * 0.25 + 10
        // = -90.
        out = lo + (hi - lo) * a.relative + a.absolute;
    };
    edge(leftAnchor, true, left);
    edge(rightAnchor, true, right);
    edge(bottomAnchor, false, bottom);
    edge(topAnchor, false, top);
    // An edge anchored alone moves the widget and keeps its size.
    if (leftAnchor.IsSet() != rightAnchor.IsSet()) {
        float w = width_ * s.x;
        if (leftAnchor.IsSet()) right = left + w; else left = right - w;
    }
    if (bottomAnchor.IsSet() != topAnchor.IsSet()) {
        float h = height_ * s.y;
        if (bottomAnchor.IsSet()) top = bottom + h; else bottom = top - h;
    }
    Vec2 po = PivotOffset(pivot_);
    // Edges are in the parent's units and the size in the widget's own: edges 300 apart at scale 2
    // make a width of 150.
    int w = Mathf::RoundToInt((right - left) / s.x);
    int h = Mathf::RoundToInt((top - bottom) / s.y);
    // The pivot's fraction between the edges is where the position belongs. It is written before
    // the size, so OnDimensionsChanged already sees the new place.
    transform().SetLocalPosition({left + (right - left) * po.x, bottom + (top - bottom) * po.y, p.z});
    SetDimensions(w, h);
}

// Both OnStart and OnEnable widgets are placed here; OnUpdate ones are left to LateUpdate.
void Widget::Start() {
    started_ = true;
    if (IsAnchored() && updateAnchors_ != AnchorUpdate::OnUpdate) UpdateAnchors();
}

// An enable before Start is skipped, since Start does that first placing.
void Widget::OnEnable() {
    if (started_ && updateAnchors_ == AnchorUpdate::OnEnable) UpdateAnchors();
}

void Widget::SetUpdateAnchorsWhen(AnchorUpdate when) {
    updateAnchors_ = when;
    // LateUpdate sits out of its pass in the other modes, so it has to be put back when this one
    // is chosen.
    if (when == AnchorUpdate::OnUpdate) Rejoin(UpdatePass::LateUpdate);
}

// Only a widget placed every frame has anything to do here.
void Widget::LateUpdate() {
    if (updateAnchors_ == AnchorUpdate::OnUpdate) UpdateAnchors();
    else SitOut(UpdatePass::LateUpdate);
}

void Widget::RemapReferences(const CopyMap& map) {
    Behaviour::RemapReferences(map);
    for (WidgetAnchor* anchor : {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor}) map.RemapInPlace(anchor->target);
}

}  // namespace qm
