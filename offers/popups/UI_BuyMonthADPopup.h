#pragma once
#include <functional>

#include "shell/popups/UI_PlaceholderPopup.h"

namespace qm {

// The month-card offer shown in place of a rewarded video, once a day. Until the offer
// screens are built it is a placeholder that keeps the two actions its opener hands it: the
// confirm action (the player goes to the month card) and the cancel action (the player
// declines). Opening it spends the day's offer; closing it is the decline, so it runs the
// cancel action (the opener's video) once.
class UI_BuyMonthADPopup : public UI_PlaceholderPopup {
public:
    std::function<void()> GoAction;
    std::function<void()> CancelAction;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace qm
