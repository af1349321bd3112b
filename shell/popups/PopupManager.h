#pragma once
#include <any>
#include <vector>

#include "data/Enums.h"
#include "shell/state/Events.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

// Turns the screen launch notices into popups: when a screen state whose view is a popup is
// entered, it loads that popup from its template under the default popup nest. Leave
// notices are ignored; it never closes anything (popups close themselves and move the state
// machine on), and it keeps no record of what it opened. Each kind is looked up in the popup
// registry, which the folder owning the popup fills at start-up: the entry's preparation runs
// first with the notice's payload (it writes what the new popup reads when it sets itself
// up, or declines when the popup is already open), then the popup loads. A kind nobody
// registered is logged once and opens nothing. The 26 handlers are added to the scene's hub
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

    // The kinds whose launch notices the manager answers.
    static const std::vector<Enums::Popups>& AnsweredKinds();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Wire(Events& hub, bool add);
    // The kind through its registry entry; null when it is not registered, declined or its
    // template is missing.
    PopupHelper* Open(Enums::Popups kind, const std::any& payload = {});
};

}  // namespace qm
