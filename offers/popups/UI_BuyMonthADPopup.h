#pragma once
#include <functional>

#include "shell/popups/UI_PlaceholderPopup.h"

namespace qm {

// The month-card offer shown in place of a rewarded video. Until the offer screens are built
// it is a placeholder that keeps the two actions its opener hands it: the confirm action
// (the player goes to the month card) and the cancel action (the player declines).
class UI_BuyMonthADPopup : public UI_PlaceholderPopup {
public:
    std::function<void()> GoAction;
    std::function<void()> CancelAction;
};

}  // namespace qm
