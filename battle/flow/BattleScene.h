#pragma once

namespace qm {

// The campaign battle scene (build index 2): the event hub, the UI root with its resolution
// fixer, the stage's background, the battle's content (BattleSceneContent) and the logo nest
// that the way back to the lobby puts the logo's intro into. The level manager in the
// content makes the screen state the battle's; every way out of the battle is the battle's
// own (the pause popup's quit question, the results, a failed set-up), so the scene offers
// no other.
class BattleScene {
public:
    static constexpr int kBuildIndex = 2;

    static void Register();
    static void Build();
};

}  // namespace qm
