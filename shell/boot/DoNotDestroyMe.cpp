/*
 * Marks its own object, at creation, to survive scene loads.
 */
#include "shell/boot/DoNotDestroyMe.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace qm {

void DoNotDestroyMe::Awake() { SceneManager::DontDestroyOnLoad(&gameObject()); }

}  // namespace qm
