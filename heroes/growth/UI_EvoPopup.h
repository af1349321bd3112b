#pragma once
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;
class ScrollView;
class Sprite;
class UI_ToolTipWidget;
class Widget;

// The material info popup: which stall produces an evo material and which heroes need it.
// It opens over the evolution popup (or the stall popup) for SelectedEvo; without a selected
// material it closes at once. Back, once, gives the top bar back, replays the evolution
// popup's intro and closes.
class UI_EvoPopup : public PopupHelper {
public:
    static constexpr const char* youHaveColor = "[B6B0D5FF]";
    static constexpr int miniHeroGapX = 50;
    static inline Enums::Evos SelectedEvo = Enums::Evos::None;

    static void Build(GameObject& root, UI_EvoPopup& popup);
    // The open one; null when none is open.
    static Handle<UI_EvoPopup> Instance();
    static void Reset() { SelectedEvo = Enums::Evos::None; }

    void BackClicked();

    bool clicked = false;
    // The back button's anchor on screen (raised by the notch band on notch screens) and 150
    // units below it.
    Vec3 buttonPos{0, 0, 0}, buttonPosOff{0, 0, 0};
    Handle<Widget> fader, blackout;
    Handle<GameObject> buttonAnchor, backButton, heroRow, miniHero;
    Handle<Sprite> materialSprite, stallSprite;
    Handle<UI_ToolTipWidget> toolTip;
    Handle<ScrollView> heroScroll;
    std::vector<Handle<Label>> nameLabels, countLabels, stallLabels;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine Entrance();
    bool hudAvailable_ = true;
};

}  // namespace qm
