#include "offers/popups/UI_BuyMonthADPopup.h"

#include <utility>

#include "shop/Quillmoor_VideoTime.h"

namespace qm {

void UI_BuyMonthADPopup::Start() {
    Quillmoor_VideoTime::GetInstance().SetIsMonthADPop(false);
    UI_PlaceholderPopup::Start();
}

void UI_BuyMonthADPopup::OnDestroy() {
    // Only a close by the player declines; a scene that goes takes the popup without it.
    if (IsClosing())
        if (std::function<void()> cancel = std::exchange(CancelAction, nullptr)) cancel();
    UI_PlaceholderPopup::OnDestroy();
}

}  // namespace qm
