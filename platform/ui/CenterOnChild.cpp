/*
 * Picks the page nearest the centre of the clip area and moves the panel until that page sits
 * there. Recenter chooses and CenterOn moves; Start, later enables and the end of a drag all lead
 * to Recenter. Both work in the panel's local space, so the offset found can be subtracted from
 * the panel's position. centered_ carries the last choice from one call to the next.
 */
#include "platform/ui/CenterOnChild.h"

#include <cmath>
#include <limits>

#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/TouchRouter.h"

namespace qm {

ScrollView* CenterOnChild::GetScrollView() const {
    if (!HasOwner()) return nullptr;
    return gameObject().GetComponentInParent<ScrollView>();
}

void CenterOnChild::Hook() {
    // Dropped first, so that without a scroll view above no old subscription stays behind.
    dragFinished_.Reset();
    if (ScrollView* sv = GetScrollView()) dragFinished_ = sv->onDragFinished.Subscribe([this] { Recenter(); });
}

void CenterOnChild::Start() {
    started_ = true;
    Hook();
    Recenter();
}

void CenterOnChild::OnEnable() {
    // The first enable is left to Start, which hooks and centres itself.
    if (!started_) return;
    Hook();
    Recenter();
}

void CenterOnChild::OnDisable() { dragFinished_.Reset(); }

void CenterOnChild::Recenter() {
    ScrollView* sv = GetScrollView();
    Panel* panel = sv ? sv->GetPanel() : nullptr;
    if (!panel) return;
    auto corners = panel->WorldCorners();
    // The midpoint of two opposite corners is the centre of the clip area.
    Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    Vec3 cLocal = panel->transform().InverseTransformPoint(centre);
    GameObject* best = nullptr;
    int bestIndex = -1;
    float bestDist = std::numeric_limits<float>::max();
    std::vector<GameObject*> kids;
    // Inactive children are left out here, so a page step below passes over them as well.
    for (const auto& ch : gameObject().Children())
        if (ch->ActiveInHierarchy() && !ch->IsDestroyRequested()) kids.push_back(ch.get());
    for (std::size_t i = 0; i < kids.size(); ++i) {
        Vec3 p = panel->transform().InverseTransformPoint(kids[i]->transform().Position());
        // An axis the view does not scroll adds no distance. On a tie the earlier child wins.
        float dx = sv->ShouldMoveHorizontally() ? p.x - cLocal.x : 0;
        float dy = sv->ShouldMoveVertically() ? p.y - cLocal.y : 0;
        float d = dx * dx + dy * dy;
        if (d < bestDist) {
            bestDist = d;
            best = kids[i];
            bestIndex = static_cast<int>(i);
        }
    }
    if (!best) return;
    // A long enough drag moves on by one page even when the nearest is the current one.
    if (nextPageThreshold > 0 && best == centered_.Get()) {
        Vec2 total = TouchRouter::TotalDelta();
        // Positive means onward in child order: a drag of 60 to the left gives total.x = -60 and
        // along = 60, which with a threshold of 40 selects bestIndex + 1. At either end of the
        // list the nearest child stays chosen.
        float along = sv->ShouldMoveHorizontally() ? -total.x : total.y;
        if (std::fabs(along) > nextPageThreshold) {
            int next = bestIndex + (along > 0 ? 1 : -1);
            if (next >= 0 && next < static_cast<int>(kids.size())) best = kids[static_cast<std::size_t>(next)];
        }
    }
    CenterOn(best);
}

void CenterOnChild::CenterOn(GameObject* target) {
    ScrollView* sv = GetScrollView();
    Panel* panel = sv ? sv->GetPanel() : nullptr;
    if (!panel || !target) return;
    auto corners = panel->WorldCorners();
    Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    Vec3 cLocal = panel->transform().InverseTransformPoint(centre);
    Vec3 tLocal = panel->transform().InverseTransformPoint(target->transform().Position());
    Vec2 offset{tLocal.x - cLocal.x, tLocal.y - cLocal.y};
    if (!sv->ShouldMoveHorizontally()) offset.x = 0;
    if (!sv->ShouldMoveVertically()) offset.y = 0;
    // Stored before the callback, so onCenter already sees the new child through CenteredObject().
    centered_ = target->GetHandle();
    if (onCenter) onCenter(target);
    Vec3 pos = panel->transform().LocalPosition();
    if (springStrength >= 1000) {
        sv->DisableSpring();
        // The content moves against the offset: a page 300 right of the centre shifts the panel by
        // -300. On this path onFinished runs before CenterOn returns; otherwise it is handed to
        // the spring.
        panel->MoveRelative({-offset.x, -offset.y});
        if (onFinished) onFinished();
        return;
    }
    SpringPanel* sp = SpringPanel::Begin(&panel->gameObject(), {pos.x - offset.x, pos.y - offset.y, pos.z}, springStrength);
    if (sp) sp->onFinished = onFinished;
}

void CenterOnChild::RemapReferences(const CopyMap& map) {
    Behaviour::RemapReferences(map);
    map.RemapInPlace(centered_);
}

}  // namespace qm
