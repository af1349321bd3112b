/*
 * Forwards each question to Input and keeps nothing; the position's z is set to 0 whatever Input
 * reports.
 */
#include "shell/util/PressUtil.h"

#include "platform/ui/Input.h"

namespace qm {

bool PressUtil::GetPress() { return Input::GetPress(); }
bool PressUtil::GetPressDown() { return Input::GetPressDown(); }
bool PressUtil::GetPressUp() { return Input::GetPressUp(); }

Vec3 PressUtil::PressPosition() {
    const Vec3 p = Input::PressPosition();
    return {p.x, p.y, 0};
}

}  // namespace qm
