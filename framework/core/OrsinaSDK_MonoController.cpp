/*
 * Relays the engine's start, frame, fixed-step and late-frame calls: the object is kept across
 * scene loads, and each tick runs its own listener list unless that is empty.
 */
#include "framework/core/OrsinaSDK_MonoController.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace qm {

void OrsinaSDK_MonoController::Start() { SceneManager::DontDestroyOnLoad(&gameObject()); }

void OrsinaSDK_MonoController::Update() {
    if (!update_.Empty()) update_.Invoke();
}

void OrsinaSDK_MonoController::FixedUpdate() {
    if (!fixedUpdate_.Empty()) fixedUpdate_.Invoke();
}

void OrsinaSDK_MonoController::LateUpdate() {
    if (!lateUpdate_.Empty()) lateUpdate_.Invoke();
}

}  // namespace qm
