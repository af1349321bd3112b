#pragma once

namespace qm {

class GameObject;
class UI_BattleBackground;

// The battle background's placeholder art and scene layout. Atlases: "BattleAtlas" with the
// layers of every stage ("res_<stage>_grass", "_bush", "_trees", "_hills", each also with
// "_dark" and "_off", "res_sky[_dark|_off]", "res_forest_bush_dark", "res_forest_hills_dark"),
// the back scenery "battle_bg_NN_k" (the forest's three, two halves elsewhere), the bottom
// gradient, the board's bottom "main" and the arena's sides and torches;
// "BattleAtlasDark" with the dark back scenery "battle_bg_NN_0" / "_1"; "guanqia_dark" with
// the dark bottom "main_dark". Every sprite is a named placeholder, so a screenshot says
// which stage, book and time of day it shows.
class BattleBackgroundArt {
public:
    static constexpr const char* Atlas = "BattleAtlas";

    // Registers the atlases (again, if called twice).
    static void Register();
    // "BattleBackground" under parent: the landscape node (sky, back scenery, hills, trees
    // and the pan node with the floor, bush and bottom gradient), the board's bottom and,
    // for an arena battle, its sides and last-wave torches. The component dresses it for
    // the battle on its first frame.
    static UI_BattleBackground* Create(GameObject* parent, bool arena);
};

}  // namespace qm
