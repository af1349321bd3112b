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

// The XP level-up popup (popup kind XpLevelUpPopup), opened by the lobby when the XP covers
// the next level: the level about to be reached, its rewards (attack bonus, energy, gems) and
// Collect. Collect performs exactly one level-up; while the XP still covers the next
// requirement a fresh popup opens in the same place for the next level before this one
// closes, so a chain cannot stop between two levels. The chain's first popup remembers the
// level it started from (GeneralManager::beforeLevelUp) and the last Collect reports the
// whole chain in one report and asks for an archive upload.
class UI_XpLevelUpPopup : public PopupHelper {
public:
    static Handle<UI_XpLevelUpPopup> Instance();
    // World position of the popup's XP bar (XP icons flown by other screens aim at it).
    static Vec3 XpTargetPos();

    // ---- Wiring (set by the template) ----
    Handle<GameObject> collectButton, buttonAnchor, top, levelUpText;
    Handle<Widget> background, fader;
    std::vector<Handle<Widget>> rewardWidgets;
    Handle<Sprite> bar, xpIcon;
    std::vector<Handle<Label>> levelLabels, xpCountLabels, bonusLabels, energyTitleLabels;
    Handle<Label> attackSubLabel, lootSubLabel;
    Vec3 buttonPos{0, 0, 0}, buttonPosOut{0, -260, 0};
    bool clicked = false;

    void CallItQuits();
    void HighlightIcon();
    // How often the icon was highlighted.
    int Highlights() const { return highlights_; }

    static void Build(GameObject& root, UI_XpLevelUpPopup& popup);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine Intro();
    int barWidth_ = 0;
    int highlights_ = 0;
};

}  // namespace qm
