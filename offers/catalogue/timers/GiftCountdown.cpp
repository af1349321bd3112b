#include "offers/catalogue/timers/GiftCountdown.h"

#include "shell/state/Quillmoor_LoadTime.h"

namespace qm {

void GiftCountdown::StartTo(const LocalDateTime& end) {
    running_ = true;
    seconds_ = static_cast<double>(end.MillisecondsSince(Quillmoor_LoadTime::Now())) / 1000.0;
}

bool GiftCountdown::Tick(float dt, const std::function<bool()>& hold) {
    if (!running_) return false;
    sinceTest_ += dt;
    seconds_ -= dt;
    if (sinceTest_ < 1) return false;
    const bool over = seconds_ <= 0;
    if (over && hold && hold()) return false;
    sinceTest_ = 0;
    return over;
}

}  // namespace qm
