/*
 * Raises or lowers the profile's XP level by one from two optional buttons. Both actions are
 * static, so they need no instance, and each logs the level read back from the profile after the
 * write, which shows the value actually held.
 */
#include "shell/debug/UI_GM.h"
#if QM_DEBUG_TOOLS
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/EventTrigger.h"
#include "profile/UserProfile.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

void UI_GM::Start() {
    if (upGradeBtn) PopupHelper::RegisterButton(upGradeBtn.Get(), [] { UpGrade(); }, false);
    if (downGradeBtn) PopupHelper::RegisterButton(downGradeBtn.Get(), [] { DownGrade(); }, false);
}

void UI_GM::UpGrade() {
    UserProfile::SetXPLevel(UserProfile::XPLevel() + 1);
    Log::Info("升级+1成功!!!  当前等级: " + std::to_string(UserProfile::XPLevel()));
}

void UI_GM::DownGrade() {
    UserProfile::SetXPLevel(UserProfile::XPLevel() - 1);
    Log::Info("降级-1成功!!!  当前等级: " + std::to_string(UserProfile::XPLevel()));
}

}  // namespace qm
#endif
