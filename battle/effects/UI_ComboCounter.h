#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"

namespace qm {

class CopyMap;
class Label;
class Sprite;
class Widget;

// The battle's combo counter: counts the groups a move claims after its first (cascades
// included) and shows the growing multiplier, x2, x3 and so on; when the turn's actions
// begin it plays the combo out, one bonus step for the attacking heroes per step shown with
// a rising tick, or slides away when no hero attacks. One per battle scene.
//
// Rules it keeps:
// - Animating is set from the first ShowCombo of a move until the play-out has given its
//   last bonus step (or, with no attacking hero, until the slide-away starts); the turn and
//   the heroes' attack queue wait on it.
// - Ready, set by the turn when its actions begin, stops the counting: the play-out gives
//   the steps shown so far, never more; ShowCombo during the play-out is discarded by the
//   reset that ends it.
// - Step i shows "x" + (i + 2) on every multiplier label at font size min(36 + 4 i, 64) and
//   sets GeneralManager::ComboNum to i + 2.
// - A counter on no object (a board tested alone) only counts.
class UI_ComboCounter : public Cloneable<UI_ComboCounter, Behaviour> {
public:
    static constexpr int BaseFontSize = 36;
    static constexpr int FontStep = 4;
    static constexpr int MaxFontSize = 64;

    // The scene's counter; null when the scene has none.
    static Handle<UI_ComboCounter> Instance();
    // The combo is playing out; the turn and the attack queue wait while it is set.
    static inline bool Animating = false;
    // Set by the turn when its actions begin: stop counting and play out.
    static inline bool Ready = false;

    // Combo steps asked for in the current move.
    int ComboCount = 0;

    // ---- Wiring (set by the scene) ----
    Handle<Widget> fader;
    // Label 0 carries the size and the punch; the others copy its size.
    std::vector<Handle<Label>> MultiplierLabels;
    std::vector<Handle<Label>> ComboLabels;
    Handle<Sprite> Background;

    // One more combo step; starts the counting when no sequence runs.
    void ShowCombo();
    // Shows step i (x2 for step 0).
    void UpdateCombo(int i);
    // Forgets the move's combo and the flags (tests, a new battle); stops a running sequence.
    void Reset();
    bool IsRunning() const { return running_; }

    // The font size of step i.
    static int FontSizeOf(int step);

    void RemapReferences(const CopyMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    Routine Counting();
    void SetLabels(int multiplier, int fontSize);
    void Finish();

    Color bgColor_{1, 1, 1, 1};
    bool running_ = false;
    RoutineHandle sequence_;
};

}  // namespace qm
