#pragma once

namespace qm {

// A battle board to play (registered by debug builds under a build index the game does not
// use): the board with its event hub, UI root, turn director, touch input, fuse and move
// hint plays its intro, and once it is open a showcase is dealt onto it - the six colours,
// power tiles of multiplier 2 to 6 (each marked "x<n>" beside its icon), chained tiles, both
// kinds of brick and slime - all drawn with the placeholder art named as the board names its
// sprites. Labels spell out the board's state, the fuse and the rows for scripts
// (tests/battle/battle_board.script). Start it with
// `quillmoor --scene 11 --headless --frames 400 --screenshot board.png`.
class BattleBoardTestScene {
public:
    static constexpr int kBuildIndex = 11;
    static void Register(int buildIndex = kBuildIndex);
    // Builds the scene's objects into the active scene.
    static void Build();
};

}  // namespace qm
