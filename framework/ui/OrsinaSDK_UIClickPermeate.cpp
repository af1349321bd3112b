/*
 * On a press, collects the objects under the touch point and calls OnClick on the touch listeners
 * of those below the first. Touch areas whose panel has no root are left out.
 */
#include "framework/ui/OrsinaSDK_UIClickPermeate.h"

#include "platform/ui/BoxCollider2D.h"
#include "platform/core/GameObject.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/UIRoot.h"
#include "platform/render/UIRuntime.h"

namespace qm {

std::vector<GameObject*> OrsinaSDK_UIClickPermeate::RaycastAll(Vec2 screen) {
    std::vector<GameObject*> out;
    UIScene scene = UIRuntime::Collect();
    for (auto it = scene.touches.rbegin(); it != scene.touches.rend(); ++it) {
        UIRoot* root = scene.panels[static_cast<std::size_t>(it->panel)].root;
        if (!root) continue;
        if (!it->collider->ContainsWorld(root->ScreenToWorld(screen))) continue;
        out.push_back(&it->collider->gameObject());
    }
    return out;
}

void OrsinaSDK_UIClickPermeate::OnPress(bool pressed) {
    if (pressed) Permeate(TouchRouter::LastEventPosition());
}

void OrsinaSDK_UIClickPermeate::Permeate(Vec2 screen) {
    std::vector<Handle<GameObject>> hits;
    // Kept as handles because a click handler may destroy an object further down the list, which
    // the loop then skips.
    for (GameObject* o : RaycastAll(screen)) hits.push_back(o->GetHandle());
    int delivered = 0;
    for (std::size_t i = 1; i < hits.size(); ++i) {
        if (!isPermeateAll && delivered >= permeateNum) break;
        GameObject* target = hits[i].Get();
        if (!target) continue;
        for (const auto& c : target->Components()) {
            if (auto* listener = dynamic_cast<TouchListener*>(c.get())) listener->OnClick();
        }
        // Counts objects, not listeners: with permeateNum 1 and isPermeateAll off, an object
        // without a listener still uses up the one delivery.
        ++delivered;
    }
}

}  // namespace qm
