#pragma once
#include <array>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class CopyMap;
class Label;
class Widget;

// The top bar's turn counter: the number of the turn being played and three stars, of which
// the third and then the second blink out as the turn number passes the level's limits for
// three and for two stars. It only shows what the victory rule will give; it decides nothing.
//
// Rules it keeps:
// - Init takes the limits from the running level row (StarRequirements: entry 0 the most
//   turns for two stars, entry 1 the most for three) and shows all three stars.
// - The turn shown is the battle's completed turns + 1.
// - A refresh takes one star at most: the third when star3 < turn <= star2, else the second
//   when star2 < turn; only a star still fully shown (alpha exactly 1) is taken, so once it
//   has blinked out later refreshes leave it alone. The first star always stays.
// - A blink-out is five alpha fades of 0.5 s each (to 0, 1, 0, 1, 0), ending hidden.
class Quillmoor_GameTurnUI : public Cloneable<Quillmoor_GameTurnUI, Behaviour> {
public:
    static constexpr float BlinkStep = 0.5f;

    // The scene's widget; null when the scene has none.
    static Handle<Quillmoor_GameTurnUI> Instance();

    // ---- Wiring (set by the scene) ----
    std::vector<Handle<Label>> TurnNums;
    // 0 the first star (never taken away), 1 the second, 2 the third.
    std::array<Handle<Widget>, 3> stars;

    // At each sub-level's set-up: the limits of the running level, turn 1, all stars shown.
    void Init();
    // The number and the stars.
    void ReflashUI();
    // The number only.
    void ReflashOutSideTurnLabel() { ReflashLabel(); }
    void ReflashLabel();
    void ReflashUIStar();

    int NowTurn() const { return _nowTurn; }
    int Star2() const { return _star2; }
    int Star3() const { return _star3; }

    void RemapReferences(const CopyMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BlinkOut(int star);

    int _nowTurn = 1;
    int _star2 = 0;
    int _star3 = 0;
};

}  // namespace qm
