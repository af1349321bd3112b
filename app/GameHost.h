#pragma once
#include "platform/core/LaunchOptions.h"

namespace qm {

// Owns one run of the game: engine set-up from the options, the scenes, the frame loop.
class GameHost {
public:
    static int Run(const LaunchOptions& options);
    // Registers the game's scenes by build index.
    static void RegisterScenes();
};

}  // namespace qm
