#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Widget;

// The level-skip prompt: shown in a battle when the level-skip button is pressed without an
// active month card. It offers no purchase, only Back (also Escape), which closes it once.
// Opening it uses up the day's advert prompt. It has no screen state and lies over the
// battle; while it exists (Instance) the battle opens no pause popup, and its full-screen
// dimmer takes the taps meant for the board.
class UI_BuyMonthPassLevelPopup : public PopupHelper {
public:
    static Handle<UI_BuyMonthPassLevelPopup> Instance();

    Handle<Widget> blackout, contentFader;
    Handle<GameObject> backButton;
    bool _clicked = false;

    void BackClicked();

    static void Build(GameObject& root, UI_BuyMonthPassLevelPopup& popup);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace qm
