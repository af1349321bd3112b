#pragma once
#include "platform/core/Behaviour.h"

namespace qm {

// The campaign battle scene (build index 2) until the battle is built: the event hub and a
// screen that shows what the battle was handed (the team's health and recovery, the tutorial
// flow step) and a button back to the lobby, which goes through the logo's intro as every
// return from a battle does. On its first frame the screen state becomes the battle's.
class BattleScene : public Cloneable<BattleScene, Behaviour> {
public:
    static constexpr int kBuildIndex = 2;

    static void Register();
    static void Build();
    // Back to the lobby through the logo.
    void OnBackClicked();

protected:
    void Start() override;

private:
    bool leaving_ = false;
};

}  // namespace qm
