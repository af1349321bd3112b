#pragma once
#include <functional>

#include "offers/catalogue/timers/GiftCountdown.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

// The running countdown of the evolution gift, a lobby object beside the offer grids. The gift's
// lifecycle lives in its stored show and pop states and start time S
// (Quillmoor_EvoGradePayDB); this object only counts the seconds to S + 1 day on the frame
// clock and ends the gift when they run out, testing at most once a second (the first test
// on the first frame, so a gift that ended while the game was closed ends at once) and never
// while the evolution carousel page is open.
class Quillmoor_EvoGradePayOutTime : public Behaviour {
public:
    static Handle<Quillmoor_EvoGradePayOutTime> Instance();
    // Whether the gift's carousel page is open; the carousel installs it (none: closed).
    static inline std::function<bool()> PageOpen;

    // Ready -> Running: S = now, show 1, pop 0, the pack of the armed hero's colour and
    // stars (0 when none matches), then the countdown.
    void DealStartShow();
    // The countdown from the stored state (nothing unless the gift shows).
    void calculateTime();
    // Running -> Cooling: show 0, no running pack; the right grid's time-gift button and stack refreshed.
    void DealOverShow();
    // After a purchase: Running -> Ready (show 0, pop 1, no running pack).
    void DealBuy();
    // The start with pack `index` instead of the hero's (debug aids only).
    void DeBugDealStartShow(int index);
    void switchCountDown(bool value) { countdown_.SetRunning(value); }

    double EvoGradeCountDown() const { return countdown_.Seconds(); }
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
