/*
 * Makes a limited set of cells look like an endless row or column by moving those too far from the
 * view's centre to the opposite end. Start sorts and lays out the children, then LateUpdate calls
 * Wrap whenever the panel's clip offset has changed. The callback receives a cell's index in
 * children_ and the slot number worked out from its position. While firstTime_ is set, the next
 * Wrap that runs reports even cells that did not move.
 */
#include "platform/ui/WrapContent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"

namespace qm {

ScrollView* WrapContent::GetScrollView() const { return HasOwner() ? gameObject().GetComponentInParent<ScrollView>() : nullptr; }

bool WrapContent::Horizontal() const {
    ScrollView* sv = GetScrollView();
    return !sv || sv->movement == ScrollView::Movement::Horizontal;
}

// Inactive children are left out, so a cell shown later joins at the next collection.
void WrapContent::Collect() {
    children_.clear();
    for (const auto& ch : gameObject().Children())
        if (ch->ActiveSelf() && !ch->IsDestroyRequested()) children_.push_back(ch->GetHandle());
}

// Columns grow downwards: with itemSize 80 the third cell lies at y = -160. The cross axis is
// reset to 0 and z is kept.
void WrapContent::ResetChildPositions() {
    bool h = Horizontal();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject* c = children_[i].Get();
        if (!c) continue;
        Vec3 p = c->transform().LocalPosition();
        float d = static_cast<float>(i) * itemSize;
        c->transform().SetLocalPosition(h ? Vec3{d, 0, p.z} : Vec3{0, -d, p.z});
    }
    firstTime_ = true;
}

// A column puts the highest y first, matching the downward layout; ties keep the child order.
void WrapContent::SortBasedOnScrollMovement() {
    if (!HasOwner()) return;
    Collect();
    bool h = Horizontal();
    std::stable_sort(children_.begin(), children_.end(), [h](const Handle<GameObject>& a, const Handle<GameObject>& b) {
        Vec3 pa = a->transform().LocalPosition(), pb = b->transform().LocalPosition();
        return h ? pa.x < pb.x : pa.y > pb.y;
    });
    ResetChildPositions();
}

// Names compare as text, so "Item10" comes before "Item2".
void WrapContent::SortAlphabetically() {
    if (!HasOwner()) return;
    Collect();
    std::stable_sort(children_.begin(), children_.end(),
                     [](const Handle<GameObject>& a, const Handle<GameObject>& b) { return a->Name() < b->Name(); });
    ResetChildPositions();
}

// Slots down a column are negative: y = -160 with itemSize 80 gives -2. A standard exception from
// the callback is logged here, so the remaining cells are still handled.
void WrapContent::UpdateItem(GameObject* item, int index) {
    if (!onInitializeItem || !item) return;
    Vec3 p = item->transform().LocalPosition();
    int real = itemSize != 0 ? Mathf::RoundToInt((Horizontal() ? p.x : p.y) / itemSize) : 0;
    try {
        onInitializeItem(item, index, real);
    } catch (const std::exception& e) {
        Log::Error(std::string("WRAP CELL CALLBACK FAILED: ") + e.what());
    }
}

void WrapContent::RefreshItems() {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (GameObject* c = children_[i].Get()) UpdateItem(c, static_cast<int>(i));
}

void WrapContent::Wrap() {
    ScrollView* sv = GetScrollView();
    Panel* panel = sv ? sv->GetPanel() : nullptr;
    if (!panel || itemSize <= 0) return;
    // Cells that are gone must leave before the row's length is counted; those after them move
    // down an index.
    children_.erase(std::remove_if(children_.begin(), children_.end(), [](const Handle<GameObject>& h) { return h.IsNull(); }),
                    children_.end());
    const float extents = itemSize * static_cast<float>(children_.size()) * 0.5f;
    auto corners = panel->WorldCorners();
    Vec3 a = transform().InverseTransformPoint(corners[0]);
    Vec3 b = transform().InverseTransformPoint(corners[2]);
    Vec3 centre = (a + b) * 0.5f;
    const bool h = Horizontal();
    // Equal limits mean no limits.
    const bool limited = minIndex != maxIndex;
    bool allWithinRange = true;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject* c = children_[i].Get();
        Vec3 p = c->transform().LocalPosition();
        float distance = h ? p.x - centre.x : p.y - centre.y;
        float shift = 0;
        // Five cells of size 100 give extents of 250, so a cell at distance -300 moves by 500 to
        // +200.
        if (distance < -extents) shift = extents * 2;
        else if (distance > extents) shift = -extents * 2;
        if (shift != 0) {
            Vec3 q = p;
            (h ? q.x : q.y) += shift;
            int real = Mathf::RoundToInt((h ? q.x : q.y) / itemSize);
            if (!limited || (real >= minIndex && real <= maxIndex)) {
                c->transform().SetLocalPosition(q);
                UpdateItem(c, static_cast<int>(i));
            } else {
                // The cell stays put because its new slot is outside the limits, and the view is
                // then restricted to its content.
                allWithinRange = false;
                if (firstTime_) UpdateItem(c, static_cast<int>(i));
            }
        } else if (firstTime_) {
            UpdateItem(c, static_cast<int>(i));
        }
    }
    firstTime_ = false;
    // Inside the range the cells wrap on without end; at its ends the view springs back.
    sv->restrictWithinPanel = !allWithinRange;
    lastClip_ = panel->ClipOffset();
}

void WrapContent::Start() {
    started_ = true;
    SortBasedOnScrollMovement();
    firstTime_ = true;
    Wrap();
}

// Cells are collected again in child order, without sorting or moving them, so indices may differ
// from those after Start.
void WrapContent::OnEnable() {
    if (!started_) return;
    Collect();
    firstTime_ = true;
    Wrap();
}

void WrapContent::LateUpdate() {
    ScrollView* sv = GetScrollView();
    Panel* panel = sv ? sv->GetPanel() : nullptr;
    if (!panel) return;
    Vec2 c = panel->ClipOffset();
    if (c.x != lastClip_.x || c.y != lastClip_.y) Wrap();
}

void WrapContent::RemapReferences(const CopyMap& map) {
    Behaviour::RemapReferences(map);
    for (auto& item : children_) map.RemapInPlace(item);
}

}  // namespace qm
