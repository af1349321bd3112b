#pragma once
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class SpriteAnimation;
class TableView;
class Widget;

// The spend milestones: every milestone with its threshold, the player's progress towards it
// and its rewards. A reached milestone is claimed once (its state written and saved before
// the reward popup grants it); one not yet reached sends the player to the shop's gem page.
// It sells nothing itself.
class UI_TotalPayGiftPopup : public PopupHelper {
public:
    static Handle<UI_TotalPayGiftPopup> Instance();

    Handle<Widget> blackout, contentFader, border;
    Handle<GameObject> closeButton;
    Handle<TableView> _tableView;
    std::vector<Handle<SpriteAnimation>> mushRoomAni;
    bool clicked = false;

    void Setup();
    void OutPopup(int giftID);
    void GoGems();
    void BackClicked();
    void OnLaunchPopup(bool on);
    void CallItQuits();

    static void Build(GameObject& root, UI_TotalPayGiftPopup& popup);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Close();
    Routine CloseSoon();

    Subscription launchSub_;
    std::shared_ptr<std::vector<std::any>> ids_ = std::make_shared<std::vector<std::any>>();
    bool closing_ = false;
};

}  // namespace qm
