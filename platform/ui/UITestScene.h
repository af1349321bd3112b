#pragma once

namespace qm {

// A small scene that exercises the toolkit end to end (registered by debug builds under a
// build index the game does not use): a panel with an English and a Chinese label, a
// two-layer sprite button whose taps are counted in a status label, and a scrolling list of
// 30 cells. Paths: "UI Root/Panel/Title", "UI Root/Panel/TitleZh", "UI Root/Panel/Status",
// "UI Root/Panel/Button", "UI Root/List/Grid/Cell 1" ... "Cell 30".
class UITestScene {
public:
    static constexpr int kBuildIndex = 9;
    static void Register(int buildIndex = kBuildIndex);
    // Builds the scene's objects into the active scene.
    static void Build();
};

}  // namespace qm
