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
    // Records the offer of bundle type `type` as bought and hands its reward over; recorded
    // in StandInCalls (with the type and the product name) until the offers are built.
    void outSideOpenStorePayOutReward(int type, const std::string& name);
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
