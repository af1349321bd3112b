#pragma once
#include <functional>

#include "offers/catalogue/timers/GiftCountdown.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

// The running countdowns of the spirit gift, a lobby object beside the offer grids: the
// seconds to the gift's end (S + the running pack's hours) and, while the gift cools down,
// the seconds to S + 1 day, when it may pop again. Both test at most once a second on the
// frame clock, the first test on the first frame; the end waits while the spirit carousel
// page is open. The spirit gift has no new-day handler: only the second countdown ends its
// cooling.
class Quillmoor_SpriterRainPayOutTime : public Behaviour {
public:
    static Handle<Quillmoor_SpriterRainPayOutTime> Instance();
    // Whether the spirit carousel page is open; the carousel installs it (none: closed).
    static inline std::function<bool()> PageOpen;

    // Ready -> Running: S = now, show 1, pop 0, the pack of the spirit level as running and
    // last offered pack, then the countdowns.
    void DealStartShow();
    // The countdowns from the stored state: the end while the gift shows and the "Spriter"
    // switch is on; the re-pop while the pop state is 0.
    void calculateTime();
    // Running -> Cooling: show 0, no running pack; the right grid refreshed.
    void DealOverShow();
    // After a purchase: Running -> Cooling (show 0, no running pack; pop stays 0).
    void DealBuy();
    // Cooling -> Ready: pop 1, no running pack.
    void DealReflashPop();
    void switchCountDown(bool value) { end_.SetRunning(value); }

    double SpriterRainCountDown() const { return end_.Seconds(); }
    double NewPopCountDown() const { return newPop_.Seconds(); }
    bool Counting() const { return end_.Running(); }
    bool CountingNewPop() const { return newPop_.Running(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    GiftCountdown end_, newPop_;
};

}  // namespace qm
