#pragma once
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Widget;

// The advert prompt: before a rewarded video it offers the month card, whose holder skips
// videos. Confirm runs the opener's confirm action and opens the card popup; cancel runs the
// cancel action (which plays the video). Opening it uses up the day's prompt. It lies over
// the screen that opened it, has no screen state and no closing tween: the first answer
// destroys it, and later taps or Escape do nothing. It is loaded like every popup kind but
// uses none of the popup's intro, outro or shared blackout.
class UI_BuyMonthADPopup : public PopupHelper {
public:
    Handle<Widget> blackout, contentFader;
    Handle<GameObject> backButton, confirmButton;

    bool _clicked = false;
    std::function<void()> _canelCallBack;
    std::function<void()> _confirmCallBack;

    void SetConfirmCallBack(std::function<void()> action) { _confirmCallBack = std::move(action); }
    void SetCancelCallBack(std::function<void()> action) { _canelCallBack = std::move(action); }
    void GoMonthCardPop();
    void BackClicked();

    // The prompt's template for the 720 x 1280 design screen.
    static void Build(GameObject& root, UI_BuyMonthADPopup& popup);

protected:
    void Start() override;
    void Update() override;

private:
    void Answer(bool go);
};

}  // namespace qm
