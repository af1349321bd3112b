#pragma once
#include <string>
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

// The lobby's left grid of offer buttons. Until the offers are built only what the top bar
// asks is known: whether the grid lists buttons for dark mode (off unless set) and the
// refresh after an XP level-up, which counts itself.
class Quillmoor_LeftStoreGridWidget : public Behaviour {
public:
    // The grid of the lobby; null when there is none.
    static Handle<Quillmoor_LeftStoreGridWidget> Instance();
    static bool GetIsHasDarkObj();
    static void SetIsHasDarkObj(bool value);

    void UpdateCheckButton() { ++refreshes_; }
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
    int Refreshes() const { return refreshes_; }

    // No grid, no dark buttons (tests).
    static void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int refreshes_ = 0;
};

}  // namespace qm
