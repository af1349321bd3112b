#pragma once
#include <functional>

#include "offers/catalogue/timers/GiftCountdown.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

// The running countdown of the gold gift, a lobby object beside the offer grids. The gift's
// lifecycle lives in its stored show and pop states and start time S
// (Quillmoor_GoldGradePayDB); this object only counts the seconds to S + 1 day on the frame
// clock and ends the gift when they run out, testing at most once a second (the first test
// on the first frame, so a gift that ended while the game was closed ends at once) and never
// while the gold carousel page is open.
class Quillmoor_GoldGradePayOutTime : public Behaviour {
public:
    static Handle<Quillmoor_GoldGradePayOutTime> Instance();
    // Whether the gift's carousel page is open; the carousel installs it (none: closed).
    static inline std::function<bool()> PageOpen;

    // Ready -> Running: S = now, show 1, pop 0, then the countdown.
    void DealStartShow();
    // The countdown from the stored state (nothing unless the gift shows).
    void calculateTime();
    // Running -> Cooling: show 0; the right grid's time-gift button and stack refreshed.
    void DealOverShow();
    // After pack `id` was bought: Running -> Ready (pack marked bought, show 0, pop 1).
    void DealBuy(int id);
    void switchCountDown(bool value) { countdown_.SetRunning(value); }

    double GoldGradeCountDown() const { return countdown_.Seconds(); }
    bool Counting() const { return countdown_.Running(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    GiftCountdown countdown_;
};

}  // namespace qm
