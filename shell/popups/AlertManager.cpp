/*
 * Creates alerts from a template and keeps at most one showing. Both Show methods first ask Shown,
 * then Create, which finds the parent, copies the template and keeps a handle to the alert; the
 * text and callbacks go in last. They return null when no alert could be made.
 */
#include "shell/popups/AlertManager.h"

#include "platform/core/Log.h"
#include "platform/core/Templates.h"

namespace qm {

AlertManager& AlertManager::Instance() {
    static AlertManager instance;
    return instance;
}

void AlertManager::Reset() { Instance() = AlertManager(); }

// A handle can still resolve after destruction was requested, so closing and destroyed alerts are
// ruled out explicitly. This lets an alert's callback open the next one.
AlertOK* AlertManager::Shown() const {
    AlertOK* a = _alertOK.Get();
    if (!a || a->IsDestroyRequested() || a->IsClosing() || a->gameObject().IsDestroyRequested()) return nullptr;
    return a;
}

GameObject* AlertManager::GetParent() {
    if (GameObject* cam = _cameraTar.Get()) return cam;
    GameObject* found = GameObject::Find(kParentName);
    if (found) _cameraTar = found->GetHandle();
    return found;
}

AlertOK* AlertManager::Create() {
    GameObject* parent = GetParent();
    if (!parent) {
        Log::Error("ALERT: NO CAMERA OBJECT TO SHOW IT UNDER");
        return nullptr;
    }
    if (!Templates::Exists(AlertOK::kTemplatePath)) {
        Log::Error(std::string("ALERT TEMPLATE NOT FOUND: ") + AlertOK::kTemplatePath);
        return nullptr;
    }
    GameObject* copy = Templates::Instantiate(AlertOK::kTemplatePath, parent).Get();
    AlertOK* alert = copy ? copy->GetComponent<AlertOK>() : nullptr;
    if (!alert) {
        Log::Error("ALERT: THE TEMPLATE HAS NO ALERT");
        // Removes the unusable copy, which would otherwise stay under the camera.
        if (copy) Destroy(copy);
        return nullptr;
    }
    _alertOK = alert->GetHandle<AlertOK>();
    return alert;
}

AlertOK* AlertManager::ShowOK(const std::string& content, AlertOK::Callback cb) {
    if (AlertOK* shown = Shown()) return shown;
    AlertOK* alert = Create();
    if (alert) alert->ShowAlertOK(content, std::move(cb));
    return alert;
}

AlertOK* AlertManager::ShowOKAndCancel(const std::string& content, AlertOK::Callback ok, AlertOK::Callback cancel) {
    if (AlertOK* shown = Shown()) return shown;
    AlertOK* alert = Create();
    if (alert) alert->ShowAlertOKAndCancel(content, std::move(ok), std::move(cancel));
    return alert;
}

}  // namespace qm
