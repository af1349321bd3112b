#pragma once
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Label;

// The lobby's left column of offer buttons: battle pass, month and week cards, key store,
// stage packs and growth funds. Which buttons show is kept in two name lists, one for light
// and one for dark mode (the scene fills them; the refreshes add and remove names as offers
// open and close); a red dot ("Notification") marks a button whose offer has something to
// claim, the visible buttons stack 46 apart without gaps, and a tap opens the offer's screen
// while the plain lobby shows. In dark mode only the growth-fund and key-store buttons are
// refreshed; the grid hides when the dark list is empty. With the publisher's pay switch off
// the grid hides from creation on. The same class delivers re-issued paid orders (below),
// without using any field of a grid.
class Quillmoor_LeftStoreGridWidget : public PopupHelper {
public:
    static constexpr int itemOffsetY = -46;
    static constexpr int OffsetTopY = -49;

    // The grid of the lobby; null when there is none.
    static Handle<Quillmoor_LeftStoreGridWidget> Instance();
    // The dark list is not empty (the top bar places itself by it).
    static bool GetIsHasDarkObj();
    // Tests without a grid set the answer directly.
    static void SetIsHasDarkObj(bool value);

    // ---- Wiring (set by the template) ----
    Handle<GameObject> PassPayGiftTransform, CardGiftPayTransform, KeyStorePayTransform, StageAllPayTransform,
        GrowthFundTransform;
    std::vector<Handle<Label>> Labels;
    std::vector<std::string> LightObjs, DarkObjs;

    // Refreshes every button and restacks (nothing with the pay switch off, in the boot
    // scene or without a grid); in dark mode only growth fund and key store.
    static void UpdateCheckButton();
    void RefreshGrowthFund();
    void ReflashPassPay();
    void RefreshKeyStore();
    // Shown or hidden by the card offer; true when shown.
    bool RefreshCard();
    // The stage-pack point: 0 shown, 1 hidden.
    int RefreshStagePay();
    void CheckGiftTran();
    void reflashWidget();
    void SetObjActive(bool isDark);
    void SetActiveInLightMode(const std::string& name);
    void SetActiveInDarkMode(const std::string& name);
    void DelActiveInLightMode(const std::string& name);
    void DelActiveInDarkMode(const std::string& name);

    void PassPayGiftClicked();
    void CardPayGiftClicked();
    void KeyStoreGiftClicked();
    void StageAllPayGiftClicked();
    void GrowthFundClicked(int index);

    // Delivers the paid order in the global manager's hand-over (bundle type `type`, product
    // `name`): the offer's state change and the price added to the total paid become the
    // order's pay-out step, made in one commit with the grant and the order's ledger record
    // before the payer hears of it. Types 5, 12 and 17 complete the order here (their rewards
    // are claimed later in their screens); the others open the reward popup, which grants the
    // pack's rows. Uses no field of the grid. Other types deliver nothing (logged).
    static void outSideOpenStorePayOutReward(int type, const std::string& name);
    // The pack id of `name` in the product list of bundle type `type`: its position + 1, 1 when
    // the list lacks it; 0 for a type without a list.
    static int PackIdOf(int type, const std::string& name);
    // The offer state a paid order of `type` for pack `id` writes (the price not included).
    static void WriteOfferState(int type, int id, const std::string& name);
    // No grid, no dark buttons (tests).
    static void Reset();

    // Lays the grid out under `parent` (the lobby village's fader), at the left edge under the top
    // bar, with its name lists filled.
    static Quillmoor_LeftStoreGridWidget* Build(GameObject& parent);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnDarkMode(bool isDark);
    void OnReadyTimeGift() {}
    void Subscribe(bool darkMode, bool ready);
    void RegisterTaps();
    void Tap(GameObject* button, Enums::ScreenState state);

    bool subbed = false;
    bool readySubbed_ = false;
    int itemCount = 0;
};

}  // namespace qm
