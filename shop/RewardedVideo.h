#pragma once
#include <functional>

#include "platform/core/Routine.h"

namespace qm {

// The steps every rewarded video walks the same way, whatever it grants (a chest, the shop's
// gold, a video loot): the month-card offer before the video, the request to the phone, the
// mask's deadline and the answer, which is spent once read so that one video grants once.
class RewardedVideo {
public:
    // The tap: with the month-card offer due and no month card held, the offer is shown first,
    // its cancel plays the video and its confirm runs `confirm` (nothing by default); otherwise,
    // or when the offer cannot be shown, play runs at once.
    static void OfferMonthCardOrPlay(const std::function<void()>& play, const std::function<void()>& confirm = {});
    // Asks the phone for a video; with no manager to ask there is no answer, read as a failed one.
    static void Request();
    // Waits up to five seconds of fixed frames for the phone; if it is still busy then, hideMask
    // runs so that the screen takes taps again.
    static Routine HideMaskIfSlow(std::function<void()> hideMask);
    // Waits for the phone's answer: a second, then for as long as the phone is busy.
    static Routine AwaitAnswer();
    // True when the video was watched to its end; the answer is spent either way.
    static bool TakeAnswer();
};

}  // namespace qm
