#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "shell/popups/UI_PlaceholderPopup.h"

namespace qm {

class StoreData;

// The stall popup over the selected stall: its details and its star upgrade. An upgrade
// settles the stall's sale once at the old star level (a finished sale in full, a running
// one by the share of its time that has passed), takes the ingredients and starts the star
// sequence; one that is not ready marks the missing spices and offers to buy them, and a
// buy-out is tested for readiness again before it upgrades.
class UI_StorePopup : public UI_PlaceholderPopup {
public:
    // Set by the missing-spices dialog when it bought the ingredients.
    static inline bool BoughtOut = false;

    // The open stall popup; null when none is open.
    static Handle<UI_StorePopup> Instance();
    // The stall popup's answer to the back key: closes it (recorded in StandInCalls).
    void OnAndroidBack();

    // The earnings step of the next star: "+N" and, when the current payout is not 0, the
    // percentage it adds ("100%"); empty percentage when the payout is 0.
    static std::string EarningsStepText(const StoreData& data);
    static std::string EarningsPercentageText(const StoreData& data);
    // The gold the upgrade pays for the stall's sale at the old star level.
    static int SaleSettlement(const StoreData& data);

    // The upgrade button; true when the stall was upgraded.
    static bool OnUpgradeClicked();
    // The missing-spices dialog's callback after a buy-out.
    static void OnUpgradeConfirmed();
    static void Reset() { BoughtOut = false; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qm
