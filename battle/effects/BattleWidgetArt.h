#pragma once
#include "platform/core/Vec.h"

namespace qm {

class GameObject;
class Quillmoor_GameTurnUI;
class UI_ComboCounter;

// Placeholder layouts of two battle widgets, built in code as the scene's assets would be:
// the combo counter (a background "ComboCounterBackground" under three layered multiplier
// labels, all under one fading widget) and the top bar's turn widget (the number in two
// layers with three "TurnStar" sprites in a row to its right). Both start as their own set-up
// leaves them: the counter hidden, the turn widget at turn 1 with every star shown.
class BattleWidgetArt {
public:
    static UI_ComboCounter* BuildComboCounter(GameObject& parent, Vec3 localPosition);
    static Quillmoor_GameTurnUI* BuildTurnWidget(GameObject& parent, Vec3 localPosition);
};

}  // namespace qm
