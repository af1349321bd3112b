/*
 * Keeps one process-wide flag, shared by all Boot objects and false until set.
 */
#include "shell/Boot.h"

namespace qm {

namespace {
bool g_isIPhoneX = false;
}  // namespace

bool Boot::IsiPhoneX() { return g_isIPhoneX; }
void Boot::SetIsiPhoneX(bool value) { g_isIPhoneX = value; }
void Boot::Reset() { g_isIPhoneX = false; }

}  // namespace qm
