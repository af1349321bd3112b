/*
 * Keeps the register of open panels behind the header's show templates and finds the canvas that
 * game panels go under. Registered drops a stale entry when it meets one, so the name of a
 * destroyed panel counts as free.
 */
#include "framework/ui/OrsinaSDK_UIManager.h"

namespace qm {

OrsinaSDK_BasePanel* OrsinaSDK_UIManager::Registered(const std::string& name) {
    auto it = panelDic_.find(name);
    if (it == panelDic_.end()) return nullptr;
    OrsinaSDK_BasePanel* p = it->second.Get();
    if (!p || p->IsDestroyRequested()) {
        panelDic_.erase(it);
        return nullptr;
    }
    return p;
}

void OrsinaSDK_UIManager::HidePanel(const std::string& panelName) {
    OrsinaSDK_BasePanel* p = Registered(panelName);
    if (!p) return;
    // Unregistered first, so a lookup of this name during CloseMe finds nothing.
    panelDic_.erase(panelName);
    p->CloseMe();
}

void OrsinaSDK_UIManager::RemovePanel(const std::string& panelName) { panelDic_.erase(panelName); }

GameObject* OrsinaSDK_UIManager::GameCanvas() {
    if (GameObject* c = canvas_.Get()) return c;
    if (GameObject* c = GameObject::Find("Canvas")) {
        canvas_ = c->GetHandle();
        return c;
    }
    return nullptr;
}

void OrsinaSDK_UIManager::Place(GameObject& clone, GameObject& parent) {
    clone.SetParent(&parent, false);
    clone.transform().SetLocalPosition({0, 0, 0});
    clone.transform().SetLocalScale(1);
}

}  // namespace qm
