#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "shell/popups/AlertOK.h"

namespace qm {

// Shows the game's alerts: a modal message with one OK button or with OK and Cancel, under
// the scene object named "Camera". Only one alert is shown at a time: a request while one
// is shown shows nothing new and hands back the alert that is shown, whose text and
// callbacks stay as they were. An alert that has been clicked (or destroyed) no longer counts.
class AlertManager {
public:
    static constexpr const char* kParentName = "Camera";

    static AlertManager& Instance();

    AlertOK* ShowOK(const std::string& content, AlertOK::Callback cb);
    AlertOK* ShowOKAndCancel(const std::string& content, AlertOK::Callback ok, AlertOK::Callback cancel);
    // The "Camera" object, looked up when the one kept has gone.
    GameObject* GetParent();
    // The alert shown now, or null.
    AlertOK* Shown() const;

    // Forgets the parent and the alert (tests).
    static void Reset();

private:
    AlertOK* Create();
    Handle<GameObject> _cameraTar;
    Handle<AlertOK> _alertOK;
};

}  // namespace qm
