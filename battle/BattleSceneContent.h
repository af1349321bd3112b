#pragma once

namespace qm {

class GameObject;

// What the campaign battle scene holds, built under its UI root: the effects' art, curve
// library and effects manager (its camera shake moves the battle's content), the board with
// its input, fuse and move hint, the hero row and the enemy nest with the level manager that
// sets the battle up on the first frame, and the top bar with the wave, turn, health and
// coin counters and the pause button. Once the set-up has run, the battle's first wave walks
// in and a team whose stats no screen handed over takes the sum of its heroes' health and
// recovery. The same --seed gives the same battle.
class BattleSceneContent {
public:
    // Builds the content under root (the UI root); shaker is the object the camera shake
    // moves (the battle's content is built under it).
    static void Build(GameObject& root, GameObject& shaker);
};

}  // namespace qm
