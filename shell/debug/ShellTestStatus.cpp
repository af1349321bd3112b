/*
 * Composes two lines of text from the state manager, the popup nest and the last answer, and keeps
 * two labels in step with them from LateUpdate. The text builders are static and hold no state, so
 * they can be called without an instance.
 */
#include "shell/debug/ShellTestStatus.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/state/StateManager.h"

namespace qm {

int ShellTestStatus::OpenPopups() {
    GameObject* nest = PopupHelper::PopupNest();
    if (!nest) return 0;
    int n = 0;
    // A popup whose destruction was requested may still hang under the nest, so it is left out:
    // two live popups and one on its way out count as 2.
    for (const auto& child : nest->Children())
        if (child->ActiveSelf() && !child->IsDestroyRequested() && child->GetComponent<PopupHelper>()) ++n;
    return n;
}

std::string ShellTestStatus::Describe() {
    return LanguageManager::Get("shelltest_screen") + ": " + Enums::ToString(StateManager::ScreenState()) + "   " +
           LanguageManager::Get("shelltest_popups") + ": " + std::to_string(OpenPopups());
}

std::string ShellTestStatus::DescribeSecond(const std::string& lastAnswer) {
    std::string text = LanguageManager::Get(StateManager::DarkMode() ? "shelltest_book_dark" : "shelltest_book_light");
    if (!lastAnswer.empty()) text += "   " + LanguageManager::Get("shelltest_answer") + ": " + lastAnswer;
    return text;
}

void ShellTestStatus::LateUpdate() {
    const std::string lines[2] = {Describe(), DescribeSecond(LastAnswer)};
    Label* labels[2] = {Target.Get(), Second.Get()};
    // A label is written just when its text differs, and a missing label is skipped.
    for (int i = 0; i < 2; ++i)
        if (labels[i] && labels[i]->Text() != lines[i]) labels[i]->SetText(lines[i]);
}

}  // namespace qm
