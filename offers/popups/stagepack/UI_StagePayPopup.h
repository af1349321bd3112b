#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class OfferPager;
class UI_StagePayGiftSimplePop;
class Widget;

// The stage packs' pager: one page per pack. A forced showing (packs queued after a lost or
// one-star battle) shows the last queued pack alone; any other showing shows every pack on
// sale and starts on the last one. The first page change of a browsing showing reports the
// opening once.
//
// Rules it keeps:
// - A queued pack that is bought already, or no stage pack at all, is dropped from the queue
//   before the showing; with none left the showing browses the packs on sale.
// - With no page at all it goes back to the lobby at once.
class UI_StagePayPopup : public PopupHelper {
public:
    static Handle<UI_StagePayPopup> Instance();

    Handle<Widget> blackout;
    Handle<GameObject> Fader;
    Handle<OfferPager> pager;
    Handle<GameObject> stagePayItemParent;
    std::vector<Handle<UI_StagePayGiftSimplePop>> _items;
    int canBuyCount = 0;
    int nowGiftID = 0;
    bool clicked = false;
    bool isUpData = false;
    // The showing shows the queued pack alone.
    bool Forced() const { return forced_; }

    void Setup();
    void CreatePopItem();
    void BackClicked();
    void StartQuit();
    void CallItQuits();
    // The queue without packs that cannot be sold: ids outside the packs, and bought ones.
    static std::vector<int> SellableQueue(const std::vector<int>& queue);

    static void Build(GameObject& root, UI_StagePayPopup& popup);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine QuitCoroutine();
    void Close();
    void OnPageChanged(int index);
    Subscription launchSub_;
    bool closing_ = false;
    bool forced_ = false;
};

}  // namespace qm
