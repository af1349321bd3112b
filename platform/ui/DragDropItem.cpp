/*
 * Carries an object along with the pointer and settles where it lands, or hands the drag to a
 * scroll view above. OnDragStart makes that choice through dragging_ and forwarding_, which OnDrag
 * and OnDragEnd then follow. OnDragDropStart saves the parent, sibling index and local position
 * that OnDragDropRelease puts back when there is no drop target, so overrides must keep the two in
 * step.
 */
#include "platform/ui/DragDropItem.h"

#include <cmath>

#include "platform/core/CopyMap.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/DragDropContainer.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/UIRoot.h"

namespace qm {

namespace {
void Relayout(GameObject* parent) {
    if (!parent) return;
    if (UIGrid* g = parent->GetComponent<UIGrid>()) g->Reposition();
    if (Table* t = parent->GetComponent<Table>()) t->Reposition();
}
}  // namespace

void DragDropItem::OnPress(bool pressed) {
    if (forwarding_ || !pressed) {
        if (ScrollView* sv = gameObject().GetComponentInParent<ScrollView>()) sv->Press(pressed);
        if (!pressed) forwarding_ = false;
        return;
    }
    // The axis of the drag is not known yet, so the scroll view gets the press too; OnDragStart
    // releases it again if the item takes the drag.
    if (ScrollView* sv = gameObject().GetComponentInParent<ScrollView>()) sv->Press(true);
}

void DragDropItem::OnDragStart() {
    if (!interactable || !IsActiveAndEnabled()) return;
    // A restricted item leaves drags along the other axis to the scroll view.
    Vec2 total = TouchRouter::TotalDelta();
    // A tie stays with the item: restricted to horizontal, a total of (3, -8) is forwarded, (5, 5)
    // is not.
    if ((restriction == Restriction::Horizontal && std::fabs(total.y) > std::fabs(total.x)) ||
        (restriction == Restriction::Vertical && std::fabs(total.x) > std::fabs(total.y))) {
        forwarding_ = true;
        return;
    }
    if (ScrollView* sv = gameObject().GetComponentInParent<ScrollView>()) sv->Press(false);
    dragging_ = true;
    OnDragDropStart();
    if (onDragStart) onDragStart(&gameObject());
}

void DragDropItem::OnDrag(Vec2 delta) {
    if (forwarding_) {
        if (ScrollView* sv = gameObject().GetComponentInParent<ScrollView>()) sv->Drag(delta);
        return;
    }
    if (!dragging_) return;
    UIRoot* root = UIRoot::Of(&gameObject());
    GameObject* parent = gameObject().Parent();
    if (!root || !parent) return;
    // Mapping two points and subtracting cancels the offset of the origin and leaves the movement
    // in the parent's units: under a parent scaled by 2, 10 world units become 5.
    Vec3 a = parent->transform().InverseTransformPoint(root->ScreenToWorld({0, 0}));
    Vec3 b = parent->transform().InverseTransformPoint(root->ScreenToWorld(delta));
    Vec2 d{b.x - a.x, b.y - a.y};
    if (restriction == Restriction::Horizontal) d.y = 0;
    if (restriction == Restriction::Vertical) d.x = 0;
    OnDragDropMove(d);
}

void DragDropItem::OnDragEnd() {
    if (forwarding_ || !dragging_) return;
    dragging_ = false;
    Vec3 p = Input::PressPosition();
    // Must come before OnDragDropRelease, which turns the item's own collider back on.
    BoxCollider2D* under = TouchRouter::Raycast({p.x, p.y});
    GameObject* surface = under ? &under->gameObject() : nullptr;
    OnDragDropRelease(surface);
}

void DragDropItem::OnDragDropStart() {
    GameObject& self = gameObject();
    // Saved before SetParent below changes them.
    parent_ = self.Parent() ? self.Parent()->GetHandle() : Handle<GameObject>();
    sibling_ = self.SiblingIndex();
    localPos_ = self.transform().LocalPosition();
    if (BoxCollider2D* c = self.GetComponent<BoxCollider2D>()) c->SetEnabled(false);
    if (UIRoot* root = UIRoot::Of(&self)) {
        self.SetParent(&root->gameObject(), true);
        self.SetAsLastSibling();
    }
    Relayout(parent_.Get());
}

void DragDropItem::OnDragDropMove(Vec2 d) {
    Vec3 p = transform().LocalPosition();
    transform().SetLocalPosition({p.x + d.x, p.y + d.y, p.z});
}

void DragDropItem::OnDragDropRelease(GameObject* surface) {
    GameObject& self = gameObject();
    if (BoxCollider2D* c = self.GetComponent<BoxCollider2D>()) c->SetEnabled(true);
    DragDropContainer* container = surface ? surface->GetComponentInParent<DragDropContainer>() : nullptr;
    GameObject* target = container ? container->ReparentTarget() : nullptr;
    if (target) {
        self.SetParent(target, true);
        Relayout(target);
        if (container->onDropped) container->onDropped(&self);
    } else if (GameObject* back = parent_.Get()) {
        // Index and position are relative to the parent, so they are restored after the move back.
        self.SetParent(back, false);
        self.SetSiblingIndex(sibling_);
        self.transform().SetLocalPosition(localPos_);
        Relayout(back);
    }
    // Called for either outcome; target is null when nothing took the item.
    if (onDragEnd) onDragEnd(&self, target);
}

void DragDropItem::RemapReferences(const CopyMap& map) {
    Behaviour::RemapReferences(map);
    map.RemapInPlace(parent_);
}

}  // namespace qm
