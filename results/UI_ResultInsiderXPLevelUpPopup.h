#pragma once
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;
class Sprite;
class Widget;

// The XP level-up panel inside the results popup: it announces the XP level about to be
// reached and its rewards (the attack bonus, one more point of energy cap, a gem gift), and
// its collect button performs the level-up through the profile. When the XP is enough for
// yet another level the panel shows itself again for that level; one level-up report covers
// the whole chain, sent after its last collect.
//
// Rules it keeps:
// - One level-up per collect: a second tap while the same level shows does nothing.
// - It never levels up on its own: without a collect the XP stays booked and the lobby's own
//   level-up popup shows it later.
class UI_ResultInsiderXPLevelUpPopup : public PopupHelper {
public:
    static inline Handle<UI_ResultInsiderXPLevelUpPopup> Instance;

    Handle<GameObject> collectButton, buttonAnchor;
    Handle<Widget> fader;
    Handle<Sprite> bar, top;
    Handle<Label> levelLabel, xpCountLabel, bonusLabel, attackSubLabel, energyTitleLabel, lootSubLabel, levelUpText;
    std::vector<Handle<GameObject>> rewardWidgets;
    float buttonPos = 0, buttonPosOut = 0;
    bool clicked = false;

    // Fills the panel for the next XP level and starts its intro.
    void Setup();
    // The collect button.
    void CallItQuits();
    Routine AnimateIntro();
    void OnLaunchOut();

    // The panel's layout under the results popup's root (hidden).
    static UI_ResultInsiderXPLevelUpPopup* Build(GameObject& parent);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace qm
