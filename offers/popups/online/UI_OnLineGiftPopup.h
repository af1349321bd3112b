#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class UI_OnLineGiftItem;
class Widget;

// The online gifts, three to a row: the next gift due counts down, one gift or every
// claimable gift at once is claimed through the reward popup. Nothing in the game enters its
// screen state; it works once entered. A claimed gift's state is saved before the reward
// popup grants it, and only once that popup is open.
class UI_OnLineGiftPopup : public PopupHelper {
public:
    static Handle<UI_OnLineGiftPopup> Instance();

    Handle<Widget> blackout, contentFader, border;
    Handle<GameObject> closeButton, itemParent, allGetButton;
    Handle<UI_OnLineGiftItem> onLineGiftItem;
    float offsetItemX = 90;
    float offsetItemY = 95;
    std::vector<Handle<UI_OnLineGiftItem>> childItems;
    bool clicked = false;

    void Setup();
    void Clicked();
    void OutPopup(int giftID);
    void BackClicked();
    void OnLaunchPopup(bool on);
    void CallItQuits();
    void UpdateShowGiftItem();

    static void Build(GameObject& root, UI_OnLineGiftPopup& popup);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Close();
    Routine ClaimAll(std::vector<int> ids);

    Subscription launchSub_;
    bool closing_ = false;
};

}  // namespace qm
