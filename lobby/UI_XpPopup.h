#pragma once
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class Label;
class Sprite;
class Widget;

// The XP info popup (popup kind XpPopup), opened by a tap on the top bar's XP counter: the
// XP level, the XP inside the level against the next requirement with its bar, the attack
// bonus of the level, and what each level-up gives (gems, attack, energy cap). It closes
// once (later taps ignored), on its button or the back key; on the lobby the lobby's enter
// notice is raised again, elsewhere the top bar's counters come back.
class UI_XpPopup : public PopupHelper {
public:
    static Handle<UI_XpPopup> Instance();

    // ---- Wiring (set by the template) ----
    Handle<GameObject> backButton, buttonAnchor, top;
    Handle<Widget> fader, border, flash;
    Handle<Sprite> bar;
    std::vector<Handle<Label>> levelLabels, xpCountLabels, bonusLabels, gemPrizeLabels, bonusPrizeLabels,
        energyCapPrizeLabels;
    Vec3 buttonPos{0, 0, 0}, buttonPosOut{0, -160, 0};
    bool clicked = false;

    void CallItQuits();

    static void Build(GameObject& root, UI_XpPopup& popup);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine Intro();
    Routine Outro();
    int barWidth_ = 0;
};

}  // namespace qm
