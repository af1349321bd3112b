#pragma once
#include <any>

#include "data/Enums.h"
#include "shell/state/Events.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

// Turns the screen launch notices into popups: when a screen state whose view is a popup is
// entered, it loads that popup from its template under the default popup nest. Leave
// notices are ignored; it never closes anything (popups close themselves and move the state
// machine on), and it keeps no record of what it opened. Before a load it writes the static
// the new popup reads when it sets itself up. The 26 handlers are added to the scene's hub
// on the manager's first frame, once, and removed whenever it is disabled.
class PopupManager : public PopupHelper {
public:
    void OnItemPopup(bool on, Enums::LevelDrop drop);
    void OnShopPopup(bool on);
    void OnChestsPopup(bool on);
    void OnStallPopup(bool on);
    void OnResults(bool on);
    void OnHeroes(bool on);
    void OnGift(bool on);
    void OnDaily(bool on);
    void OnSettings(bool on);
    void OnArena(bool on);
    void OnAmulets(bool on, Enums::HeroClass heroClass);
    void onFirstPay(bool on);
    void onTotalPay(bool on);
    void onOnLine(bool on);
    void onNewUser(bool on);
    void onPassPay(bool on);
    void onDailyTimePay(bool on);
    void onCardPay(bool on);
    void onKeyStorePay(bool on);
    void onStagePay(bool on);
    void onGiftTimePay(bool on);
    void OnGemShop(bool on);
    void onTimeGiftPay(bool on);
    void onOpenSpirite(bool on);
    void onFetterPopup(bool on);
    void onGrowthFund(bool on, std::any obj);

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Wire(Events& hub, bool add);
};

}  // namespace qm
