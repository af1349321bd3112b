#pragma once
#include <functional>

#include "framework/time/LocalDateTime.h"

namespace qm {

// The game's time as the layers below the shell read it. The shell's server-synchronised
// clock (Quillmoor_LoadTime) installs itself as the source while it lives; without a source
// the time is the device's local time, as the clock itself answers before it exists.
// Main thread only.
class GameClock {
public:
    using Source = std::function<LocalDateTime()>;

    // The current game date-time (local wall-clock time).
    static LocalDateTime Now();
    // Installs the source (an empty one means the device's local time).
    static void SetSource(Source source);
    static bool HasSource();
};

}  // namespace qm
