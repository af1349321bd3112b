/*
 * Keeps its object alive across scene loads from Awake on.
 */
#include "shell/boot/LoadingRoot.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace qm {

void LoadingRoot::Awake() { SceneManager::DontDestroyOnLoad(&gameObject()); }

}  // namespace qm
