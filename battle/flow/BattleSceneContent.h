#pragma once

namespace qm {

class GameObject;

// What the campaign battle scene holds, built under its UI root for the 720 x 1280 design
// screen, back to front: the landscape of the stage, the dark book or the arena (it slides in
// when the gameplay starts); the enemy nest and the hero row; the bottom panel with the
// board, its fuse and the shuffle panel, which rises into place during the opening; the top
// bar with the wave counter, the turn and star widget, the coin counter and the pause and
// pass-level buttons, and the team's health bar under it; then the combo counter, the
// feedback texts' place, the wave title, the tinter and vignettes, the pixel particles, the
// level title and the black screen the battle opens on. Every visible text comes from the
// language tables. The turn director, the battle intro and the level manager get their scene
// settings here; the first wave comes from the wave start that the board raises. A team
// whose stats no screen handed over takes the sum of its heroes' health and recovery before
// the health bar first reads it. The same --seed gives the same battle.
class BattleSceneContent {
public:
    // Builds the content under root (the UI root); shaker is the object the camera shake
    // moves (the battle's content is built under it, the popups' nest beside it).
    static void Build(GameObject& root, GameObject& shaker);
};

}  // namespace qm
