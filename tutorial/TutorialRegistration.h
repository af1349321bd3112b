#pragma once

namespace qm {

// Registers the overlay's template and puts the tutorial's shell hooks where the shell finds them: the back key and the top bar
// ignore presses while a tutorial step runs; the first load asks whether the tutorial has
// begun and moves it to the first battle. Called once at start-up by the game (and by tests
// that need the tutorial); calling it again registers the same entries again.
void RegisterTutorial();

}  // namespace qm
