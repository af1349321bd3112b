#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/time/LocalDateTime.h"
#include "profile/ProfileState.h"

namespace qm {

// The arithmetic of the profile's timers. Every timer reads the game clock (ProfileNow:
// GameClock, which the shell's server-synchronised clock feeds) and counts whole seconds
// truncated toward zero; a
// clock that stepped back gives negative elapsed time. Results that a timer hands out as an
// int are clamped to the int range, so a stamp that was never set (the year 1) reads as a
// timer long run out instead of wrapping.
class ProfileTimer {
public:
    // Whole seconds from `since` to now (negative when `since` lies ahead).
    static std::int64_t ElapsedSecs(const LocalDateTime& since) { return ProfileNow().MillisecondsSince(since) / 1000; }
    // durationSecs - ElapsedSecs(since), as an int.
    static int RemainingSecs(const LocalDateTime& since, std::int64_t durationSecs) {
        return ToInt(durationSecs - ElapsedSecs(since));
    }
    static int ToInt(std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    // now - seconds.
    static LocalDateTime SecondsAgo(std::int64_t seconds) { return ProfileNow().AddMilliseconds(-seconds * 1000); }
};

}  // namespace qm
