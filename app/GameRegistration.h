#pragma once

namespace qm {

// The wiring of the whole game, in one place: the hooks through which the publisher's
// services, the reports and the profile reach the layers above them, and the registration
// of every screen folder, each of which fills the shell's popup, back-key and start-up
// registries and installs its hooks (see the folders' *Registration.h).
// The game's start-up calls it once before the first scene (GameHost::Run, which the battle
// script generator runs too), and so do the test and bench programs that boot the game.
// Calling it again registers the same entries again.
class GameRegistration {
public:
    static void RegisterAll();
};

}  // namespace qm
