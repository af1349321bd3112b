#pragma once
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Label;

// The lobby's right column of offer buttons: the ShootUp gift, the spend milestones and the
// time-limited gifts. Each button shows or hides by its offer's state, a red dot marks one
// with something to claim, the visible ones stack 46 apart without gaps (the time-gift
// button through the first child of its holder "TimePayGiftCode"), and a tap opens the
// offer's screen while the plain lobby shows. On each entry of the main lobby in light mode
// it picks at most one offer to open by itself (a screen requested by a level's results or
// by a shortfall dialog first, then ShootUp, the stage pack, the gold, evolution and spirit
// gifts) and opens it half a second after a further half second, only while the plain lobby
// shows, no tutorial runs, no dialog is open and no order delivery waits; a request that
// cannot be served stays for the next entry. With the publisher's pay switch off the grid
// hides from creation on and pops nothing.
class Quillmoor_StoreGridWidget : public PopupHelper {
public:
    static constexpr int itemOffsetY = -46;
    static constexpr int OffsetTopY = -49;

    // The grid of the lobby; null when there is none.
    static Handle<Quillmoor_StoreGridWidget> Instance();

    // ---- Wiring (set by the template) ----
    Handle<GameObject> FirstPayGiftTransform, TotalPayGiftTransform, TimePayGiftTransform;
    std::vector<Handle<Label>> Labels;

    // Refreshes the three buttons and restacks (nothing with the pay switch off, in dark
    // mode, in the boot scene or without a grid).
    static void UpdateCheckButton();
    // The refresh after every change of the total paid: the first-pay and milestone states,
    // then the buttons.
    static void checkStoreData();
    void ReflashWidgetOutSide() { reflashWidget(); }
    void UpdateCheckFirstPayButton(bool isStartGame);
    void UpdateCheckTotalPayButton();
    void UpdateCheckTimeGiftPayButton();
    void reflashWidget();

    // Whether a ShootUp gift is on offer: the feature row passes, the offer was not ended for
    // good, the next gift above the ShootUp hero's stars is not bought and its switch row
    // allows it; with a star switch outside 0 to 3 only gift 1 is ever offered, and a gift
    // bought in its popup then ends the offer.
    static bool IsOpenFirstPay();
    // The gift the ShootUp button offers: the first of 1 .. 5 above the hero's stars that is
    // not bought; -1 for none.
    static int OfferedShootUpGift();

    // The lobby's entry (true) or exit (false): picks the offer to open by itself.
    void CheckStrongPopStore(bool on);

    // Debug aids: start the named time gift and open its page.
    void DebugGoldGradePop();
    void DebugEvoGradePop();
    void DebugSpriterRainPop();

    void FirstLPayGiftClicked();
    void TotalPayGiftClicked();
    void TimePayGiftClicked();

    // The plain lobby shows: main-lobby state, no tutorial, no dialog open.
    static bool LobbyIsFree();
    // No grid (tests).
    static void Reset();
    // The dispatches started (tests).
    int DispatchesStarted() const { return dispatches_; }

    // Lays the grid out under `parent` (the lobby village's fader), at the right edge under the top
    // bar.
    static Quillmoor_StoreGridWidget* Build(GameObject& parent);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnDarkMode(bool isDark);
    void OnReadyTimeGift() {}
    void Subscribe(bool darkMode, bool lobby);
    Routine Dispatch();
    Routine StrongShowStorePayPop(Enums::ScreenState strongScreen, std::any pass);
    void StartTimeGift(Enums::ScreenState gift);
    void Tap(GameObject* button, Enums::ScreenState state);

    bool subbed = false;
    bool lobbySubbed_ = false;
    int itemCount = 0;
    int dispatches_ = 0;
};

}  // namespace qm
