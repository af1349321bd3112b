#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class GameObject;
class Label;

// The loot refresh of the map's level details: once a level's drop is taken, gems make it
// available again at once. The price is Tuning::GetRefreshLootCost (RefreshLootCost times one
// more than the refreshes bought for the selected drop kind since the light book's last
// reset). One button refreshes at once; the other asks for a second press, locked for 0.5 s
// after the first.
class UI_LootRefresh : public Behaviour {
public:
    static Handle<UI_LootRefresh> Instance();

    // Parts (the template).
    Handle<GameObject> refreshButton, refreshButton2;
    Handle<Label> refreshConfirmation;
    std::vector<Handle<Label>> gemCostLabels;

    bool RefreshToConfirm() const { return refreshToConfirm; }

    void RefreshLoot();
    void RefreshLootSecondary();
    void ResetRefreshConfirmation();
    // Writes the price into every price label and colours them by the gems held.
    void UpdateRefreshPrice();
    // The colour alone, while the level details are open (every gem change).
    void CheckForGemLabelColor();

    // Every gem change recolours the open details' price (subscribed once, for the run).
    static void ListenToGems();

    static UI_LootRefresh* Build(GameObject& parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ColorLabels(int price);

    bool refreshToConfirm = false;
    bool refreshwait = false;
};

}  // namespace qm
