/*
 * Works out the seconds to a moment once, then counts them down by frame time and reports when
 * they are used up. StartTo sets the count, Tick lowers it, and the owner stops it with
 * SetRunning. The two lobby functions pass the count to the lobby's clock or take it off, and do
 * nothing when there is no such clock.
 */
#include "offers/catalogue/timers/GiftCountdown.h"

#include <cmath>

#include "offers/popups/timegift/Quillmoor_TimeGiftPayIcon.h"
#include "shell/state/Quillmoor_LoadTime.h"

namespace qm {

double GiftCountdown::SecondsUntil(const LocalDateTime& end) {
    double seconds = static_cast<double>(end.MillisecondsSince(Quillmoor_LoadTime::Now())) / 1000.0;
    // The clock reads whole seconds of its counted frame time; the part of a second counted
    // since belongs to now as well.
    if (const Quillmoor_LoadTime* clock = Quillmoor_LoadTime::Instance().Get()) {
        const double counted = clock->CountedSinceAnswer();
        // Takes off just the fraction, as the whole seconds are already in Now(): with 10 s to go
        // and 3.25 s counted, 9.75 s remain.
        seconds -= counted - std::trunc(counted);
    }
    return seconds;
}

void GiftCountdown::StartTo(const LocalDateTime& end) {
    running_ = true;
    seconds_ = SecondsUntil(end);
}

bool GiftCountdown::Tick(float dt, const std::function<bool()>& hold) {
    // While stopped, neither the count nor the test spacing moves, so switching it on again
    // resumes the old count; StartTo is what brings it back in line with the clock.
    if (!running_) return false;
    sinceTest_ += dt;
    seconds_ -= dt;
    if (sinceTest_ < 1) return false;
    const bool over = seconds_ <= 0;
    // Returns before sinceTest_ is reset, which is what makes the test repeat on the next frame.
    // The count goes on falling below 0 meanwhile.
    if (over && hold && hold()) return false;
    // Starts from 0 and drops the excess: with frames of 0.4 s the next test comes on the third
    // frame, at 1.2 s. A count that has run out is reported again at later tests until the owner
    // stops it.
    sinceTest_ = 0;
    return over;
}

void GiftCountdown::AddToLobbyClock(const std::string& name) const {
    if (Quillmoor_TimeGiftPayIcon* clock = Quillmoor_TimeGiftPayIcon::Instance().Get()) clock->AddCountDownTime(name, seconds_);
}

void GiftCountdown::RemoveFromLobbyClock(const std::string& name) {
    if (Quillmoor_TimeGiftPayIcon* clock = Quillmoor_TimeGiftPayIcon::Instance().Get()) clock->RemoveCountDownTime(name);
}

}  // namespace qm
