/*
 * Keeps the dark-book flag in one file-local variable, false until set.
 */
#include "shell/StateManager.h"

namespace qm {

namespace {
bool g_darkMode = false;
}

bool StateManager::DarkMode() { return g_darkMode; }
void StateManager::SetDarkMode(bool on) { g_darkMode = on; }
void StateManager::Reset() { g_darkMode = false; }

}  // namespace qm
