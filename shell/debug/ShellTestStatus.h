#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class Label;

// The status lines of the shell test scene: the current screen state and how many popups
// are open under the popup nest; then the book (light or dark) and the last alert answer. A
// script reads them to see that a popup opened and closed again.
class ShellTestStatus : public Behaviour {
public:
    Handle<Label> Target;
    Handle<Label> Second;
    // The last alert answer, shown on the second line ("" for none yet).
    std::string LastAnswer;

    // The lines as they are now.
    static std::string Describe();
    static std::string DescribeSecond(const std::string& lastAnswer);
    // Open popups: active children of the popup nest that carry a popup.
    static int OpenPopups();

protected:
    void LateUpdate() override;
};

}  // namespace qm
