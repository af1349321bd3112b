/*
 * On waking, the component makes its object outlive scene loads and publishes itself through
 * Instance.
 */
#include "reporting/analytics/AttributionManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace qm {

void AttributionManager::Awake() {
    SceneManager::DontDestroyOnLoad(&gameObject());
    instance_ = GetHandle<AttributionManager>();
}

}  // namespace qm
